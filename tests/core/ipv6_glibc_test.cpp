// Our IPv6 reader and notations against glibc: what inet_ntop writes we read
// to the same address, and what we write inet_pton reads to the same address.
#include "core/net/ipv6address.h"
#include "core/net/ipv6notation.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace {

using kavlo::TIPv6Address;

constexpr int kAddressCount = 1'000'000;

std::uint16_t RandomGroup(std::mt19937& random)
{
    // Zero and short groups are where the notations differ most.
    switch (random() % 4) {
    case 0:
        return 0;
    case 1:
        return static_cast<std::uint16_t>(random() % 16);
    case 2:
        return static_cast<std::uint16_t>(random() % 0x100);
    default:
        return static_cast<std::uint16_t>(random());
    }
}

std::uint8_t RandomOctet(std::mt19937& random)
{
    static constexpr std::uint8_t kEdges[] = {0, 1, 255};
    return random() % 2 ? kEdges[random() % 3] : static_cast<std::uint8_t>(random());
}

// Random groups, and deliberately the ranges glibc writes with an IPv4 tail:
// ::ffff:a.b.c.d (mapped) and ::a.b.c.d (compatible), and their neighbours.
TIPv6Address GeneratedAddress(std::mt19937& random)
{
    TIPv6Address address;
    const unsigned shape = random() % 8;
    if (shape >= 4) {
        for (std::uint8_t g = 0; g < 8; ++g)
            kavlo::IPv6SetGroup(address, g, RandomGroup(random));
        return address;
    }
    for (std::size_t b = 12; b < 16; ++b)
        address.bytes[b] = RandomOctet(random);
    switch (shape) {
    case 0:
        kavlo::IPv6SetGroup(address, 5, 0xFFFF);
        break;
    case 1:
        break;
    case 2:
        kavlo::IPv6SetGroup(address, 5, RandomGroup(random));
        break;
    default:
        kavlo::IPv6SetGroup(address, static_cast<std::uint8_t>(random() % 5), RandomGroup(random));
        break;
    }
    return address;
}

TIPv6Address FromGlibc(const in6_addr& glibc)
{
    TIPv6Address address;
    std::memcpy(address.bytes.data(), glibc.s6_addr, 16);
    return address;
}

in6_addr ToGlibc(const TIPv6Address& address)
{
    in6_addr glibc{};
    std::memcpy(glibc.s6_addr, address.bytes.data(), 16);
    return glibc;
}

} // namespace

TEST(IPv6AgainstGlibc, TextsOfInetNtopReadToTheSameAddress)
{
    std::mt19937 random(20261220);
    int mappedTails = 0; // ::ffff:a.b.c.d
    int compatibleTails = 0; // ::a.b.c.d
    for (int i = 0; i < kAddressCount; ++i) {
        const TIPv6Address address = GeneratedAddress(random);
        const in6_addr glibc = ToGlibc(address);
        char text[INET6_ADDRSTRLEN];
        ASSERT_NE(inet_ntop(AF_INET6, &glibc, text, sizeof text), nullptr);
        if (std::strchr(text, '.'))
            ++(std::strncmp(text, "::ffff:", 7) == 0 ? mappedTails : compatibleTails);
        ASSERT_TRUE(kavlo::IsIPv6Text(text)) << text;
        ASSERT_EQ(kavlo::TextToIPv6(text), address) << text;
    }
    RecordProperty("addresses", kAddressCount);
    RecordProperty("mappedTails", mappedTails);
    RecordProperty("compatibleTails", compatibleTails);
    // Both tail forms must really have been written, not just generated.
    EXPECT_GT(mappedTails, kAddressCount / 20);
    EXPECT_GT(compatibleTails, kAddressCount / 20);
}

TEST(IPv6AgainstGlibc, OurNotationsReadBackByInetPton)
{
    std::mt19937 random(20261221);
    for (int i = 0; i < kAddressCount; ++i) {
        const TIPv6Address address = GeneratedAddress(random);
        for (const std::string& text : {kavlo::IPv6ToExpandedText(address), kavlo::IPv6ToAlternativeText(address),
                 kavlo::IPv6ToCompressedText(address)}) {
            in6_addr glibc{};
            ASSERT_EQ(inet_pton(AF_INET6, text.c_str(), &glibc), 1) << text;
            ASSERT_EQ(FromGlibc(glibc), address) << text;
        }
    }
    RecordProperty("addresses", kAddressCount);
}
