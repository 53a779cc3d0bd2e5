/*
 * Passes a pasted text as UTF-8 to a splitter from core and writes the parts it hands back into
 * the line edits, after checking that there are any.
 */
#include "gui/kit/pasteforms.h"

#include "core/net/pastedaddress.h"
#include "gui/kit/utf8text.h"

#include <QLineEdit>

bool PasteIPv4WithMask(const QString& text, QLineEdit* address, QLineEdit* mask, QLineEdit* prefixLength)
{
    const auto parts = kavlo::SplitIPv4WithMask(ToUtf8(text));
    if (!parts)
        return false;
    // setText runs the slots on textChanged before it returns, so they see the new address beside
    // the old mask until the write below.
    address->setText(ToQString(parts->address));
    // The page keeps the other of mask and prefix length in step.
    QLineEdit* maskField = parts->form == kavlo::TMaskForm::PrefixLength ? prefixLength : mask;
    // With the PrefixLength form the text in `parts->mask` goes to the prefix length.
    maskField->setText(ToQString(parts->mask));
    return true;
}

bool PasteIPv6WithPrefix(const QString& text, QLineEdit* address, QLineEdit* prefixLength)
{
    const auto parts = kavlo::SplitIPv6WithPrefix(ToUtf8(text));
    if (!parts)
        return false;
    address->setText(ToQString(parts->address));
    prefixLength->setText(ToQString(parts->prefixLength));
    return true;
}

bool PasteIPv4Range(const QString& text, QLineEdit* first, QLineEdit* last)
{
    const auto ends = kavlo::SplitIPv4Range(ToUtf8(text));
    if (!ends)
        return false;
    first->setText(ToQString(ends->first));
    last->setText(ToQString(ends->last));
    return true;
}
