#pragma once

#include <QString>

#include <functional>

class QAction;
class QLineEdit;

// Takes a paste or drop, already trimmed; answers whether it took it. One it
// does not take is inserted as the user's own text.
using TPasteHandler = std::function<bool(const QString& text)>;

// Ctrl+V, Shift+Insert, the context menu's Paste, the middle button's paste
// of the selection and a drop of text reach `edit` without the blanks around
// them. What is typed key by key is left alone.
void TrimPastes(QLineEdit* edit);

// As TrimPastes, and the trimmed text goes to `handler` first; a later call
// replaces it.
void OnPaste(QLineEdit* edit, TPasteHandler handler);

// Puts `action` at the end of `edit`'s context menu, after the standard entries.
void AddMenuEntry(QLineEdit* edit, QAction* action);
