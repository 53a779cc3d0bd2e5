// A plan of ten thousand needs in a /8 against the same rule in plain
// Python, each timed inside its own process, so neither pays for starting a
// program or writing the table: the placement of the needs' block lengths
// (held to a twentieth of Python's time), and the whole of reading the
// needs' lines and placing them. Each side plans several times in a row and
// counts the mean: the first plan after the other process ran finds the
// caches cold.
#include "bench/ratio.h"
#include "core/analysis/addressplananalysis.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace {

constexpr int kNeeds = 10'000;
constexpr int kPlansInARow = 5;
constexpr kavlo::TPlanBlock kParent{kavlo::TUInt128{10} << 24, 8};

// Needs of 1 to 2,000 hosts: together they fill most of the /8, and all fit.
std::string NeedLines()
{
    std::mt19937_64 random(20261221);
    std::string lines;
    for (int need = 0; need < kNeeds; ++need)
        lines += "net-" + std::to_string(need) + ',' + std::to_string(1 + random() % 2000) + '\n';
    return lines;
}

struct TPythonSeconds {
    double placing = 0;
    double readingAndPlacing = 0;
};

// The script's mean seconds a plan; zeros when it failed.
TPythonSeconds PythonSeconds(const std::string& needsPath)
{
    const std::string command = "python3 " KAVLO_BENCH_SCRIPTS_DIR "/plan.py --time " + std::to_string(kPlansInARow)
                                + " 10.0.0.0/8 < '" + needsPath + "'";
    std::FILE* python = ::popen(command.c_str(), "r");
    if (!python)
        return {};
    TPythonSeconds seconds;
    const bool read = std::fscanf(python, "%lf %lf", &seconds.placing, &seconds.readingAndPlacing) == 2;
    return ::pclose(python) == 0 && read ? seconds : TPythonSeconds{};
}

// Times `plan` (which answers how many needs it placed) against the Python
// figure `pick` chooses, alternately in the same loop.
void CompareWithPython(
    benchmark::State& state, const std::function<std::size_t()>& plan, double TPythonSeconds::*pick, double targetRatio)
{
    const std::string lines = NeedLines();
    char path[] = "/tmp/kavlo-plan-needs-XXXXXX";
    const int fd = ::mkstemp(path);
    const bool written = fd >= 0 && ::write(fd, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    if (fd >= 0)
        ::close(fd);
    if (!written) {
        state.SkipWithError("the needs could not be written");
        return;
    }
    double ours = 0;
    double python = 0;
    std::size_t placed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int time = 0; time < kPlansInARow; ++time)
            placed = plan();
        const std::chrono::duration<double> took = (std::chrono::steady_clock::now() - start) / kPlansInARow;
        const double seconds = PythonSeconds(path).*pick;
        if (seconds <= 0) {
            state.SkipWithError("the Python plan failed");
            break;
        }
        ours += took.count();
        python += seconds;
        state.SetIterationTime(took.count());
    }
    ::unlink(path);
    if (placed != kNeeds)
        state.SkipWithError("not every need was placed");
    if (python > 0)
        state.counters["ratio"] = ours / python;
    state.counters["baseline_us"] = state.iterations() ? python * 1e6 / static_cast<double>(state.iterations()) : 0;
    if (targetRatio > 0)
        state.counters["target"] = targetRatio;
}

void BM_Plan10000NeedsAgainstPython(benchmark::State& state)
{
    const std::string lines = NeedLines();
    std::vector<std::uint8_t> lengths;
    for (const kavlo::TPlanNeedText& need : kavlo::ReadPlanNeedLines(lines).needs)
        lengths.push_back(*kavlo::IPv4NeedLength(std::stoull(need.size), false));
    CompareWithPython(
        state,
        [&] {
            const kavlo::TAddressPlan plan = kavlo::PlanAddresses(32, kParent, lengths, kavlo::poLargestFirst);
            benchmark::DoNotOptimize(plan.left.data());
            return plan.placed.size();
        },
        &TPythonSeconds::placing, 1.0 / 20);
}
BENCHMARK(BM_Plan10000NeedsAgainstPython)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

// With the lines read and every size parsed, names and sizes kept for the
// table: the cost of the strings, which the placement does not have, shows here.
void BM_PlanLines10000NeedsAgainstPython(benchmark::State& state)
{
    const std::string lines = NeedLines();
    CompareWithPython(
        state,
        [&] {
            const kavlo::TPlanNeedLines needs = kavlo::ReadPlanNeedLines(lines);
            const kavlo::TAddressPlanRead read = kavlo::AnalyzeAddressPlan("10.0.0.0/8", needs.needs, {});
            return read.analysis ? read.analysis->plan.placed.size() : 0;
        },
        &TPythonSeconds::readingAndPlacing, 0);
}
BENCHMARK(BM_PlanLines10000NeedsAgainstPython)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

} // namespace
