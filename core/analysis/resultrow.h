#pragma once

#include "core/i18n/messages.h"
#include "core/net/ipv4address.h"
#include "core/net/ipv6address.h"
#include "core/net/prefix.h"
#include "core/net/reversezones.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kavlo {

// A count too large for 64 bits (an IPv6 prefix's addresses), kept as its
// decimal digits so JSON can write it as an exact number.
struct TDecimalCount {
    std::string digits;
    friend bool operator==(const TDecimalCount&, const TDecimalCount&) = default;
};

// A text that outlives every row: a message's identifier or its text as
// looked up. Held by view, so a batch line copies no block name.
struct TStaticText {
    std::string_view text;
    // Known to need no escaping in JSON (a message id, a class letter).
    bool plain = false;
    friend bool operator==(const TStaticText&, const TStaticText&) = default;
};

// The reverse-DNS names of a network, a list for JSON. Held as the network:
// a /17 has 128 names, and a batch writes them without building any.
struct TReverseZoneList {
    TIPPrefix network;
    TZoneDot dot = zdRelative;
    friend bool operator==(const TReverseZoneList&, const TReverseZoneList&) = default;
};

// An IPv6 address written in full, eight groups of four digits: held as
// the address, so a batch line builds no text for it.
struct TExplodedIPv6 {
    TIPv6Address address;
    friend bool operator==(const TExplodedIPv6&, const TExplodedIPv6&) = default;
};

// What a row holds for machines: JSON writes it as it is (an address as its
// RFC 5952 or dotted text). monostate is a value the input has none of
// (null in JSON), never a failure.
using TRowValue = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, TDecimalCount,
    std::vector<std::string>, TIPv4Address, TIPv6Address, TStaticText, TReverseZoneList, TExplodedIPv6>;

// Who reads a row: everyone, or only people (a line that joins values JSON
// keeps apart), or only machines (a value people read inside another row).
enum TRowAudience : std::uint8_t { raEveryone, raPeople, raMachines };

// One answer of a calculator, as every front end renders it: the page's
// caption (or the command line's own label) by message id, the JSON key,
// the exact value, and the text people read in the chosen notation.
struct TResultRow {
    Message caption{};
    // Lower-case snake_case with the unit as a suffix; a literal, so a row
    // never carries a key made at run time.
    std::string_view key{};
    TRowValue value{};
    // Empty where the answer has no such value (a decoded scheme the
    // address does not match): a text block leaves the row out.
    std::string text{};
    // What people read beside the caption: the column the value stands in
    // ("Low" of "Loss per 100 m (Low)") and its unit; empty for none.
    Message column{};
    Message unit{};
    // Rows with the same group stand on one line for people, under the
    // group's caption, each as "caption text" (a Teredo address's parts).
    Message group{};
    TRowAudience audience = raEveryone;
};

using TResultRows = std::vector<TResultRow>;

// The key of the input each answer line repeats, first on the line.
inline constexpr std::string_view kInputKey = "input";

// Whether a row function writes the texts people read: JSON shows values
// only, and a batch of a million lines should not format what nobody reads.
enum TRowTexts : bool { rtValuesOnly = false, rtWithTexts = true };

} // namespace kavlo
