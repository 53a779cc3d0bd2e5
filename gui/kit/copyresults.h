#pragma once

#include <QString>

#include <functional>

class QWidget;

// What every page offers for the clipboard: pastes into its inputs arrive
// trimmed, and "Copy results" (Ctrl+Shift+C while the focus is on the page,
// and in the context menus of its fields and lists) puts what `results`
// gives on the clipboard. Call once the page's controls exist.
void InstallPageClipboard(QWidget* page, std::function<QString()> results);
