#pragma once

#include "core/analysis/resultrow.h"
#include "gui/kit/utf8text.h"

#include <QLineEdit>

#include <cstddef>
#include <span>

// Shows each row of an analysis in its output field: the fields are listed
// in the order of the rows.
template <typename Controls, std::size_t N>
void ShowRows(Controls& controls, QLineEdit* Controls::*const (&outputs)[N], std::span<const kavlo::TResultRow> rows)
{
    for (std::size_t i = 0; i < N && i < rows.size(); ++i)
        (controls.*outputs[i])->setText(ToQString(rows[i].text));
}
