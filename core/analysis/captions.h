/*
 * Pairs catalogue identifiers with English default texts, fixed at compile time, for the row
 * builders and the input reasons to use by name. Identifiers that start with kvcli are the command
 * line's own and are gathered again in kOwnMessages at the end. That list is kept by hand, so a
 * message added to the group needs an entry there too. As inline constexpr variables they are one
 * object each however many sources include the header, and they can go into tables built at
 * compile time, as two of the plan's groups do in the input reasons.
 */
#pragma once

#include "core/i18n/messages.h"

// The captions of the result rows: the window's own where a page shows the
// same value, under the same identifiers so one catalogue serves every front
// end, and the command line's own messages for what only it shows.
namespace kavlo::captions {

// Captions IPv6 addresses as well, though the identifier names the IPv4 sheet: HostRows uses it
// for both families and Eui64Rows for the address it makes.
inline constexpr Message kIPAddress{"tfkvipv4analyzer.lboipaddress.caption", "IP address"};
inline constexpr Message kMask{"tfkvipv4analyzer.lbomask.caption", "Mask"};
inline constexpr Message kNetwork{"tfkvipv4analyzer.lbonetwork.caption", "Network address"};
inline constexpr Message kBroadcast{"tfkvipv4analyzer.lbobroadcast.caption", "Broadcast"};
inline constexpr Message kFirstHost{"tfkvipv4analyzer.lbofirsthost.caption", "First host"};
inline constexpr Message kLastHost{"tfkvipv4analyzer.lbolasthost.caption", "Last host"};
inline constexpr Message kResult{"tfkvipv4analyzer.edoprivate1.caption", "Result"};

inline constexpr Message kRange{"tfkvipv4subnets.lbirange.caption", "Range"};
// Same default text as kMask, but a column's identifier, so a translation can shorten the heading
// without touching the other caption.
inline constexpr Message kColumnMask{"tfkvipv4subnets.listview1.column0", "Mask"};
inline constexpr Message kColumnCidr{"tfkvipv4subnets.listview1.column1", "CIDR"};
inline constexpr Message kColumnHostsPerNet{"tfkvipv4subnets.listview1.column2", "Host/Net"};
inline constexpr Message kColumnSubnets{"tfkvipv4subnets.listview1.column3", "Subnets"};
inline constexpr Message kColumnHosts{"tfkvipv4subnets.listview1.column4", "Hosts"};
// A bare percent sign and no placeholder: those are a percent sign with a digit, as in %1.
inline constexpr Message kColumnShare{"tfkvipv4subnets.listview1.column5", "%"};

inline constexpr Message kHost{"tfkvipv4toipv6converter.lbiipv4host.caption", "Host"};
inline constexpr Message kServer{"tfkvipv4toipv6converter.lbiipv4server.caption", "Server"};
inline constexpr Message kPort{"tfkvipv4toipv6converter.lbiipv4port.caption", "Port"};
inline constexpr Message kCompatible{"tfkvipv4toipv6converter.lboipv6compatible.caption", "Compatible"};
inline constexpr Message kMapped{"tfkvipv4toipv6converter.lboipv6mapped.caption", "Mapped"};
inline constexpr Message kSiit{"tfkvipv4toipv6converter.lboipv6siit.caption", "SIIT"};
inline constexpr Message kSixToFour{"tfkvipv4toipv6converter.lboipv66to4.caption", "6to4"};
inline constexpr Message kSixOverFour{"tfkvipv4toipv6converter.lboipv66over4.caption", "6over4"};
// The identifier ends in 6over5 while the text says Teredo. The identifier is the key a
// translation is found by, so correcting its spelling here alone would lose the translation.
inline constexpr Message kTeredo{"tfkvipv4toipv6converter.lboipv66over5.caption", "Teredo"};

inline constexpr Message kNetworkStart{"tfkvipv6analyzer.lbonetworkstart.caption", "Network start"};
inline constexpr Message kNetworkEnd{"tfkvipv6analyzer.lbonetworkend.caption", "Network end"};

// The label numbers do not follow the order of the rows. ChannelRows and ChannelRateRows set that
// order; the numbers are only part of the keys.
inline constexpr Message kChannelWidth{"tfkvcatvbandwidth.label1.caption", "Channel width"};
inline constexpr Message kConstellation{"tfkvcatvbandwidth.label5.caption", "Constellation"};
inline constexpr Message kSymbolRate{"tfkvcatvbandwidth.label6.caption", "Symbol rate"};
inline constexpr Message kDataRate{"tfkvcatvbandwidth.label7.caption", "Data rate"};
inline constexpr Message kInfoRate{"tfkvcatvbandwidth.label2.caption", "Info rate"};

// The bandwidth group above has a label1 too; the part before the first dot keeps the two
// identifiers apart.
inline constexpr Message kImpedance{"tfkvmain.label1.caption", "Impedance"};

// The column numbers run from 0 to 8 in the order of these lines. They belong to the identifiers,
// so moving a constant must not renumber it.
inline constexpr Message kPlanName{"tfkvaddressplan.lvoplan.column0", "Name"};
inline constexpr Message kPlanNeed{"tfkvaddressplan.lvoplan.column1", "Need"};
inline constexpr Message kPlanPrefix{"tfkvaddressplan.lvoplan.column2", "Prefix"};
inline constexpr Message kPlanNetwork{"tfkvaddressplan.lvoplan.column3", "Network"};
inline constexpr Message kPlanFirst{"tfkvaddressplan.lvoplan.column4", "First"};
inline constexpr Message kPlanLast{"tfkvaddressplan.lvoplan.column5", "Last"};
inline constexpr Message kPlanBroadcast{"tfkvaddressplan.lvoplan.column6", "Broadcast"};
inline constexpr Message kPlanUsable{"tfkvaddressplan.lvoplan.column7", "Usable"};
inline constexpr Message kPlanAddresses{"tfkvaddressplan.lvoplan.column8", "Addresses"};
// The ampersand marks the access key in a window caption and is part of the default text, here and
// in kPlanParent; it is not a character to show in a plain row.
inline constexpr Message kPlanLeft{"tfkvaddressplan.lboleft.caption", "Le&ft"};
inline constexpr Message kPlanUsed{"tfkvaddressplan.lboused.caption", "Used"};
// Kept apart from kNoRoom below, which has its own identifier and starts with a capital.
inline constexpr Message kPlanNoRoomCell{"tfkvaddressplan.rs_no_room_cell", "no room"};
inline constexpr Message kPlanParent{"tfkvaddressplan.lbiparent.caption", "&Parent block"};
// This message and the next two double as sentences of input reasons. They hold no %1, so
// ReasonText returns them without filling in the refused text.
inline constexpr Message kPlanNoName{"tfkvaddressplan.rs_no_name", "Every need takes a name"};
inline constexpr Message kPlanNotASize{"tfkvaddressplan.rs_not_a_size", "A size is a whole number above 0, or /nn"};
inline constexpr Message kPlanTooLarge{"tfkvaddressplan.rs_too_large", "More than any block holds"};
// Takes two arguments: with "Office" and "64" it reads "No room for Office: the block is 64
// addresses short". The next message takes only the first, so a caller has to match its arguments
// to the message it picks.
inline constexpr Message kPlanNoRoomShort{
    "tfkvaddressplan.rs_no_room_short", "No room for %1: the block is %2 addresses short"};
inline constexpr Message kPlanNoRoomCutUp{
    "tfkvaddressplan.rs_no_room_cut_up", "No room for %1: the free space is cut up"};

// Only on the command line.
inline constexpr Message kPrefixLength{"kvcli.rs_prefix_length", "Prefix length"};
inline constexpr Message kWildcard{"kvcli.rs_wildcard_mask", "Wildcard mask"};
inline constexpr Message kAddresses{"kvcli.rs_addresses", "Addresses"};
inline constexpr Message kSubnets64{"kvcli.rs_subnets_64", "/64 networks"};
inline constexpr Message kExploded{"kvcli.rs_exploded", "Exploded"};
inline constexpr Message kBlock{"kvcli.rs_block", "Block"};
inline constexpr Message kReverseZones{"kvcli.rs_reverse_zones", "Reverse zones"};
inline constexpr Message kParentZone{"kvcli.rs_parent_zone", "Parent zone"};
inline constexpr Message kClasslessZone{"kvcli.rs_classless_zone", "Classless zone"};
// Eui64Rows captions its rows with this, kPrefix and kMac, and takes kIPAddress from the window's
// captions, so one answer mixes both groups.
inline constexpr Message kInterfaceId{"kvcli.rs_interface_id", "Interface identifier"};
inline constexpr Message kPrefix{"kvcli.rs_prefix", "Prefix"};
inline constexpr Message kSolicitedNode{"kvcli.rs_solicited_node", "Solicited-node address"};
inline constexpr Message kGlobalId{"kvcli.rs_global_id", "Global ID"};
inline constexpr Message kLeftOutLonger{"kvcli.rs_left_out_longer", "inputs longer than --max-length left out"};
inline constexpr Message kNat64{"kvcli.rs_nat64", "NAT64"};
inline constexpr Message kIsatap{"kvcli.rs_isatap", "ISATAP"};
inline constexpr Message kMac{"kvcli.rs_mac_address", "MAC address"};
inline constexpr Message kClient{"kvcli.rs_teredo_client", "Client"};
inline constexpr Message kFlags{"kvcli.rs_teredo_flags", "Flags"};
inline constexpr Message kNone{"kvcli.rs_none", "none"};
inline constexpr Message kRollOff{"kvcli.rs_roll_off", "Roll-off"};
// A level of zero in a unit of decibels: minus infinity, which no answer shows.
inline constexpr Message kZeroHasNoDecibels{"kvcli.rs_zero_has_no_db", "none: zero has no level in dB"};
inline constexpr Message kCount{"kvcli.rs_count", "Count"};
inline constexpr Message kCableConstant{"kvcli.rs_cable_constant", "c"};
inline constexpr Message kFrequency{"kvcli.rs_frequency", "f"};
inline constexpr Message kMegahertz{"kvcli.rs_megahertz", "MHz"};
inline constexpr Message kFree{"kvcli.rs_free", "Free"};
inline constexpr Message kNoRoom{"kvcli.rs_no_room", "No room"};
// Two messages for one kind of mistake, because the form expected differs: NAME=SIZE in a word,
// name,size in a line. Each has an input reason of its own.
inline constexpr Message kNotANeedWord{"kvcli.rs_not_a_need_word", "Not a need: give NAME=SIZE"};
inline constexpr Message kNotANeedLine{"kvcli.rs_not_a_need_line", "Not a need: a line holds name,size"};
inline constexpr Message kZone{"kvcli.rs_zone", "Zone"};

// Every message of the command line's own, for the catalogue check.
inline constexpr Message kOwnMessages[] = {
    kPrefixLength,
    kWildcard,
    kAddresses,
    kSubnets64,
    kExploded,
    kBlock,
    kReverseZones,
    kParentZone,
    kClasslessZone,
    kInterfaceId,
    kPrefix,
    kSolicitedNode,
    kLeftOutLonger,
    kGlobalId,
    kNat64,
    kIsatap,
    kMac,
    kClient,
    kFlags,
    kNone,
    kCount,
    kCableConstant,
    kFrequency,
    kMegahertz,
    kRollOff,
    kFree,
    kNoRoom,
    kNotANeedWord,
    kNotANeedLine,
    kZeroHasNoDecibels,
    kZone,
};

} // namespace kavlo::captions
