#pragma once

class QAction;
class QLineEdit;
class QIcon;

// Puts `button` at the end of the read-only `edit` as a side button and makes
// it usable without a mouse: Enter or Space in the focused edit press it, its
// shortcut works while the edit is on screen, and its tooltip, translated
// already, ends with that shortcut.
void AddSideButton(QLineEdit* edit, QAction* button, const QIcon& icon);
