#include "gui/pages/kvsignalpowersheet.h"

#include "core/catv/levelanalysis.h"
#include "gui/kit/copiedlines.h"
#include "gui/kit/copyresults.h"
#include "gui/kit/guardedhandler.h"
#include "gui/kit/outputstart.h"
#include "gui/kit/regionalnumbers.h"
#include "gui/kit/validitycolour.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>

using namespace kavlo;

namespace {

// A group's fields in the order of its units, which is the order they are written in.
std::array<QLineEdit*, kPowerUnitCount> PowerFields(const TkvSignalPowerFields& c)
{
    return {c.edmW, c.edW, c.eddBm, c.eddBW};
}
std::array<QLineEdit*, kVoltageUnitCount> VoltageFields(const TkvSignalPowerFields& c)
{
    return {c.eddBV, c.eddBmV, c.eddBuV, c.edV, c.edmV, c.eduV};
}

template <std::size_t N>
std::size_t UnitOf(const std::array<QLineEdit*, N>& fields, const QLineEdit* field)
{
    return static_cast<std::size_t>(std::find(fields.begin(), fields.end(), field) - fields.begin());
}

// Writes a group's levels; the field the levels came from keeps its text,
// and a level handed over from the other group is written first.
template <std::size_t N>
void Show(const TRegionalNumbers& numbers, const std::array<QLineEdit*, N>& fields,
    const std::array<TLevelNumber, N>& levels, std::size_t entered, std::size_t handedOver = N)
{
    if (handedOver < N)
        fields[handedOver]->setText(numbers.Write(levels[handedOver]));
    for (std::size_t unit = 0; unit < N; ++unit)
        if (unit != entered && unit != handedOver)
            fields[unit]->setText(numbers.Write(levels[unit]));
}

// What Copy results writes: each level with its unit for a caption, the
// power group, the impedance, then the voltage group.
constexpr TCopiedLine kCopied[] = {
    {"edmW", "lbmW"},
    {"edW", "lbW"},
    {"eddBm", "lbdBm"},
    {"eddBW", "lbdBW"},
    {"edZc", "Label1", nullptr, "lbZc"},
    {"eddBuV", "lbdBuV"},
    {"eddBmV", "lbdBmV"},
    {"eddBV", "lbdBV"},
    {"eduV", "lbuV"},
    {"edmV", "lbmV"},
    {"edV", "lbV"},
};

} // namespace

TkvSignalPowerSheet::TkvSignalPowerSheet(const TkvSignalPowerFields& fields, QObject* parent)
    : QObject(parent)
    , FFields(fields)
{
    const TkvSignalPowerFields& c = FFields;
    ShowStartOfOutputs(c.sheet);
    InstallPageClipboard(c.sheet, [sheet = c.sheet] { return CopiedText(sheet, kCopied, {}); });

    const auto connectField = [this](QLineEdit* field, void (TkvSignalPowerSheet::*handler)(QLineEdit*)) {
        connect(field, &QLineEdit::textChanged, this,
            [this, field, handler] { Guarded(field, [&] { (this->*handler)(field); }); });
    };
    for (QLineEdit* field : {c.edmW, c.edW, c.eddBm, c.eddBW})
        connectField(field, &TkvSignalPowerSheet::CalcFrommW);
    for (QLineEdit* field : {c.eddBuV, c.eddBmV, c.eddBV, c.eduV, c.edmV, c.edV})
        connectField(field, &TkvSignalPowerSheet::CalcFromV);
    connectField(c.edZc, &TkvSignalPowerSheet::edZcChange);
}

void TkvSignalPowerSheet::CalcFrommW(QLineEdit* Sender)
{
    if (FPowerUpdating)
        return;
    // Both groups are written here; their own change events stay silent.
    const QScopedValueRollback powerUpdating(FPowerUpdating, true);
    const QScopedValueRollback voltageUpdating(FVoltageUpdating, true);
    const TRegionalNumbers numbers;
    const auto power = PowerFields(FFields);
    const std::size_t unit = UnitOf(power, Sender);
    const TLevelAnalysis analysis =
        AnalyzePowerLevel(static_cast<TPowerUnit>(unit), numbers.Number(Sender), numbers.Number(FFields.edZc));
    // The entered field holds a number exactly when the level was taken.
    SetValidityColour(Sender, analysis.power[unit].IsNumber());
    Show(numbers, power, analysis.power, unit);
    Show(numbers, VoltageFields(FFields), analysis.voltage, kVoltageUnitCount, vudBuV);
}

void TkvSignalPowerSheet::CalcFromV(QLineEdit* Sender)
{
    if (FVoltageUpdating)
        return;
    const QScopedValueRollback voltageUpdating(FVoltageUpdating, true);
    const QScopedValueRollback powerUpdating(FPowerUpdating, true);
    const TRegionalNumbers numbers;
    const auto voltage = VoltageFields(FFields);
    const std::size_t unit = UnitOf(voltage, Sender);
    const TLevelAnalysis analysis =
        AnalyzeVoltageLevel(static_cast<TVoltageUnit>(unit), numbers.Number(Sender), numbers.Number(FFields.edZc));
    SetValidityColour(Sender, analysis.voltage[unit].IsNumber());
    Show(numbers, voltage, analysis.voltage, unit);
    Show(numbers, PowerFields(FFields), analysis.power, kPowerUnitCount, pudBm);
}

void TkvSignalPowerSheet::edZcChange(QLineEdit*)
{
    // The power group stays as it is: the dBm text is the fixed point.
    const QScopedValueRollback powerUpdating(FPowerUpdating, true);
    const QScopedValueRollback voltageUpdating(FVoltageUpdating, true);
    const TRegionalNumbers numbers;
    const TLevelNumber impedance = numbers.Number(FFields.edZc);
    SetValidityColour(FFields.edZc, IsUsableImpedance(impedance));
    const TVoltageLevels voltage = VoltageLevelsAtImpedance(numbers.Number(FFields.eddBm), impedance);
    Show(numbers, VoltageFields(FFields), voltage, kVoltageUnitCount, vudBuV);
}
