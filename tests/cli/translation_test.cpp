// The program's texts through the window's catalogues.
#include "cli/output/captions.h"
#include "core/analysis/inputreasons.h"
#include "core/analysis/qualityanalysis.h"
#include "core/i18n/pocatalogue.h"
#include "tests/cli/clirun.h"
#include "tests/core/catalogue_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <span>

namespace {

TEST(CliTranslation, GermanCatalogueCarriesEveryOwnLabel)
{
    const auto entries = kavlo::ParsePoFile(KAVLO_SOURCE_DIR "/translations/kavlo.de.po");
    ASSERT_TRUE(entries.has_value());
    std::map<std::string, std::string> originals;
    for (const kavlo::TPoEntry& entry : *entries)
        originals.emplace(entry.context, entry.original);
    const auto expectCarried = [&originals](const kavlo::Message& message) {
        const auto found = originals.find(std::string(message.id));
        ASSERT_NE(found, originals.end()) << message.id;
        EXPECT_EQ(found->second, message.defaultText) << message.id;
    };
    using Messages = std::span<const kavlo::Message>;
    for (const Messages messages : {Messages(kavlo::cli::captions::kOwnMessages), Messages(kavlo::quality::kAll)})
        for (const kavlo::Message& message : messages)
            expectCarried(message);
    for (const kavlo::TReasonEntry& entry : kavlo::InputReasons())
        expectCarried(entry.sentence);
}

TEST(CliTranslation, LangOptionAndVariableChooseTheTexts)
{
    const CliRun option = RunCli({"--lang", "de", "ipv4", "10.0.0.1/31"});
    EXPECT_NE(option.out.find("Präfixlänge:"), std::string::npos) << option.out;
    EXPECT_NE(option.out.find("2 (Punkt-zu-Punkt)"), std::string::npos) << option.out;
    // The window's keyboard letters ("IP-A&dresse") stay in the window.
    EXPECT_NE(option.out.find("IP-Adresse:"), std::string::npos) << option.out;
    EXPECT_EQ(option.out.find('&'), std::string::npos) << option.out;

    const CliRun variable = RunCli({"--json", "ipv4", "300.1.1.1"}, std::nullopt, "de_DE.UTF-8");
    EXPECT_NE(variable.out.find("\"message\":\"Oktett 1 ist 300, größer als 255\""), std::string::npos) << variable.out;
    // Keys and identifiers are never translated.
    EXPECT_NE(variable.out.find("\"error\":\"kvlang.rs_invalid_input\""), std::string::npos);

    // A code that could leave the catalogue folders falls back to the English texts.
    const CliRun unsafe = RunCli({"--lang", "../../etc", "ipv4", "10.0.0.1"});
    EXPECT_EQ(unsafe.status, 0);
    EXPECT_NE(unsafe.out.find("Prefix length:"), std::string::npos);
}

// A catalogue is read from beside the program, so the test runs a copy of it
// with a hostile catalogue of its own: escape sequences, a bell, DEL and a
// line end in a label and in a message.
TEST(CliTranslation, CatalogueTextReachesTheTerminalMadeSafe)
{
    const testfiles::TTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const std::string program = folder.FilePath("kavlo-cli");
    std::filesystem::copy_file(KAVLO_CLI_PATH, program);
    ASSERT_TRUE(testfiles::WriteFile(folder.FilePath("kavlo.de.po"),
        testfiles::CatalogueHeader()
            + testfiles::CatalogueEntry(kavlo::cli::captions::kIPAddress.id, "IP address", "IP\\033[2J\\033[HAdresse")
            + "\n"
            + testfiles::CatalogueEntry("kvinput.octet_above_255", "octet %1 is %2, above 255",
                "\\033]0;title\\aOktett %1 ist %2\\x7f\\nkavlo-cli: fake")));

    const CliRun answer = RunCliCopy(program, {"--lang", "de", "ipv4", "10.0.0.1/24"});
    EXPECT_NE(answer.out.find("IP?[2J?[HAdresse:"), std::string::npos) << answer.out;
    const CliRun refused = RunCliCopy(program, {"--lang", "de", "ipv4", "300.1.1.1"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "kavlo-cli: 300.1.1.1: ?]0;title?Oktett 1 ist 300??kavlo-cli: fake\n");
    // The message in a row of values, as a level shows an impossible unit.
    const CliRun level = RunCliCopy(program, {"--lang", "de", "level", "1e308", "dBmV"});
    for (const CliRun* run : {&answer, &refused, &level})
        for (const std::string* text : {&run->out, &run->err})
            for (const char c : *text)
                EXPECT_TRUE(c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)) << *text;
}

} // namespace
