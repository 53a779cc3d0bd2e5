#include "core/catv/errorrates.h"

#include "core/catv/constellations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kavlo {
namespace {

// Every error rate here is a multiple of Q(a sqrt(g)) with g = 10^(MER/10):
// the Gaussian tail beyond half the distance to the nearest neighbour.
struct TGaussianTail {
    TConstellationShape shape;
    double points; // M
    double argumentScale; // a
    double bitRateFactor; // BER / Q
};

TGaussianTail TailOf(const TConstellation& constellation)
{
    const double points = std::ldexp(1.0, constellation.bitsPerSymbol);
    // PSK: SER = 2 Q, and Gray coding makes one symbol error one bit error of k.
    if (constellation.shape == csPsk)
        return {csPsk, points, std::numbers::sqrt2 * std::sin(std::numbers::pi / points),
            2.0 / constellation.bitsPerSymbol};
    const double edgeShare = 1.0 - 1.0 / std::sqrt(points);
    return {
        constellation.shape, points, std::sqrt(3.0 / (points - 1.0)), 4.0 / constellation.bitsPerSymbol * edgeShare};
}

// Q(x) from erfc itself, never as 1 - erf: the tail keeps its relative
// precision down to the smallest doubles.
double GaussianQ(double x)
{
    return 0.5 * std::erfc(x / std::numbers::sqrt2);
}

double TailAt(const TGaussianTail& tail, double merDb)
{
    return GaussianQ(tail.argumentScale * std::pow(10.0, merDb / 20.0));
}

double SymbolErrorRate(const TGaussianTail& tail, double q)
{
    switch (tail.shape) {
    case csSquareQam: {
        // 1 - (1 - p)^2 as p (2 - p), which keeps a small rate from cancelling to 0.
        const double p = 2.0 * (1.0 - 1.0 / std::sqrt(tail.points)) * q;
        return p * (2.0 - p);
    }
    case csCrossQam:
        // The bound counts four neighbours for every point, which passes 1
        // below about 7 dB; a probability stays at most 1.
        return std::min(4.0 * q, 1.0);
    case csPsk:
        break;
    }
    return 2.0 * q;
}

const TConstellation* Item(int index)
{
    if (index < 0 || index >= static_cast<int>(kConstellations.size()))
        return nullptr;
    return &kConstellations[static_cast<std::size_t>(index)];
}

// The bracket's upper end: Q is 0 in doubles beyond this argument.
constexpr double kTailVanishes = 40.0;
// The bisection stops when the bracket is this narrow; its middle is then
// well within 1e-6 dB of the root.
constexpr double kMerResolution = 1e-7;

double MerOfArgument(const TGaussianTail& tail, double x)
{
    return 20.0 * std::log10(x / tail.argumentScale);
}

} // namespace

std::optional<TErrorRates> ErrorRates(int constellationIndex, double merDb)
{
    const TConstellation* item = Item(constellationIndex);
    if (item == nullptr || !std::isfinite(merDb))
        return std::nullopt;
    const TGaussianTail tail = TailOf(*item);
    const double q = TailAt(tail, merDb);
    return TErrorRates{SymbolErrorRate(tail, q), tail.bitRateFactor * q};
}

double BitErrorRateWithoutSignal(int constellationIndex)
{
    const TConstellation* item = Item(constellationIndex);
    return item == nullptr ? 0.0 : TailOf(*item).bitRateFactor * 0.5;
}

std::optional<double> RequiredMer(int constellationIndex, double targetBer)
{
    const TConstellation* item = Item(constellationIndex);
    if (item == nullptr || !(targetBer > 0) || targetBer >= BitErrorRateWithoutSignal(constellationIndex))
        return std::nullopt;
    const TGaussianTail tail = TailOf(*item);
    // Q(x) >= 1/2 - x / sqrt(2 pi), so at this argument the rate still lies
    // above the target: the root is bracketed. Falling in MER, since Q falls.
    const double targetTail = targetBer / tail.bitRateFactor;
    const double lowArgument = std::sqrt(2.0 * std::numbers::pi) * (0.5 - targetTail) / 2.0;
    double low = MerOfArgument(tail, lowArgument);
    double high = MerOfArgument(tail, kTailVanishes);
    while (high - low > kMerResolution) {
        const double middle = low + (high - low) / 2.0;
        if (tail.bitRateFactor * TailAt(tail, middle) > targetBer)
            low = middle;
        else
            high = middle;
    }
    return low + (high - low) / 2.0;
}

} // namespace kavlo
