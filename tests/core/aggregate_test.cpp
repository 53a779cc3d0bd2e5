#include "core/net/aggregate.h"

#include "core/net/prefixreader.h"
#include "core/net/prefixtext.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string Aggregated(const std::string& inputs)
{
    kavlo::TPrefixAggregator aggregator;
    std::istringstream words(inputs);
    std::string word;
    while (words >> word)
        aggregator.Add(kavlo::ReadIPPrefix(word).value);
    aggregator.Aggregate();
    std::string text;
    const auto append = [&](const auto& prefix) {
        if (!text.empty())
            text += ' ';
        text += kavlo::IPPrefixToText(prefix).View();
    };
    for (const auto& prefix : aggregator.IPv4())
        append(prefix);
    for (const auto& prefix : aggregator.IPv6())
        append(prefix);
    return text;
}

TEST(Aggregate, SmallestExactCover)
{
    const struct {
        const char* inputs;
        const char* result;
    } cases[] = {
        {"", ""},
        {"10.0.0.0/24 10.0.1.0/24", "10.0.0.0/23"},
        {"10.0.1.0/24 10.0.2.0/24", "10.0.1.0/24 10.0.2.0/24"}, // adjacent, not halves of one block
        {"10.0.0.0/24 10.0.0.128/25 10.0.0.7", "10.0.0.0/24"}, // covered ones vanish
        {"10.0.0.0/24 10.0.0.0/24", "10.0.0.0/24"},
        {"10.0.0.0/25 10.0.0.0/24", "10.0.0.0/24"}, // the wider one after the narrower
        {"10.0.0.3 10.0.0.2 10.0.0.1 10.0.0.0", "10.0.0.0/30"}, // merges cascade
        {"10.0.0.0 10.0.0.1 10.0.0.2 10.0.0.3 10.0.0.4 10.0.0.5 10.0.0.6 10.0.0.7", "10.0.0.0/29"},
        {"10.0.0.1/24 10.0.1.200/24", "10.0.0.0/23"}, // host bits cleared
        {"0.0.0.0/1 128.0.0.0/1", "0.0.0.0/0"},
        {"255.255.255.255 255.255.255.254", "255.255.255.254/31"},
        {"2001:db8::/33 10.0.0.0/8 2001:db8:8000::/33 1.0.0.0/8", "1.0.0.0/8 10.0.0.0/8 2001:db8::/32"},
        {"::/1 8000::/1", "::/0"},
        {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe",
            "ffff:ffff:ffff:ffff:ffff:ffff:ffff:fffe/127"},
        {"::1 ::", "::/127"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs);
        EXPECT_EQ(Aggregated(c.inputs), c.result);
    }
}

} // namespace
