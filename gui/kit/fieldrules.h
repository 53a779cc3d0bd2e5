#pragma once

#include "core/analysis/inputnumber.h"
#include "core/analysis/numberrules.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/validitycolour.h"

#include <QLineEdit>

#include <cstddef>
#include <optional>
#include <span>

// What an input of a link tool admits; anything else turns it red, the
// reason in its tooltip.
using TFieldRule = kavlo::TNumberRule;

// The field's number when its text is one the rule admits; left out for a
// field with nothing typed, refused for any other text.
kavlo::TInputNumber ReadField(const TRegionalNumbers& numbers, const QLineEdit* field, TFieldRule rule);

// Why the field's text is not one the rule admits; None for one it admits
// or nothing: red is for a text that is not a valid input.
kavlo::TInputError FieldError(const TRegionalNumbers& numbers, const QLineEdit* field, TFieldRule rule);

// One page's inputs read and recoloured through a table of its design's
// fields and the rule of each.
template <typename Controls>
class TFieldReader {
public:
    using Field = QLineEdit* Controls::*;
    struct Input {
        Field field;
        TFieldRule rule;
    };

    template <std::size_t N>
    TFieldReader(Controls& controls, const Input (&inputs)[N])
        : FControls(controls)
        , FInputs(inputs, N)
    {
    }

    // The number of an input of the table, left out or refused as ReadField says.
    kavlo::TInputNumber Read(Field field) const
    {
        for (const Input& input : FInputs)
            if (input.field == field)
                return ReadField(FNumbers, FControls.*field, input.rule);
        return std::optional<double>();
    }

    // Turns `sender` red or black when it is an input of the table.
    void Recolour(const QObject* sender) const
    {
        for (const Input& input : FInputs)
            if (FControls.*input.field == sender)
                SetValidityColour(FControls.*input.field, FieldError(FNumbers, FControls.*input.field, input.rule));
    }

    const TRegionalNumbers& Numbers() const { return FNumbers; }

private:
    Controls& FControls;
    std::span<const Input> FInputs;
    const TRegionalNumbers FNumbers;
};
