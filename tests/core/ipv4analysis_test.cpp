#include "core/analysis/ipv4analysis.h"
#include "core/net/ipv4notation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kavlo;

namespace {

std::string Dotted(const std::optional<TIPv4Address>& address)
{
    return address ? IPv4ToText(*address) : "none";
}

} // namespace

TEST(IPv4Analysis, NetworksOfEverySize)
{
    struct Case {
        const char* address;
        const char* mask;
        int prefixLength;
        const char* network;
        const char* broadcast;
        THostCountKind kind;
        std::int64_t hosts;
        std::int64_t subnets;
        const char* firstHost;
        const char* lastHost;
        TIPv4BlockType block;
        char addressClass;
    };
    const Case cases[] = {
        {"0.0.0.0", "0.0.0.0", 0, "0.0.0.0", "255.255.255.255", hcHosts, 4294967294, 1073741824, "0.0.0.1",
            "255.255.255.254", ip4btNone, 'A'},
        {"192.168.1.1", "255.255.255.0", 24, "192.168.1.0", "192.168.1.255", hcHosts, 254, 64, "192.168.1.1",
            "192.168.1.254", ip4btPrivateAddress, 'C'},
        {"172.20.7.9", "255.255.255.252", 30, "172.20.7.8", "172.20.7.11", hcHosts, 2, 1, "172.20.7.9", "172.20.7.10",
            ip4btPrivateAddress, 'B'},
        {"10.0.0.0", "255.255.255.254", 31, "10.0.0.0", "10.0.0.1", hcPointToPoint, 0, 0, "none", "none",
            ip4btPrivateAddress, 'A'},
        {"127.0.0.1", "255.255.255.255", 32, "127.0.0.1", "127.0.0.1", hcSingleHost, 0, 0, "none", "none",
            ip4btLoopback, 'A'},
        // A network larger than its block is not of the block.
        {"10.1.2.3", "254.0.0.0", 7, "10.0.0.0", "11.255.255.255", hcHosts, 33554430, 8388608, "10.0.0.1",
            "11.255.255.254", ip4btNone, 'A'},
        {"224.0.0.1", "240.0.0.0", 4, "224.0.0.0", "239.255.255.255", hcHosts, 268435454, 67108864, "224.0.0.1",
            "239.255.255.254", ip4btMulticast, 'D'},
        {"250.1.1.1", "255.255.0.0", 16, "250.1.0.0", "250.1.255.255", hcHosts, 65534, 16384, "250.1.0.1",
            "250.1.255.254", ip4btReserved, 'E'},
        // A dotted value that is no mask is used bit by bit, its prefix length 0.
        {"192.168.1.1", "255.0.255.0", 0, "192.0.1.0", "192.255.1.255", hcHosts, 16711934, 1073741824, "192.0.1.1",
            "192.255.1.254", ip4btNone, 'C'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.mask);
        const TIPv4Analysis analysis = AnalyzeIPv4(TextToIPv4(c.address), TextToIPv4(c.mask));
        EXPECT_EQ(IPv4ToText(analysis.address), c.address);
        EXPECT_EQ(IPv4ToText(analysis.mask), c.mask);
        EXPECT_EQ(analysis.prefixLength, c.prefixLength);
        EXPECT_EQ(IPv4ToText(analysis.network), c.network);
        EXPECT_EQ(IPv4ToText(analysis.broadcast), c.broadcast);
        EXPECT_EQ(analysis.hostCountKind, c.kind);
        EXPECT_EQ(analysis.hostCount, c.hosts);
        EXPECT_EQ(analysis.subnetCount, c.subnets);
        EXPECT_EQ(Dotted(analysis.firstHost), c.firstHost);
        EXPECT_EQ(Dotted(analysis.lastHost), c.lastHost);
        EXPECT_EQ(analysis.blockType, c.block);
        EXPECT_EQ(analysis.addressClass, c.addressClass);
    }
}

TEST(IPv4AnalysisTexts, WhatTheOutputsShow)
{
    struct Case {
        const char* address;
        const char* mask;
        int notation;
        TIPv4AnalysisTexts expected;
    };
    const Case cases[] = {
        {"192.168.1.1", "255.255.255.0", ntIP,
            {"192.168.1.1", "255.255.255.0", "192.168.1.0", "192.168.1.255", "254", "64", "192.168.1.1",
                "192.168.1.254", "Private address / Class: C"}},
        {"10.0.0.0", "255.255.255.254", ntIP,
            {"10.0.0.0", "255.255.255.254", "10.0.0.0", "10.0.0.1", "Point to Point", "0", "-", "-",
                "Private address / Class: A"}},
        {"127.0.0.1", "255.255.255.255", ntDEC,
            {"2130706433", "4294967295", "2130706433", "2130706433", "Single host", "0", "-", "-",
                "Loopback / Class: A"}},
        {"0.0.0.0", "0.0.0.0", ntHEX,
            {"00.00.00.00", "00.00.00.00", "00.00.00.00", "FF.FF.FF.FF", "FFFFFFFE", "40000000", "00.00.00.01",
                "FF.FF.FF.FE", "Class: A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.mask + " in notation " + std::to_string(c.notation));
        const TIPv4AnalysisTexts texts =
            IPv4AnalysisTexts(AnalyzeIPv4(TextToIPv4(c.address), TextToIPv4(c.mask)), c.notation);
        EXPECT_EQ(texts.address, c.expected.address);
        EXPECT_EQ(texts.mask, c.expected.mask);
        EXPECT_EQ(texts.network, c.expected.network);
        EXPECT_EQ(texts.broadcast, c.expected.broadcast);
        EXPECT_EQ(texts.hosts, c.expected.hosts);
        EXPECT_EQ(texts.subnets, c.expected.subnets);
        EXPECT_EQ(texts.firstHost, c.expected.firstHost);
        EXPECT_EQ(texts.lastHost, c.expected.lastHost);
        EXPECT_EQ(texts.resultLine, c.expected.resultLine);
    }
}

TEST(IPv4Readers, AnswerNothingForTextThatIsNoValue)
{
    struct Case {
        const char* text;
        std::optional<std::uint32_t> address;
        bool mask;
        std::optional<int> prefixLength;
    };
    const Case cases[] = {
        {"192.168.1.1", 0xC0A80101u, false, std::nullopt},
        {"255.255.255.0", 0xFFFFFF00u, true, std::nullopt},
        {"0.0.0.0", 0u, true, std::nullopt},
        {"255.0.255.0", 0xFF00FF00u, false, std::nullopt},
        {"255.255.255", std::nullopt, false, std::nullopt},
        {"1.2.3.256", std::nullopt, false, std::nullopt},
        {"", std::nullopt, false, std::nullopt},
        {"0", std::nullopt, false, 0},
        {"32", std::nullopt, false, 32},
        {" $18", std::nullopt, false, 24},
        {"+7", std::nullopt, false, 7},
        {"33", std::nullopt, false, std::nullopt},
        {"-1", std::nullopt, false, std::nullopt},
        {"24 ", std::nullopt, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::optional<TIPv4Address> address = ReadIPv4(c.text);
        ASSERT_EQ(address.has_value(), c.address.has_value());
        if (address) {
            EXPECT_EQ(address->value, *c.address);
        }
        EXPECT_EQ(ReadIPv4Mask(c.text).has_value(), c.mask);
        const std::optional<std::uint8_t> prefixLength = ReadPrefixLength(c.text);
        ASSERT_EQ(prefixLength.has_value(), c.prefixLength.has_value());
        if (prefixLength) {
            EXPECT_EQ(*prefixLength, *c.prefixLength);
        }
        // The pairs the pages knew stay the readers' wrappers.
        EXPECT_EQ(IsIPv4Text(c.text), c.address.has_value());
        EXPECT_EQ(IsIPv4MaskText(c.text), c.mask);
        EXPECT_EQ(TextToIPv4(c.text).value, c.address.value_or(0));
    }
}
