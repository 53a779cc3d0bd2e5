#include "catalogue_files.h"
#include "core/i18n/kvlang.h"
#include "core/net/ipv4blocks.h"
#include "gui/app/kvmain.h"
#include "gui/app/translation.h"
#include "tests/gui/mnemonics.h"

#include <QRandomGenerator>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <vector>

namespace {

// A temporary folder laid out like a build: the program's folder with the
// shipped catalogue in languages/, an empty installed data folder beside it.
class StartupTranslation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FRoot.isValid());
        ASSERT_FALSE(ShippedGermanCatalogue().isEmpty());
        ASSERT_TRUE(WriteFile(CataloguePath(), ShippedGermanCatalogue()));
    }

    QString ProgramDir() const { return FRoot.filePath("build"); }
    QString CataloguePath() const { return ProgramDir() + "/languages/kavlo.de.po"; }

    bool Load(std::vector<const char*> arguments, const char* systemLanguage = "C")
    {
        arguments.insert(arguments.begin(), "kavlo");
        return LoadTranslation(
            int(arguments.size()), arguments.data(), {ProgramDir(), FRoot.filePath("installed")}, systemLanguage);
    }

    QTemporaryDir FRoot;
};

struct ShownTexts {
    QString analyzeSheet, signalPowerSheet;
    std::string invalidInput, limitedTo, blockName;
};

ShownTexts Shown()
{
    TfkvMain window;
    return {ShownCaption(window.findChild<QTabWidget*>("PageControl2")->tabText(0)),
        ShownCaption(window.findChild<QTabWidget*>("PageControl4")->tabText(1)),
        std::string(kavlo::Text(kvlang::rs_invalid_input)), kvlang::LimitedTo(7),
        std::string(kavlo::IPv4BlockTypeName(kavlo::ip4btSAS))};
}

void ExpectGerman(const ShownTexts& shown)
{
    EXPECT_EQ(shown.analyzeSheet, "Analyse");
    EXPECT_EQ(shown.signalPowerSheet, "Signalleistung");
    EXPECT_EQ(shown.invalidInput, "< ungültig >");
    EXPECT_EQ(shown.limitedTo, "Begrenzt auf 7");
    EXPECT_EQ(shown.blockName, "Gemeinsamer Adressraum");
}

void ExpectEnglish(const ShownTexts& shown)
{
    EXPECT_EQ(shown.analyzeSheet, "Analyze");
    EXPECT_EQ(shown.signalPowerSheet, "Signal power");
    EXPECT_EQ(shown.invalidInput, "< invalid input >");
    EXPECT_EQ(shown.limitedTo, "Limited to 7");
    EXPECT_EQ(shown.blockName, "Shared Address Space");
}

struct LanguageCase {
    std::vector<const char*> arguments;
    const char* lang; // nullptr: LANG unset
    const char* system;
};

} // namespace

TEST_F(StartupTranslation, GermanFromCommandLineLangOrSystem)
{
    const LanguageCase cases[] = {
        {{}, "de_DE.UTF-8", "C"},
        {{"--lang", "de"}, nullptr, "C"},
        {{"-l", "de"}, "C", "C"},
        {{"--LANG", "de_AT"}, "fr_FR.UTF-8", "C"},
        {{}, nullptr, "de_DE"},
        // A code that fails the check counts as none: LANG decides.
        {{"--lang", "../../etc"}, "de_DE.UTF-8", "C"},
        {{"--lang"}, "de_DE.UTF-8", "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? c.lang ? c.lang : c.system : c.arguments.back());
        const LanguageEnvironment environment(c.lang);
        EXPECT_TRUE(Load(c.arguments, c.system));
        ExpectGerman(Shown());
    }
}

TEST_F(StartupTranslation, UnknownHostileOrDefaultCodesLeaveEnglish)
{
    // Were "de/../.." used in a path, <build>/de/../../kavlo.po would be this.
    ASSERT_TRUE(QDir().mkpath(ProgramDir() + "/de"));
    ASSERT_TRUE(WriteFile(FRoot.filePath("kavlo.po"), ShippedGermanCatalogue()));
    const LanguageCase cases[] = {
        {{"--lang", "fr"}, nullptr, "C"},
        {{"--lang", "../../etc"}, "C", "C"},
        {{"--lang", "de/../.."}, "C", "C"},
        {{"-l", "de/"}, nullptr, "C"},
        {{}, "../../etc", "C"},
        {{}, "de/../..", "C"},
        {{"--lang", "C"}, "de_DE.UTF-8", "de_DE"},
        {{}, "POSIX", "de_DE"},
        {{}, nullptr, "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? c.lang ? c.lang : c.system : c.arguments.back());
        const LanguageEnvironment environment(c.lang);
        EXPECT_FALSE(Load(c.arguments, c.system));
        ExpectEnglish(Shown());
    }
}

TEST_F(StartupTranslation, BadCataloguesLeaveEnglish)
{
    const QByteArray shipped = ShippedGermanCatalogue();
    QByteArray oversized = shipped;
    while (oversized.size() <= (1 << 20))
        oversized += "# padding to push a valid catalogue over its size limit\n";
    QByteArray noise(3 << 20, Qt::Uninitialized);
    QRandomGenerator random(14);
    random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    QByteArray printableNoise(900 * 1024, Qt::Uninitialized);
    for (char& c : printableNoise)
        c = char(' ' + random.bounded(95));
    QByteArray latin1 = shipped;
    latin1.replace("ungültig", "ung\xFCltig");
    const QByteArray valid = MinimalCatalogue("kvlang.rs_invalid_input", "< invalid input >", "< kaputt >");

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", shipped.left(shipped.indexOf("Begrenzt") + 4)},
        {"malformed", valid + "msgctxt \"x\"\nmsgid oops\n"},
        {"duplicate entry", valid + valid.mid(valid.indexOf("msgctxt"))},
        {"not UTF-8", latin1},
        {"oversized", oversized},
        {"noise", noise},
        {"printable noise", printableNoise},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFile(CataloguePath(), c.bytes));
        const LanguageEnvironment environment("de_DE.UTF-8");
        EXPECT_FALSE(Load({}));
        ExpectEnglish(Shown());
    }
}

TEST_F(StartupTranslation, OnlyRegularFilesInsideTheFoldersAreRead)
{
    const QString outside = FRoot.filePath("outside.po");
    ASSERT_TRUE(WriteFile(outside, ShippedGermanCatalogue()));
    const struct {
        const char* name;
        bool (*make)(const QString& path, const QString& outside);
    } cases[] = {
        {"directory", [](const QString& path, const QString&) { return QDir().mkpath(path); }},
        {"FIFO", [](const QString& path, const QString&) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }},
        {"symbolic link", [](const QString& path, const QString& target) { return QFile::link(target, path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::remove(CataloguePath()) || QDir(CataloguePath()).removeRecursively());
        ASSERT_TRUE(c.make(CataloguePath(), outside));
        const LanguageEnvironment environment("de_DE.UTF-8");
        EXPECT_FALSE(Load({}));
        ExpectEnglish(Shown());
    }
}

TEST_F(StartupTranslation, PartialCatalogueLeavesTheRestAtDefaults)
{
    ASSERT_TRUE(
        WriteFile(CataloguePath(), MinimalCatalogue("kvlang.rs_incorrect_data", "Incorrect data", "Ungültige Daten")
                                       + "\nmsgctxt \"tfkvmain.tsipv4analyze.caption\"\nmsgid \"Analyze\"\n"
                                         "msgstr \"Analyse\"\n"));
    const LanguageEnvironment environment("de_DE.UTF-8");
    EXPECT_TRUE(Load({}));
    const ShownTexts shown = Shown();
    EXPECT_EQ(shown.analyzeSheet, "Analyse");
    EXPECT_EQ(shown.signalPowerSheet, "Signal power");
    EXPECT_EQ(kavlo::Text(kvlang::rs_incorrect_data), "Ungültige Daten");
    EXPECT_EQ(shown.invalidInput, "< invalid input >");
    EXPECT_EQ(shown.limitedTo, "Limited to 7");
}

// A caption of 900 KB made every repaint of its tab bar take most of a second.
TEST_F(StartupTranslation, OverlongTranslationLeavesItsEnglishText)
{
    const QByteArray huge(900 * 1024, 'x');
    ASSERT_TRUE(WriteFile(CataloguePath(),
        MinimalCatalogue("kvlang.rs_incorrect_data", "Incorrect data", "Ungültige Daten")
            + "\nmsgctxt \"tfkvmain.tsipv4analyze.caption\"\nmsgid \"Analyze\"\nmsgstr \"" + huge + "\"\n"));
    const LanguageEnvironment environment("de_DE.UTF-8");
    EXPECT_TRUE(Load({}));
    EXPECT_EQ(Shown().analyzeSheet, "Analyze");
    EXPECT_EQ(kavlo::Text(kvlang::rs_incorrect_data), "Ungültige Daten");
}
