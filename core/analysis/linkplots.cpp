/*
 * Computes the points and axis limits for two plots, cable loss against frequency and
 * carrier-to-noise along a cascade. Both functions take the question together with its finished
 * analysis, and return nothing where the analysis has no result to draw or a needed input is
 * absent. The cable curves are sampled anew from the law, while the cascade is recalculated for
 * each stage reached.
 */
#include "core/analysis/linkplots.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kavlo {

namespace {

// Points a curve is drawn through: enough for a smooth bend at any width.
constexpr int kCurveSteps = 200;

TCurve LossCurve(const TCableLaw& law, const TCableRun& run, double toMHz)
{
    TCurve curve;
    // Starts at 1, so no point is asked for at 0 MHz; the last step lands on toMHz itself. With
    // toMHz at 1100 the points lie 5.5 MHz apart.
    for (int step = 1; step <= kCurveSteps; ++step) {
        const double frequency = toMHz * step / kCurveSteps;
        // A frequency without a loss is skipped, so the curve can be shorter than kCurveSteps or
        // even empty.
        if (const auto loss = CableLossAt(law, run, frequency))
            curve.push_back({frequency, loss->dBPer100m});
    }
    return curve;
}

double MaxOf(const TCurve& curve, double start)
{
    // An empty curve gives back `start`, which lets calls be nested to get the maximum over
    // several curves.
    for (const TCurvePoint& point : curve)
        start = std::max(start, point.y);
    return start;
}

} // namespace

std::optional<TCablePlot> CablePlot(const TCableQuestion& question, const TCableAnalysis& analysis)
{
    if (!analysis.law || !question.frequency1 || !question.attenuation1)
        return std::nullopt;
    TCablePlot plot;
    plot.points.push_back({*question.frequency1, *question.attenuation1});
    if (question.withSecondPoint && question.frequency2 && question.attenuation2)
        plot.points.push_back({*question.frequency2, *question.attenuation2});
    double highest = 0;
    for (const TCurvePoint& point : plot.points)
        highest = std::max(highest, point.x);
    for (const TInputNumber& frequency : {question.low, question.high})
        if (frequency)
            highest = std::max(highest, *frequency);
    // A tenth of room beyond the highest frequency: 1000 MHz gives an axis to 1100.
    plot.toMHz = highest * 1.1;

    const double coefficient = question.coefficient ? *question.coefficient : kDefaultTemperatureCoefficient;
    plot.atReference = LossCurve(*analysis.law, {100, kReferenceTemperature, coefficient}, plot.toMHz);
    if (question.temperature && *question.temperature != kReferenceTemperature)
        plot.atTemperature = LossCurve(*analysis.law, {100, *question.temperature, coefficient}, plot.toMHz);
    if (analysis.low)
        plot.low = TCurvePoint{analysis.low->frequency, analysis.low->dBPer100m};
    if (analysis.high)
        plot.high = TCurvePoint{analysis.high->frequency, analysis.high->dBPer100m};
    plot.maxLoss = MaxOf(plot.points, MaxOf(plot.atTemperature, MaxOf(plot.atReference, 0)));
    // An axis cannot be scaled to an infinite or NaN limit, and without the reference curve there
    // is nothing to draw.
    if (!std::isfinite(plot.toMHz) || !std::isfinite(plot.maxLoss) || plot.atReference.empty())
        return std::nullopt;
    return plot;
}

std::optional<TCascadePlot> CascadePlot(const TNoiseQuestion& question, const TNoiseAnalysis& analysis)
{
    if (!analysis.cascadedB || !question.stages || question.stages->empty() || !question.repeats)
        return std::nullopt;
    const std::vector<double>& list = *question.stages;
    const double repeats = *question.repeats;
    // The limit is applied while the number is still a double, so a huge repeat count cannot
    // overflow the conversion to int. Three stages repeated 50 times make 150, cut to 100.
    const double total = std::min(double(kPlottedStages), repeats * double(list.size()));
    TCascadePlot plot;
    std::vector<double> sofar;
    for (int stage = 0; stage < int(total); ++stage) {
        // The list starts over after its last entry: with three entries, stage index 4 takes entry
        // 1.
        sofar.push_back(list[std::size_t(stage) % list.size()]);
        const auto cascade = CascadeCarrierToNoise(sofar);
        if (!cascade)
            return std::nullopt;
        plot.stages.push_back({double(stage + 1), sofar.back()});
        plot.cascade.push_back({double(stage + 1), *cascade});
    }
    // Each stage adds noise, so the cascade is at its lowest after the last one plotted.
    plot.minDb = plot.cascade.back().y;
    plot.maxDb = MaxOf(plot.stages, plot.minDb);
    return plot;
}

} // namespace kavlo
