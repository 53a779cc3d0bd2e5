#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavlo {

// What is wrong with an input, finely enough to say so in one sentence. The
// readers give the kind and the parts it names; the sentence is looked up
// where it is shown (core/analysis/inputreasons).
enum class TInputReason : std::uint8_t {
    None,
    Empty, // nothing but blanks
    NotAnAddress, // %1 is neither an IPv4 nor an IPv6 address
    OctetCount, // %1 has %2 octets
    OctetNotNumber, // octet %1 is "%2"
    OctetAbove255, // octet %1 is %2
    NotIPv6Address, // %1
    IPv6DoubleColonTwice, // %1
    IPv6GroupTooLong, // group "%1"
    ZoneEmpty, // %1: the zone index after "%" is empty or holds a blank or "%"
    PrefixLengthNotNumber, // "%1"
    PrefixLengthAbove, // %1 above %2
    MaskNotAddress, // "%1"
    MaskNotContiguous, // %1
    LengthNotAllowed, // %1 is a network where an address is asked for
    RangeMixesFamilies,
    RangeNeedsTwoEnds, // %1
    SubnetShorterThanPrefix, // /%1 shorter than /%2
    NotANumber, // "%1"
    UnknownUnit, // "%1"
    MissingUnit, // %1
    LevelOutOfRange, // %1 has no value in one of the units
    InvalidUtf8,
    NulByte,
    LineTooLong, // %1 bytes
    IPv6NotAllowed, // %1 is IPv6 where only IPv4 is taken
    NotAboveZero, // %1 is zero or below where a quantity above zero is asked
    NotACablePoint, // "%1" is no FREQUENCY:LOSS
    MerNotFinite, // the quality command's own faults, in its own words
    ChannelWidthUnfit,
    RollOffOutside,
    TargetBerOutside,
    PlanNeedNoName, // the plan command's needs, in the Plan sheet's words
    PlanNeedNotASize,
    PlanNeedTooLarge,
    NotANeedWord,
    NotANeedLine,
    NotAMac, // %1
    BelowZero, // %1 is below zero where zero or more is asked
    NotAWholeCount, // %1 is no count of 1 or more
    NotAboveAbsoluteZero, // %1 is a temperature at or below -273.15 degrees Celsius
    PointsAtOneFrequency, // both points of a cable are at %1 MHz
    NotValid, // the command's own checks refused it; no finer reason
};

// A refusal: its kind and the parts of the input it names, as typed.
struct TInputError {
    TInputReason reason = TInputReason::None;
    std::string first;
    std::string second;

    bool IsError() const { return reason != TInputReason::None; }
};

inline TInputError InputError(TInputReason reason, std::string_view first = {}, std::string_view second = {})
{
    return {reason, std::string(first), std::string(second)};
}

// Why `text` is not a dotted IPv4 address (None when it is one). Sign and
// blank rules are the command line's (ReadUnsignedIPv4).
TInputError IPv4AddressError(std::string_view text);
// Why `text` is not an IPv6 address, a zone index not counted.
TInputError IPv6AddressError(std::string_view text);
// Why `text` is not a dotted mask whose one-bits all lead.
TInputError IPv4MaskError(std::string_view text);
// Why `text` is not a prefix length from 0 to `longest`.
TInputError PrefixLengthError(std::string_view text, int longest);

} // namespace kavlo
