// What the pages show before anything is typed, and when a field is emptied:
// the results of the defaults at start, nothing for a result whose input is
// left empty, and red only for a text that is not a valid input.
#include "gui/app/kvmain.h"
#include "gui/pages/kvcatvcable.h"
#include "gui/pages/kvcatvload.h"
#include "gui/pages/kvcatvnoise.h"
#include "tests/gui/linktoolpage.h"

#include <QPlainTextEdit>

#include <functional>
#include <map>
#include <memory>

namespace {

// One field emptied on a page filled with valid numbers, and what shows then.
struct TBlankCase {
    const char* page;
    const char* field;
    // The outputs left empty; every other output keeps its number.
    QStringList blankOutputs;
};

struct TPageSetup {
    std::function<std::unique_ptr<QWidget>()> make;
    // Valid numbers for every input, in the order typed.
    std::vector<std::pair<const char*, const char*>> typed;
    QStringList outputs;
};

const std::map<std::string, TPageSetup>& Pages()
{
    static const std::map<std::string, TPageSetup> pages{
        {"cable", {[] { return std::make_unique<TfkvCATVCable>(); },
                      {{"edFrequency1", "55"}, {"edAttenuation1", "5.25"}, {"edFrequency2", "1000"},
                          {"edAttenuation2", "20.5"}, {"edLength", "50"}, {"edFrequencyLow", "54"},
                          {"edFrequencyHigh", "862"}},
                      {"edOExponent", "edOLowPer100m", "edOHighPer100m", "edOLowLoss", "edOHighLoss", "edOTilt"}}},
        {"noise", {[] { return std::make_unique<TfkvCATVNoise>(); },
                      {{"edLevel", "10"}, {"edNoiseFigure", "8"}, {"edStages", "60\n60"}},
                      {"edOdBm", "edOdBmV", "edOdBuV", "edOCN", "edOCascade"}}},
        {"load", {[] { return std::make_unique<TfkvCATVLoad>(); },
                     {{"edChannels", "100"}, {"edLowest", "10"}, {"edGivenTotal", "30"}},
                     {"edOTotaldBmV", "edOTotaldBm", "edOHighest", "edOPerChannel"}}},
    };
    return pages;
}

void TypeInto(QWidget& page, const char* field, const QString& text)
{
    if (auto* list = page.findChild<QPlainTextEdit*>(field)) {
        list->setPlainText(text);
        return;
    }
    auto* edit = page.findChild<QLineEdit*>(field);
    ASSERT_NE(edit, nullptr) << field;
    Retype(edit, text);
}

bool IsRed(const QWidget* input)
{
    const QPalette palette = input->palette();
    return palette.color(QPalette::Text) == InvalidTextColour(palette.color(QPalette::Base));
}

QString Shown(QWidget& page, const QString& output)
{
    return page.findChild<QLineEdit*>(output)->text();
}

class BlankFields : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(FSavedLocale); }
    QLocale FSavedLocale;
};

} // namespace

TEST_F(BlankFields, AFieldLeftEmptyLeavesItsResultsEmptyAndIsNotRed)
{
    const QStringList cableLosses{"edOLowPer100m", "edOHighPer100m", "edOLowLoss", "edOHighLoss", "edOTilt"};
    const QStringList power{"edOTotaldBmV", "edOTotaldBm", "edOHighest"};
    const TBlankCase cases[] = {
        {"cable", "edFrequency1",
            {"edOExponent", "edOLowPer100m", "edOHighPer100m", "edOLowLoss", "edOHighLoss", "edOTilt"}},
        // Half a second point is no law yet; both left out, the first stands alone.
        {"cable", "edAttenuation2",
            {"edOExponent", "edOLowPer100m", "edOHighPer100m", "edOLowLoss", "edOHighLoss", "edOTilt"}},
        {"cable", "edLength", cableLosses},
        {"cable", "edCoefficient", cableLosses},
        {"cable", "edFrequencyLow", {"edOLowPer100m", "edOLowLoss", "edOTilt"}},
        {"cable", "edFrequencyHigh", {"edOHighPer100m", "edOHighLoss", "edOTilt"}},
        {"noise", "edBandwidth", {"edOdBm", "edOdBmV", "edOdBuV", "edOCN"}},
        {"noise", "edLevel", {"edOCN"}},
        {"noise", "edNoiseFigure", {"edOCN"}},
        {"noise", "edStages", {"edOCascade"}},
        {"noise", "edRepeats", {"edOCascade"}},
        {"load", "edChannels", {"edOTotaldBmV", "edOTotaldBm", "edOHighest", "edOPerChannel"}},
        {"load", "edLowest", power},
        {"load", "edTilt", power},
        {"load", "edGivenTotal", {"edOPerChannel"}},
    };
    for (const TBlankCase& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.field);
        const TPageSetup& setup = Pages().at(c.page);
        const std::unique_ptr<QWidget> page = setup.make();
        for (const auto& [field, text] : setup.typed)
            TypeInto(*page, field, QString::fromUtf8(text));
        for (const QString& output : setup.outputs)
            ASSERT_FALSE(Shown(*page, output).isEmpty() || Shown(*page, output) == kInvalidInput)
                << output.toStdString();

        TypeInto(*page, c.field, QString());
        EXPECT_FALSE(IsRed(page->findChild<QWidget*>(c.field)));
        for (const QString& output : setup.outputs) {
            const QString shown = Shown(*page, output);
            if (c.blankOutputs.contains(output))
                EXPECT_EQ(shown, QString()) << output.toStdString();
            else
                EXPECT_TRUE(!shown.isEmpty() && shown != kInvalidInput)
                    << output.toStdString() << ": " << shown.toStdString();
        }
        // A text that is not a number is still refused, and red.
        TypeInto(*page, c.field, QStringLiteral("x"));
        EXPECT_TRUE(IsRed(page->findChild<QWidget*>(c.field)));
        for (const QString& output : c.blankOutputs)
            EXPECT_EQ(Shown(*page, output), kInvalidInput) << output.toStdString();
    }
}

TEST_F(BlankFields, EverySheetStartsWithTheResultsOfItsDefaults)
{
    TfkvMain window;
    // The noise floor of 4 MHz at 290 K into 75 ohm; no sheet starts with an
    // invalid input or a red field.
    const std::map<QString, QString> started{
        {"edOdBm", "-107.954587"}, {"edOdBmV", "-59.203975"}, {"edOdBuV", "0.796025"}};
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->objectName().isEmpty())
            continue;
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_FALSE(IsRed(field));
        EXPECT_NE(field->text(), kInvalidInput);
        const auto expected = started.find(field->objectName());
        if (expected != started.end()) {
            EXPECT_EQ(field->text().toStdString(), expected->second.toStdString());
        }
    }
    for (QPlainTextEdit* list : window.findChildren<QPlainTextEdit*>())
        EXPECT_FALSE(IsRed(list)) << list->objectName().toStdString();
}
