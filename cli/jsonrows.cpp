#include "cli/jsonrows.h"

#include "cli/uncheckedcursor.h"
#include "core/prefixes/prefixtext.h"
#include "core/prefixes/reversezones.h"

#include <charconv>
#include <cmath>
#include <variant>

namespace kavlo::cli {
namespace {

// The room of every value written in one piece: an RFC 5952 address (a
// short text) with its quotes, or a number.
constexpr std::size_t kFixedValueRoomBytes = TShortText::kCapacity + 8;
// A name is at most TShortText's capacity, then its quotes and a comma.
constexpr std::size_t kZoneRoomBytes = TShortText::kCapacity + 3;

void WriteZones(OutputWriter& out, const TReverseZoneList& list)
{
    const TReverseZones zones = std::visit([](const auto& family) { return TReverseZones(family); }, list.network);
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

void WriteDouble(UncheckedCursor& cursor, double value)
{
    // JSON has no NaN nor infinity: a level that is none is null.
    if (!std::isfinite(value)) {
        cursor.Put("null");
        return;
    }
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    cursor.Put(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

// A value that is one small piece, into room made for it.
struct TFixedValueWriter {
    UncheckedCursor& cursor;

    void operator()(std::monostate) const { cursor.Put("null"); }
    void operator()(bool value) const
    {
        if (value)
            cursor.Put("true");
        else
            cursor.Put("false");
    }
    void operator()(std::int64_t value) const
    {
        if (value < 0)
            cursor.Put('-');
        cursor.PutUnsigned(value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
    }
    void operator()(std::uint64_t value) const { cursor.PutUnsigned(value); }
    void operator()(double value) const { WriteDouble(cursor, value); }
    void operator()(const TDecimalCount& count) const { cursor.Put(count.digits); }
    void operator()(TIPv4Address address) const
    {
        cursor.Put('"');
        cursor.PutDotted(address.value);
        cursor.Put('"');
    }
    void operator()(const TIPv6Address& address) const
    {
        cursor.Put('"');
        cursor.Put(IPv6ToRfc5952Text(address).View());
        cursor.Put('"');
    }
    // Written by WriteValue, not here.
    void operator()(const std::string&) const { }
    void operator()(const std::vector<std::string>&) const { }
    void operator()(const TStaticText&) const { }
    void operator()(const TReverseZoneList&) const { }
};

bool IsFixed(const TRowValue& value)
{
    return !std::holds_alternative<std::string>(value) && !std::holds_alternative<std::vector<std::string>>(value)
           && !std::holds_alternative<TStaticText>(value) && !std::holds_alternative<TReverseZoneList>(value)
           && !(std::holds_alternative<TDecimalCount>(value)
                && std::get<TDecimalCount>(value).digits.size() > kFixedValueRoomBytes);
}

void WriteRow(OutputWriter& out, const TResultRow& row)
{
    const std::string_view key = row.key;
    // The key and a fixed value in one piece of room; a text after it.
    UncheckedCursor cursor(out.Reserve(key.size() + 4 + kFixedValueRoomBytes));
    cursor.Put(",\"");
    cursor.Put(key);
    cursor.Put("\":");
    if (IsFixed(row.value)) {
        std::visit(TFixedValueWriter{cursor}, row.value);
        out.Commit(cursor.At());
        return;
    }
    out.Commit(cursor.At());
    if (const auto* text = std::get_if<std::string>(&row.value)) {
        WriteJsonString(out, *text);
    } else if (const auto* view = std::get_if<TStaticText>(&row.value)) {
        WriteJsonString(out, view->text);
    } else if (const auto* count = std::get_if<TDecimalCount>(&row.value)) {
        out.Write(count->digits);
    } else if (const auto* zones = std::get_if<TReverseZoneList>(&row.value)) {
        WriteZones(out, *zones);
    } else if (const auto* list = std::get_if<std::vector<std::string>>(&row.value)) {
        out.Write('[');
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (i > 0)
                out.Write(',');
            WriteJsonString(out, (*list)[i]);
        }
        out.Write(']');
    }
}

} // namespace

void WriteJsonRows(TRunContext& context, const TInput& input, const TResultRows& rows)
{
    OutputWriter& out = context.out;
    out.Write("{\"");
    out.Write(kInputKey);
    out.Write("\":");
    WriteJsonInput(context, input);
    for (const TResultRow& row : rows)
        if (row.audience != raPeople)
            WriteRow(out, row);
    out.Write("}\n");
}

} // namespace kavlo::cli
