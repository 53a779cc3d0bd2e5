/*
 * Turns top-level rows of a tree widget into tab-separated text and puts it on the clipboard. An
 * event filter, owned by the list, catches the copy key and the context menu; the key copies the
 * selection, the menu offers the selection or all rows. Both ways end in RowsText, so captions,
 * hidden columns and cell texts come out alike.
 */
#include "gui/kit/rowcopy.h"

#include "core/i18n/kvlang.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/utf8text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeWidget>

#include <memory>

namespace {

// The columns shown: a page hides those its input has no answer for.
QString CellsLine(const QTreeWidget* list, const QTreeWidgetItem* item)
{
    const int columns = list->columnCount();
    QStringList cells;
    cells.reserve(columns);
    for (int column = 0; column < columns; ++column)
        if (!list->isColumnHidden(column)) {
            // A valid value in the role wins even when it is an empty string; only an unset role
            // falls back to the text shown.
            const QVariant copied = item->data(column, kCopiedTextRole);
            cells << (copied.isValid() ? copied.toString() : item->text(column));
        }
    return cells.join(QLatin1Char('\t'));
}

QList<QTreeWidgetItem*> SelectedRows(const QTreeWidget* list)
{
    // In the order shown, whatever order they were selected in.
    QList<QTreeWidgetItem*> rows;
    // Only top-level items are looked at, so a selected child row would not be copied.
    for (int index = 0; index < list->topLevelItemCount(); ++index)
        if (QTreeWidgetItem* item = list->topLevelItem(index); item->isSelected())
            rows << item;
    return rows;
}

void CopySelectedRows(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> rows = SelectedRows(list);
    // With nothing selected the clipboard keeps what it held.
    if (!rows.isEmpty())
        QGuiApplication::clipboard()->setText(RowsText(list, rows));
}

class TRowCopy final : public QObject {
public:
    explicit TRowCopy(QTreeWidget* list)
        : QObject(list)
        , FList(list)
    {
        list->installEventFilter(this);
        // Key presses reach the list itself, but mouse context menu events arrive at its viewport,
        // so both need the filter.
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            CopySelectedRows(FList);
            // Taken even when no row was selected, else the view would go on to copy its current
            // cell.
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    }

private:
    void ShowMenu(const QPoint& where)
    {
        const auto menu = std::make_unique<QMenu>();
        QAction* copy = menu->addAction(
            ToQString(kavlo::Text(kvlang::rs_copy)), [this] { Guarded(FList, [this] { CopySelectedRows(FList); }); });
        copy->setShortcut(QKeySequence::Copy);
        copy->setEnabled(!SelectedRows(FList).isEmpty());
        QAction* copyAll = menu->addAction(ToQString(kavlo::Text(kvlang::rs_copy_all_rows)),
            [this] { Guarded(FList, [this] { QGuiApplication::clipboard()->setText(AllRowsText(FList)); }); });
        copyAll->setEnabled(FList->topLevelItemCount() > 0);
        if (!FList->actions().isEmpty()) {
            menu->addSeparator();
            // The menu only borrows these actions: destroying it after exec leaves them with their
            // owner.
            menu->addActions(FList->actions());
        }
        menu->exec(where);
    }

    QTreeWidget* FList;
};

} // namespace

QString RowsText(const QTreeWidget* list, const QList<QTreeWidgetItem*>& rows)
{
    QStringList lines;
    lines.reserve(rows.size() + 1);
    // The header item passes through the same column filter, so captions stay above their cells.
    lines << CellsLine(list, list->headerItem());
    for (const QTreeWidgetItem* row : rows)
        lines << CellsLine(list, row);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString AllRowsText(const QTreeWidget* list)
{
    QList<QTreeWidgetItem*> rows;
    rows.reserve(list->topLevelItemCount());
    for (int index = 0; index < list->topLevelItemCount(); ++index)
        rows << list->topLevelItem(index);
    return RowsText(list, rows);
}

void InstallRowCopy(QTreeWidget* list)
{
    new TRowCopy(list);
}
