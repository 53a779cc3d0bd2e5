/*
 * Adds the single row of a host address, IPv4 or IPv6, under the same caption and key; the text is
 * written only on request, which spares a long list the formatting.
 */
#include "core/analysis/hostrows.h"

#include "core/analysis/captions.h"
#include "core/net/prefixtext.h"

namespace kavlo {

void HostRows(TIPv4Address address, TRowTexts texts, TResultRows& rows)
{
    TRowFiller fill(rows);
    TResultRow& row = fill.Add(captions::kIPAddress, "address", address);
    if (texts == rtWithTexts)
        row.text = IPv4ToShortText(address).View();
}

void HostRows(const TIPv6Address& address, TRowTexts texts, TResultRows& rows)
{
    TRowFiller fill(rows);
    TResultRow& row = fill.Add(captions::kIPAddress, "address", address);
    if (texts == rtWithTexts)
        row.text = IPv6ToRfc5952Text(address).View();
}

} // namespace kavlo
