#include "gui/kit/sidebutton.h"

#include "gui/kit/captions.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The keys that press a focused button, caught before the edit ignores them.
class TActivationKeys : public QObject {
public:
    TActivationKeys(QLineEdit* edit, QAction* button)
        : QObject(edit)
        , FButton(button)
    {
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool activates =
            modifiers == Qt::NoModifier
            && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space);
        if (!activates || key->isAutoRepeat())
            return QObject::eventFilter(watched, event);
        FButton->trigger();
        return true;
    }

private:
    QAction* FButton;
};

} // namespace

void AddSideButton(QLineEdit* edit, QAction* button, const QIcon& icon)
{
    button->setIcon(icon);
    // Anywhere in the window, but only while its edit is visible: a page on
    // a hidden sheet does not take the key.
    button->setShortcutContext(Qt::WindowShortcut);
    button->setToolTip(ToolTipWithShortcut(button->toolTip(), button));
    edit->addAction(button, QLineEdit::TrailingPosition);
    new TActivationKeys(edit, button);
}
