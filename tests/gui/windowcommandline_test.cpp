#include "tests/gui/qtprinters.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct TRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with `arguments` in an environment that has `platform`
// as QT_QPA_PLATFORM (none if empty) and `display` as DISPLAY (none if empty).
TRun RunProgram(
    const QStringList& arguments, const QString& platform = QStringLiteral("offscreen"), const QString& display = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KAVLO_PROGRAM), arguments);
    if (!program.waitForFinished(10000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "still running after 10 s: " << arguments.join(' ').toStdString();
        return {};
    }
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << arguments.join(' ').toStdString();
    return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardOutput()),
        QString::fromLocal8Bit(program.readAllStandardError())};
}

TEST(WindowCommandLine, HelpAndVersionPrintAndEndWithoutAWindow)
{
    struct TCase {
        QStringList arguments;
        const char* printed;
    };
    const TCase cases[] = {
        {{"--help"}, "Usage: kavlo"},
        {{"-h"}, "Usage: kavlo"},
        {{"--version"}, "kavlo 14.10\n"},
        // Our language option and Qt's own, with their values, may come first.
        {{"--lang", "de", "-platform", "offscreen", "--version"}, "kavlo 14.10\n"},
        {{"-style=fusion", "--reverse", "-l", "de", "--help"}, "Usage: kavlo"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const TRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith(QString::fromLatin1(c.printed))) << run.out.toStdString();
        EXPECT_EQ(run.err, "");
    }
    EXPECT_TRUE(RunProgram({"--help"}).out.contains("--lang"));
}

TEST(WindowCommandLine, AnArgumentThatIsNeitherOursNorQtsEndsWithOneLineNamingIt)
{
    struct TCase {
        QStringList arguments;
        const char* named;
    };
    const TCase cases[] = {
        {{"--bogus"}, "'--bogus'"},
        {{"--lang", "de", "--hepl"}, "'--hepl'"},
        {{"-platform", "offscreen", "-x"}, "'-x'"},
        {{"--lang=de"}, "'--lang=de'"},
        {{"notes.txt"}, "'notes.txt'"},
        // An option whose value is missing.
        {{"--lang"}, "'--lang'"},
        {{"-platform"}, "'-platform'"},
        // An error before --help decides.
        {{"--bogus", "--help"}, "'--bogus'"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const TRun run = RunProgram(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.startsWith("kavlo: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(c.named))) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith('\n'));
    }
}

TEST(WindowCommandLine, WithoutADisplayOneLineSaysSoAndPointsToTheTerminalProgram)
{
    struct TCase {
        const char* what;
        QString platform;
        QString display;
    };
    const TCase cases[] = {
        {"nothing set", {}, {}},
        {"xcb without DISPLAY", QStringLiteral("xcb"), {}},
        {"wayland without WAYLAND_DISPLAY", QStringLiteral("wayland;xcb"), {}},
        // These get past the first check and fail inside Qt, which would abort.
        {"a display nobody serves", {}, QStringLiteral(":4711")},
        {"a platform Qt does not have", QStringLiteral("no-such-platform"), QStringLiteral(":4711")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TRun run = RunProgram({}, c.platform, c.display);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.contains("no display")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("kavlo-cli")) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}

TEST(WindowCommandLine, OurAndQtsOptionsOpenTheWindowOnThePlatformTheyName)
{
    // No QT_QPA_PLATFORM and no DISPLAY: only the -platform argument names a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KAVLO_PROGRAM), {"-platform", "offscreen", "--lang", "de", "-style", "fusion"});
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_FALSE(program.waitForFinished(1500)) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished();
}

} // namespace
