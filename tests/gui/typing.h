#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Replaces an edit's text as a user does: select all, then type key by key,
// the first key replacing the selection; an empty text erases it. QTest knows
// key codes for ASCII only, so other characters arrive as the text of an
// unknown key.
inline void Retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar key : text) {
        if (key.unicode() < 0x80)
            QTest::keyClick(edit, key.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
}

// Types key by key wherever the focus is, as it moves: the window has to be
// active.
inline void TypeIntoFocus(const QString& text)
{
    for (const QChar key : text)
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
}
