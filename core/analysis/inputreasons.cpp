/*
 * Gives each reason for refusing an input a fixed identifier and a sentence, and fills the
 * sentence with the details of an error. Everything rests on one table whose order follows the
 * TInputReason enumeration, so a lookup is plain indexing; Entry does it for ReasonId and
 * ReasonText and answers null for a value outside the table. Checks at compile time hold table and
 * enumeration together. Some sentences are borrowed from the quality analysis and the captions, so
 * a change of wording there shows up here as well.
 */
#include "core/analysis/inputreasons.h"

#include "core/analysis/captions.h"
#include "core/analysis/qualityanalysis.h"
#include "core/i18n/placeholders.h"

#include <array>

namespace kavlo {
namespace {

using R = TInputReason;

// A row's place must be its reason's value less one. The identifier does not always echo the
// enumerator, as with ZoneEmpty and bad_zone_index, so take it from here and do not derive it from
// the name. In a sentence, %1 stands for the error's first text and %2 for its second.
constexpr std::array kTable = {
    TReasonEntry{R::Empty, "empty", {"kvinput.empty", "the input is empty"}},
    TReasonEntry{R::NotAnAddress, "not_an_address", {"kvinput.not_an_address", "%1 is not an address"}},
    TReasonEntry{R::OctetCount, "octet_count", {"kvinput.octet_count", "%1 has %2 octets, not 4"}},
    TReasonEntry{
        R::OctetNotNumber, "octet_not_a_number", {"kvinput.octet_not_a_number", "octet %1 is \"%2\", not a number"}},
    TReasonEntry{R::OctetAbove255, "octet_above_255", {"kvinput.octet_above_255", "octet %1 is %2, above 255"}},
    TReasonEntry{
        R::NotIPv6Address, "not_an_ipv6_address", {"kvinput.not_an_ipv6_address", "%1 is not an IPv6 address"}},
    TReasonEntry{
        R::IPv6DoubleColonTwice, "double_colon_twice", {"kvinput.double_colon_twice", "%1 has \"::\" more than once"}},
    TReasonEntry{
        R::IPv6GroupTooLong, "group_too_long", {"kvinput.group_too_long", "group %1 has more than 4 hex digits"}},
    TReasonEntry{R::ZoneEmpty, "bad_zone_index",
        {"kvinput.bad_zone_index", "the zone index of %1 is empty or holds a blank or \"%\""}},
    TReasonEntry{R::PrefixLengthNotNumber, "prefix_length_not_a_number",
        {"kvinput.prefix_length_not_a_number", "\"%1\" is not a prefix length"}},
    TReasonEntry{
        R::PrefixLengthAbove, "prefix_length_above", {"kvinput.prefix_length_above", "prefix length %1 is above %2"}},
    TReasonEntry{R::MaskNotAddress, "mask_not_dotted", {"kvinput.mask_not_dotted", "\"%1\" is not a dotted mask"}},
    TReasonEntry{
        R::MaskNotContiguous, "mask_not_contiguous", {"kvinput.mask_not_contiguous", "%1 is not a contiguous mask"}},
    TReasonEntry{R::LengthNotAllowed, "network_not_address",
        {"kvinput.network_not_address", "%1 is a network; an address is needed here"}},
    TReasonEntry{R::RangeMixesFamilies, "range_mixes_families",
        {"kvinput.range_mixes_families", "the range mixes IPv4 and IPv6"}},
    TReasonEntry{R::RangeNeedsTwoEnds, "range_needs_two_ends",
        {"kvinput.range_needs_two_ends", "%1 is not a range of two addresses"}},
    TReasonEntry{R::SubnetShorterThanPrefix, "subnet_shorter_than_prefix",
        {"kvinput.subnet_shorter_than_prefix", "subnet length /%1 is shorter than the prefix /%2"}},
    TReasonEntry{R::NotANumber, "not_a_number", {"kvinput.not_a_number", "\"%1\" is not a number"}},
    TReasonEntry{R::UnknownUnit, "unknown_unit", {"kvinput.unknown_unit", "\"%1\" is not a unit"}},
    TReasonEntry{R::MissingUnit, "missing_unit", {"kvinput.missing_unit", "%1 has no unit"}},
    TReasonEntry{R::LevelOutOfRange, "level_out_of_range",
        {"kvinput.level_out_of_range", "%1 has no finite value in every unit"}},
    TReasonEntry{R::InvalidUtf8, "invalid_utf8", {"kvinput.invalid_utf8", "the input is not valid UTF-8"}},
    TReasonEntry{R::NulByte, "nul_byte", {"kvinput.nul_byte", "the input holds a NUL byte"}},
    TReasonEntry{R::LineTooLong, "line_too_long", {"kvinput.line_too_long", "the line is longer than %1 bytes"}},
    TReasonEntry{
        R::IPv6NotAllowed, "ipv6_not_taken", {"kvinput.ipv6_not_taken", "%1 is IPv6; only IPv4 is taken here"}},
    TReasonEntry{R::NotAboveZero, "not_above_zero", {"kvinput.not_above_zero", "%1 is not above zero"}},
    TReasonEntry{R::NotACablePoint, "not_a_cable_point",
        {"kvinput.not_a_cable_point", "\"%1\" is not FREQUENCY:LOSS, two numbers"}},
    TReasonEntry{R::MerNotFinite, "mer_not_finite", quality::kFaultReasons[qfMer]},
    TReasonEntry{R::ChannelWidthUnfit, "channel_width_unfit", quality::kFaultReasons[qfChannelWidth]},
    TReasonEntry{R::RollOffOutside, "roll_off_outside", quality::kFaultReasons[qfRollOff]},
    TReasonEntry{R::TargetBerOutside, "target_ber_outside", quality::kFaultReasons[qfTargetBer]},
    TReasonEntry{R::PlanNeedNoName, "need_without_name", captions::kPlanNoName},
    TReasonEntry{R::PlanNeedNotASize, "need_size_not_a_size", captions::kPlanNotASize},
    TReasonEntry{R::PlanNeedTooLarge, "need_too_large", captions::kPlanTooLarge},
    TReasonEntry{R::NotANeedWord, "not_a_need_word", captions::kNotANeedWord},
    TReasonEntry{R::NotANeedLine, "not_a_need_line", captions::kNotANeedLine},
    TReasonEntry{
        R::NotAMac, "not_a_mac_address", {"kvinput.not_a_mac_address", "%1 is not a MAC address of six octets"}},
    TReasonEntry{R::BelowZero, "below_zero", {"kvinput.below_zero", "%1 is below zero"}},
    TReasonEntry{
        R::NotAWholeCount, "not_a_whole_count", {"kvinput.not_a_whole_count", "%1 is not a whole number from 1 up"}},
    TReasonEntry{R::NotAboveAbsoluteZero, "not_above_absolute_zero",
        {"kvinput.not_above_absolute_zero", "%1 is not above absolute zero (-273.15 \u00B0C)"}},
    TReasonEntry{R::PointsAtOneFrequency, "points_at_one_frequency",
        {"kvinput.points_at_one_frequency", "both points are at %1 MHz; a slope needs two frequencies"}},
    TReasonEntry{R::NotValid, "not_valid", {"kvinput.not_valid", "the values do not make a valid question"}},
};

// The table is indexed by the reason.
constexpr bool InOrder()
{
    // Row 0 must hold the reason of value 1, row 1 that of value 2 and so on; value 0 has no row.
    // Two rows swapped would otherwise give one reason the other's sentence.
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].reason) != i + 1)
            return false;
    return true;
}
// The order alone would not show a row absent from the end, so the size must equal the value of
// NotValid, the table's last reason. A new reason therefore goes before NotValid, in the
// enumeration and in the table at the same place, or the build stops.
static_assert(InOrder() && kTable.size() == static_cast<std::size_t>(R::NotValid));

const TReasonEntry* Entry(TInputReason reason)
{
    const auto index = static_cast<std::size_t>(reason);
    // Value 1 gives kTable[0], and NotValid gives the last row. Zero has to be caught first, since
    // zero less one would wrap round to a huge index.
    return index == 0 || index > kTable.size() ? nullptr : &kTable[index - 1];
}

} // namespace

std::span<const TReasonEntry> InputReasons()
{
    // The span points at a constant table that lives as long as the program, so callers may keep
    // it.
    return kTable;
}

std::string_view ReasonId(TInputReason reason)
{
    const TReasonEntry* entry = Entry(reason);
    // An empty identifier means the value has no row; callers can test for that instead of
    // handling a null.
    return entry ? entry->id : std::string_view{};
}

std::string ReasonText(const TInputError& error)
{
    const TReasonEntry* entry = Entry(error.reason);
    // A value without a row gives an empty sentence, in step with the empty identifier of
    // ReasonId.
    if (!entry)
        return {};
    // A translation must hold exactly the placeholders its default holds.
    const std::string_view pattern = entry->sentence.defaultText;
    // %2 is looked for first because a sentence with two places, such as "octet %1 is %2, above
    // 255", holds %1 as well; testing %1 first would pass one argument and lose the second. With
    // "3" and "300" it reads "octet 3 is 300, above 255".
    if (pattern.find("%2") != std::string_view::npos)
        return WithArguments(entry->sentence, {error.first, error.second});
    if (pattern.find("%1") != std::string_view::npos)
        return WithArguments(entry->sentence, {error.first});
    // No placeholder, as in "the input is empty": the sentence is returned as looked up, and any
    // details in the error are left unused.
    return std::string(Text(entry->sentence));
}

} // namespace kavlo
