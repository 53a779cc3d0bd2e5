/*
 * Checks the names that assistive technology is given for the main window's controls. One test
 * walks the innermost tab sheets in each language and wants a name on whatever the Tab key
 * reaches. The other compares chosen fields with exact names. Both ask Qt's accessibility
 * interface, so they see the name a screen reader would get.
 */
#include "gui/app/kvmain.h"
#include "tests/gui/language.h"

#include <QAccessible>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

// What a screen reader announces for a control: its accessible name.
QString AccessibleName(QWidget* control)
{
    // Qt owns the interface, so it is not deleted here. A control without one counts as unnamed
    // and fails the test.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Every control the keyboard reaches on the window's sheets, in both
// languages shipped.
class AccessibleNames : public ::testing::TestWithParam<const char*> { };

TEST_P(AccessibleNames, EveryControlHasAName)
{
    // The language is set up before the window is built and outlives it.
    const TLanguage language(GetParam());
    TfkvMain window;
    int walked = 0;
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* sheet = tabs->widget(i);
            // A sheet that holds further tabs is skipped, because findChildren is recursive and
            // would walk the inner sheets' controls twice.
            if (sheet->findChild<QTabWidget*>())
                continue;
            SCOPED_TRACE(sheet->objectName().toStdString());
            for (QWidget* control : sheet->findChildren<QWidget*>()) {
                // Tab bars take the focus too, but they are not fields of a sheet.
                if (!(control->focusPolicy() & Qt::TabFocus) || qobject_cast<QTabBar*>(control))
                    continue;
                ++walked;
                EXPECT_FALSE(AccessibleName(control).trimmed().isEmpty()) << control->objectName().toStdString();
            }
        }
    }
    // Without this the test would pass when the walk found no control at all.
    EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessibleNames, ::testing::Values("en", "de"));

// Fields without a label of their own are named after what stands beside and
// above them, so that two of a page never sound alike.
TEST(AccessibleNames, FieldsWithoutALabelAreNamedAfterTheirRowsAndColumns)
{
    const struct {
        const char* sheet;
        const char* field;
        const char* name;
    } table[] = {
        {"tsIPv4Analyze", "edOHosts", "Hosts"},
        {"tsIPv4Analyze", "edOSubnets", "Subnets"},
        {"tsIPv4Analyze", "edCIDR", "Prefix length"},
        {"tsIPv4Subnets", "edIPTo", "Range end"},
        {"tsCATVCable", "edFrequency1", "Frequency (Point 1)"},
        {"tsCATVCable", "edFrequency2", "Frequency (Point 2)"},
        {"tsCATVCable", "edOExponent", "Exponent n"},
        {"tsCATVCable", "edFrequencyHigh", "Frequency (High)"},
        {"tsCATVCable", "edOHighLoss", "Loss over length (High)"},
        {"tsCATVNoise", "edOdBm", "Noise floor (dBm)"},
        {"tsCATVNoise", "edOdBuV", "Noise floor (dB\u03BCV)"},
        {"tsCATVNoise", "edStages", "Stage C/N"},
        {"tsCATVNoise", "edOCascade", "Cascade C/N"},
        {"tsCATVLoad", "edOTotaldBm", "Total power (dBm)"},
        {"tsCATVLoad", "edOPerChannel", "Per channel"},
        {"TabSheet2", "eddBuV", "dB\u03BCV"},
    };
    TfkvMain window;
    for (const auto& row : table) {
        SCOPED_TRACE(row.field);
        // The search starts at the sheet, so a field of the same name elsewhere in the window
        // cannot match.
        auto* field = window.findChild<QWidget*>(row.sheet)->findChild<QWidget*>(row.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(AccessibleName(field), QString::fromUtf8(row.name));
    }
}

} // namespace
