#pragma once

#include "catv/levels/numbertext.h"

#include <QString>

#include <optional>
#include <string>

class QLineEdit;

// The CATV pages' numbers as the user's regional settings write them; the
// separators are taken when one is made, once per event.
class TRegionalNumbers {
public:
    TRegionalNumbers();

    // NaN when the field's text is not a number, empty when it lies beyond
    // the double range: no text denotes NaN, so every number stays one.
    std::optional<double> Read(const QLineEdit* field) const;

    QString Write(double value) const;
    // The invalid-input message when there is no value.
    QString Write(const std::optional<double>& value) const;

    // For readers of other shapes, as a list of numbers.
    kavlo::TNumberSeparators Separators() const { return {FDecimal, FThousands}; }

private:
    std::string FDecimal;
    std::string FThousands;
};
