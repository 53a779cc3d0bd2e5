/*
 * Builds a small window holding one control of each captioned kind, translates it with a table
 * made up for the test, and compares what each control then shows. The keys in the table are lower
 * case: class name, object name, then the property. The table has to be installed before the
 * window is translated, and is emptied again before the comparisons, which read the texts now held
 * by the controls. Some entries are there to stay unused, so that a wrongly matched key shows up
 * as a foreign text.
 */
#include "core/i18n/messages.h"
#include "gui/kit/captions.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A page of its own inside the design: translated by itself, not by its parent.
class TfkvInnerPage : public QWidget {
    Q_OBJECT
public:
    // Its label sits deep inside the outer design, where a plain search through all children
    // reaches it. Were it treated as the outer design's own, it would turn into "Fremd".
    explicit TfkvInnerPage(QWidget* parent)
        : QWidget(parent)
    {
        (new QLabel("Inner", this))->setObjectName("lbInner");
    }
};

class CaptionDesign : public QWidget {
    Q_OBJECT
public:
    CaptionDesign()
    {
        setWindowTitle("Design");
        auto* label = new QLabel("Label", this);
        label->setObjectName("lbILabel");
        auto* push = new QPushButton("Push", this);
        push->setObjectName("btPush");
        push->setToolTip("Pushes");
        // An action's tooltip shows its shortcut, which is not translated.
        go = new QAction(this);
        go->setObjectName("acGo");
        go->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
        // The shortcut must be set by now, because the helper takes the action to write the
        // tooltip.
        go->setToolTip(ToolTipWithShortcut("Goes", go));
        auto* group = new QGroupBox("Group", this);
        group->setObjectName("gbGroup");
        (new QRadioButton("Radio", group))->setObjectName("rbRadio");
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName("PageControl1");
        auto* sheet = new QWidget;
        // The tab's text is looked up under the name of the sheet, not of the tab widget, so the
        // sheet needs the name.
        sheet->setObjectName("tsSheet");
        tabs->addTab(sheet, "Sheet");
        new TfkvInnerPage(sheet);
        auto* tree = new QTreeWidget(this);
        tree->setObjectName("ListView1");
        // Columns count from 0. Only column 1 has an entry, so the first shows that a text without
        // a translation stays.
        tree->setHeaderLabels({"First", "Second"});
        auto* combo = new QComboBox(this);
        combo->setObjectName("cbChoice");
        combo->addItems({"One", "Two"});
        auto* list = new QListWidget(this);
        list->setObjectName("lbxList");
        list->addItems({"Alpha"});
        (new QLabel(this))->setObjectName("lbOEmpty");
        // Kept as a pointer since it has no name to find it by.
        unnamed = new QLabel("No name", this);
    }
    QLabel* unnamed;
    QAction* go;
};

} // namespace

TEST(Captions, EachKindOfControlIsTranslatedUnderItsKey)
{
    kavlo::InstallTranslations({
        {"captiondesign.caption", "Entwurf"},
        {"captiondesign.lbilabel.caption", "<b>Beschriftung</b>"},
        {"captiondesign.btpush.caption", "Drücken"},
        {"captiondesign.btpush.tooltip", "Drückt"},
        {"captiondesign.acgo.tooltip", "Geht"},
        {"captiondesign.gbgroup.caption", "Gruppe"},
        {"captiondesign.rbradio.caption", "Funk"},
        {"captiondesign.tssheet.caption", "Blatt"},
        {"captiondesign.listview1.column1", "Zweite"},
        {"captiondesign.cbchoice.item1", "Zwei"},
        {"captiondesign.lbxlist.item0", "Erstes"},
        {"captiondesign.lbinner.caption", "Fremd"},
        {"captiondesign.lboempty.caption", "Leer"},
        {"captiondesign..caption", "Namenlos"},
    });
    CaptionDesign design;
    TranslateCaptions(&design);
    kavlo::InstallTranslations({});

    const auto* label = design.findChild<QLabel*>("lbILabel");
    EXPECT_EQ(design.windowTitle(), "Entwurf");
    EXPECT_EQ(label->text(), "<b>Beschriftung</b>");
    // Plain text makes the label show the tags of a translation as characters; a QLabel left at
    // its automatic format would draw this one bold.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(design.findChild<QPushButton*>("btPush")->text(), "Drücken");
    EXPECT_EQ(design.findChild<QPushButton*>("btPush")->toolTip(), "Drückt");
    // The table holds just "Geht"; the part in brackets comes from the action's shortcut.
    EXPECT_EQ(design.go->toolTip(), "Geht (Ctrl+G)");
    EXPECT_EQ(design.findChild<QGroupBox*>("gbGroup")->title(), "Gruppe");
    EXPECT_EQ(design.findChild<QRadioButton*>("rbRadio")->text(), "Funk");
    EXPECT_EQ(design.findChild<QTabWidget*>("PageControl1")->tabText(0), "Blatt");
    const QTreeWidgetItem* header = design.findChild<QTreeWidget*>("ListView1")->headerItem();
    EXPECT_EQ(header->text(0), "First");
    EXPECT_EQ(header->text(1), "Zweite");
    const auto* combo = design.findChild<QComboBox*>("cbChoice");
    EXPECT_EQ(combo->itemText(0), "One");
    EXPECT_EQ(combo->itemText(1), "Zwei");
    EXPECT_EQ(design.findChild<QListWidget*>("lbxList")->item(0)->text(), "Erstes");
    // A child page's controls and controls without a name or a text are left alone.
    EXPECT_EQ(design.findChild<QLabel*>("lbInner")->text(), "Inner");
    EXPECT_EQ(design.findChild<QLabel*>("lbOEmpty")->text(), "");
    EXPECT_EQ(design.unnamed->text(), "No name");
}

#include "captions_test.moc"
