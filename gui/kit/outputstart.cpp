#include "gui/kit/outputstart.h"

#include <QLineEdit>

void ShowStartOfOutputs(QWidget* page)
{
    // A write leaves the cursor at the end even when the text stays the same,
    // so watch the cursor, not the text; what the user typed or selected is
    // his.
    for (QLineEdit* field : page->findChildren<QLineEdit*>())
        QObject::connect(field, &QLineEdit::cursorPositionChanged, field, [field](int, int position) {
            const bool leftByWrite =
                position > 0 && position == field->text().size() && !field->isModified() && !field->hasSelectedText();
            if (leftByWrite && !field->hasFocus())
                field->setCursorPosition(0);
        });
}
