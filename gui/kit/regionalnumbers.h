#pragma once

#include "core/numbers/levelnumber.h"

#include <QString>

#include <optional>
#include <string>

class QLineEdit;

// The CATV pages' numbers as the user's regional settings write them; the
// separators are taken when one is made, once per event.
class TRegionalNumbers {
public:
    TRegionalNumbers();

    // The number a field's text denotes, or which failure it is.
    kavlo::TLevelNumber Number(const QLineEdit* field) const;

    QString Write(double value) const;
    // The invalid-input message when there is no value.
    QString Write(const std::optional<double>& value) const;
    // The invalid-input message for a failure; NaN shows as "Nan".
    QString Write(const kavlo::TLevelNumber& value) const;

    // For readers of other shapes, as a list of numbers.
    kavlo::TNumberSeparators Separators() const { return {FDecimal, FThousands}; }

private:
    std::string FDecimal;
    std::string FThousands;
};
