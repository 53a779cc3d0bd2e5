#include "gui/kit/validitycolour.h"
#include "gui/pages/kvcatvbandwidth.h"
#include "gui/pages/kvipv4analyzer.h"
#include "tests/gui/typing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

struct TPaletteCase {
    const char* name;
    QRgb base;
    QRgb text;
};

// A light desktop, and a dark one with the colours of qt6ct's "darker"
// scheme, where black text on the base reads at about 1.9:1.
const TPaletteCase kPalettes[] = {
    {"light", qRgb(0xff, 0xff, 0xff), qRgb(0x00, 0x00, 0x00)},
    {"darker", qRgb(0x3d, 0x3d, 0x3d), qRgb(0xff, 0xff, 0xff)},
};

QPalette MakePalette(const TPaletteCase& scheme)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, QColor(scheme.base));
    palette.setColor(QPalette::Text, QColor(scheme.text));
    palette.setColor(QPalette::Window, QColor(scheme.base).darker(110));
    palette.setColor(QPalette::WindowText, QColor(scheme.text));
    return palette;
}

// Runs with the desktop palette replaced, and puts the old one back.
class ValidityColour : public ::testing::TestWithParam<TPaletteCase> {
protected:
    ValidityColour()
        : FSaved(QApplication::palette())
    {
        QApplication::setPalette(MakePalette(GetParam()));
    }
    ~ValidityColour() override { QApplication::setPalette(FSaved); }

    static QColor ShownText(const QLineEdit* edit) { return edit->palette().color(QPalette::Text); }
    static QColor ShownBase(const QLineEdit* edit) { return edit->palette().color(QPalette::Base); }

    static void ExpectReadableRed(const QLineEdit* edit)
    {
        const QColor text = ShownText(edit);
        EXPECT_GE(ContrastRatio(text, ShownBase(edit)), 4.5) << text.name().toStdString();
        // Still red: the red channel well above the other two.
        EXPECT_GE(text.red() - std::max(text.green(), text.blue()), 100) << text.name().toStdString();
    }

private:
    QPalette FSaved;
};

TEST_P(ValidityColour, InvalidInputIsReadableRedAndValidInputTakesThePaletteText)
{
    TfkvIPv4Analyzer page;
    page.show();
    auto* address = page.findChild<QLineEdit*>("edIP");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(ShownBase(address), QColor(GetParam().base));

    Retype(address, "192.168.1.");
    ExpectReadableRed(address);

    Retype(address, "192.168.1.1");
    EXPECT_EQ(ShownText(address), QColor(GetParam().text));
}

TEST_P(ValidityColour, TheBandwidthPageFollowsThePaletteToo)
{
    TfkvCATVBandwidth page;
    page.show();
    auto* width = page.findChild<QLineEdit*>("edChannelWidth");
    ASSERT_NE(width, nullptr);
    Retype(width, "abc");
    ExpectReadableRed(width);
    Retype(width, "8");
    EXPECT_EQ(ShownText(width), QColor(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Desktops, ValidityColour, ::testing::ValuesIn(kPalettes),
    [](const ::testing::TestParamInfo<TPaletteCase>& info) { return std::string(info.param.name); });

TEST(ContrastRatio, MatchesKnownPairs)
{
    struct TPair {
        QRgb first, second;
        double ratio;
    };
    const TPair pairs[] = {
        {qRgb(0, 0, 0), qRgb(255, 255, 255), 21.0},
        {qRgb(255, 255, 255), qRgb(0, 0, 0), 21.0},
        {qRgb(255, 0, 0), qRgb(255, 255, 255), 4.0},
        {qRgb(0, 0, 0), qRgb(0x3d, 0x3d, 0x3d), 1.93},
        {qRgb(0x77, 0x77, 0x77), qRgb(0x77, 0x77, 0x77), 1.0},
    };
    for (const TPair& pair : pairs)
        EXPECT_NEAR(ContrastRatio(QColor(pair.first), QColor(pair.second)), pair.ratio, 0.01)
            << QColor(pair.first).name().toStdString() << " on " << QColor(pair.second).name().toStdString();
}

TEST(InvalidTextColour, KeepsPureRedWhereItReadsAndReachesTheRatioOnAnyGrey)
{
    // Black base: pure red reads at 5.25:1 and stays.
    EXPECT_EQ(InvalidTextColour(Qt::black), QColor(255, 0, 0));
    for (int grey = 0; grey <= 255; grey += 5) {
        const QColor base(grey, grey, grey);
        const QColor red = InvalidTextColour(base);
        // Mid greys cannot reach 4.5:1 with any red; they get the best of black and white.
        const double best = std::max(ContrastRatio(Qt::black, base), ContrastRatio(Qt::white, base));
        EXPECT_GE(ContrastRatio(red, base), std::min(4.5, best)) << grey;
    }
}

} // namespace

// The reason replaces an input's own tooltip only while it is refused.
TEST(ValidityReason, ShownWhileInvalidThenTheOwnTooltipAgain)
{
    QLineEdit edit;
    edit.setToolTip("Own tip");
    edit.setAccessibleDescription("Own description");
    SetValidityColour(&edit, kavlo::InputError(kavlo::TInputReason::PrefixLengthAbove, "33", "32"));
    EXPECT_EQ(edit.toolTip(), "prefix length 33 is above 32");
    EXPECT_EQ(edit.accessibleDescription(), "prefix length 33 is above 32");
    // Refused again for another reason: the own texts are still the ones kept.
    SetValidityColour(&edit, false);
    EXPECT_EQ(edit.toolTip(), "the values do not make a valid question");
    SetValidityColour(&edit, true);
    EXPECT_EQ(edit.toolTip(), "Own tip");
    EXPECT_EQ(edit.accessibleDescription(), "Own description");
}
