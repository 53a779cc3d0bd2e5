// Reading dotted texts, ours against glibc's inet_pton on the same texts.
#include "bench/core/heapcount.h"
#include "bench/ratio.h"
#include "core/net/ipv4address.h"

#include <arpa/inet.h>

#include <string>
#include <vector>

namespace {

// A few thousand addresses of every length, the same in every run.
const std::vector<std::string>& DottedTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> result;
        std::uint32_t state = 12345;
        for (int i = 0; i < 4096; ++i) {
            state = state * 1664525u + 1013904223u;
            // Vary the octet widths: shift some octets down to one or two digits.
            const std::uint32_t address = state & (i % 3 == 0 ? 0xFF3F0F07u : 0xFFFFFFFFu);
            result.push_back(kavlo::IPv4ToText({address}));
        }
        return result;
    }();
    return texts;
}

template <typename Read>
void ReadAll(Read read, long& heapAllocations)
{
    const long before = HeapAllocations();
    std::uint32_t sum = 0;
    for (const std::string& text : DottedTexts())
        sum += read(text);
    benchmark::DoNotOptimize(sum);
    heapAllocations += HeapAllocations() - before;
}

std::uint32_t InetPton(const std::string& text)
{
    in_addr address{};
    return inet_pton(AF_INET, text.c_str(), &address) == 1 ? address.s_addr : 0u;
}

void Report(benchmark::State& state, long oursAllocations, long baselineAllocations)
{
    const double iterations = static_cast<double>(state.iterations());
    state.counters["heap_allocs_ours"] = static_cast<double>(oursAllocations) / iterations;
    state.counters["heap_allocs_baseline"] = static_cast<double>(baselineAllocations) / iterations;
    state.counters["texts"] = static_cast<double>(DottedTexts().size());
}

void BM_TextToIPv4(benchmark::State& state)
{
    DottedTexts();
    long ours = 0;
    long baseline = 0;
    CompareWithBaseline(
        state, 1.0, [&] { ReadAll([](const std::string& text) { return kavlo::TextToIPv4(text).value; }, ours); },
        [&] { ReadAll(InetPton, baseline); });
    Report(state, ours, baseline);
}

void BM_IsIPv4Text(benchmark::State& state)
{
    DottedTexts();
    long ours = 0;
    long baseline = 0;
    CompareWithBaseline(
        state, 1.0,
        [&] { ReadAll([](const std::string& text) { return std::uint32_t{kavlo::IsIPv4Text(text)}; }, ours); },
        [&] { ReadAll([](const std::string& text) { return std::uint32_t{InetPton(text) != 0}; }, baseline); });
    Report(state, ours, baseline);
}

} // namespace

BENCHMARK(BM_TextToIPv4)->UseManualTime();
BENCHMARK(BM_IsIPv4Text)->UseManualTime();
