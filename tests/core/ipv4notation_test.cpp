#include "core/net/ipv4notation.h"

#include <gtest/gtest.h>

using namespace kavlo;

TEST(FormatIPv4, EachNotation)
{
    const struct {
        const char* address;
        const char* ip;
        const char* dec;
        const char* hex;
        const char* bin;
    } cases[] = {
        {"192.168.1.1", "192.168.1.1", "3232235777", "C0.A8.01.01", "11000000.10101000.00000001.00000001"},
        {"255.255.255.0", "255.255.255.0", "4294967040", "FF.FF.FF.00", "11111111.11111111.11111111.00000000"},
        {"0.0.0.0", "0.0.0.0", "0", "00.00.00.00", "00000000.00000000.00000000.00000000"},
        {"255.255.255.255", "255.255.255.255", "4294967295", "FF.FF.FF.FF", "11111111.11111111.11111111.11111111"},
        {"10.0.171.9", "10.0.171.9", "167815945", "0A.00.AB.09", "00001010.00000000.10101011.00001001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const TIPv4Address address = TextToIPv4(c.address);
        EXPECT_EQ(FormatIPv4(address, ntIP), c.ip);
        EXPECT_EQ(FormatIPv4(address, ntDEC), c.dec);
        EXPECT_EQ(FormatIPv4(address, ntHEX), c.hex);
        EXPECT_EQ(FormatIPv4(address, ntBIN), c.bin);
        EXPECT_EQ(IPv4ToHexText(address), c.hex);
        EXPECT_EQ(IPv4ToBinText(address), c.bin);
    }
}

TEST(FormatIPv4Count, EachNotation)
{
    const struct {
        std::int64_t count;
        const char* dec;
        const char* hex;
        const char* bin;
    } cases[] = {
        {254, "254", "FE", "00000000 00000000 00000000 11111110"},
        {64, "64", "40", "00000000 00000000 00000000 01000000"},
        {0, "0", "0", "00000000 00000000 00000000 00000000"},
        {4294967294, "4294967294", "FFFFFFFE", "11111111 11111111 11111111 11111110"},
        {1073741824, "1073741824", "40000000", "01000000 00000000 00000000 00000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(FormatIPv4Count(c.count, ntIP), c.dec);
        EXPECT_EQ(FormatIPv4Count(c.count, ntDEC), c.dec);
        EXPECT_EQ(FormatIPv4Count(c.count, ntHEX), c.hex);
        EXPECT_EQ(FormatIPv4Count(c.count, ntBIN), c.bin);
    }
}

TEST(FormatIPv4, NoNotationOutsideTheRadioItems)
{
    for (int notation : {-1, 4}) {
        SCOPED_TRACE(notation);
        EXPECT_EQ(FormatIPv4(TextToIPv4("1.2.3.4"), notation), "");
        EXPECT_EQ(FormatIPv4Count(254, notation), "");
    }
}
