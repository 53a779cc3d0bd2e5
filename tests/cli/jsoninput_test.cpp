// The input each JSON answer echoes: the line or argument as it was, in
// valid JSON, whatever bytes it holds and wherever they fall.
#include "tests/cli/clirun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using nlohmann::json;

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

struct EchoCase {
    std::string line;
    std::string echoed;
};

// Texts shorter and longer than eight bytes, with the bytes that need care
// at their start, inside, in the last few and not at all.
const std::vector<EchoCase> kEchoCases{
    {"1.2.3.4", "1.2.3.4"},
    {"10.20.30.40/24", "10.20.30.40/24"},
    {"172.16.254.1/255.255.255.0", "172.16.254.1/255.255.255.0"},
    {"a\"b\\c", "a\"b\\c"},
    {"\"12345678", "\"12345678"},
    {"12345678\"", "12345678\""},
    {"1234567\t9012345\x01", "1234567\t9012345\x01"},
    {"123456789012345\x1F", "123456789012345\x1F"},
    {"Gr\xC3\xBC\xC3\x9F"
     "e 1.2.3.4",
        "Gr\xC3\xBC\xC3\x9F"
        "e 1.2.3.4"},
    {"12345678\xC3", std::string("12345678") + kReplacement},
    {"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC x", "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC x"},
    {"del\x7F and more", "del\x7F and more"},
    // A carriage return inside a line is part of it, not its end.
    {"1234567\r9012345", "1234567\r9012345"},
    {"1.2\r3.4", "1.2\r3.4"},
};

TEST(JsonInput, EchoesEachLineAsItWas)
{
    std::string input;
    for (const EchoCase& c : kEchoCases)
        input += c.line + "\n";
    const CliRun run = RunCli({"--json", "ipv4"}, input);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), kEchoCases.size()) << run.out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(json::parse(lines[i])["input"], kEchoCases[i].echoed) << lines[i];
}

// An argument is not bound by the batch's line limit; it is escaped in
// pieces, and a piece must not cut a character, nor take a stray
// continuation byte for part of one.
TEST(JsonInput, EchoesALongArgumentWithItsCharactersWhole)
{
    const std::string euro = "\xE2\x82\xAC";
    std::string cutInsideACharacter = "ab";
    while (cutInsideACharacter.size() < 5000)
        cutInsideACharacter += euro;
    const std::string fourBytesAcrossTheCut = std::string(4093, 'a') + "\xF0\x9F\x98\x80" + "tail";
    const std::string strayContinuations = std::string(4092, 'a') + "\xE2\x80\x80\x80\x80" + "tail";
    const std::vector<EchoCase> cases{
        {cutInsideACharacter, cutInsideACharacter},
        {fourBytesAcrossTheCut, fourBytesAcrossTheCut},
        {strayContinuations, std::string(4092, 'a') + "\xE2\x80\x80" + kReplacement + kReplacement + "tail"},
    };
    for (const EchoCase& c : cases) {
        const CliRun run = RunCli({"--json", "ipv4", c.line});
        const auto lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 1u) << run.out;
        EXPECT_EQ(json::parse(lines.front())["input"], c.echoed);
    }
}

} // namespace
