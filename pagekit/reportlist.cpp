#include "pagekit/reportlist.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

void FitColumns(QTreeWidget* list, std::span<const TColumnFit> columns)
{
    const QFontMetricsF metrics(list->font());
    // The margins an item view leaves on both sides of a cell's text.
    const int cellPadding = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const int index = static_cast<int>(column);
        const double textWidth = metrics.horizontalAdvance(QLatin1String(columns[column].widestText));
        const int cellWidth = static_cast<int>(std::ceil(textWidth)) + cellPadding;
        const int captionWidth = list->header()->sectionSizeHint(index);
        list->setColumnWidth(index, std::max({columns[column].designWidth, cellWidth, captionWidth}));
    }
}

void KeepSelectionVisible(QWidget* list)
{
    QPalette palette = list->palette();
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    list->setPalette(palette);
}

void UseListFont(QTreeWidget* list)
{
    QFont font = list->font();
    if (font.pointSizeF() > 1)
        font.setPointSizeF(font.pointSizeF() - 1);
    list->setFont(font);
}
