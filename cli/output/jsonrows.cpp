#include "cli/output/jsonrows.h"

#include "cli/output/uncheckedcursor.h"
#include "core/net/prefixtext.h"
#include "core/net/reversezones.h"
#include "core/numbers/shortestdouble.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace kavlo::cli {
namespace {

// The room of every value written in one piece: an RFC 5952 address (a
// short text) with its quotes, or a number.
// A text of up to 12 bytes is escaped into it in one piece as well.
constexpr std::size_t kFixedValueRoomBytes = TShortText::kCapacity + 8;
// A name is at most TShortText's capacity, then its quotes and a comma.
constexpr std::size_t kZoneRoomBytes = TShortText::kCapacity + 3;
static_assert(kFixedValueRoomBytes >= kShortestDoubleRoom);
// The room of the rest of a name, and of a short one.
constexpr std::size_t kZoneRestRoomBytes = TShortText::kCapacity + 1;
constexpr std::size_t kShortZoneRestRoomBytes = 32;

// Every name is a first label in front of the same rest: copied as it is,
// no name is built. The rest is copied with its whole room, a fixed move,
// so a list of names makes no call.
template <std::size_t Room>
void PutZoneNames(UncheckedCursor& names, const TReverseZones& zones)
{
    const std::string_view rest = zones.SharedRest();
    TFixedText<Room> padded{};
    UncheckedCursor(padded.bytes).Put(rest);
    padded.size = static_cast<std::uint8_t>(rest.size());
    zones.ForEachFirstLabel([&](const TZoneLabel& label) {
        names.Put(label);
        names.Put(padded);
        names.Put("\",\"");
    });
}

void WriteZones(OutputWriter& out, const TReverseZoneList& list)
{
    const TReverseZones zones =
        std::visit([&list](const auto& family) { return TReverseZones(family, list.dot); }, list.network);
    // The last name's fixed copy takes its whole room.
    UncheckedCursor names(out.Reserve(zones.Count() * kZoneRoomBytes + 3 + kZoneRestRoomBytes));
    names.Put('[');
    names.Put('"');
    // An in-addr.arpa name's rest is short: a short copy.
    if (zones.SharedRest().size() <= kShortZoneRestRoomBytes)
        PutZoneNames<kShortZoneRestRoomBytes>(names, zones);
    else
        PutZoneNames<kZoneRestRoomBytes>(names, zones);
    // The last name's comma and quote give way to the end of the list.
    names.Back(2);
    names.Put(']');
    out.Commit(names.At());
}

// Where the cursor of a line is handed on, it goes by its position: a
// cursor whose address escapes would keep that position in memory, and
// every piece of a batch line would wait for the last one's store.
char* WriteDouble(char* at, double value)
{
    UncheckedCursor cursor(at);
    // JSON has no NaN nor infinity: a level that is none is null.
    if (!std::isfinite(value)) {
        cursor.Put("null");
        return cursor.At();
    }
    // Zero has no sign for people or machines: -0 is written as 0.
    if (value == 0)
        value = 0;
    // The shortest digits that read back as the same double.
    return WriteShortestDouble(cursor.At(), value);
}

char* WriteSigned(char* at, std::int64_t value)
{
    UncheckedCursor cursor(at);
    if (value < 0)
        cursor.Put('-');
    cursor.PutUnsigned(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    return cursor.At();
}

// A text or a list, of any length, piece by piece.
[[gnu::noinline]] void WriteVariable(OutputWriter& out, const TRowValue& value)
{
    if (const auto* view = std::get_if<TStaticText>(&value)) {
        WriteJsonString(out, view->text);
    } else if (const auto* zones = std::get_if<TReverseZoneList>(&value)) {
        WriteZones(out, *zones);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        WriteJsonString(out, *text);
    } else if (const auto* count = std::get_if<TDecimalCount>(&value)) {
        out.Write(count->digits);
    } else if (const auto* list = std::get_if<std::vector<std::string>>(&value)) {
        out.Write('[');
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (i > 0)
                out.Write(',');
            WriteJsonString(out, (*list)[i]);
        }
        out.Write(']');
    }
}

// The longest text escaped into a row's room (a class letter, a block
// name), and the longest known to need no escaping, copied as it is.
constexpr std::size_t kMostEscapedBytes =
    (kFixedValueRoomBytes - 2 - UncheckedCursor::kJsonExtraRoomBytes) / UncheckedCursor::kJsonRoomPerByte;
constexpr std::size_t kMostPlainBytes = kFixedValueRoomBytes - 2;

// The key as written; false, with none kept, for a key too long for its
// room, which is then made again for every line.
bool MakeWrittenKey(TJsonRowSink::TWrittenKey& written, std::string_view key)
{
    if (key.size() + 4 > sizeof written.text.bytes) {
        written.key = nullptr;
        return false;
    }
    written.key = key.data();
    written.size = key.size();
    UncheckedCursor cursor(written.text.bytes);
    cursor.Put(",\"");
    for (const char c : key)
        cursor.Put(c);
    cursor.Put("\":");
    written.text.size = static_cast<std::uint8_t>(cursor.At() - written.text.bytes);
    return true;
}

// A value of fixed room written at `cursor`; false, with nothing written,
// for a text or a list of any length. The commonest kinds first: a batch
// line is some fifteen rows.
[[gnu::always_inline]] inline bool PutFixedValue(UncheckedCursor& cursor, const TRowValue& value)
{
    if (const auto* address = std::get_if<TIPv4Address>(&value)) {
        cursor.Put('"');
        cursor.PutDotted(address->value);
        cursor.Put('"');
    } else if (const auto* number = std::get_if<std::uint64_t>(&value)) {
        cursor.PutUnsigned(*number);
    } else if (std::holds_alternative<std::monostate>(value)) {
        cursor.Put("null");
    } else if (const auto* address6 = std::get_if<TIPv6Address>(&value)) {
        cursor.Put('"');
        // Written straight into the row's room, not built and copied.
        static_assert(kFixedValueRoomBytes >= kRfc5952RoomBytes + 1);
        cursor = UncheckedCursor(PutIPv6Rfc5952Text(cursor.At(), *address6));
        cursor.Put('"');
    } else if (const auto* exploded = std::get_if<TExplodedIPv6>(&value)) {
        cursor.Put('"');
        static_assert(kFixedValueRoomBytes >= kExplodedRoomBytes + 1);
        cursor = UncheckedCursor(PutIPv6ExplodedText(cursor.At(), exploded->address));
        cursor.Put('"');
    } else if (const auto* real = std::get_if<double>(&value)) {
        cursor = UncheckedCursor(WriteDouble(cursor.At(), *real));
    } else if (const auto* signedNumber = std::get_if<std::int64_t>(&value)) {
        cursor = UncheckedCursor(WriteSigned(cursor.At(), *signedNumber));
    } else if (const auto* view = std::get_if<TStaticText>(&value)) {
        if (view->plain && view->text.size() <= kMostPlainBytes) {
            cursor.Put('"');
            cursor.Put(view->text);
            cursor.Put('"');
        } else if (view->text.size() <= kMostEscapedBytes) {
            cursor.Put('"');
            UncheckedCursor text(cursor.At());
            text.PutJsonText(view->text);
            cursor = UncheckedCursor(text.At());
            cursor.Put('"');
        } else {
            return false;
        }
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        if (*flag)
            cursor.Put("true");
        else
            cursor.Put("false");
    } else {
        return false;
    }
    return true;
}

// The longest input written in one piece, and its room: the key, the
// quotes, the text escaped.
constexpr std::size_t kShortInputBytes = 256;
constexpr std::size_t kShortInputRoomBytes =
    kInputKey.size() + 8 + kShortInputBytes * UncheckedCursor::kJsonRoomPerByte + UncheckedCursor::kJsonExtraRoomBytes;

// A row's room: its key as written and a value of fixed room.
constexpr std::size_t kRowRoomBytes = sizeof(TJsonRowSink::TWrittenKey::text.bytes) + kFixedValueRoomBytes;
// The rows one piece of room is made for: a line's rows, as a rule.
constexpr std::size_t kRowsARoom = 32;

// A key too long for the room of a written key, in room of its own.
[[gnu::noinline]] void WriteLongKey(OutputWriter& out, std::string_view key)
{
    out.Write(",\"");
    out.Write(key);
    out.Write("\":");
}

} // namespace

void TJsonRowSink::Begin(TRunContext& context, const TInput& input)
{
    FOut = &context.out;
    // A clean line of a batch is short: the key, the quotes and the text
    // go into one piece of room.
    if (input.problem == lpNone && !input.all && input.text.size() <= kShortInputBytes) {
        UncheckedCursor cursor(FOut->Reserve(kShortInputRoomBytes));
        cursor.Put("{\"");
        cursor.Put(kInputKey);
        cursor.Put("\":\"");
        cursor.PutJsonText(input.text);
        cursor.Put('"');
        FOut->Commit(cursor.At());
        return;
    }
    FOut->Write("{\"");
    FOut->Write(kInputKey);
    FOut->Write("\":");
    WriteJsonInput(context, input);
}

void TJsonRowSink::Take(const TResultRow& row)
{
    TakeRows(std::span<const TResultRow>(&row, 1));
}

void TJsonRowSink::TakeRows(std::span<const TResultRow> rows)
{
    OutputWriter& out = *FOut;
    if (FKeys.size() < rows.size())
        FKeys.resize(rows.size());
    TWrittenKey* const keys = FKeys.data();
    // The rows of fixed room are written into room made for several at once;
    // a value of any length, or a long key, is written piece by piece, and
    // room is made again for the rows after it.
    for (std::size_t first = 0; first < rows.size(); first += kRowsARoom) {
        const std::size_t end = std::min(rows.size(), first + kRowsARoom);
        UncheckedCursor cursor(out.Reserve((end - first) * kRowRoomBytes));
        for (std::size_t i = first; i < end; ++i) {
            const TResultRow& row = rows[i];
            if (row.audience == raPeople)
                continue;
            TWrittenKey& written = keys[i];
            if ((written.key != row.key.data() || written.size != row.key.size())
                && !MakeWrittenKey(written, row.key)) {
                out.Commit(cursor.At());
                WriteLongKey(out, row.key);
                cursor = UncheckedCursor(out.Reserve((end - i) * kRowRoomBytes));
            } else {
                cursor.Put(written.text);
            }
            if (!PutFixedValue(cursor, row.value)) {
                out.Commit(cursor.At());
                WriteVariable(out, row.value);
                cursor = UncheckedCursor(out.Reserve((end - i - 1) * kRowRoomBytes));
            }
        }
        out.Commit(cursor.At());
    }
}

void TJsonRowSink::End()
{
    FOut->Write("}\n");
}

void WriteJsonRows(TRunContext& context, const TInput& input, const TResultRows& rows)
{
    TJsonRowSink sink;
    sink.Begin(context, input);
    sink.TakeRows(rows);
    sink.End();
}

} // namespace kavlo::cli
