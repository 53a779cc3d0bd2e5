#include "bench/cli/inputs.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace {

constexpr int kLines = 1'000'000;

template <typename WriteLine>
std::string WriteFile(const char* name, WriteLine writeLine, int lines = kLines)
{
    const std::string path = std::string(KAVLO_BENCH_DATA_DIR "/") + name;
    std::FILE* file = std::fopen(path.c_str(), "w");
    std::mt19937_64 random(20261221);
    for (int i = 0; i < lines; ++i)
        writeLine(file, random);
    std::fclose(file);
    return path;
}

void WriteIPv4(std::FILE* file, std::uint32_t address)
{
    std::fprintf(file, "%u.%u.%u.%u", address >> 24, (address >> 16) & 255, (address >> 8) & 255, address & 255);
}

// Networks of /8 to /32 with their host bits clear, as the aggregate tool wants them.
void WriteIPv4Prefix(std::FILE* file, std::mt19937_64& random)
{
    const unsigned length = 8 + static_cast<unsigned>(random() % 25);
    WriteIPv4(file, static_cast<std::uint32_t>(random()) & ~0u << (32 - length));
    std::fprintf(file, "/%u\n", length);
}

// An address under 2000::/3 in RFC 5952 groups, every group written.
void WriteIPv6(std::FILE* file, std::mt19937_64& random)
{
    const std::uint64_t high = (random() & (~std::uint64_t{0} >> 3)) | (std::uint64_t{1} << 61);
    const std::uint64_t low = random();
    std::fprintf(file, "%x:%x:%x:%x:%x:%x:%x:%x", static_cast<unsigned>(high >> 48),
        static_cast<unsigned>((high >> 32) & 0xFFFF), static_cast<unsigned>((high >> 16) & 0xFFFF),
        static_cast<unsigned>(high & 0xFFFF), static_cast<unsigned>(low >> 48),
        static_cast<unsigned>((low >> 32) & 0xFFFF), static_cast<unsigned>((low >> 16) & 0xFFFF),
        static_cast<unsigned>(low & 0xFFFF));
}

} // namespace

// Half bare host addresses, a quarter /24 networks, a quarter any length from /16.
const std::string& IPv4BatchLines()
{
    static const std::string path = WriteFile("ipv4-batch.txt", [](std::FILE* file, std::mt19937_64& random) {
        WriteIPv4(file, static_cast<std::uint32_t>(random()));
        const unsigned kind = random() % 4;
        if (kind == 2)
            std::fputs("/24", file);
        else if (kind == 3)
            std::fprintf(file, "/%u", 16 + static_cast<unsigned>(random() % 17));
        std::fputc('\n', file);
    });
    return path;
}

const std::string& IPv4Prefixes()
{
    static const std::string path = WriteFile("ipv4-prefixes.txt", WriteIPv4Prefix);
    return path;
}

const std::string& FewIPv4Prefixes()
{
    static const std::string path = WriteFile("ipv4-prefixes-few.txt", WriteIPv4Prefix, kFewPrefixes);
    return path;
}

// Networks of /16 to /64 under 2000::/3.
const std::string& IPv6Prefixes()
{
    static const std::string path = WriteFile("ipv6-prefixes.txt", [](std::FILE* file, std::mt19937_64& random) {
        const unsigned length = 16 + static_cast<unsigned>(random() % 49);
        const std::uint64_t high = (random() & (~std::uint64_t{0} >> 3)) | (std::uint64_t{1} << 61);
        const std::uint64_t network = high & (~std::uint64_t{0} << (64 - length));
        std::fprintf(file, "%x:%x:%x:%x::/%u\n", static_cast<unsigned>(network >> 48),
            static_cast<unsigned>((network >> 32) & 0xFFFF), static_cast<unsigned>((network >> 16) & 0xFFFF),
            static_cast<unsigned>(network & 0xFFFF), length);
    });
    return path;
}

const std::string& IPv4HostLines()
{
    static const std::string path = WriteFile("ipv4-hosts.txt", [](std::FILE* file, std::mt19937_64& random) {
        WriteIPv4(file, static_cast<std::uint32_t>(random()));
        std::fputc('\n', file);
    });
    return path;
}

// Half /64 networks, half any length from /32 to /128.
const std::string& IPv6BatchLines()
{
    static const std::string path = WriteFile("ipv6-batch.txt", [](std::FILE* file, std::mt19937_64& random) {
        WriteIPv6(file, random);
        std::fprintf(file, "/%u\n", random() % 2 ? 64 : 32 + static_cast<unsigned>(random() % 97));
    });
    return path;
}

const std::string& IPv6AddressLines()
{
    static const std::string path = WriteFile("ipv6-addresses.txt", [](std::FILE* file, std::mt19937_64& random) {
        WriteIPv6(file, random);
        std::fputc('\n', file);
    });
    return path;
}

// Levels from -60 to +60 in one of the ten units.
const std::string& LevelLines()
{
    static const std::string path = WriteFile("levels.txt", [](std::FILE* file, std::mt19937_64& random) {
        constexpr const char* kUnits[] = {"mW", "W", "dBm", "dBW", "uV", "mV", "V", "dBuV", "dBmV", "dBV"};
        const double value = static_cast<double>(random() % 120000) / 1000.0 - 60.0;
        std::fprintf(file, "%.3f %s\n", value, kUnits[random() % 10]);
    });
    return path;
}

// Needs of 1 to 2,000 hosts, named as a site would; together they fill
// most of a /8 and all fit.
const std::string& PlanNeedLines()
{
    static const std::string path = WriteFile(
        "plan-needs.csv",
        [](std::FILE* file, std::mt19937_64& random) {
            static int need = 0;
            std::fprintf(file, "net-%d,%u\n", need++, 1 + static_cast<unsigned>(random() % 2000));
        },
        kPlanNeeds);
    return path;
}
