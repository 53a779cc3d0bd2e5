/*
 * Writes the rows for a randomly drawn block, IPv6 or IPv4. Both functions refill the caller's
 * list through a TRowFiller, which trims leftover rows when it goes out of scope.
 */
#include "core/analysis/randomblockrows.h"

#include "core/analysis/captions.h"
#include "core/net/prefixtext.h"
#include "core/net/randomblocks.h"
#include "core/numbers/hexdigits.h"

namespace kavlo {
namespace {

// AddText sets only the value and leaves the row's text empty, so the text for people is assigned
// separately.
void PrefixRow(TRowFiller& fill, const TShortText& text)
{
    fill.AddText(captions::kPrefix, "prefix", text.View()).text = text.View();
}

} // namespace

void UniqueLocalRows(const TIPv6Prefix& prefix, TResultRows& rows)
{
    TRowFiller fill(rows);
    PrefixRow(fill, IPv6PrefixToText(prefix));
    // Ten digits, leading zeros kept: the ID is a field of 40 bits.
    const std::uint64_t id = UniqueLocalGlobalId(prefix);
    std::string digits(10, '0');
    // Fills from the right, four bits at a time: for an ID of 0x2F, F goes to position 9, 2 to
    // position 8, and the result is 000000002f.
    for (int i = 0; i < 10; ++i)
        digits[static_cast<std::size_t>(9 - i)] = kLowerHexDigits[(id >> (4 * i)) & 0xF];
    fill.AddText(captions::kGlobalId, "global_id", digits).text = digits;
}

void PrivateBlockRows(TIPv4Prefix prefix, TResultRows& rows)
{
    TRowFiller fill(rows);
    PrefixRow(fill, IPv4PrefixToText(prefix));
    fill.Add(captions::kGlobalId, "global_id", std::monostate{}, raMachines);
}

} // namespace kavlo
