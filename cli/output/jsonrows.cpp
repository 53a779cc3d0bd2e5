#include "cli/output/jsonrows.h"

#include "cli/output/uncheckedcursor.h"
#include "core/net/prefixtext.h"
#include "core/net/reversezones.h"
#include "core/numbers/shortestdouble.h"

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

void WriteZones(OutputWriter& out, const TReverseZoneList& list)
{
    const TReverseZones zones =
        std::visit([&list](const auto& family) { return TReverseZones(family, list.dot); }, list.network);
    UncheckedCursor names(out.Reserve(zones.Count() * kZoneRoomBytes + 3));
    // Every name is a first label in front of the same rest: copied as it
    // is, no name is built.
    const std::string_view rest = zones.SharedRest();
    names.Put('[');
    names.Put('"');
    zones.ForEachFirstLabel([&](const TZoneLabel& label) {
        names.Put(label);
        names.Put(rest);
        names.Put("\",\"");
    });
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
void WriteVariable(OutputWriter& out, const TRowValue& value)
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

// A text short enough to be escaped into a row's room (a class letter, a
// block name), or none.
const std::string_view* ShortText(const TRowValue& value)
{
    constexpr std::size_t kMost =
        (kFixedValueRoomBytes - 2 - UncheckedCursor::kJsonExtraRoomBytes) / UncheckedCursor::kJsonRoomPerByte;
    const auto* view = std::get_if<TStaticText>(&value);
    return view && view->text.size() <= kMost ? &view->text : nullptr;
}

// A text known to need no escaping that fits a row's room, or none: copied
// as it is.
const std::string_view* PlainText(const TRowValue& value)
{
    const auto* view = std::get_if<TStaticText>(&value);
    return view && view->plain && view->text.size() <= kFixedValueRoomBytes - 2 ? &view->text : nullptr;
}

// The key, then the value, written in one piece of room; a value of any
// length goes through `out` piece by piece. The commonest kinds first: a
// batch line is some fifteen rows.
void WriteRow(OutputWriter& out, const TResultRow& row)
{
    const std::string_view key = row.key;
    const TRowValue& value = row.value;
    UncheckedCursor cursor(out.Reserve(key.size() + 4 + kFixedValueRoomBytes));
    cursor.Put(",\"");
    cursor.Put(key);
    cursor.Put("\":");
    if (const auto* address = std::get_if<TIPv4Address>(&value)) {
        cursor.Put('"');
        cursor.PutDotted(address->value);
        cursor.Put('"');
    } else if (const auto* number = std::get_if<std::uint64_t>(&value)) {
        cursor.PutUnsigned(*number);
    } else if (const auto* address6 = std::get_if<TIPv6Address>(&value)) {
        cursor.Put('"');
        cursor.Put(IPv6ToRfc5952Text(*address6).View());
        cursor.Put('"');
    } else if (const auto* real = std::get_if<double>(&value)) {
        cursor = UncheckedCursor(WriteDouble(cursor.At(), *real));
    } else if (const auto* signedNumber = std::get_if<std::int64_t>(&value)) {
        cursor = UncheckedCursor(WriteSigned(cursor.At(), *signedNumber));
    } else if (const auto* plain = PlainText(value)) {
        cursor.Put('"');
        cursor.Put(*plain);
        cursor.Put('"');
    } else if (const auto* shortText = ShortText(value)) {
        cursor.Put('"');
        UncheckedCursor text(cursor.At());
        text.PutJsonText(*shortText);
        cursor = UncheckedCursor(text.At());
        cursor.Put('"');
    } else if (std::holds_alternative<std::monostate>(value)) {
        cursor.Put("null");
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        if (*flag)
            cursor.Put("true");
        else
            cursor.Put("false");
    } else {
        // A text or a list, of any length: written piece by piece.
        out.Commit(cursor.At());
        WriteVariable(out, value);
        return;
    }
    out.Commit(cursor.At());
}

} // namespace

void TJsonRowSink::Begin(TRunContext& context, const TInput& input)
{
    FOut = &context.out;
    FOut->Write("{\"");
    FOut->Write(kInputKey);
    FOut->Write("\":");
    WriteJsonInput(context, input);
}

void TJsonRowSink::Take(const TResultRow& row)
{
    if (row.audience != raPeople)
        WriteRow(*FOut, row);
}

void TJsonRowSink::End()
{
    FOut->Write("}\n");
}

void WriteJsonRows(TRunContext& context, const TInput& input, const TResultRows& rows)
{
    TJsonRowSink sink;
    sink.Begin(context, input);
    for (const TResultRow& row : rows)
        sink.Take(row);
    sink.End();
}

} // namespace kavlo::cli
