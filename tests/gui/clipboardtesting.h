#pragma once

// Using the clipboard as a user does: the keys, the context menu, a drop.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace clipboardtesting {

inline void SetClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// The selection that the middle button pastes, on systems that have one.
inline void SetSelection(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
}

inline QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

inline void PressPaste(QWidget* widget)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

// A middle click just inside the right edge, past the end of a short text.
inline void MiddleClickNearEnd(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::MiddleButton, Qt::NoModifier, QPoint(widget->width() - 3, widget->height() / 2));
}

inline void PressCopy(QWidget* widget)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
}

inline void PressCopyResults(QWidget* widget)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
}

// Opens `widget`'s context menu at its centre and returns the texts of its
// entries, with the accelerator marks and shortcuts left out; when `choose`
// names one of them, it is clicked.
inline QStringList UseContextMenu(QWidget* widget, const QString& choose = {})
{
    QStringList entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString text = action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
            entries << text;
            if (text == choose && action->isEnabled())
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    const QPoint centre = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    return entries;
}

inline void DropText(QWidget* widget, const QString& text)
{
    QMimeData data;
    data.setText(text);
    const QPoint centre = widget->rect().center();
    // Qt delivers a drop only to a widget that the drag entered first.
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
}

} // namespace clipboardtesting
