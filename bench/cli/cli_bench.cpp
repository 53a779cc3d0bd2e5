// kavlo-cli as whole processes against the tools an engineer would use instead.
#include "bench/cli/inputs.h"
#include "bench/cli/processrun.h"
#include "bench/ratio.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kCli = KAVLO_CLI_PATH;
const std::string kPython = "/usr/bin/python3";
const std::string kScripts = KAVLO_BENCH_SCRIPTS_DIR;

void Run(benchmark::State& state, const std::vector<std::string>& argv, const std::string& input)
{
    if (RunProcess(argv, input).status != 0)
        state.SkipWithError((argv[0] + " failed").c_str());
}

// Batch ipv4 --json over a million lines, against Python's ipaddress printing the same fields.
void BM_BatchIPv4JsonAgainstPython(benchmark::State& state)
{
    const std::string& lines = IPv4BatchLines();
    CompareWithBaseline(
        state, 1.0 / 30,
        [&] {
            Run(state, {kCli, "--json", "ipv4"}, lines);
        },
        [&] {
            Run(state, {kPython, kScripts + "/ipv4_batch.py"}, lines);
        });
}
BENCHMARK(BM_BatchIPv4JsonAgainstPython)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The same against the floor: reading and parsing the lines, nothing answered.
void BM_BatchIPv4JsonAgainstReadingAndParsing(benchmark::State& state)
{
    const std::string& lines = IPv4BatchLines();
    CompareWithBaseline(
        state, 3.0,
        [&] {
            Run(state, {kCli, "--json", "ipv4"}, lines);
        },
        [&] { Run(state, {KAVLO_BATCH_FLOOR_PATH}, lines); });
}
BENCHMARK(BM_BatchIPv4JsonAgainstReadingAndParsing)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Every batch command's JSON against the floor of its input: reading the
// lines and parsing each as the command does. The floor names its reading.
void CompareJsonWithFloor(
    benchmark::State& state, const std::string& command, const std::string& reading, const std::string& lines)
{
    CompareWithBaseline(
        state, 3.0,
        [&] {
            Run(state, {kCli, "--json", command}, lines);
        },
        [&] {
            Run(state, {KAVLO_BATCH_FLOOR_PATH, reading}, lines);
        });
}

void BM_BatchIPv6JsonAgainstReadingAndParsing(benchmark::State& state)
{
    CompareJsonWithFloor(state, "ipv6", "ipv6", IPv6BatchLines());
}
BENCHMARK(BM_BatchIPv6JsonAgainstReadingAndParsing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchReverseJsonAgainstReadingAndParsing(benchmark::State& state)
{
    CompareJsonWithFloor(state, "reverse", "ip", IPv4BatchLines());
}
BENCHMARK(BM_BatchReverseJsonAgainstReadingAndParsing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchFormsJsonAgainstReadingAndParsing(benchmark::State& state)
{
    CompareJsonWithFloor(state, "forms", "ipv4", IPv4HostLines());
}
BENCHMARK(BM_BatchFormsJsonAgainstReadingAndParsing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchDecodeJsonAgainstReadingAndParsing(benchmark::State& state)
{
    CompareJsonWithFloor(state, "decode", "ipv6", IPv6AddressLines());
}
BENCHMARK(BM_BatchDecodeJsonAgainstReadingAndParsing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchLevelJsonAgainstReadingAndParsing(benchmark::State& state)
{
    CompareJsonWithFloor(state, "level", "level", LevelLines());
}
BENCHMARK(BM_BatchLevelJsonAgainstReadingAndParsing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// No target: the least a level line costs, its ten numbers written and
// nothing worked out, against the floor; the level answer cannot come
// nearer the floor than this.
void BM_LevelDigitsAgainstReadingAndParsing(benchmark::State& state)
{
    CompareWithBaseline(
        state, 0,
        [&] {
            Run(state, {KAVLO_BATCH_FLOOR_PATH, "level-digits"}, LevelLines());
        },
        [&] {
            Run(state, {KAVLO_BATCH_FLOOR_PATH, "level"}, LevelLines());
        });
}
BENCHMARK(BM_LevelDigitsAgainstReadingAndParsing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchAggregateJsonAgainstReadingAndParsing(benchmark::State& state)
{
    CompareJsonWithFloor(state, "aggregate", "ip", IPv4Prefixes());
}
BENCHMARK(BM_BatchAggregateJsonAgainstReadingAndParsing)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A batch's text for people against its JSON on the same lines: the same
// rows, written as values on a line instead of keyed.
void CompareTextWithJson(benchmark::State& state, const std::string& command, const std::string& lines)
{
    CompareWithBaseline(
        state, 3.0,
        [&] {
            Run(state, {kCli, command}, lines);
        },
        [&] {
            Run(state, {kCli, "--json", command}, lines);
        });
}

void BM_BatchIPv4TextAgainstJson(benchmark::State& state)
{
    CompareTextWithJson(state, "ipv4", IPv4BatchLines());
}
BENCHMARK(BM_BatchIPv4TextAgainstJson)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchIPv6TextAgainstJson(benchmark::State& state)
{
    CompareTextWithJson(state, "ipv6", IPv6BatchLines());
}
BENCHMARK(BM_BatchIPv6TextAgainstJson)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchReverseTextAgainstJson(benchmark::State& state)
{
    CompareTextWithJson(state, "reverse", IPv4BatchLines());
}
BENCHMARK(BM_BatchReverseTextAgainstJson)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchFormsTextAgainstJson(benchmark::State& state)
{
    CompareTextWithJson(state, "forms", IPv4HostLines());
}
BENCHMARK(BM_BatchFormsTextAgainstJson)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchDecodeTextAgainstJson(benchmark::State& state)
{
    CompareTextWithJson(state, "decode", IPv6AddressLines());
}
BENCHMARK(BM_BatchDecodeTextAgainstJson)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchLevelTextAgainstJson(benchmark::State& state)
{
    CompareTextWithJson(state, "level", LevelLines());
}
BENCHMARK(BM_BatchLevelTextAgainstJson)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BatchAggregateTextAgainstJson(benchmark::State& state)
{
    CompareTextWithJson(state, "aggregate", IPv4Prefixes());
}
BENCHMARK(BM_BatchAggregateTextAgainstJson)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// reverse writes a part of what ipv4 writes for the same lines.
void BM_BatchReverseJsonAgainstIPv4Json(benchmark::State& state)
{
    const std::string& lines = IPv4BatchLines();
    CompareWithBaseline(
        state, 1.5,
        [&] {
            Run(state, {kCli, "--json", "reverse"}, lines);
        },
        [&] {
            Run(state, {kCli, "--json", "ipv4"}, lines);
        });
}
BENCHMARK(BM_BatchReverseJsonAgainstIPv4Json)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Per line: both files hold the same number of lines.
void BM_BatchIPv6JsonAgainstIPv4Json(benchmark::State& state)
{
    CompareWithBaseline(
        state, 3.0,
        [&] {
            Run(state, {kCli, "--json", "ipv6"}, IPv6BatchLines());
        },
        [&] {
            Run(state, {kCli, "--json", "ipv4"}, IPv4BatchLines());
        });
}
BENCHMARK(BM_BatchIPv6JsonAgainstIPv4Json)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_AggregateIPv4AgainstAggregateTool(benchmark::State& state)
{
    const std::string& prefixes = FewIPv4Prefixes();
    state.counters["prefixes"] = kFewPrefixes;
    CompareWithBaseline(
        state, 0.5,
        [&] {
            Run(state, {kCli, "aggregate"}, prefixes);
        },
        [&] {
            Run(state, {"aggregate", "-q", "-t"}, prefixes);
        });
}
BENCHMARK(BM_AggregateIPv4AgainstAggregateTool)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_AggregateIPv4AgainstCollapseAddresses(benchmark::State& state)
{
    const std::string& prefixes = IPv4Prefixes();
    CompareWithBaseline(
        state, 1.0 / 20,
        [&] {
            Run(state, {kCli, "aggregate"}, prefixes);
        },
        [&] {
            Run(state, {kPython, kScripts + "/collapse.py"}, prefixes);
        });
}
BENCHMARK(BM_AggregateIPv4AgainstCollapseAddresses)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_AggregateIPv6AgainstCollapseAddresses(benchmark::State& state)
{
    const std::string& prefixes = IPv6Prefixes();
    CompareWithBaseline(
        state, 1.0 / 20,
        [&] {
            Run(state, {kCli, "aggregate"}, prefixes);
        },
        [&] {
            Run(state, {kPython, kScripts + "/collapse.py"}, prefixes);
        });
}
BENCHMARK(BM_AggregateIPv6AgainstCollapseAddresses)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// kavlo-cli plan of ten thousand needs in a /8 as a whole process, the
// table and what is left written out, against the same rule in plain Python
// doing the same. Start-up is a large part of either, so the ratio is shown
// without a target; the planner's own is kavlo_core_bench's.
void BM_PlanCommand10000NeedsAgainstPython(benchmark::State& state)
{
    const std::string& needs = PlanNeedLines();
    state.counters["needs"] = kPlanNeeds;
    CompareWithBaseline(
        state, 0,
        [&] {
            Run(state, {kCli, "plan", "10.0.0.0/8", "-"}, needs);
        },
        [&] {
            Run(state, {kPython, kScripts + "/plan.py", "10.0.0.0/8"}, needs);
        });
}
BENCHMARK(BM_PlanCommand10000NeedsAgainstPython)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// One small question as a whole process: start-up and peak memory against sipcalc.
void BM_StartupAgainstSipcalc(benchmark::State& state)
{
    long oursPeak = 0;
    long sipcalcPeak = 0;
    CompareWithBaseline(
        state, 1.5,
        [&] {
            oursPeak = std::max(oursPeak, RunProcess({kCli, "ipv4", "192.168.1.10/24"}).peakKiB);
        },
        [&] {
            sipcalcPeak = std::max(sipcalcPeak, RunProcess({"sipcalc", "192.168.1.10/24"}).peakKiB);
        });
    state.counters["peak_kib"] = static_cast<double>(oursPeak);
    state.counters["baseline_peak_kib"] = static_cast<double>(sipcalcPeak);
    state.counters["peak_ratio"] =
        sipcalcPeak > 0 ? static_cast<double>(oursPeak) / static_cast<double>(sipcalcPeak) : 0;
    state.counters["peak_target"] = 1.5;
}
BENCHMARK(BM_StartupAgainstSipcalc)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
