#include "app/kvmain.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

QStringList TabCaptions(const QTabWidget* tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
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
    EXPECT_EQ(window.size(), QSize(453, 446));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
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
        {"PageControl2", {"tsIPv4Analyze", "tsIPv4Subnets", "tsIPv4toIPv6"}, {"Analyze", "Subnets", "IPv4 to IPv6"},
            "tsIPv4Analyze"},
        {"PageControl3", {"tsIPv6Analyze"}, {"Analyze"}, "tsIPv6Analyze"},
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
