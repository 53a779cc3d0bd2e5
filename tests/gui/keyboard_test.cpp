#include "gui/app/kvmain.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The sheets that show one calculator, in the order of their tabs.
const char* const kSheets[] = {"tsIPv4Analyze", "tsIPv4Subnets", "tsIPv4toIPv6", "tsIPv4Plan", "tsIPv6Analyze",
    "tsIPv6Subnets", "tsIPv6Plan", "tsCATVBandwidth", "TabSheet2", "tsCATVCable", "tsCATVNoise", "tsCATVLoad",
    "tsCATVQuality"};

class Keyboard : public ::testing::Test {
protected:
    void Start()
    {
        window = std::make_unique<TfkvMain>(nullptr, TPageBuild::WhenShown);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The sheet in front, through both rows of tabs.
    QString SheetInFront() const
    {
        QWidget* outer = window->findChild<QTabWidget*>("PageControl1")->currentWidget();
        auto* inner = outer->findChild<QTabWidget*>();
        return (inner ? inner->currentWidget() : outer)->objectName();
    }

    std::unique_ptr<TfkvMain> window;
};

TEST_F(Keyboard, TypingStartsInTheFirstInputOfTheShownPage)
{
    Start();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->objectName(), "edIP");
    EXPECT_TRUE(window->findChild<QWidget*>("tsIPv4Analyze")->isAncestorOf(focused));
    QTest::keyClicks(focused, "10.0.0.1");
    EXPECT_EQ(qobject_cast<QLineEdit*>(focused)->text(), "10.0.0.1");
}

// Forward through every sheet and round to the first, then back the same way;
// the keys work from a field, where a tab control's own keys would not leave it.
TEST_F(Keyboard, CtrlPageDownAndUpGoThroughEverySheetInOrder)
{
    Start();
    std::vector<QString> forward;
    for (std::size_t i = 0; i < std::size(kSheets); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        forward.push_back(SheetInFront());
        QWidget* sheet = window->findChild<QWidget*>(forward.back());
        EXPECT_TRUE(sheet->isAncestorOf(QApplication::focusWidget())) << forward.back().toStdString();
    }
    const std::vector<QString> expected(std::begin(kSheets) + 1, std::end(kSheets));
    EXPECT_EQ(std::vector<QString>(forward.begin(), forward.end() - 1), expected);
    EXPECT_EQ(forward.back(), kSheets[0]);
    for (std::size_t i = std::size(kSheets); i-- > 0;) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(SheetInFront(), kSheets[i]);
    }
}

// How far the strongest change that focusing a field makes to its frame (the
// two pixels along its edges; the cursor inside comes and goes) stands from
// the colour it replaced, summed over the three channels.
int FocusFrameContrast(QLineEdit* field, QWidget* away)
{
    away->setFocus();
    const QImage unfocused = field->grab().toImage();
    field->setFocus();
    const QImage focused = field->grab().toImage();
    int strongest = 0;
    const QRect inside = QRect(QPoint(0, 0), focused.size()).adjusted(2, 2, -2, -2);
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x) {
            if (inside.contains(x, y))
                continue;
            const QColor a = unfocused.pixelColor(x, y);
            const QColor b = focused.pixelColor(x, y);
            strongest = std::max(strongest,
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()));
        }
    return strongest;
}

QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

TEST_F(Keyboard, TheFocusedFieldShowsAFrameInALightAndADarkPalette)
{
    const QPalette saved = QApplication::palette();
    for (const QPalette& palette : {saved, DarkPalette()}) {
        QApplication::setPalette(palette);
        Start();
        auto* field = window->findChild<QWidget*>("tsIPv4Analyze")->findChild<QLineEdit*>("edIP");
        auto* away = window->findChild<QWidget*>("tsIPv4Analyze")->findChild<QLineEdit*>("edMask");
        EXPECT_GE(FocusFrameContrast(field, away), 150)
            << "window colour " << palette.color(QPalette::Window).name().toStdString();
        window.reset();
    }
    QApplication::setPalette(saved);
}

} // namespace
