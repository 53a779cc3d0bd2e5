#include "core/net/ipv4address.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>

using namespace kavlo;

namespace {

// No accepted text in these tests has this value, so getting it back means that the text was
// refused.
constexpr std::int32_t kDefault = -7;

} // namespace

TEST(TextToIntDef, LenientSyntaxAndItsLimits)
{
    // A leading zero does not mean octal, so "010" is 10. The bases are marked by $, x or 0x for
    // 16, % for 2 and & for 8, with at most one sign before the mark. Decimal texts must fit a
    // signed 32-bit number, while the others may fill all 32 bits and are taken as the bit
    // pattern, so $FFFFFFFF is -1. Blanks and tabs may lead but not trail, and a line feed may not
    // lead. The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
    const struct {
        std::string text;
        std::int32_t expected;
    } cases[] = {
        {"0", 0},
        {"010", 10},
        {"-0", 0},
        {"+42", 42},
        {" \t 42", 42},
        {"  -17", -17},
        {"$ff", 255},
        {"0x1F", 31},
        {"0X1f", 31},
        {"x1F", 31},
        {"X1f", 31},
        {"%101", 5},
        {"&17", 15},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"$100000000", kDefault},
        {"%11111111111111111111111111111111", -1},
        {"%111111111111111111111111111111111", kDefault},
        {"&37777777777", -1},
        {"&40000000000", kDefault},
        {"", kDefault},
        {" ", kDefault},
        {"-", kDefault},
        {"+", kDefault},
        {"$", kDefault},
        {"0x", kDefault},
        {"%", kDefault},
        {"12 ", kDefault},
        {"1 2", kDefault},
        {"- 1", kDefault},
        {"+-1", kDefault},
        {"1-", kDefault},
        {"%2", kDefault},
        {"&8", kDefault},
        {"12a", kDefault},
        {"$g", kDefault},
        {"0x0x1", kDefault},
        {"\n1", kDefault},
        // Digits outside ASCII are never digits: full-width one, Arabic-Indic three, superscript two.
        {"\xEF\xBC\x91", kDefault},
        {"1\xEF\xBC\x92", kDefault},
        {"\xD9\xA3", kDefault},
        {"\xC2\xB2", kDefault},
        {"$\xEF\xBD\x86", kDefault},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_EQ(TextToIntDef(c.text, kDefault), c.expected);
    }
}

TEST(TextToIntDef, TextOfMoreThan255CharactersIsNoNumber)
{
    // 254 blanks and one digit make 255 characters, the most that is accepted. Blanks and leading
    // zeros count towards the limit, so one more of either refuses the text although its value
    // would be the same.
    const std::string longest = std::string(254, ' ') + "7";
    EXPECT_EQ(TextToIntDef(longest, kDefault), 7);
    EXPECT_EQ(TextToIntDef(" " + longest, kDefault), kDefault);
    EXPECT_EQ(TextToIntDef(std::string(255, '0'), kDefault), 0);
    EXPECT_EQ(TextToIntDef(std::string(256, '0'), kDefault), kDefault);
}

TEST(IsOctetText, AcceptsZeroTo255Only)
{
    // The number is read first and its value tested afterwards, so "-0" passes while "-1" reads
    // well but is out of range. A text that is no number must not pass through the fallback value
    // either.
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"0", true},
        {"255", true},
        {"-0", true},
        {"$FF", true},
        {" 7", true},
        {"256", false},
        {"-1", false},
        {"$100", false},
        {"", false},
        {"7 ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsOctetText(c.text), c.expected);
    }
}

TEST(DottedText, AcceptedTextsAndTheirValues)
{
    // The value is 1 * 2^24 + 2 * 2^16 + 3 * 2^8 + 4 = 16909060. Each octet may use its own base:
    // %11111111 and &377 are both 255, x1F and 0X1f both 31, which gives 0xFFFF1F1F.
    const struct {
        const char* text;
        std::uint32_t expected;
    } cases[] = {
        {"1.2.3.4", 16909060}, {" 1.+2.$3.0x4", 0x01020304}, {"1. 2. 3. 4", 0x01020304},
        {"010.001.000.001", 0x0A010001}, {"%11111111.&377.x1F.0X1f", 0xFFFF1F1F}, {"-0.0.0.0", 0}, {"0.0.0.0", 0},
        {"255.255.255.255", 0xFFFFFFFF}, {"192.168.1.1", 0xC0A80101},
        {"0255.00000.1.1", 0xFF000101}, // longer than three digits, still decimal
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(IsIPv4Text(c.text));
        EXPECT_EQ(TextToIPv4(c.text).value, c.expected);
    }
}

TEST(DottedText, RejectedTextsReadAsZero)
{
    // Exactly four octets are needed, so a missing, extra or empty one refuses the text. The last
    // literal is split in two because a hex escape takes every hex digit that follows, and the 2
    // would otherwise become part of \x8E.
    const char* cases[] = {
        "", "1.2.3", "1.2.3.4.", "1.2.3.4.5", ".1.2.3", "1..2.3", "...", "256.1.1.1", "1.2.3.256", "999.1.1.1",
        "1.2.3.0256", "-1.2.3.4", "$100.0.0.0", "1.2.3.4 ", "1.2.3.4a", "0x.1.2.3", "1,2,3,4",
        "1.2.3.\xEF\xBC\x94", // full-width four
        "\xEF\xBC\x91.2.3.4", // full-width one
        "1.2.3.\xD9\xA4", // Arabic-Indic four
        "1\xEF\xBC\x8E"
        "2.3.4", // full-width full stop
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IsIPv4Text(text));
        EXPECT_EQ(TextToIPv4(text), TIPv4Address{});
    }
}

TEST(DottedText, TheCommandLineFormTakesNoSign)
{
    // The pages' lenient octets, less the sign: "+1" and "-0" are slips there.
    const struct {
        const char* text;
        std::optional<std::uint32_t> expected;
    } cases[] = {
        {"1.2.3.4", 0x01020304},
        {" 1.2.$3.0x4", 0x01020304},
        {"1. 2. 3. 4", 0x01020304},
        {"%11111111.&377.x1F.0X1f", 0xFFFF1F1F},
        {"+1.0.0.1", std::nullopt},
        {"1.+2.3.4", std::nullopt},
        {"1.2.3. -0", std::nullopt},
        {"-0.0.0.0", std::nullopt},
        {"1.2.3.4+", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<TIPv4Address> read = ReadUnsignedIPv4(c.text);
        // Only the plain value is compared, with a refusal kept as an empty optional so that it
        // differs from address 0.
        EXPECT_EQ(read ? std::optional(read->value) : std::nullopt, c.expected);
    }

    const struct {
        const char* text;
        std::optional<std::int32_t> expected;
    } numbers[] = {
        {"24", 24},
        {"0x18", 24},
        {"$FF", 255},
        {"0", 0},
        {"-0", std::nullopt},
        {"+24", std::nullopt},
        {" 24", std::nullopt},
        {"$FFFFFFFF", std::nullopt}, // -1 to the lenient reader
        {"", std::nullopt},
    };
    for (const auto& c : numbers)
        EXPECT_EQ(ReadUnsignedInteger(c.text), c.expected) << '"' << c.text << '"';
}

TEST(DottedText, WrittenAsDecimalOctets)
{
    EXPECT_EQ(IPv4ToText({16909060}), "1.2.3.4");
    EXPECT_EQ(IPv4ToText({0}), "0.0.0.0");
    EXPECT_EQ(IPv4ToText({4294967295u}), "255.255.255.255");
    EXPECT_EQ(IPv4ToText({0xC0A80101}), "192.168.1.1");
}

TEST(Masks, PrefixLengthToMaskAndBack)
{
    const struct {
        unsigned prefixLength;
        std::uint32_t mask;
    } cases[] = {
        {0, 0x00000000},
        {1, 0x80000000},
        {8, 0xFF000000},
        {24, 0xFFFFFF00},
        {30, 0xFFFFFFFC},
        {31, 0xFFFFFFFE},
        {32, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        // The length is kept as unsigned because a std::uint8_t would be printed as a character in
        // the trace.
        SCOPED_TRACE(c.prefixLength);
        EXPECT_EQ(PrefixToMask(static_cast<std::uint8_t>(c.prefixLength)).value, c.mask);
        EXPECT_EQ(MaskToPrefix({c.mask}), c.prefixLength);
    }
    // A length above 32 gives the zero mask, the same as length 0, so a caller that must tell them
    // apart has to check the length first.
    for (unsigned tooLong : {33u, 64u, 255u})
        EXPECT_EQ(PrefixToMask(static_cast<std::uint8_t>(tooLong)), TIPv4Address{}) << tooLong;
}

TEST(Masks, ValueThatIsNotAMaskHasPrefixZero)
{
    for (std::uint32_t notMask : {0xFF00FF00u, 0x00FFFFFFu, 0xFFFFFFFDu, 0x7FFFFFFFu})
        EXPECT_EQ(MaskToPrefix({notMask}), 0) << std::hex << notMask;
}

TEST(Masks, MaskTexts)
{
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"0.0.0.0", true},
        {"128.0.0.0", true},
        {"255.255.255.255", true},
        {"255.255.255.0", true},
        {"255.0.255.0", false},
        {"0.255.255.255", false},
        {"255.255.255", false},
        {"255.255.255.", false},
        {"255.255.255.253", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsIPv4MaskText(c.text), c.expected);
    }
}

TEST(NetworkArithmetic, AddressesUnderAMask)
{
    const struct {
        const char* address;
        const char* mask;
        const char* network;
        const char* broadcast;
        const char* firstHost;
        const char* lastHost;
    } cases[] = {
        {"192.168.1.1", "255.255.255.0", "192.168.1.0", "192.168.1.255", "192.168.1.1", "192.168.1.254"},
        // The host addresses wrap around.
        {"255.255.255.255", "255.255.255.255", "255.255.255.255", "255.255.255.255", "0.0.0.0", "255.255.255.254"},
        {"0.0.0.0", "255.255.255.255", "0.0.0.0", "0.0.0.0", "0.0.0.1", "255.255.255.255"},
        // Not a mask: worked bit by bit all the same.
        {"10.20.30.40", "255.0.255.0", "10.0.30.0", "10.255.30.255", "10.0.30.1", "10.255.30.254"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.mask);
        const TIPv4Address address = TextToIPv4(c.address);
        const TIPv4Address mask = TextToIPv4(c.mask);
        EXPECT_EQ(IPv4ToText(NetworkAddress(address, mask)), c.network);
        EXPECT_EQ(IPv4ToText(BroadcastAddress(address, mask)), c.broadcast);
        EXPECT_EQ(IPv4ToText(FirstHostAddress(address, mask)), c.firstHost);
        EXPECT_EQ(IPv4ToText(LastHostAddress(address, mask)), c.lastHost);
    }
}

TEST(NetworkArithmetic, BitReversalAndCommonPrefix)
{
    EXPECT_EQ(ReverseBits(1), 2147483648u);
    // The order of the octets turns round along with the bits in each: 01 becomes 80, A8 becomes
    // 15 and C0 becomes 03, which gives 80 80 15 03.
    EXPECT_EQ(ReverseBits(0xC0A80101), 0x80801503u);
    EXPECT_EQ(CommonPrefixLength(TextToIPv4("192.168.1.0"), TextToIPv4("192.168.1.255")), 24);
    EXPECT_EQ(CommonPrefixLength(TextToIPv4("10.0.0.5"), TextToIPv4("10.0.0.5")), 32);
    EXPECT_EQ(CommonPrefixLength(TextToIPv4("0.0.0.0"), TextToIPv4("128.0.0.0")), 0);
    // The two addresses differ in the bits 0x00000102, whose highest set bit has 23 bits above it.
    // Equal addresses differ in no bit and share all 32.
    EXPECT_EQ(CommonPrefixLength(TextToIPv4("10.0.0.5"), TextToIPv4("10.0.1.7")), 23);
}

TEST(AddressValue, UnsignedOrderAndWrappingNeighbours)
{
    EXPECT_TRUE(TIPv4Address{0} <= TIPv4Address{0xFFFFFFFF});
    EXPECT_FALSE(TIPv4Address{0x80000000} <= TIPv4Address{0x7FFFFFFF});
    EXPECT_EQ(Successor({0xFFFFFFFF}), TIPv4Address{0});
    EXPECT_EQ(Predecessor({0}), TIPv4Address{0xFFFFFFFF});
    // Octet 0 is the leftmost in the text, which is the highest byte of the value.
    EXPECT_EQ(Octet(TextToIPv4("1.2.3.4"), 0), 1);
    EXPECT_EQ(Octet(TextToIPv4("1.2.3.4"), 3), 4);
}
