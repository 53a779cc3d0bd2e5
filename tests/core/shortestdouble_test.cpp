#include "core/numbers/shortestdouble.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace kavlo;

namespace {

std::string Ours(double value)
{
    char text[kShortestDoubleRoom];
    return std::string(text, WriteShortestDouble(text, value));
}

// Whether `value` is written as std::to_chars writes it; names the first
// few that are not.
bool SameAsLibrary(double value, int& differences)
{
    char ours[kShortestDoubleRoom];
    char library[64];
    const char* const oursEnd = WriteShortestDouble(ours, value);
    const char* const libraryEnd = std::to_chars(library, library + sizeof library, value).ptr;
    if (oursEnd - ours == libraryEnd - library
        && std::memcmp(ours, library, static_cast<std::size_t>(oursEnd - ours)) == 0)
        return true;
    if (++differences <= 5)
        ADD_FAILURE() << std::hex << std::bit_cast<std::uint64_t>(value) << ": "
                      << std::string_view(ours, static_cast<std::size_t>(oursEnd - ours)) << ", not "
                      << std::string_view(library, static_cast<std::size_t>(libraryEnd - library));
    return false;
}

int Differences(const std::vector<double>& values)
{
    int differences = 0;
    for (const double value : values)
        SameAsLibrary(value, differences);
    return differences;
}

void AddWithNeighbours(std::vector<double>& values, double value)
{
    for (const double v : {value, std::nextafter(value, 0.0), std::nextafter(value, HUGE_VAL)}) {
        values.push_back(v);
        values.push_back(-v);
    }
}

} // namespace

TEST(ShortestDouble, WritesWhatToCharsWritesAtTheEdges)
{
    EXPECT_EQ(Ours(0.1), "0.1");
    EXPECT_EQ(Ours(1e23), "1e+23");
    EXPECT_EQ(Ours(-4.6402217628667174e-07), "-4.6402217628667174e-07");
    EXPECT_EQ(Ours(123456789012345680000.0), "123456789012345683968");
    std::vector<double> values;
    // Every power of two, where the interval below is half the one above,
    // and all the subnormal ones.
    for (int e = -1074; e <= 1023; ++e)
        AddWithNeighbours(values, std::ldexp(1.0, e));
    // Every power of ten, 1e22 the last one exact; whole numbers, and where
    // fixed gives way to scientific.
    for (int e = -325; e <= 309; ++e)
        AddWithNeighbours(values, std::pow(10.0, e));
    for (int i = 0; i < 100000; ++i)
        values.push_back(i);
    for (const double v : {9007199254740992.0, 9007199254740993.0, 1e22, 1e-22, 123456.0, 1234567.0, 0.0001, 0.00001,
             1.5e-5, 99999.5, 999999.0, 1e21, 0.3})
        AddWithNeighbours(values, v);
    values.insert(
        values.end(), {std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(), 0.0, -0.0,
                          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()});
    EXPECT_EQ(Differences(values), 0);
}

// Random bit patterns reach every exponent and every rounding case; random
// short decimals the trailing zeros and the fixed forms.
TEST(ShortestDouble, WritesWhatToCharsWritesForRandomDoubles)
{
    std::mt19937_64 random(20261221);
    int differences = 0;
    for (int i = 0; i < 3'000'000; ++i)
        SameAsLibrary(std::bit_cast<double>(random()), differences);
    for (int i = 0; i < 500'000; ++i) {
        char decimal[48];
        const int length = std::snprintf(decimal, sizeof decimal, "%llue%d",
            static_cast<unsigned long long>(random() % 1'000'000'000'000), static_cast<int>(random() % 50) - 25);
        double value = 0;
        std::from_chars(decimal, decimal + length, value);
        SameAsLibrary(value, differences);
    }
    EXPECT_EQ(differences, 0);
}
