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

// What a row holds for machines: JSON writes it as it is (an address as its
// RFC 5952 or dotted text). monostate is a value the input has none of
// (null in JSON), never a failure.
using TRowValue = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, TDecimalCount,
    std::vector<std::string>, TIPv4Address, TIPv6Address, TStaticText, TReverseZoneList>;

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

// Fills a list of rows in order, reusing the rows of the last answer and the
// room of their texts: a batch answers a million lines with one list.
class TRowFiller {
public:
    explicit TRowFiller(TResultRows& rows)
        : FRows(rows)
    {
    }
    ~TRowFiller() { FRows.resize(FCount); }
    TRowFiller(const TRowFiller&) = delete;
    TRowFiller& operator=(const TRowFiller&) = delete;

    // The next row with its caption, key and value, its text empty. The
    // value is assigned as it is: a row that held the same kind last time
    // takes it in place.
    template <typename Value>
    [[gnu::always_inline]] TResultRow& Add(
        const Message& caption, std::string_view key, Value&& value, TRowAudience audience = raEveryone)
    {
        if (FCount == FRows.size())
            FRows.emplace_back();
        TResultRow& row = FRows[FCount++];
        // A batch's rows keep their place from line to line: only the value
        // and the text are new.
        if (row.key.data() != key.data() || row.caption.id.data() != caption.id.data()) {
            row.caption = caption;
            row.key = key;
        }
        row.column = {};
        row.unit = {};
        row.group = {};
        row.audience = audience;
        row.value = std::forward<Value>(value);
        row.text.clear();
        return row;
    }

    // The next row with a text value, written into the room of the text the
    // row held last time.
    TResultRow& AddText(
        const Message& caption, std::string_view key, std::string_view text, TRowAudience audience = raEveryone)
    {
        const bool held = FCount < FRows.size() && std::holds_alternative<std::string>(FRows[FCount].value);
        TResultRow& row = held ? Add(caption, key, std::move(std::get<std::string>(FRows[FCount].value)), audience)
                               : Add(caption, key, std::string(), audience);
        std::get<std::string>(row.value).assign(text);
        return row;
    }

private:
    TResultRows& FRows;
    std::size_t FCount = 0;
};

// The key of the input each answer line repeats, first on the line.
inline constexpr std::string_view kInputKey = "input";

// Whether a row function writes the texts people read: JSON shows values
// only, and a batch of a million lines should not format what nobody reads.
enum TRowTexts : bool { rtValuesOnly = false, rtWithTexts = true };

} // namespace kavlo
