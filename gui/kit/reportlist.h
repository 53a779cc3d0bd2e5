#pragma once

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
};

// Fits the columns, and keeps the list wide enough to show them all with its
// frame and its scroll bar: a layout would squeeze it to a scrolling view.
void FitColumns(QTreeWidget* list, std::span<const TColumnFit> columns);

void KeepSelectionVisible(QWidget* list);

// Six columns of ten-digit counts fit a page only in a font a point smaller
// than the page's.
void UseListFont(QTreeWidget* list);
QFont ListFont(QFont pageFont);
