#include "bench/core/heapcount.h"
#include "bench/ratio.h"
#include "core/net/ipv6address.h"
#include "core/net/ipv6notation.h"
#include "core/net/prefixtext.h"

#include <arpa/inet.h>

#include <random>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using kavlo::TIPv6Address;

// A million distinct texts: a few thousand repeated ones stay in the caches
// and the branch predictor, which a batch of real addresses does not.
constexpr int kTextCount = 1'000'000;
constexpr double kTargetRatio = 1.0;

TIPv6Address RandomAddress(std::mt19937& random)
{
    TIPv6Address address;
    for (std::uint8_t g = 0; g < 8; ++g) {
        // Zero groups half the time, so the compressed texts shorten runs of every length.
        const std::uint16_t group = random() % 2 ? 0 : static_cast<std::uint16_t>(random() >> (random() % 16));
        kavlo::IPv6SetGroup(address, g, group);
    }
    return address;
}

std::string Ipv4Tail(const TIPv6Address& address)
{
    return std::to_string(address.bytes[12]) + "." + std::to_string(address.bytes[13]) + "."
           + std::to_string(address.bytes[14]) + "." + std::to_string(address.bytes[15]);
}

std::string Text(const TIPv6Address& address, int kind, bool mappedHead)
{
    switch (kind) {
    case 0:
        return kavlo::IPv6ToCompressedText(address);
    case 1:
        return kavlo::IPv6ToExpandedText(address);
    default: {
        const std::string alternative = kavlo::IPv6ToAlternativeText(address);
        const std::string head = mappedHead
                                     ? std::string("::ffff:")
                                     : alternative.substr(0, alternative.rfind(':', alternative.rfind(':') - 1) + 1);
        return head + Ipv4Tail(address);
    }
    }
}

// Compressed, full and IPv4-tailed texts in equal shares, no text twice,
// all of which glibc accepts too. Seeded: every run reads the same texts.
const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts = [] {
        std::mt19937 random(4);
        std::vector<std::string> result;
        std::unordered_set<std::string> seen;
        result.reserve(kTextCount);
        seen.reserve(kTextCount);
        while (result.size() < static_cast<std::size_t>(kTextCount)) {
            const int i = static_cast<int>(result.size());
            std::string text = Text(RandomAddress(random), i % 3, i % 2 == 0);
            if (seen.insert(text).second)
                result.push_back(std::move(text));
        }
        return result;
    }();
    return texts;
}

const std::vector<TIPv6Address>& Addresses()
{
    static const std::vector<TIPv6Address> addresses = [] {
        std::vector<TIPv6Address> result;
        for (const std::string& text : Texts())
            result.push_back(kavlo::TextToIPv6(text));
        return result;
    }();
    return addresses;
}

void ReportAllocations(benchmark::State& state, std::size_t allocations)
{
    state.counters["allocs_per_text"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kTextCount);
}

void BM_TextToIPv6_vs_inet_pton(benchmark::State& state)
{
    const auto& texts = Texts();
    std::size_t allocations = 0;
    CompareWithBaseline(
        state, kTargetRatio,
        [&] {
            const std::size_t before = static_cast<std::size_t>(HeapAllocations());
            for (const std::string& text : texts)
                benchmark::DoNotOptimize(kavlo::TextToIPv6(text));
            allocations += static_cast<std::size_t>(HeapAllocations()) - before;
        },
        [&] {
            in6_addr address;
            for (const std::string& text : texts) {
                benchmark::DoNotOptimize(inet_pton(AF_INET6, text.c_str(), &address));
                benchmark::DoNotOptimize(address);
            }
        });
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_TextToIPv6_vs_inet_pton)->UseManualTime();

void BM_IsIPv6Text_vs_inet_pton(benchmark::State& state)
{
    const auto& texts = Texts();
    std::size_t allocations = 0;
    CompareWithBaseline(
        state, kTargetRatio,
        [&] {
            const std::size_t before = static_cast<std::size_t>(HeapAllocations());
            for (const std::string& text : texts)
                benchmark::DoNotOptimize(kavlo::IsIPv6Text(text));
            allocations += static_cast<std::size_t>(HeapAllocations()) - before;
        },
        [&] {
            in6_addr address;
            for (const std::string& text : texts)
                benchmark::DoNotOptimize(inet_pton(AF_INET6, text.c_str(), &address));
        });
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_IsIPv6Text_vs_inet_pton)->UseManualTime();

void BM_IPv6ToCompressedText_vs_inet_ntop(benchmark::State& state)
{
    const auto& addresses = Addresses();
    std::size_t allocations = 0;
    CompareWithBaseline(
        state, kTargetRatio,
        [&] {
            const std::size_t before = static_cast<std::size_t>(HeapAllocations());
            for (const TIPv6Address& address : addresses)
                benchmark::DoNotOptimize(kavlo::IPv6ToCompressedText(address));
            allocations += static_cast<std::size_t>(HeapAllocations()) - before;
        },
        [&] {
            char text[INET6_ADDRSTRLEN];
            for (const TIPv6Address& address : addresses) {
                benchmark::DoNotOptimize(inet_ntop(AF_INET6, address.bytes.data(), text, sizeof text));
                benchmark::ClobberMemory();
            }
        });
    ReportAllocations(state, allocations);
}
BENCHMARK(BM_IPv6ToCompressedText_vs_inet_ntop)->UseManualTime();

// The text every JSON answer writes.
void BM_IPv6ToRfc5952Text_vs_inet_ntop(benchmark::State& state)
{
    const auto& addresses = Addresses();
    CompareWithBaseline(
        state, kTargetRatio,
        [&] {
            for (const TIPv6Address& address : addresses)
                benchmark::DoNotOptimize(kavlo::IPv6ToRfc5952Text(address));
        },
        [&] {
            char text[INET6_ADDRSTRLEN];
            for (const TIPv6Address& address : addresses) {
                benchmark::DoNotOptimize(inet_ntop(AF_INET6, address.bytes.data(), text, sizeof text));
                benchmark::ClobberMemory();
            }
        });
}
BENCHMARK(BM_IPv6ToRfc5952Text_vs_inet_ntop)->UseManualTime();

} // namespace
