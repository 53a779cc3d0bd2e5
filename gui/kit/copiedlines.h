#pragma once

#include "core/analysis/resultrow.h"

#include <QString>

#include <span>

class QWidget;

// One line of what "Copy results" writes, in the page's reading order.
struct TCopiedLine {
    // The control whose text the line shows, by object name: a field, a
    // list typed one entry a line, a drop-down, a label, a radio group (its
    // chosen item) or a subnet list (its rows, after the lines). Without
    // one, the line shows the page's next result row, captioned by the row.
    const char* control = nullptr;
    // Labels by object name: the caption that names the value, the column
    // it stands in, and its unit.
    const char* caption = nullptr;
    const char* column = nullptr;
    const char* unit = nullptr;
    // When set, the value continues the line before it after this text.
    const char* joiner = nullptr;
};

// The line of the page's next result row.
inline constexpr TCopiedLine kNextRow{};

// "Caption (Column): value unit", a line each, the unit only after a value
// with a digit (an empty field or "< invalid input >" has none); a label
// that shows nothing and a row without text are left out. Then each subnet list that has rows, after
// an empty line, as a table. Captions and units are as shown now, in the
// page's language.
QString CopiedText(const QWidget* page, std::span<const TCopiedLine> lines, const kavlo::TResultRows& rows);
