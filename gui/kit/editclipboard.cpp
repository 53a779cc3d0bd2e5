#include "gui/kit/editclipboard.h"

#include "core/net/pastedaddress.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/utf8text.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include <memory>

namespace {

// The Paste entry of a line edit's standard menu; newer Qt names it, older
// Qt only gives it its own translated text.
QAction* StandardPaste(const QMenu& menu)
{
    const QString text = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions())
        if (action->objectName() == QLatin1String("edit-paste")
            || action->text().section(QLatin1Char('\t'), 0, 0) == text)
            return action;
    return nullptr;
}

// One per edit, its child: an event filter, so the edit keeps its class.
class TEditClipboard final : public QObject {
public:
    explicit TEditClipboard(QLineEdit* edit)
        : QObject(edit)
        , FEdit(edit)
    {
        edit->installEventFilter(this);
    }

    static TEditClipboard* Of(QLineEdit* edit)
    {
        // Without a meta-object of its own, findChild would take any child for one.
        for (QObject* child : edit->children())
            if (auto* hook = dynamic_cast<TEditClipboard*>(child))
                return hook;
        return new TEditClipboard(edit);
    }

    bool FPasteTrimmed = false;
    TPasteHandler FHandler;
    QList<QPointer<QAction>> FMenuEntries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != FEdit)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (FPasteTrimmed && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && !FEdit->isReadOnly()) {
                PasteFrom(QClipboard::Clipboard);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection, where the system has one;
            // the press before it has put the cursor where it was clicked.
            if (FPasteTrimmed && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection() && !FEdit->isReadOnly()) {
                FEdit->deselect();
                PasteFrom(QClipboard::Selection);
                return true;
            }
            return false;
        case QEvent::Drop:
            return FPasteTrimmed && Drop(static_cast<QDropEvent*>(event));
        case QEvent::ContextMenu:
            ShowMenu(static_cast<QContextMenuEvent*>(event));
            return true;
        default:
            return false;
        }
    }

private:
    void PasteFrom(QClipboard::Mode mode) { Paste(QGuiApplication::clipboard()->text(mode)); }

    void Paste(const QString& pasted)
    {
        const QString text = ToQString(kavlo::TrimPastedText(ToUtf8(pasted)));
        bool taken = false;
        Guarded(FEdit, [&] { taken = FHandler && FHandler(text); });
        if (!taken)
            FEdit->insert(text);
    }

    bool Drop(QDropEvent* drop)
    {
        // Text dragged within the edit itself is moved by the edit, as ever.
        if (FEdit->isReadOnly() || !drop->mimeData()->hasText() || drop->source() == FEdit)
            return false;
        // A drop lands where it is let go, as the edit's own drop would.
        FEdit->setCursorPosition(FEdit->cursorPositionAt(drop->position().toPoint()));
        FEdit->setFocus(Qt::OtherFocusReason);
        Paste(drop->mimeData()->text());
        drop->setDropAction(drop->proposedAction() == Qt::MoveAction ? Qt::CopyAction : drop->proposedAction());
        drop->accept();
        return true;
    }

    void ShowMenu(QContextMenuEvent* event)
    {
        const std::unique_ptr<QMenu> menu(FEdit->createStandardContextMenu());
        if (FPasteTrimmed) {
            // The standard entry pastes untrimmed; it is replaced by one that goes through here.
            if (QAction* standardPaste = StandardPaste(*menu)) {
                disconnect(standardPaste, &QAction::triggered, nullptr, nullptr);
                connect(standardPaste, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
            }
        }
        bool separated = false;
        for (QAction* entry : FMenuEntries) {
            if (!entry)
                continue;
            if (!separated)
                menu->addSeparator();
            separated = true;
            menu->addAction(entry);
        }
        menu->exec(event->globalPos());
    }

    QLineEdit* FEdit;
};

} // namespace

void TrimPastes(QLineEdit* edit)
{
    TEditClipboard::Of(edit)->FPasteTrimmed = true;
}

void OnPaste(QLineEdit* edit, TPasteHandler handler)
{
    TEditClipboard* hook = TEditClipboard::Of(edit);
    hook->FPasteTrimmed = true;
    hook->FHandler = std::move(handler);
}

void AddMenuEntry(QLineEdit* edit, QAction* action)
{
    TEditClipboard* hook = TEditClipboard::Of(edit);
    if (!hook->FMenuEntries.contains(action))
        hook->FMenuEntries.append(action);
}
