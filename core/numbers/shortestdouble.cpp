#include "core/numbers/shortestdouble.h"

#include "core/numbers/powersoften128.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

// The digits are found as in Giulietti's Schubfach: the double's rounding
// interval is scaled by a power of ten into integers, rounded to odd so
// that no bit that matters is lost, and the shortest decimal inside it is
// read off, the nearest one where two are as short.
namespace kavlo {
namespace {

__extension__ using TUint128 = unsigned __int128;

using shortestdouble::kLeastPower;
using shortestdouble::kPowersOfTen;
using shortestdouble::TPower;

constexpr int kFractionBits = 52;
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
constexpr int kBiasedInfinity = 0x7FF;
// value = c * 2^q with q = biased exponent - kExponentBias for a normal number.
constexpr int kExponentBias = 1075;

// floor(log10(2^q)), floor(log10(3/4 * 2^q)) and floor(log2(10^e)), exact
// over the exponents of doubles.
constexpr int FloorLog10Pow2(int q)
{
    return (q * 1262611) >> 22;
}
constexpr int FloorLog10ThreeQuartersPow2(int q)
{
    return (q * 1262611 - 524031) >> 22;
}
constexpr int FloorLog2Pow10(int e)
{
    return (e * 1741647) >> 19;
}

// The top 64 bits of g * cp / 2^64, their lowest bit set where what is
// dropped is not zero.
std::uint64_t RoundToOdd(const TPower& g, std::uint64_t cp)
{
    const TUint128 low = static_cast<TUint128>(g.low) * cp;
    const TUint128 high = static_cast<TUint128>(g.high) * cp;
    const TUint128 middle = static_cast<TUint128>(static_cast<std::uint64_t>(high)) + (low >> 64);
    const std::uint64_t top = static_cast<std::uint64_t>(high >> 64) + static_cast<std::uint64_t>(middle >> 64);
    return top | (static_cast<std::uint64_t>(middle) > 1);
}

// digits * 10^exponent.
struct TDecimal {
    std::uint64_t digits;
    int exponent;
};

TDecimal WithoutTrailingZeros(TDecimal decimal)
{
    while (decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    return decimal;
}

// The shortest decimal of a finite positive double, without trailing zeros.
TDecimal ShortestDecimal(int biased, std::uint64_t fraction)
{
    std::uint64_t c = fraction;
    int q = 1 - kExponentBias;
    if (biased != 0) {
        c |= std::uint64_t{1} << kFractionBits;
        q = biased - kExponentBias;
        // An integer below 2^53 is its own shortest decimal.
        if (q <= 0 && -q <= kFractionBits && (c & ((std::uint64_t{1} << -q) - 1)) == 0)
            return WithoutTrailingZeros({c >> -q, 0});
    }
    // The interval of the reals that round to the double, in quarters of
    // its unit: the lower end nearer where the unit halves below a power of two.
    const bool even = (c & 1) == 0;
    const bool lowerCloser = fraction == 0 && biased > 1;
    const std::uint64_t cbl = 4 * c - 2 + lowerCloser;
    const std::uint64_t cb = 4 * c;
    const std::uint64_t cbr = 4 * c + 2;
    const int k = lowerCloser ? FloorLog10ThreeQuartersPow2(q) : FloorLog10Pow2(q);
    const int h = q + FloorLog2Pow10(-k) + 1;
    const TPower& g = kPowersOfTen[static_cast<std::size_t>(-k - kLeastPower)];
    const std::uint64_t vbl = RoundToOdd(g, cbl << h);
    const std::uint64_t vb = RoundToOdd(g, cb << h);
    const std::uint64_t vbr = RoundToOdd(g, cbr << h);
    // A round-to-even reader takes the ends of the interval of an even c.
    const std::uint64_t lower = vbl + !even;
    const std::uint64_t upper = vbr - !even;
    const std::uint64_t s = vb / 4;
    if (s >= 10) {
        // One digit fewer, where just one of its two neighbours is inside.
        const std::uint64_t shorter = s / 10;
        const bool belowInside = lower <= 40 * shorter;
        const bool aboveInside = 40 * shorter + 40 <= upper;
        if (belowInside != aboveInside)
            return WithoutTrailingZeros({shorter + aboveInside, k + 1});
    }
    const bool belowInside = lower <= 4 * s;
    const bool aboveInside = 4 * s + 4 <= upper;
    if (belowInside != aboveInside)
        return WithoutTrailingZeros({s + aboveInside, k});
    // Both are inside: the nearer one, the even one at a tie.
    const std::uint64_t middle = 4 * s + 2;
    const bool up = vb > middle || (vb == middle && (s & 1) != 0);
    return WithoutTrailingZeros({s + up, k});
}

constexpr std::array<std::uint64_t, 20> kPowersOf10 = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
    1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000, 1000000000000000,
    10000000000000000, 100000000000000000, 1000000000000000000, 10000000000000000000u};

int DecimalLength(std::uint64_t v)
{
    // log10(2) ~ 1233 / 4096 gives the length or one less.
    const int guess = (std::bit_width(v | 1) * 1233) >> 12;
    return guess + (v >= kPowersOf10[static_cast<std::size_t>(guess)]);
}

constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// Eight digits of n < 10^8, leading zeros kept: 32-bit divisions by
// constants, no loop whose length a branch would have to guess.
void PutEightDigits(char* at, std::uint32_t n)
{
    const std::uint32_t high = n / 10000;
    const std::uint32_t low = n % 10000;
    std::memcpy(at, kDigitPairs + 2 * (high / 100), 2);
    std::memcpy(at + 2, kDigitPairs + 2 * (high % 100), 2);
    std::memcpy(at + 4, kDigitPairs + 2 * (low / 100), 2);
    std::memcpy(at + 6, kDigitPairs + 2 * (low % 100), 2);
}

// The 17 digits of v < 10^17, leading zeros kept, ending at kDigitsEnd of
// a buffer with room after it, so that any digits of it are copied in one
// piece of kCopied bytes, whatever follows them then written over.
constexpr std::size_t kDigitsEnd = 24;
constexpr std::size_t kCopied = 24;
struct TDigits {
    std::array<char, kDigitsEnd + kCopied> text{};

    explicit TDigits(std::uint64_t v)
    {
        const std::uint64_t high = v / 100000000;
        const auto top = static_cast<std::uint32_t>(high / 100000000);
        text[kDigitsEnd - 17] = static_cast<char>('0' + top);
        PutEightDigits(
            text.data() + kDigitsEnd - 16, static_cast<std::uint32_t>(high - std::uint64_t{top} * 100000000));
        PutEightDigits(text.data() + kDigitsEnd - 8, static_cast<std::uint32_t>(v - high * 100000000));
    }
    // The last `count` digits.
    const char* Last(int count) const { return text.data() + kDigitsEnd - count; }
};

// Copies `count` digits from `from` and returns the end; the room after it
// is written over.
char* PutCopied(char* at, const char* from, int count)
{
    std::memcpy(at, from, kCopied);
    return at + count;
}

char* PutScientific(char* at, TDecimal decimal, int length)
{
    // d.ddde+XX: the first digit, the point only before more of them.
    const TDigits digits(decimal.digits);
    const char* const first = digits.Last(length);
    *at++ = *first;
    if (length > 1) {
        *at++ = '.';
        at = PutCopied(at, first + 1, length - 1);
    }
    int exponent = decimal.exponent + length - 1;
    *at++ = 'e';
    *at++ = exponent < 0 ? '-' : '+';
    if (exponent < 0)
        exponent = -exponent;
    if (exponent >= 100) {
        *at++ = static_cast<char>('0' + exponent / 100);
        exponent %= 100;
    }
    std::memcpy(at, kDigitPairs + 2 * exponent, 2);
    return at + 2;
}

char* PutWhole(char* at, std::uint64_t v)
{
    return PutCopied(at, TDigits(v).Last(DecimalLength(v)), DecimalLength(v));
}

// A whole number is written as the double's own value, as printf's %.0f
// does: past 2^53 its digits go on beyond the shortest ones.
char* PutWholeNumber(char* at, int biased, std::uint64_t fraction)
{
    const std::uint64_t c = fraction | std::uint64_t{1} << kFractionBits;
    const int q = biased - kExponentBias;
    if (q <= 0)
        return PutWhole(at, c >> -q);
    // Below 10^23 in fixed form: at most 77 bits.
    const TUint128 whole = static_cast<TUint128>(c) << q;
    constexpr std::uint64_t kSixteenDigits = 10000000000000000;
    if (whole < kSixteenDigits)
        return PutWhole(at, static_cast<std::uint64_t>(whole));
    at = PutWhole(at, static_cast<std::uint64_t>(whole / kSixteenDigits));
    return PutCopied(at, TDigits(static_cast<std::uint64_t>(whole % kSixteenDigits)).Last(16), 16);
}

} // namespace

char* WriteShortestDouble(char* at, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> kFractionBits) & kBiasedInfinity);
    const std::uint64_t fraction = bits & kFractionMask;
    if (negative)
        *at++ = '-';
    if (biased == kBiasedInfinity) {
        std::memcpy(at, fraction != 0 ? "nan" : "inf", 3);
        return at + 3;
    }
    if (biased == 0 && fraction == 0) {
        *at++ = '0';
        return at;
    }
    const TDecimal decimal = ShortestDecimal(biased, fraction);
    const int length = DecimalLength(decimal.digits);
    // Fixed where it is no longer than scientific, which needs a point only
    // for more than one digit.
    const int fixedFrom = length == 1 ? -(length + 3) + 1 : -(length + 3);
    const int fixedTo = length == 1 ? 4 : 5;
    if (decimal.exponent < fixedFrom || decimal.exponent > fixedTo)
        return PutScientific(at, decimal, length);
    if (decimal.exponent >= 0)
        return PutWholeNumber(at, biased, fraction);
    const TDigits digits(decimal.digits);
    const int whole = length + decimal.exponent;
    if (whole <= 0) {
        // 0.000ddd, with at most three zeros before the digits.
        std::memcpy(at, "0.000", 5);
        return PutCopied(at + 2 - whole, digits.Last(length), length);
    }
    // ddd.ddd
    PutCopied(at, digits.Last(length), whole);
    at[whole] = '.';
    return PutCopied(at + whole + 1, digits.Last(-decimal.exponent), -decimal.exponent);
}

} // namespace kavlo
