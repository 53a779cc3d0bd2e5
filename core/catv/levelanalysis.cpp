#include "core/catv/levelanalysis.h"

#include "core/catv/levelformulas.h"

#include <limits>

namespace kavlo {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr TLevelNumber kNoNumber{0, lfNotANumber};

// The working value of a group: a failed conversion of the entry is NaN,
// which the group's other fields then show.
double WorkingValue(TLevelNumber converted)
{
    return converted.IsNumber() ? converted.value : kNotANumber;
}

TLevelNumber Exact(double value)
{
    return {value, lfNone};
}

TLevelNumber PowerToMilliwatts(TPowerUnit unit, double x)
{
    switch (unit) {
    case puWatt:
        return WTomW(x);
    case pudBm:
        return dBmTomW(x);
    case pudBW:
        return dBWTomW(x);
    case puMilliwatt:
        break;
    }
    return Exact(x);
}

TLevelNumber VoltageToDBuV(TVoltageUnit unit, double x)
{
    switch (unit) {
    case vudBV:
        return Exact(dBVTodBuV(x));
    case vudBmV:
        return Exact(dBmVTodBuV(x));
    case vuVolt:
        return VTodBuV(x);
    case vuMillivolt:
        return mVTodBuV(x);
    case vuMicrovolt:
        return uVTodBuV(x);
    case vudBuV:
        break;
    }
    return Exact(x);
}

template <typename Levels>
Levels NoNumbersBut(std::size_t entered, TLevelNumber value)
{
    Levels levels;
    levels.fill(kNoNumber);
    levels[entered] = value;
    return levels;
}

TLevelNumber HandOver(TLevelNumber (*convert)(double, double), TLevelNumber shown, TLevelNumber impedance)
{
    // A text that is no number may not count as 0 here.
    if (!shown.IsFinite() || !impedance.IsFinite())
        return kNoNumber;
    return convert(shown.value, impedance.value);
}

} // namespace

TPowerLevels PowerLevels(TPowerUnit unit, TLevelNumber entered)
{
    if (entered.fault == lfNotANumber)
        return NoNumbersBut<TPowerLevels>(unit, entered);
    // Out of range, or a conversion that fails either way: the others show "Nan".
    const double milliwatts = entered.IsNumber() ? WorkingValue(PowerToMilliwatts(unit, entered.value)) : kNotANumber;
    TPowerLevels levels{Exact(milliwatts), Exact(mWToW(milliwatts)), mWTodBm(milliwatts), mWTodBW(milliwatts)};
    levels[unit] = entered;
    return levels;
}

TVoltageLevels VoltageLevels(TVoltageUnit unit, TLevelNumber entered)
{
    if (entered.fault == lfNotANumber)
        return NoNumbersBut<TVoltageLevels>(unit, entered);
    const double U = entered.IsNumber() ? WorkingValue(VoltageToDBuV(unit, entered.value)) : kNotANumber;
    TVoltageLevels levels{Exact(dBuVTodBV(U)), Exact(dBuVTodBmV(U)), Exact(U), dBuVToV(U), dBuVTomV(U), dBuVTouV(U)};
    levels[unit] = entered;
    return levels;
}

TLevelNumber AsDisplayed(TLevelNumber level)
{
    if (!level.IsFinite())
        return kNoNumber;
    const TNumberSeparators plain;
    return ReadLevelNumber(FormatValue(level.value, plain), plain);
}

TLevelNumber HandedToVoltage(TLevelNumber shownDBm, TLevelNumber impedance)
{
    return HandOver(dBmTodBuV, shownDBm, impedance);
}

TLevelNumber HandedToPower(TLevelNumber shownDBuV, TLevelNumber impedance)
{
    return HandOver(dBuVTodBm, shownDBuV, impedance);
}

TVoltageLevels VoltageLevelsAtImpedance(TLevelNumber shownDBm, TLevelNumber impedance)
{
    // The other group reads the handed level back from its dBuV field.
    const TLevelNumber handed = HandedToVoltage(shownDBm, impedance);
    TVoltageLevels voltage = VoltageLevels(vudBuV, AsDisplayed(handed));
    voltage[vudBuV] = handed;
    return voltage;
}

TLevelAnalysis AnalyzePowerLevel(TPowerUnit unit, TLevelNumber entered, TLevelNumber impedance)
{
    TLevelAnalysis analysis;
    analysis.power = PowerLevels(unit, entered);
    const TLevelNumber shownDBm = unit == pudBm ? entered : AsDisplayed(analysis.power[pudBm]);
    analysis.voltage = VoltageLevelsAtImpedance(shownDBm, impedance);
    return analysis;
}

TLevelAnalysis AnalyzeVoltageLevel(TVoltageUnit unit, TLevelNumber entered, TLevelNumber impedance)
{
    TLevelAnalysis analysis;
    analysis.voltage = VoltageLevels(unit, entered);
    const TLevelNumber shownDBuV = unit == vudBuV ? entered : AsDisplayed(analysis.voltage[vudBuV]);
    const TLevelNumber handed = HandedToPower(shownDBuV, impedance);
    analysis.power = PowerLevels(pudBm, AsDisplayed(handed));
    analysis.power[pudBm] = handed;
    return analysis;
}

} // namespace kavlo
