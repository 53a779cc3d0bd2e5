/*
 * Measures texts in a list's own font and asks the style for margins to set column widths, and
 * adjusts the list's palette and font. Since the fit reads the font and the header captions as
 * they are at the call, set both before fitting the columns.
 */
#include "gui/kit/reportlist.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

// A caption inside the margins a header leaves on both sides of it.
int CaptionWidth(const QFont& font, const QString& caption)
{
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_HeaderMargin);
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(caption))) + 2 * margin;
}

int FittedColumnWidth(const QFont& font, const TColumnFit& column, const QString& caption)
{
    const QStyle* style = QApplication::style();
    // The margins an item view leaves on both sides of a cell's text.
    const int cellPadding = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    // The text is read as Latin-1, one character a byte; UTF-8 beyond ASCII would be measured
    // wrongly.
    const double textWidth = QFontMetricsF(font).horizontalAdvance(QLatin1String(column.widestText));
    const int cellWidth = static_cast<int>(std::ceil(textWidth)) + cellPadding;
    return std::max({column.designWidth, cellWidth, CaptionWidth(font, caption)});
}

} // namespace

void FitColumns(QTreeWidget* list, std::span<const TColumnFit> columns)
{
    // Entries match columns by position: the first describes column 0.
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const int index = static_cast<int>(column);
        list->setColumnWidth(index, FittedColumnWidth(list->font(), columns[column], list->headerItem()->text(index)));
    }
    // The header's length is the sum of its sections, so it is read only after the widths are set.
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setMinimumWidth(list->header()->length() + 2 * list->frameWidth() + scrollBar);
}

void KeepSelectionVisible(QWidget* list)
{
    // Copies the active selection colours into the inactive group, leaving the other roles alone.
    QPalette palette = list->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
}

QFont ListFont(QFont pageFont)
{
    // A font sized in pixels reports -1 points and is left as it is; 9 points become 8.
    if (pageFont.pointSizeF() > 1)
        pageFont.setPointSizeF(pageFont.pointSizeF() - 1);
    return pageFont;
}

void UseListFont(QTreeWidget* list)
{
    // Starts from the list's present font, so a second call takes off another point.
    list->setFont(ListFont(list->font()));
}
