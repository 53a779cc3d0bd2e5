// Our dotted reader against glibc's inet_pton on strict dotted texts (digits
// and dots only, no leading zeros), where the two must agree exactly.
#include "core/net/ipv4address.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

bool HasLeadingZero(const std::string& text)
{
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '0' && (i == 0 || text[i - 1] == '.') && text[i + 1] != '.')
            return true;
    return false;
}

std::string RandomStrictText(std::mt19937& random)
{
    std::uniform_int_distribution<int> shape(0, 3);
    std::string text;
    if (shape(random) == 0) {
        // Free-form digits and dots: mostly rejected by both.
        static constexpr char kAlphabet[] = "0123456789.";
        std::uniform_int_distribution<int> length(0, 18);
        std::uniform_int_distribution<int> pick(0, 10);
        for (int n = length(random); n > 0; --n)
            text += kAlphabet[pick(random)];
        return text;
    }
    // Near-addresses: three to five parts of 0 to 299.
    std::uniform_int_distribution<int> parts(3, 5);
    std::uniform_int_distribution<int> part(0, 299);
    for (int n = parts(random), i = 0; i < n; ++i) {
        if (i > 0)
            text += '.';
        text += std::to_string(part(random));
    }
    return text;
}

} // namespace

TEST(IPv4AgainstGlibc, StrictDottedTextsAgreeWithInetPton)
{
    std::mt19937 random(20261220);
    int compared = 0;
    int accepted = 0;
    for (int i = 0; i < 200000; ++i) {
        const std::string text = RandomStrictText(random);
        if (HasLeadingZero(text))
            continue;
        in_addr glibc{};
        const bool glibcAccepts = inet_pton(AF_INET, text.c_str(), &glibc) == 1;
        ASSERT_EQ(kavlo::IsIPv4Text(text), glibcAccepts) << text;
        if (glibcAccepts) {
            ASSERT_EQ(kavlo::TextToIPv4(text).value, ntohl(glibc.s_addr)) << text;
            ++accepted;
        }
        ++compared;
    }
    RecordProperty("compared", compared);
    RecordProperty("accepted", accepted);
    EXPECT_GT(accepted, 10000);
}
