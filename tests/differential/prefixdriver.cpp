// Answers address-tool questions line by line from standard input, one line
// of answer per line of question, for the comparison with Python's ipaddress:
//
//   ipv4 TEXT           network broadcast addresses hosts first-host last-host
//   ipv6 TEXT           address network last exploded-network addresses [%zone]
//   deaggregate RANGE   the blocks from A to B, "A B", "A-B" or "A - B" in
//                       either order (IPv6 ones as hex/length)
//   aggregate P...      the aggregated prefixes, IPv4 first
//   split PREFIX LEN    the subnets (IPv6 ones as hex/length)
//   reverse ADDRESS     the reverse-DNS name
//   zones PREFIX        parent and classless zone ("-" for none), then the zones
//   hosts PREFIX        the usable hosts
//   hosts A B           every address from A to B
//   decode ADDRESS      mapped 6to4 teredo-server,teredo-client ("-" for none)
//
// A text that is not valid answers "error".
#include "core/net/aggregate.h"
#include "core/net/deaggregate.h"
#include "core/net/hostsequence.h"
#include "core/net/ipv4hosts.h"
#include "core/net/ipv6counts.h"
#include "core/net/ipv6decode.h"
#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"
#include "core/net/rangereader.h"
#include "core/net/reversezones.h"
#include "core/net/split.h"

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace kavlo;

// Cuts the next word off the front of rest and returns it as a view into the same line, so the
// line must outlive it. With nothing but spaces left it returns an empty view, which callers take
// as the end of the words. "  a b" gives "a" and leaves " b".
std::string_view NextWord(std::string_view& rest)
{
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    const std::size_t end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    // The last word has no space after it, so find gives npos. That is larger than the view, and
    // remove_prefix must not be given more than the size.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    return word;
}

// IPv6 blocks of a sequence as hex value and length, as the comparison
// reads them: the text of an IPv6 address is compared under ipv6.
void PutBlock(std::string& out, const TIPv4Prefix& block)
{
    out += IPv4PrefixToText(block).View();
}

// Peels off hex digits from the low end and then writes them in reverse. Leading zeros are
// dropped, so the address ::1 with length 128 becomes "1/128"; 32 digits are enough for 128 bits.
void PutBlock(std::string& out, const TIPv6Prefix& block)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    TUInt128 value = IPv6ToUInt128(block.address);
    char digits[32];
    int count = 0;
    // The body runs at least once, so that the all-zero address still gives the digit 0.
    do {
        digits[count++] = kDigits[static_cast<unsigned>(value & 0xF)];
        value >>= 4;
    } while (value != 0);
    while (count > 0)
        out += digits[--count];
    out += '/' + std::to_string(block.length);
}

// Names go out unchanged; this overload lets PutAll write zone names with the same loop as blocks.
void PutBlock(std::string& out, std::string_view name)
{
    out += name;
}

// Calls Next until it yields nothing, which uses the sequence up. Spaces go only between items, so
// an empty sequence adds nothing to the answer.
template <typename Sequence>
void PutAll(std::string& out, Sequence& sequence)
{
    bool first = true;
    while (const auto item = sequence.Next()) {
        if (!first)
            out += ' ';
        first = false;
        PutBlock(out, *item);
    }
}

void PutIPv4(std::string& out, TIPv4Address address)
{
    out += IPv4ToShortText(address).View();
}

bool AnswerIPv4(std::string& out, std::string_view text)
{
    const auto read = ReadIPv4Prefix(text);
    if (!read)
        return false;
    const TIPv4Prefix prefix = read.value;
    PutIPv4(out, FirstAddress(prefix));
    out += ' ';
    PutIPv4(out, LastAddress(prefix));
    out += ' ' + std::to_string(IPv4AddressCount(prefix.length)) + ' ' + std::to_string(IPv4HostCount(prefix.length))
           + ' ';
    PutIPv4(out, IPv4FirstHost(prefix));
    out += ' ';
    PutIPv4(out, IPv4LastHost(prefix));
    return true;
}

bool AnswerIPv6(std::string& out, std::string_view text)
{
    const auto read = ReadIPv6Prefix(text);
    if (!read)
        return false;
    // The address is written as read, and the network separately through FirstAddress, so the two
    // fields can differ.
    const TIPv6Prefix& prefix = read.value;
    out += IPv6ToRfc5952Text(prefix.address).View();
    out += ' ';
    out += IPv6ToRfc5952Text(FirstAddress(prefix)).View();
    out += ' ';
    out += IPv6ToRfc5952Text(LastAddress(prefix)).View();
    out += ' ';
    out += IPv6ToExplodedText(FirstAddress(prefix)).View();
    out += ' ';
    out += IPv6AddressCountText(prefix.length).View();
    // The zone is a sixth field that appears only when there is one; the five before it are always
    // written.
    if (!read.zone.empty())
        out += " %" + read.zone;
    return true;
}

bool AnswerDeaggregate(std::string& out, std::string_view rest)
{
    const TRangeRead range = ReadIPRange(rest);
    if (!range)
        return false;
    // The two families give different block sequences, so each branch keeps its own and hands it
    // to PutAll. Deaggregate can refuse a range that was read without trouble, and that is an
    // error too.
    if (const auto* v4 = std::get_if<TIPv4Range>(&range.value)) {
        auto blocks = Deaggregate(v4->first, v4->last);
        if (!blocks)
            return false;
        PutAll(out, *blocks);
        return true;
    }
    const auto& v6 = std::get<TIPv6Range>(range.value);
    auto blocks = Deaggregate(v6.first, v6.last);
    if (!blocks)
        return false;
    PutAll(out, *blocks);
    return true;
}

bool AnswerAggregate(std::string& out, std::string_view rest)
{
    // All words are added before the one call to Aggregate, and the results are read after it. One
    // unreadable word fails the whole question, before anything has been written.
    TPrefixAggregator aggregator;
    for (std::string_view word = NextWord(rest); !word.empty(); word = NextWord(rest)) {
        const auto read = ReadIPPrefix(word);
        if (!read)
            return false;
        aggregator.Add(read.value);
    }
    aggregator.Aggregate();
    // One flag serves both loops, so a space also separates the last IPv4 prefix from the first
    // IPv6 one.
    bool first = true;
    const auto put = [&](const auto& prefix) {
        if (!first)
            out += ' ';
        first = false;
        out += IPPrefixToText(prefix).View();
    };
    for (const TIPv4Prefix& prefix : aggregator.IPv4())
        put(prefix);
    for (const TIPv6Prefix& prefix : aggregator.IPv6())
        put(prefix);
    return true;
}

bool AnswerSplit(std::string& out, std::string_view rest)
{
    const auto read = ReadIPPrefix(NextWord(rest));
    // The prefix must be taken first, because each NextWord call shortens rest. The fallback -1
    // fails the range check below, just as a negative length does.
    const std::int32_t length = TextToIntDef(NextWord(rest), -1);
    if (!read || length < 0 || length > 128)
        return false;
    // The range check makes this narrowing exact: 280 would otherwise wrap to 24. An IPv4 prefix
    // with a length between 33 and 128 passes that check and is left to Split.
    const auto newLength = static_cast<std::uint8_t>(length);
    // The lambda is instantiated once per family, as Split returns a different type for each. Both
    // instances return bool, since std::visit needs one common result type.
    return std::visit(
        [&](const auto& prefix) {
            auto subnets = Split(prefix, newLength);
            if (!subnets)
                return false;
            PutAll(out, *subnets);
            return true;
        },
        read.value);
}

bool AnswerReverse(std::string& out, std::string_view text)
{
    const auto read = ReadIPPrefix(text);
    if (!read)
        return false;
    std::visit(
        [&](const auto& prefix) {
            TReverseZones zones(prefix);
            PutAll(out, zones);
        },
        read.value);
    return true;
}

bool AnswerZones(std::string& out, std::string_view text)
{
    const auto read = ReadIPv4Prefix(text);
    if (!read)
        return false;
    // Each zone is followed by its own space, and "-" holds the place of a missing one, so the
    // reverse zones start at the third field.
    const auto put = [&](const std::optional<TShortText>& zone) {
        out += zone ? zone->View() : "-";
        out += ' ';
    };
    put(IPv4ParentZone(read.value));
    put(IPv4ClasslessZone(read.value));
    TReverseZones zones(read.value);
    PutAll(out, zones);
    return true;
}

// The run is taken by value because Next advances it, and so that callers can pass a temporary,
// which the reference in PutAll would not accept.
template <typename Run>
void PutAddresses(std::string& out, Run run)
{
    bool first = true;
    while (const auto address = run.Next()) {
        if (!first)
            out += ' ';
        first = false;
        // Only the matching branch is compiled for each run, since an address of one family does
        // not fit the other's function.
        if constexpr (std::is_same_v<std::decay_t<decltype(*address)>, TIPv4Address>)
            PutIPv4(out, *address);
        else
            out += IPv6ToRfc5952Text(*address).View();
    }
}

bool AnswerHosts(std::string& out, std::string_view rest)
{
    const auto first = ReadIPPrefix(NextWord(rest));
    const std::string_view second = NextWord(rest);
    if (!first)
        return false;
    // No second word means the usable hosts of one prefix; two words mean the ends of a run.
    if (second.empty()) {
        std::visit([&](const auto& prefix) { PutAddresses(out, UsableHosts(prefix)); }, first.value);
        return true;
    }
    const auto last = ReadIPPrefix(second);
    // Both ends must be of one family. The std::get calls below would throw on a mixed pair.
    if (!last || first.value.index() != last.value.index())
        return false;
    // Only the addresses of the two ends count here; their prefix lengths are ignored.
    if (const auto* v4 = std::get_if<TIPv4Prefix>(&first.value))
        PutAddresses(out, TIPv4AddressRun(v4->address, std::get<TIPv4Prefix>(last.value).address));
    else
        PutAddresses(out,
            TIPv6AddressRun(std::get<TIPv6Prefix>(first.value).address, std::get<TIPv6Prefix>(last.value).address));
    return true;
}

bool AnswerDecode(std::string& out, std::string_view text)
{
    const auto read = ReadIPv6Prefix(text);
    if (!read)
        return false;
    const TIPv6Embedded found = DecodeIPv6(read.value.address);
    const auto put = [&](const std::optional<TIPv4Address>& ipv4) {
        if (ipv4)
            PutIPv4(out, *ipv4);
        else
            out += '-';
    };
    put(found.ipv4Mapped);
    out += ' ';
    put(found.sixToFour);
    out += ' ';
    // Server and client share one field, joined by a comma, so the answer keeps three fields
    // whatever was found.
    if (found.teredo) {
        PutIPv4(out, found.teredo->server);
        out += ',';
        PutIPv4(out, found.teredo->client);
    } else {
        out += '-';
    }
    return true;
}

bool Answer(std::string& out, std::string_view line)
{
    const std::string_view command = NextWord(line);
    // Several commands get the rest of the line as one text and do not go through NextWord, so the
    // spaces after the command are removed here. Spaces inside stay, as in "A - B". An empty line
    // has an empty command and ends as an error.
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    if (command == "ipv4")
        return AnswerIPv4(out, line);
    if (command == "ipv6")
        return AnswerIPv6(out, line);
    if (command == "deaggregate")
        return AnswerDeaggregate(out, line);
    if (command == "aggregate")
        return AnswerAggregate(out, line);
    if (command == "split")
        return AnswerSplit(out, line);
    if (command == "reverse")
        return AnswerReverse(out, line);
    if (command == "zones")
        return AnswerZones(out, line);
    if (command == "hosts")
        return AnswerHosts(out, line);
    if (command == "decode")
        return AnswerDecode(out, line);
    return false;
}

} // namespace

int main()
{
    // This has to come before the first input or output on the standard streams.
    std::ios::sync_with_stdio(false);
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        out.clear();
        if (!Answer(out, line))
            out = "error";
        out += '\n';
        // There is no explicit flush: std::cin is tied to std::cout, so the next getline flushes
        // this answer before it waits for input.
        std::cout << out;
    }
    return 0;
}
