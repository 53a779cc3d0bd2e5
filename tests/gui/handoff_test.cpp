/*
 * Drives the main window as a user would: a network is typed into the IPv4 analyzer, a side button
 * or key is pressed, and the subnet sheet is checked for the range, the selected row and the two
 * lists. Message boxes would block such a run, so a timer closes them and keeps what they showed,
 * which lets the tests assert both refusals and their absence. Helpers bring the analyzer sheet
 * back to the front first, since a successful hand-off leaves the subnet sheet showing. The last
 * test does the same for an IPv6 subnet going the other way.
 */
#include "gui/app/kvmain.h"
#include "tests/gui/subnetlists.h"

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace subnetlists;

namespace {

// What a modal message box showed before it was closed.
struct TShownBox {
    QString text;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Closes every modal message box as soon as it opens, so no test hangs.
class TModalBoxCloser {
public:
    TModalBoxCloser()
    {
        // A modal box opened with exec() runs its own event loop, and the timer keeps firing
        // inside it. That is how a click that opens a box can return to the test at all.
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            // The cast gives null both when nothing is modal and when the modal widget is no
            // message box; such a widget is left open.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // Recorded before closing, because the box may not outlive its own dismissal.
            FShown.push_back({box->text(), box->textFormat(), box->icon(), box->standardButtons()});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        });
        FTimer.start();
    }

    // Empties the record as it returns it, so a check sees only the boxes shown since the previous
    // call.
    std::vector<TShownBox> TakeShown() { return std::exchange(FShown, {}); }

private:
    QTimer FTimer;
    std::vector<TShownBox> FShown;
};

class HandOff : public ::testing::Test {
protected:
    HandOff()
    {
        window.show();
        analyzer = window.findChild<QWidget*>("TfkvIPv4Analyzer");
    }

    // Searches below the analyzer, not the window, because the IPv6 analyzer has an edIP and an
    // edMask of its own.
    QLineEdit* AnalyzerEdit(const char* name) { return analyzer->findChild<QLineEdit*>(name); }

    // The prefix length goes in last: a valid one rewrites the mask, so nothing from an earlier
    // network survives in that field. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void EnterNetwork(const char* notation, const QString& address, const QString& prefixLength)
    {
        // After an earlier hand-off the subnet sheet is in front, and the radio button has to be
        // visible to take a mouse click.
        Pages()->setCurrentWidget(window.findChild<QWidget*>("tsIPv4Analyze"));
        auto* radio = analyzer->findChild<QRadioButton*>(notation);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(10, radio->height() / 2));
        ASSERT_TRUE(radio->isChecked()) << notation;
        Retype(AnalyzerEdit("edIP"), address);
        Retype(AnalyzerEdit("edCIDR"), prefixLength);
    }

    // A click on the side button of the analyzer's edit `name`, seen on its sheet.
    void PressSideButton(const char* name)
    {
        Pages()->setCurrentWidget(window.findChild<QWidget*>("tsIPv4Analyze"));
        auto* button = AnalyzerEdit(name)->findChild<QToolButton*>();
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QTabWidget* Pages() { return window.findChild<QTabWidget*>("PageControl2"); }
    QString ShownSheet() { return Pages()->currentWidget()->objectName(); }

    // Gives -1 when no row or more than one row is selected, so an ambiguous selection can never
    // pass for a row number.
    int SelectedRow()
    {
        const QList<QTreeWidgetItem*> selected = subnets.ListView1->selectedItems();
        return selected.size() == 1 ? subnets.ListView1->indexOfTopLevelItem(selected.first()) : -1;
    }

    // Declared before the window so that it is built first and destroyed last, and the closer
    // exists for the window's whole life.
    TModalBoxCloser boxes;
    TfkvMain window;
    QWidget* analyzer = nullptr;
    // Initialised from the window, so it must stay below it in the declaration order.
    SubnetControls subnets{window};
};

} // namespace

TEST_F(HandOff, EitherButtonInEachNotationHandsOverTheNetwork)
{
    for (const char* notation : {"rbIP", "rbDEC", "rbHEX", "rbBIN"}) {
        SCOPED_TRACE(notation);
        EnterNetwork(notation, "192.168.1.10", "24");

        PressSideButton("edOSubnets");
        EXPECT_EQ(ShownSheet(), "tsIPv4Subnets");
        EXPECT_EQ(window.findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName(), "tsIPv4");
        EXPECT_EQ(subnets.edIPFrom->text(), "192.168.1.0");
        EXPECT_EQ(subnets.edIPTo->text(), "192.168.1.255");
        // One row for each prefix length from 24 to 30, which makes 7. Row 0 keeps the network
        // whole and row 6 cuts it into /30 subnets.
        EXPECT_EQ(subnets.ListView1->topLevelItemCount(), 7);
        EXPECT_EQ(SelectedRow(), 6);
        // A /24 holds 256 addresses and a /30 holds 4, giving 64 subnets; the last starts at 63 *
        // 4 = 252.
        ASSERT_EQ(subnets.ListView2->topLevelItemCount(), 64);
        EXPECT_EQ(
            RowAt(subnets.ListView2, 63), (Row{"192.168.1.252", "192.168.1.253 - 192.168.1.254", "192.168.1.255"}));

        PressSideButton("edOHosts");
        EXPECT_EQ(ShownSheet(), "tsIPv4Subnets");
        // The host button picks the undivided network, where the subnet button picked the finest
        // division.
        EXPECT_EQ(SelectedRow(), 0);
        // The last column is the share of usable addresses: 254 of 256 is 99.22 percent.
        EXPECT_EQ(RowAt(subnets.ListView1, 0), (Row{"255.255.255.0", "24", "254", "1", "254", "99.22"}));
        EXPECT_EQ(Rows(subnets.ListView2),
            (std::vector<Row>{{"192.168.1.0", "192.168.1.1 - 192.168.1.254", "192.168.1.255"}}));
    }
    EXPECT_TRUE(boxes.TakeShown().empty());
}

TEST_F(HandOff, RangeComesFromTheAddressNotFromTheShownTexts)
{
    // In HEX this network shows as 10.10.10.10 to 10.10.10.13.
    EnterNetwork("rbHEX", "16.16.16.16", "30");
    // The shown text is itself a well-formed dotted decimal address, so reading the range back
    // from it would give a wrong network without any error.
    ASSERT_EQ(AnalyzerEdit("edONetwork")->text(), "10.10.10.10");
    PressSideButton("edOSubnets");
    EXPECT_EQ(subnets.edIPFrom->text(), "16.16.16.16");
    EXPECT_EQ(subnets.edIPTo->text(), "16.16.16.19");
    // A /30 cannot be divided further, so the first row is also the last and both buttons would
    // select it.
    EXPECT_EQ(SelectedRow(), 0);
    EXPECT_EQ(Rows(subnets.ListView2), (std::vector<Row>{{"16.16.16.16", "16.16.16.17 - 16.16.16.18", "16.16.16.19"}}));
    EXPECT_TRUE(boxes.TakeShown().empty());
}

TEST_F(HandOff, WholeAddressSpaceListsTheCappedFinestDivision)
{
    EnterNetwork("rbIP", "10.20.30.40", "0");
    PressSideButton("edOSubnets");
    EXPECT_EQ(subnets.edIPFrom->text(), "0.0.0.0");
    EXPECT_EQ(subnets.edIPTo->text(), "255.255.255.255");
    // Prefix lengths 0 to 30 make 31 rows, so the last index is 30.
    EXPECT_EQ(SelectedRow(), 30);
    // A /0 has 2^30 subnets of size /30. The list stops after 1024 of them and adds one row that
    // says so, hence 1025.
    ASSERT_EQ(subnets.ListView2->topLevelItemCount(), 1025);
    EXPECT_EQ(RowAt(subnets.ListView2, 1024), (Row{"", "Limited to 1024", ""}));
}

// A /31 has two addresses and no separate hosts, so there is nothing to list. This is still a
// hand-off and not a refusal: the range is filled in, the sheet changes and no box appears.
TEST_F(HandOff, PointToPointHandsOverAnEmptyTable)
{
    for (const char* button : {"edOSubnets", "edOHosts"}) {
        SCOPED_TRACE(button);
        EnterNetwork("rbIP", "192.168.1.10", "31");
        PressSideButton(button);
        EXPECT_EQ(ShownSheet(), "tsIPv4Subnets");
        EXPECT_EQ(subnets.edIPFrom->text(), "192.168.1.10");
        EXPECT_EQ(subnets.edIPTo->text(), "192.168.1.11");
        EXPECT_EQ(subnets.ListView1->topLevelItemCount(), 0);
        EXPECT_EQ(subnets.ListView2->topLevelItemCount(), 0);
    }
    EXPECT_TRUE(boxes.TakeShown().empty());
}

TEST_F(HandOff, RefusesWhatItCannotDivide)
{
    struct Case {
        const char* why;
        const char* address;
        const char* prefixLength;
        const char* mask; // typed after the prefix length when given
    };
    // A bad prefix length or mask makes the analyzer reset the other field to a zero value that is
    // valid by itself, so a refusal has to look at both fields. The single host is the one case
    // here whose inputs are all valid.
    const Case cases[] = {
        {"single host", "192.168.1.10", "32", nullptr},
        {"empty prefix length", "192.168.1.10", "", nullptr},
        {"prefix length not a number", "192.168.1.10", "2x", nullptr},
        {"prefix length too long", "192.168.1.10", "33", nullptr},
        {"incomplete address", "192.168.1.", "24", nullptr},
        {"not a mask", "192.168.1.10", "24", "255.0.255.0"},
        {"incomplete mask", "192.168.1.10", "24", "255.255."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A previous hand-off that the refusal must leave alone.
        EnterNetwork("rbIP", "10.0.0.0", "30");
        PressSideButton("edOHosts");
        ASSERT_EQ(subnets.ListView2->topLevelItemCount(), 1);

        EnterNetwork("rbIP", c.address, c.prefixLength);
        // Typed after the prefix length, which would otherwise overwrite it with 255.255.255.0.
        if (c.mask)
            Retype(AnalyzerEdit("edMask"), c.mask);
        for (const char* button : {"edOSubnets", "edOHosts"}) {
            SCOPED_TRACE(button);
            PressSideButton(button);
            const std::vector<TShownBox> shown = boxes.TakeShown();
            // Stops here unless there is exactly one box, because the checks below index into the
            // list.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, "Incorrect data");
            EXPECT_EQ(shown[0].textFormat, Qt::PlainText);
            EXPECT_EQ(shown[0].icon, QMessageBox::Information);
            EXPECT_EQ(shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            EXPECT_EQ(ShownSheet(), "tsIPv4Analyze");
            EXPECT_EQ(subnets.edIPFrom->text(), "10.0.0.0");
            EXPECT_EQ(subnets.edIPTo->text(), "10.0.0.3");
            EXPECT_EQ(subnets.ListView2->topLevelItemCount(), 1);
        }
    }
}

TEST_F(HandOff, ButtonsWorkFromTheKeyboard)
{
    // Keyboard focus and shortcuts work only in an active window.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    struct Case {
        const char* how;
        const char* focused; // the edit that has the focus
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int selectedRow; // -1 for the last
    };
    const Case cases[] = {
        {"Enter in the subnet count", "edOSubnets", Qt::Key_Return, Qt::NoModifier, -1},
        {"keypad Enter in the host count", "edOHosts", Qt::Key_Enter, Qt::KeypadModifier, 0},
        {"Space in the host count", "edOHosts", Qt::Key_Space, Qt::NoModifier, 0},
        {"Space in the subnet count", "edOSubnets", Qt::Key_Space, Qt::NoModifier, -1},
        {"the subnet button's shortcut from the address", "edIP", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier,
            -1},
        {"the host button's shortcut from the mask", "edMask", Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EnterNetwork("rbIP", "192.168.1.10", "24");
        // Focus is set after the network is entered, since typing moves through other fields and
        // the sheet has to be in front.
        QLineEdit* focused = AnalyzerEdit(c.focused);
        focused->setFocus();
        ASSERT_TRUE(focused->hasFocus());
        QTest::keyClick(focused, c.key, c.modifiers);
        EXPECT_EQ(ShownSheet(), "tsIPv4Subnets");
        // For a /24 the -1 stands for row 6, the last of 7.
        EXPECT_EQ(SelectedRow(), c.selectedRow < 0 ? subnets.ListView1->topLevelItemCount() - 1 : c.selectedRow);
    }
    EXPECT_TRUE(boxes.TakeShown().empty());

    // The shortcuts belong to the analyzer: on another sheet they do nothing.
    Retype(subnets.edIPFrom, "10.0.0.0");
    QTest::keyClick(subnets.edIPFrom, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(subnets.edIPFrom->text(), "10.0.0.0");
    EXPECT_TRUE(boxes.TakeShown().empty());
}

TEST_F(HandOff, CountsAreReadOnlyTabStopsWhoseButtonsSayWhatTheyDo)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EnterNetwork("rbIP", "192.168.1.10", "24");
    QLineEdit* broadcast = AnalyzerEdit("edOBroadcast");
    broadcast->setFocus();
    // Tab has to reach the counts although they are read-only, or their buttons could not be used
    // from the keyboard.
    QTest::keyClick(broadcast, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), AnalyzerEdit("edOHosts"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), AnalyzerEdit("edOSubnets"));

    const struct {
        const char* edit;
        const char* shortcut;
        const char* count;
    } buttons[] = {{"edOHosts", "Ctrl+Shift+H", "254"}, {"edOSubnets", "Ctrl+Shift+S", "64"}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.edit);
        QLineEdit* edit = AnalyzerEdit(button.edit);
        EXPECT_TRUE(edit->isReadOnly());
        // Typing into a read-only edit must leave the computed count as it was.
        Retype(edit, "1");
        EXPECT_EQ(edit->text(), button.count);
        auto* side = edit->findChild<QToolButton*>();
        ASSERT_NE(side, nullptr);
        const QString tip = side->toolTip();
        EXPECT_TRUE(tip.contains("subnet table")) << tip.toStdString();
        EXPECT_TRUE(tip.endsWith(QStringLiteral(" (%1)").arg(button.shortcut))) << tip.toStdString();
    }
}

// A subnet of the IPv6 list opens in the IPv6 analyzer, on its sheet.
TEST_F(HandOff, IPv6SubnetOpensInTheAnalyzer)
{
    // This local hides the fixture's subnets member, which belongs to the IPv4 sheet.
    auto* subnets = window.findChild<QWidget*>("TfkvIPv6Subnets");
    ASSERT_NE(subnets, nullptr);
    Retype(subnets->findChild<QLineEdit*>("edIPrefix"), "2001:db8:aa::/48");
    Retype(subnets->findChild<QLineEdit*>("edILength"), "52");
    auto* list = subnets->findChild<QTreeWidget*>("lvOSubnets");
    // Going from /48 to /52 adds four bits, so consecutive subnets differ by 0x1000 in the fourth
    // group. Row 3 is therefore 3000, and it ends at 3FFF.
    list->setCurrentItem(list->topLevelItem(3));
    QTest::keyClick(list, Qt::Key_Return);
    auto* ipv6 = window.findChild<QWidget*>("TfkvIPv6Analyzer");
    EXPECT_EQ(window.findChild<QTabWidget*>("PageControl3")->currentWidget()->objectName(), "tsIPv6Analyze");
    EXPECT_EQ(ipv6->findChild<QLineEdit*>("edIP")->text(), "2001:db8:aa:3000::");
    // On the IPv6 page edMask holds the prefix length.
    EXPECT_EQ(ipv6->findChild<QLineEdit*>("edMask")->text(), "52");
    EXPECT_EQ(ipv6->findChild<QLineEdit*>("edONetworkEnd")->text(), "2001:0DB8:00AA:3FFF:FFFF:FFFF:FFFF:FFFF");
}
