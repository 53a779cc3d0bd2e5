#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

// Times `ours` and `baseline` alternately in the same loop, so both see the
// same machine state. Reports ours as the benchmark's time, and the ratio
// ours / baseline beside its target (none when targetRatio is 0). Register with ->UseManualTime().
template <typename Ours, typename Baseline>
void CompareWithBaseline(benchmark::State& state, double targetRatio, Ours&& ours, Baseline&& baseline)
{
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> oursTotal{};
    std::chrono::duration<double> baselineTotal{};
    for (auto _ : state) {
        const auto start = Clock::now();
        ours();
        const auto middle = Clock::now();
        baseline();
        const auto end = Clock::now();
        oursTotal += middle - start;
        baselineTotal += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    if (baselineTotal.count() > 0)
        state.counters["ratio"] = oursTotal / baselineTotal;
    state.counters["baseline_us"] =
        state.iterations() ? baselineTotal.count() * 1e6 / static_cast<double>(state.iterations()) : 0.0;
    if (targetRatio > 0)
        state.counters["target"] = targetRatio;
}
