#pragma once

// Driving and reading the subnet page as a user would.

#include "gui/kit/validitycolour.h"
#include "tests/gui/typing.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace subnetlists {

using Row = std::vector<std::string>;

inline Row RowTexts(const QTreeWidgetItem* item)
{
    Row row;
    for (int column = 0; column < item->columnCount(); ++column)
        row.push_back(item->text(column).toStdString());
    return row;
}

inline Row RowAt(const QTreeWidget* list, int index)
{
    const QTreeWidgetItem* item = list->topLevelItem(index);
    return item ? RowTexts(item) : Row{};
}

inline std::vector<Row> Rows(const QTreeWidget* list)
{
    std::vector<Row> rows;
    for (int index = 0; index < list->topLevelItemCount(); ++index)
        rows.push_back(RowTexts(list->topLevelItem(index)));
    return rows;
}

inline void ClickRow(QTreeWidget* list, int index, Qt::KeyboardModifiers modifiers = {})
{
    QTreeWidgetItem* item = list->topLevelItem(index);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

// The subnet page's controls, found by name under `root`.
struct SubnetControls {
    explicit SubnetControls(const QWidget& root)
        : edIPFrom(root.findChild<QLineEdit*>("edIPFrom"))
        , edIPTo(root.findChild<QLineEdit*>("edIPTo"))
        , ListView1(root.findChild<QTreeWidget*>("ListView1"))
        , ListView2(root.findChild<QTreeWidget*>("ListView2"))
    {
    }
    QLineEdit* edIPFrom;
    QLineEdit* edIPTo;
    QTreeWidget* ListView1;
    QTreeWidget* ListView2;
};

inline bool IsRed(const QLineEdit* edit)
{
    const QPalette palette = edit->palette();
    return palette.color(QPalette::Text) == InvalidTextColour(palette.color(QPalette::Base));
}

} // namespace subnetlists
