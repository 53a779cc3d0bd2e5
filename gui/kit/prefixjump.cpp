/*
 * Watches the address field's events through a filter and, when a separator key follows text the
 * caller's predicate accepts, moves the focus to the prefix length and swallows the key. The
 * filter is a child of the address field, which therefore deletes it; events it does not consume
 * go on to the field unchanged.
 */
#include "gui/kit/prefixjump.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include <utility>

namespace {

class TPrefixJump : public QObject {
public:
    TPrefixJump(QLineEdit* address, QLineEdit* prefixLength, std::function<bool(const QString&)> isComplete)
        : QObject(address)
        , FAddress(address)
        , FPrefixLength(prefixLength)
        , FIsComplete(std::move(isComplete))
    {
        address->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != FAddress || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The text is compared, not the key code, so it does not matter which key produces the
        // character.
        const QString typed = key->text();
        if (typed != QLatin1String("/") && typed != QLatin1String(" "))
            return false;
        // Only at the end, with nothing selected that the key would replace.
        if (FAddress->hasSelectedText() || FAddress->cursorPosition() != FAddress->text().size()
            || !FIsComplete(FAddress->text()))
            return false;
        FPrefixLength->setFocus(Qt::TabFocusReason);
        // With the old length selected, the next digit typed replaces it.
        FPrefixLength->selectAll();
        return true;
    }

private:
    QLineEdit* FAddress;
    // Not owned: it must exist as long as keys can reach the address field.
    QLineEdit* FPrefixLength;
    std::function<bool(const QString&)> FIsComplete;
};

} // namespace

void JumpToPrefixAfterAddress(
    QLineEdit* address, QLineEdit* prefixLength, std::function<bool(const QString&)> isCompleteAddress)
{
    new TPrefixJump(address, prefixLength, std::move(isCompleteAddress));
}
