#include "gui/app/kvmain.h"
#include "tests/gui/mnemonics.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QStringList TabCaptions(const QTabWidget* tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << ShownCaption(tabs->tabText(i));
    return captions;
}

QStringList SheetNames(const QTabWidget* tabs)
{
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names << tabs->widget(i)->objectName();
    return names;
}

} // namespace

TEST(MainWindow, HasFixedSizeAndCaption)
{
    TfkvMain window;
    window.show();
    EXPECT_EQ(window.windowTitle(), "Kavlo 14.10");
    // At least the design size; what the texts need beyond it is checked
    // font by font elsewhere.
    EXPECT_GE(window.width(), 453);
    EXPECT_GE(window.height(), 446);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
}

// What the window system is asked for: without CustomizeWindowHint the button
// hints are ignored and every button shown; the sizes are the frame's limits,
// also once the pages built after the first frame have made the window grow.
TEST(MainWindow, AsksTheWindowSystemForAFixedFrameWithTitleAndCloseOnly)
{
    TfkvMain window(nullptr, TPageBuild::AfterFirstFrame);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.HasAllPages());
    const QWindow* frame = window.windowHandle();
    ASSERT_NE(frame, nullptr);
    const Qt::WindowFlags flags = frame->flags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(frame->minimumSize(), window.size());
    EXPECT_EQ(frame->maximumSize(), window.size());
}

TEST(MainWindow, PageTreeInOrderWithStartSelection)
{
    TfkvMain window;
    struct Expected {
        const char* control;
        QStringList sheets;
        QStringList captions;
        const char* selected;
    };
    const Expected table[] = {
        {"PageControl1", {"tsIPv4", "tsIPv6", "TabSheet1"}, {"IPv4", "IPv6", "CATV"}, "tsIPv4"},
        {"PageControl2", {"tsIPv4Analyze", "tsIPv4Subnets", "tsIPv4toIPv6", "tsIPv4Plan"},
            {"Analyze", "Subnets", "IPv4 to IPv6", "Plan"}, "tsIPv4Analyze"},
        {"PageControl3", {"tsIPv6Analyze", "tsIPv6Subnets", "tsIPv6Plan"}, {"Analyze", "Subnets", "Plan"},
            "tsIPv6Analyze"},
        {"PageControl4", {"tsCATVBandwidth", "TabSheet2", "tsCATVCable", "tsCATVNoise", "tsCATVLoad"},
            {"Bandwidth", "Signal power", "Cable", "Noise", "Load"}, "tsCATVBandwidth"},
    };
    for (const auto& expected : table) {
        SCOPED_TRACE(expected.control);
        const auto* tabs = window.findChild<QTabWidget*>(expected.control);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(SheetNames(tabs), expected.sheets);
        EXPECT_EQ(TabCaptions(tabs), expected.captions);
        EXPECT_EQ(tabs->currentWidget()->objectName(), expected.selected);
    }
}

TEST(MainWindow, EachPageFillsItsSheet)
{
    TfkvMain window;
    const char* pages[][2] = {
        {"tsIPv4Analyze", "TfkvIPv4Analyzer"},
        {"tsIPv4Subnets", "TfkvIPv4Subnets"},
        {"tsIPv4toIPv6", "TfkvIPv4toIPv6Converter"},
        {"tsIPv6Analyze", "TfkvIPv6Analyzer"},
        {"tsIPv6Subnets", "TfkvIPv6Subnets"},
        {"tsIPv4Plan", "TfkvAddressPlan"},
        {"tsIPv6Plan", "TfkvAddressPlan"},
        {"tsCATVBandwidth", "TfkvCATVBandwidth"},
        {"tsCATVCable", "TfkvCATVCable"},
        {"tsCATVNoise", "TfkvCATVNoise"},
        {"tsCATVLoad", "TfkvCATVLoad"},
    };
    for (const auto& [sheet, pageClass] : pages) {
        SCOPED_TRACE(sheet);
        const auto* sheetWidget = window.findChild<QWidget*>(sheet);
        ASSERT_NE(sheetWidget, nullptr);
        const auto* page = sheetWidget->findChild<QWidget*>(pageClass, Qt::FindDirectChildrenOnly);
        ASSERT_NE(page, nullptr);
        EXPECT_STREQ(page->metaObject()->className(), pageClass);
    }
}

// The pages out of sight are built once the first frame is painted, and in
// any case before the first input reaches the program.
TEST(MainWindow, PagesBuiltAfterTheFirstFrameAllExistBeforeInput)
{
    const auto pagesOfSheets = [](const TfkvMain& window) {
        int pages = 0;
        for (const char* sheet : {"tsIPv4Analyze", "tsIPv4Subnets", "tsIPv4toIPv6", "tsIPv6Analyze", "tsCATVBandwidth"})
            pages += window.findChild<QWidget*>(sheet)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
        return pages;
    };
    {
        TfkvMain window(nullptr, TPageBuild::AfterFirstFrame);
        EXPECT_EQ(pagesOfSheets(window), 1);
        EXPECT_FALSE(window.HasAllPages());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        EXPECT_TRUE(window.HasAllPages());
        EXPECT_EQ(pagesOfSheets(window), 5);
        // The signal power sheet computes: its fields are connected.
        auto* milliwatts = window.findChild<QLineEdit*>("edmW");
        milliwatts->setText("1");
        EXPECT_FALSE(window.findChild<QLineEdit*>("eddBm")->text().isEmpty());
    }
    {
        // A key pressed before the posted build has run.
        TfkvMain window(nullptr, TPageBuild::AfterFirstFrame);
        window.show();
        QTest::keyClick(window.findChild<QLineEdit*>("edIP"), Qt::Key_1);
        EXPECT_TRUE(window.HasAllPages());
        EXPECT_EQ(pagesOfSheets(window), 5);
    }
}
