#pragma once

#include "gui/kit/roomestimate.h"

#include <QFont>

#include <span>

class QTreeWidget;
class QWidget;

// How the pages' report-view lists look: whole-row selection that stays
// visible without focus, and columns wide enough that no text is cut.

// A column is at least as wide as its design asks and wide enough for its
// widest cell and its caption.
struct TColumnFit {
    int designWidth;
    const char* widestText;
    TDesignCaption caption;
};

void FitColumns(QTreeWidget* list, std::span<const TColumnFit> columns);

// What a list in `font` needs across to show its columns whole, with its
// frame and its scroll bar: known before the list is built, and the same as
// FitColumns gives it.
int ListWidth(const QFont& font, std::span<const TColumnFit> columns);

void KeepSelectionVisible(QWidget* list);

// Six columns of ten-digit counts fit a page only in a font a point smaller
// than the page's.
void UseListFont(QTreeWidget* list);
QFont ListFont(QFont pageFont);
