#include "gui/app/kvmain.h"
#include "tests/gui/mnemonics.h"
#include "tests/gui/typing.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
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
// also once the pages built after the first frame are there.
TEST(MainWindow, AsksTheWindowSystemForAFixedFrameWithTitleAndCloseOnly)
{
    TfkvMain window(nullptr, TPageBuild::WhenShown);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.BuildAllPages();
    QCoreApplication::processEvents();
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
        {"PageControl4", {"tsCATVBandwidth", "TabSheet2", "tsCATVCable", "tsCATVNoise", "tsCATVLoad", "tsCATVQuality"},
            {"Bandwidth", "Signal power", "Cable", "Noise", "Load", "Quality"}, "tsCATVBandwidth"},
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
        {"tsCATVQuality", "TfkvCATVQuality"},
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

// A sheet's page is built when the sheet is first shown, the page in front
// with the window; a hand-off to a sheet never shown finds its page there.
TEST(MainWindow, BuildsEachPageWhenItsSheetIsFirstShown)
{
    TfkvMain window(nullptr, TPageBuild::WhenShown);
    const auto hasPage = [&window](const char* sheet) {
        return !window.findChild<QWidget*>(sheet)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
    };
    const char* const later[] = {"tsIPv4Subnets", "tsIPv4toIPv6", "tsIPv4Plan", "tsIPv6Analyze", "tsIPv6Plan",
        "tsCATVBandwidth", "tsCATVCable", "tsCATVNoise", "tsCATVLoad"};
    EXPECT_TRUE(hasPage("tsIPv4Analyze"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    for (const char* sheet : later)
        EXPECT_FALSE(hasPage(sheet)) << sheet;
    EXPECT_FALSE(window.HasAllPages());

    // The outer tab shows the inner sheet in front, and only that one; its
    // page is laid out and shown before the sheet paints.
    auto* outer = window.findChild<QTabWidget*>("PageControl1");
    auto* sheet = window.findChild<QWidget*>("tsIPv6Analyze");
    outer->setCurrentWidget(window.findChild<QWidget*>("tsIPv6"));
    ASSERT_TRUE(hasPage("tsIPv6Analyze"));
    EXPECT_FALSE(hasPage("tsIPv6Plan"));
    const auto* page = sheet->findChild<QWidget*>("TfkvIPv6Analyzer");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->geometry(), sheet->rect());

    // The signal power fields exist from the start; their handlers come with the sheet.
    outer->setCurrentWidget(window.findChild<QWidget*>("TabSheet1"));
    window.findChild<QTabWidget*>("PageControl4")->setCurrentWidget(window.findChild<QWidget*>("TabSheet2"));
    window.findChild<QLineEdit*>("edmW")->setText("1");
    EXPECT_FALSE(window.findChild<QLineEdit*>("eddBm")->text().isEmpty());

    // The analyzer hands its network to the subnet sheet, not built yet.
    outer->setCurrentWidget(window.findChild<QWidget*>("tsIPv4"));
    const auto* analyzer = window.findChild<QWidget*>("TfkvIPv4Analyzer");
    Retype(analyzer->findChild<QLineEdit*>("edIP"), "192.168.1.10");
    Retype(analyzer->findChild<QLineEdit*>("edCIDR"), "24");
    ASSERT_FALSE(hasPage("tsIPv4Subnets"));
    QTest::mouseClick(analyzer->findChild<QLineEdit*>("edOSubnets")->findChild<QToolButton*>(), Qt::LeftButton);
    EXPECT_EQ(window.findChild<QTabWidget*>("PageControl2")->currentWidget()->objectName(), "tsIPv4Subnets");
    EXPECT_EQ(window.findChild<QLineEdit*>("edIPTo")->text(), "192.168.1.255");

    window.BuildAllPages();
    EXPECT_TRUE(window.HasAllPages());
    for (const char* name : later)
        EXPECT_TRUE(hasPage(name)) << name;
}
