#include "catv/levels/levelformulas.h"

#include <cmath>
#include <cstdint>

namespace kavlo {

namespace {

// ln 10 to the 64 significant bits of the x86 extended format.
constexpr long double kLn10 = 2.302585092994045684L;
constexpr double kLargestWholeExponent = 2147483647.0;

// A result rounded to double; an infinite one can only come from an overflow
// or a division by zero, since no argument here is ever infinite.
TLevel Finite(long double x)
{
    const double rounded = static_cast<double>(x);
    if (std::isinf(rounded))
        return std::nullopt;
    return rounded;
}

// 10 * log10(x) or 20 * log10(x): the logarithm of zero divides by zero,
// that of a negative number is invalid; NaN passes.
TLevel Decibels(long double factor, double x)
{
    if (x <= 0)
        return std::nullopt;
    return Finite(factor * std::log10(static_cast<long double>(x)));
}

// 10^e by repeated squaring; for negative e the reciprocal, so that a power
// too large for the wide format gives 0 there, an underflow.
TLevel WholePower10(std::int64_t e)
{
    std::uint64_t remaining = static_cast<std::uint64_t>(e < 0 ? -e : e);
    long double base = 10.0L;
    long double result = 1.0L;
    while (remaining != 0) {
        if (remaining & 1u)
            result *= base;
        remaining >>= 1;
        if (remaining != 0)
            base *= base;
    }
    return Finite(e < 0 ? 1.0L / result : result);
}

// The general power function with base 10: exact for whole exponents.
TLevel Power10(double e)
{
    if (e == 0)
        return 1.0;
    if (std::fabs(e) <= kLargestWholeExponent && e == std::trunc(e))
        return WholePower10(static_cast<std::int64_t>(e));
    return Pow10(e);
}

} // namespace

TLevel Pow10(double x)
{
    return Finite(std::exp(static_cast<long double>(x) * kLn10));
}

TLevel AmplitudeTodB(double x)
{
    return Decibels(20.0L, x);
}

TLevel dBToAmplitude(double x)
{
    return Pow10(x / 20);
}

TLevel mWTodBm(double P)
{
    return Decibels(10.0L, P);
}

TLevel dBmTomW(double x)
{
    return Power10(x / 10);
}

TLevel WTomW(double x)
{
    return Finite(1000 * x);
}

double mWToW(double P)
{
    return P / 1000;
}

TLevel dBWTomW(double x)
{
    return Power10((x + 30) / 10);
}

TLevel mWTodBW(double P)
{
    if (P <= 0)
        return std::nullopt;
    return Finite(10.0L * std::log10(static_cast<long double>(P)) - 30);
}

double dBVTodBuV(double x)
{
    return x + 120;
}

double dBuVTodBV(double U)
{
    return U - 120;
}

double dBmVTodBuV(double x)
{
    return x + 60;
}

double dBuVTodBmV(double U)
{
    return U - 60;
}

TLevel VTodBuV(double x)
{
    const TLevel dBV = AmplitudeTodB(x);
    if (!dBV)
        return std::nullopt;
    return dBVTodBuV(*dBV);
}

TLevel dBuVToV(double U)
{
    return dBToAmplitude(dBuVTodBV(U));
}

double mVToV(double x)
{
    return x / 1000;
}

double uVToV(double x)
{
    return (x / 1000) / 1000;
}

TLevel VTomV(double x)
{
    return Finite(1000 * x);
}

TLevel VTouV(double x)
{
    return Finite((1000 * x) * 1000);
}

TLevel mVTodBuV(double x)
{
    return VTodBuV(mVToV(x));
}

TLevel uVTodBuV(double x)
{
    return VTodBuV(uVToV(x));
}

TLevel dBuVTomV(double U)
{
    const TLevel V = dBuVToV(U);
    if (!V)
        return std::nullopt;
    return VTomV(*V);
}

TLevel dBuVTouV(double U)
{
    const TLevel V = dBuVToV(U);
    if (!V)
        return std::nullopt;
    return VTouV(*V);
}

TLevel dBmTodBuV(double D, double Z)
{
    const TLevel tenth = Pow10(D / 10);
    if (!tenth)
        return std::nullopt;
    const double watts = *tenth / 1000;
    const TLevel product = Finite(Z * watts);
    if (!product || *product < 0)
        return std::nullopt;
    const double volts = std::sqrt(*product);
    const TLevel microvolts = Finite(1000000 * volts);
    if (!microvolts)
        return std::nullopt;
    return Decibels(20.0L, *microvolts);
}

TLevel dBuVTodBm(double U, double Z)
{
    const TLevel twentieth = Pow10(U / 20);
    if (!twentieth)
        return std::nullopt;
    const double volts = *twentieth / 1000000;
    const TLevel square = Finite(volts * volts);
    if (!square)
        return std::nullopt;
    // 0 / 0 is invalid, x / 0 divides by zero; NaN / 0 is NaN.
    if (Z == 0 && !std::isnan(*square))
        return std::nullopt;
    const TLevel watts = Finite(*square / Z);
    if (!watts)
        return std::nullopt;
    const TLevel milliwatts = Finite(1000 * *watts);
    if (!milliwatts)
        return std::nullopt;
    return Decibels(10.0L, *milliwatts);
}

} // namespace kavlo
