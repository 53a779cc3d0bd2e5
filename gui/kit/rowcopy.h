#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

// The role of a cell's text as copied where it says more than the cell
// shows (a subnet with its prefix length, the list's row telling it).
inline constexpr int kCopiedTextRole = Qt::UserRole + 64;

// The captions of the columns shown, then one line per row, cells separated
// by tabs, each as copied: what a spreadsheet or a ticket takes as a table.
QString RowsText(const QTreeWidget* list, const QList<QTreeWidgetItem*>& rows);

// Every row of `list`, in the order shown, as RowsText writes them.
QString AllRowsText(const QTreeWidget* list);

// Ctrl+C puts the selected rows of `list` on the clipboard, as RowsText
// writes them, instead of the one cell an item view copies; its context
// menu offers "Copy" and "Copy all rows", followed by the list's own actions.
void InstallRowCopy(QTreeWidget* list);
