#include "cli/output/ipv4jsonline.h"

#include "cli/commands/blocknames.h"
#include "cli/output/uncheckedcursor.h"
#include "core/net/ipv4hosts.h"
#include "core/net/reversezones.h"

#include <algorithm>
#include <array>

namespace kavlo::cli {
namespace {

// The parts of a line that depend on the prefix length alone, each with the
// keys around it, made once: written as they are, they cost a copy each
// instead of three numbers and two addresses to format.
struct TLengthParts {
    // ","prefix":24,"mask":"255.255.255.0","wildcard":"0.0.0.255","network":" is 74 at most.
    TFixedText<80> prefixToNetwork;
    // ","addresses":4294967296,"hosts":4294967294,"first_host":" is 58.
    TFixedText<64> addressesToFirstHost;
    // ","subnets_30":1073741824,"class":" is 36.
    TFixedText<48> subnetsToClass;
};

template <std::size_t Room, typename Write>
TFixedText<Room> MakeFixedText(Write write)
{
    // Room for what the cursor's fixed copies touch past the text.
    char written[Room + 32];
    UncheckedCursor cursor(written);
    write(cursor);
    TFixedText<Room> text{};
    text.size = static_cast<std::uint8_t>(std::min<std::size_t>(cursor.At() - written, Room));
    std::copy_n(written, text.size, text.bytes);
    return text;
}

constexpr unsigned kLengths = 33;

const std::array<TLengthParts, kLengths>& LengthParts()
{
    static const auto parts = [] {
        std::array<TLengthParts, kLengths> made{};
        for (std::uint8_t length = 0; length < kLengths; ++length) {
            const TIPv4Facts facts = IPv4Facts({TIPv4Address{0}, length});
            made[length].prefixToNetwork = MakeFixedText<80>([&](UncheckedCursor& part) {
                part.Put("\",\"prefix\":");
                part.PutUnsigned(length);
                part.Put(",\"mask\":\"");
                part.PutDotted(facts.mask.value);
                part.Put("\",\"wildcard\":\"");
                part.PutDotted(WildcardMask(length).value);
                part.Put("\",\"network\":\"");
            });
            made[length].addressesToFirstHost = MakeFixedText<64>([&](UncheckedCursor& part) {
                part.Put("\",\"addresses\":");
                part.PutUnsigned(facts.addresses);
                part.Put(",\"hosts\":");
                part.PutUnsigned(facts.hosts);
                part.Put(",\"first_host\":\"");
            });
            made[length].subnetsToClass = MakeFixedText<48>([&](UncheckedCursor& part) {
                part.Put("\",\"subnets_30\":");
                part.PutUnsigned(static_cast<std::uint64_t>(facts.subnets30));
                part.Put(",\"class\":\"");
            });
        }
        return made;
    }();
    return parts;
}

// From the address to the block's key: five addresses, the parts and the keys.
constexpr std::size_t kMaxFixedFieldsBytes = 512;
// A name is at most TShortText's capacity, then its quotes and a comma.
constexpr std::size_t kZoneRoomBytes = TShortText::kCapacity + 3;

} // namespace

void WriteIPv4JsonLine(TRunContext& context, const TInput& input, const TIPv4Facts& facts)
{
    OutputWriter& out = context.out;
    // Made first, so that the rest the names share is in the cache, not
    // still on its way there, when the names read it in large moves.
    const TReverseZones zones(facts.prefix);
    // The input is escaped into the same room as the fields after it, unless
    // it is too long to be kept or to be escaped in one piece.
    const std::string_view text = input.text;
    const bool inputInRoom = input.problem != lpTooLong && text.size() <= UncheckedCursor::kMaxJsonTextBytes;
    if (!inputInRoom) {
        out.Write("{\"input\":");
        WriteJsonInput(context, input);
    }
    UncheckedCursor fixed(out.Reserve(
        kMaxFixedFieldsBytes
        + (inputInRoom ? text.size() * UncheckedCursor::kJsonRoomPerByte + UncheckedCursor::kJsonExtraRoomBytes : 0)));
    if (inputInRoom) {
        fixed.Put("{\"input\":\"");
        fixed.PutJsonText(text);
        fixed.Put('"');
    }
    // A valid prefix is never longer; the bound keeps the look-up in the table.
    const TLengthParts& parts = LengthParts()[std::min<unsigned>(facts.prefix.length, kLengths - 1)];
    fixed.Put(",\"address\":\"");
    fixed.PutDotted(facts.prefix.address.value);
    fixed.Put(parts.prefixToNetwork);
    fixed.PutDotted(facts.network.value);
    fixed.Put("\",\"broadcast\":\"");
    fixed.PutDotted(facts.broadcast.value);
    fixed.Put(parts.addressesToFirstHost);
    fixed.PutDotted(facts.firstHost.value);
    fixed.Put("\",\"last_host\":\"");
    fixed.PutDotted(facts.lastHost.value);
    fixed.Put(parts.subnetsToClass);
    fixed.Put(facts.addressClass);
    fixed.Put("\",\"block_id\":");
    out.Commit(fixed.At());
    if (const Message* block = IPv4BlockMessage(facts.block)) {
        WriteJsonString(out, block->id);
        out.Write(",\"block\":");
        WriteJsonString(out, Text(*block));
        out.Write(",\"reverse_zones\":[");
    } else {
        out.Write("null,\"block\":null,\"reverse_zones\":[");
    }
    UncheckedCursor names(out.Reserve(zones.Count() * kZoneRoomBytes + 3));
    const std::string_view rest = zones.SharedRest();
    names.Put('"');
    zones.ForEachFirstLabel([&](const TZoneLabel& label) {
        names.Put(label);
        names.Put(rest);
        names.Put("\",\"");
    });
    // The last name's comma and quote give way to the end of the line.
    names.Back(2);
    names.Put("]}\n");
    out.Commit(names.At());
}

} // namespace kavlo::cli
