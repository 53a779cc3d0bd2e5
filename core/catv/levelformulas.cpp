#include "core/catv/levelformulas.h"

#include <cmath>
#include <cstdint>

namespace kavlo {

namespace {

// ln 10 to the 64 significant bits of the x86 extended format.
constexpr long double kLn10 = 2.302585092994045684L;
constexpr double kLargestWholeExponent = 2147483647.0;

// An invalid operation: no real result.
constexpr TLevelNumber kNoRealResult{0, lfNotANumber};
// A division by zero or an overflow: the result would be infinite.
constexpr TLevelNumber kInfinite{0, lfOutOfRange};

// A result rounded to double; an infinite one can only come from an overflow
// or a division by zero, since no argument here is ever infinite.
TLevelNumber Finite(long double x)
{
    const double rounded = static_cast<double>(x);
    if (std::isinf(rounded))
        return kInfinite;
    return {rounded, lfNone};
}

// 10 * log10(x) or 20 * log10(x): the logarithm of zero divides by zero,
// that of a negative number is invalid; NaN passes.
TLevelNumber Decibels(long double factor, double x)
{
    if (x < 0)
        return kNoRealResult;
    if (x == 0)
        return kInfinite;
    return Finite(factor * std::log10(static_cast<long double>(x)));
}

// 10^e by repeated squaring; for negative e the reciprocal, so that a power
// too large for the wide format gives 0 there, an underflow.
TLevelNumber WholePower10(std::int64_t e)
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
TLevelNumber Power10(double e)
{
    if (e == 0)
        return {1.0, lfNone};
    if (std::fabs(e) <= kLargestWholeExponent && e == std::trunc(e))
        return WholePower10(static_cast<std::int64_t>(e));
    return Pow10(e);
}

} // namespace

TLevelNumber Pow10(double x)
{
    return Finite(std::exp(static_cast<long double>(x) * kLn10));
}

TLevelNumber AmplitudeTodB(double x)
{
    return Decibels(20.0L, x);
}

TLevelNumber dBToAmplitude(double x)
{
    return Pow10(x / 20);
}

TLevelNumber mWTodBm(double P)
{
    return mWTodBmAnddBW(P).dBm;
}

TLevelNumber dBmTomW(double x)
{
    return Power10(x / 10);
}

TLevelNumber WTomW(double x)
{
    return Finite(1000 * x);
}

double mWToW(double P)
{
    return P / 1000;
}

TLevelNumber dBWTomW(double x)
{
    return Power10((x + 30) / 10);
}

TLevelNumber mWTodBW(double P)
{
    return mWTodBmAnddBW(P).dBW;
}

TPowerDecibels mWTodBmAnddBW(double P)
{
    if (P < 0)
        return {kNoRealResult, kNoRealResult};
    if (P == 0)
        return {kInfinite, kInfinite};
    // dBW is rounded once from the wide dBm, not from the rounded one.
    const long double dBm = 10.0L * std::log10(static_cast<long double>(P));
    return {Finite(dBm), Finite(dBm - 30)};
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

TLevelNumber VTodBuV(double x)
{
    const TLevelNumber dBV = AmplitudeTodB(x);
    if (!dBV.IsNumber())
        return dBV;
    return {dBVTodBuV(dBV.value), lfNone};
}

TLevelNumber dBuVToV(double U)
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

TLevelNumber VTomV(double x)
{
    return Finite(1000 * x);
}

TLevelNumber VTouV(double x)
{
    return Finite((1000 * x) * 1000);
}

TLevelNumber mVTodBuV(double x)
{
    return VTodBuV(mVToV(x));
}

TLevelNumber uVTodBuV(double x)
{
    return VTodBuV(uVToV(x));
}

TLevelNumber dBuVTomV(double U)
{
    return dBuVToLinear(U).mV;
}

TLevelNumber dBuVTouV(double U)
{
    return dBuVToLinear(U).uV;
}

TLinearVoltages dBuVToLinear(double U)
{
    const TLevelNumber V = dBuVToV(U);
    if (!V.IsNumber())
        return {V, V, V};
    return {V, VTomV(V.value), VTouV(V.value)};
}

TLevelNumber dBmTodBuV(double D, double Z)
{
    const TLevelNumber tenth = Pow10(D / 10);
    if (!tenth.IsNumber())
        return tenth;
    const double watts = tenth.value / 1000;
    const TLevelNumber product = Finite(Z * watts);
    if (!product.IsNumber())
        return product;
    // The square root of a negative number, from Z < 0.
    if (product.value < 0)
        return kNoRealResult;
    const double volts = std::sqrt(product.value);
    const TLevelNumber microvolts = Finite(1000000 * volts);
    if (!microvolts.IsNumber())
        return microvolts;
    return Decibels(20.0L, microvolts.value);
}

TLevelNumber dBuVTodBm(double U, double Z)
{
    const TLevelNumber twentieth = Pow10(U / 20);
    if (!twentieth.IsNumber())
        return twentieth;
    const double volts = twentieth.value / 1000000;
    const TLevelNumber square = Finite(volts * volts);
    if (!square.IsNumber())
        return square;
    // 0 / 0 is invalid, x / 0 divides by zero; NaN / 0 is NaN.
    if (Z == 0 && !std::isnan(square.value))
        return square.value == 0 ? kNoRealResult : kInfinite;
    const TLevelNumber watts = Finite(square.value / Z);
    if (!watts.IsNumber())
        return watts;
    const TLevelNumber milliwatts = Finite(1000 * watts.value);
    if (!milliwatts.IsNumber())
        return milliwatts;
    return Decibels(10.0L, milliwatts.value);
}

} // namespace kavlo
