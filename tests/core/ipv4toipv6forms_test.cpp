#include "core/analysis/ipv4toipv6forms.h"
#include "core/net/ipv6notation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kavlo;

TEST(IPv4ToIPv6Forms, SixFormsOfOneHost)
{
    const TIPv4ToIPv6Forms forms =
        IPv4ToIPv6Forms(TextToIPv4("192.0.2.1"), TextToIPv4("203.0.113.1"), std::uint16_t{40000});
    EXPECT_EQ(IPv6ToExpandedText(forms.compatible), "0000:0000:0000:0000:0000:0000:C000:0201");
    EXPECT_EQ(IPv6ToExpandedText(forms.mapped), "0000:0000:0000:0000:0000:FFFF:C000:0201");
    EXPECT_EQ(IPv6ToExpandedText(forms.siit), "0000:0000:0000:0000:FFFF:0000:C000:0201");
    EXPECT_EQ(IPv6ToExpandedText(forms.sixToFour), "2002:C000:0201:0000:0000:0000:0000:0000");
    EXPECT_EQ(IPv6ToExpandedText(forms.sixOverFour), "FE80:0000:0000:0000:0000:0000:C000:0201");
    ASSERT_TRUE(forms.teredo.has_value());
    EXPECT_EQ(IPv6ToExpandedText(*forms.teredo), "2001:0000:CB00:7101:8000:63BF:3FFF:FDFE");
}

TEST(IPv4ToIPv6Forms, TeredoOnlyWithServerAndPort)
{
    const TIPv4Address host = TextToIPv4("192.0.2.1");
    EXPECT_FALSE(IPv4ToIPv6Forms(host, std::nullopt, std::uint16_t{1}).teredo.has_value());
    EXPECT_FALSE(IPv4ToIPv6Forms(host, TextToIPv4("203.0.113.1"), std::nullopt).teredo.has_value());
    const auto portZero = IPv4ToIPv6Forms(host, TIPv4Address{}, std::uint16_t{0}).teredo;
    ASSERT_TRUE(portZero.has_value());
    EXPECT_EQ(IPv6GetGroup(*portZero, 5), 0xFFFF);
}

TEST(ReadPort, FromZeroTo65535InAnyFormOfTheIntegerReader)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},
        {"65535", 65535},
        {"$FFFF", 65535},
        {" 40000", 40000},
        {"+1", 1},
        {"65536", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"80 ", std::nullopt},
        {"http", std::nullopt},
    };
    for (const auto& [text, port] : cases) {
        SCOPED_TRACE(std::string("\"") + text + "\"");
        const std::optional<std::uint16_t> read = ReadPort(text);
        ASSERT_EQ(read.has_value(), port.has_value());
        if (read) {
            EXPECT_EQ(*read, *port);
        }
    }
}
