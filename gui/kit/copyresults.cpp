/*
 * Gives a page one copy action, shared by its shortcut and the context menus of its line edits and
 * trees, and sets up pasting and row copying on those same controls.
 */
#include "gui/kit/copyresults.h"

#include "core/i18n/kvlang.h"
#include "gui/kit/editclipboard.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/rowcopy.h"
#include "gui/kit/utf8text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTreeWidget>

void InstallPageClipboard(QWidget* page, std::function<QString()> results)
{
    auto* copyResults = new QAction(ToQString(kavlo::Text(kvlang::rs_copy_results)), page);
    copyResults->setObjectName(QStringLiteral("actCopyResults"));
    copyResults->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyResults->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // `results` runs at each trigger, not here, so the copy shows the page as it then is. With
    // `page` as context the connection ends with the page.
    QObject::connect(copyResults, &QAction::triggered, page, [page, results = std::move(results)] {
        Guarded(page, [&results] { QGuiApplication::clipboard()->setText(results()); });
    });
    page->addAction(copyResults);

    for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
        if (!edit->isReadOnly())
            TrimPastes(edit);
        AddMenuEntry(edit, copyResults);
    }
    for (QTreeWidget* list : page->findChildren<QTreeWidget*>()) {
        InstallRowCopy(list);
        list->addAction(copyResults);
    }
}
