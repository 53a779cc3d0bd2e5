#pragma once

#include "core/i18n/messages.h"

// The texts the plan sheets compute; the captions of their design are keyed
// by the design itself.
namespace kvaddressplan {

inline constexpr kavlo::Message rs_name{"tfkvaddressplan.tbineeds.column0", "Name"};
inline constexpr kavlo::Message rs_size{"tfkvaddressplan.tbineeds.column1", "Size"};
inline constexpr kavlo::Message rs_ipv4_size_tip{
    "tfkvaddressplan.rs_ipv4_size_tip", "Usable hosts the network needs, or a prefix length as /nn"};
inline constexpr kavlo::Message rs_ipv6_size_tip{
    "tfkvaddressplan.rs_ipv6_size_tip", "/64 networks the block needs, or a prefix length as /nn"};
inline constexpr kavlo::Message rs_no_name{"tfkvaddressplan.rs_no_name", "Every need takes a name"};
inline constexpr kavlo::Message rs_not_a_size{
    "tfkvaddressplan.rs_not_a_size", "A size is a whole number above 0, or /nn"};
inline constexpr kavlo::Message rs_too_large{"tfkvaddressplan.rs_too_large", "More than any block holds"};
inline constexpr kavlo::Message rs_used{"tfkvaddressplan.rs_used", "%1 of %2 addresses used (%3%)"};
// An IPv6 plan of /64 networks and larger counts them, not their 2^64 addresses.
inline constexpr kavlo::Message rs_used_64s{"tfkvaddressplan.rs_used_64s", "%1 of %2 /64 networks used (%3%)"};
// The shown language's decimal separator in the share above.
inline constexpr kavlo::Message rs_decimal_point{"tfkvaddressplan.rs_decimal_point", "."};
inline constexpr kavlo::Message rs_every_need_fits{"tfkvaddressplan.rs_every_need_fits", "Every need has room"};
inline constexpr kavlo::Message rs_no_room_short{
    "tfkvaddressplan.rs_no_room_short", "No room for %1: the block is %2 addresses short"};
// Placed in the order given, needs can miss room that is there, cut up.
inline constexpr kavlo::Message rs_no_room_cut_up{
    "tfkvaddressplan.rs_no_room_cut_up", "No room for %1: the free space is cut up"};
inline constexpr kavlo::Message rs_no_room_cell{"tfkvaddressplan.rs_no_room_cell", "no room"};
inline constexpr kavlo::Message rs_free{"tfkvaddressplan.rs_free", "free"};
inline constexpr kavlo::Message rs_save_picture{"tfkvaddressplan.rs_save_picture", "Save picture"};
inline constexpr kavlo::Message rs_picture_types{
    "tfkvaddressplan.rs_picture_types", "PNG picture (*.png);;SVG picture (*.svg)"};
inline constexpr kavlo::Message rs_picture_not_written{
    "tfkvaddressplan.rs_picture_not_written", "The picture could not be written to %1."};

// Every message in declaration order, for catalogue checks.
inline constexpr kavlo::Message kAll[] = {
    rs_name,
    rs_size,
    rs_ipv4_size_tip,
    rs_ipv6_size_tip,
    rs_no_name,
    rs_not_a_size,
    rs_too_large,
    rs_used,
    rs_used_64s,
    rs_decimal_point,
    rs_every_need_fits,
    rs_no_room_short,
    rs_no_room_cut_up,
    rs_no_room_cell,
    rs_free,
    rs_save_picture,
    rs_picture_types,
    rs_picture_not_written,
};

} // namespace kvaddressplan
