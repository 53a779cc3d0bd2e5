// The quality sheet's required-MER table (every constellation at four
// standard targets and one of the user's) against one forward evaluation of
// each of its entries: the ratio is what the root finder spends an entry,
// in forward evaluations.
#include "bench/ratio.h"
#include "core/analysis/qualityanalysis.h"
#include "core/catv/errorrates.h"

#include <array>

namespace {

constexpr int kConstellationCount = static_cast<int>(kavlo::kConstellations.size());
// The standard targets and one typed; at the user's target every
// constellation needs some MER, so no entry is answered without a search.
constexpr std::array<double, 5> kTargets{1e-4, 1e-6, 1e-8, 1e-9, 3e-5};
// A bisection over the bracket to 1e-7 dB takes about 30 halvings.
constexpr double kEvaluationsPerEntry = 40;

// One forward evaluation an entry, at MERs near the roots.
double ForwardEvaluations()
{
    double sum = 0;
    for (int index = 0; index < kConstellationCount; ++index)
        for (std::size_t i = 0; i < kTargets.size(); ++i)
            sum += kavlo::ErrorRates(index, 10.0 + 3.0 * index + static_cast<double>(i))->bitErrorRate;
    return sum;
}

void BM_RequiredMerTable(benchmark::State& state)
{
    double sink = 0;
    CompareWithBaseline(
        state, kEvaluationsPerEntry,
        [&] {
            for (int index = 0; index < kConstellationCount; ++index)
                for (const double target : kTargets)
                    sink += *kavlo::RequiredMer(index, target);
        },
        [&] { sink += ForwardEvaluations(); });
    benchmark::DoNotOptimize(sink);
    state.counters["entries"] = kConstellationCount * static_cast<double>(kTargets.size());
}

// What a keystroke on the sheet asks of the core: the whole analysis, its
// rows and the table's rows with their texts.
void BM_QualityKeystroke(benchmark::State& state)
{
    const kavlo::TQualityInput input{6, 30, 8.0, 0.15, kTargets.back()};
    double sink = 0;
    CompareWithBaseline(
        state, kEvaluationsPerEntry + 5,
        [&] {
            const kavlo::TQualityAnalysis analysis = kavlo::AnalyzeQuality(input);
            const kavlo::TResultRows rows = kavlo::QualityRows(analysis, {});
            const std::vector<kavlo::TResultRows> table = kavlo::RequiredMerRows(analysis, {});
            sink += static_cast<double>(rows.size() + table.size());
        },
        [&] { sink += ForwardEvaluations(); });
    benchmark::DoNotOptimize(sink);
}

} // namespace

BENCHMARK(BM_RequiredMerTable)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QualityKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
