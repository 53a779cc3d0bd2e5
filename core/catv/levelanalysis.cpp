/*
 * Turns one entered level into the units of its own group, then carries it through the impedance
 * to the other group. Each group converts by way of a pivot, milliwatts for power and dBuV for
 * voltage, and fans out from there. The groups meet at dBm and dBuV, where the level crosses
 * either exactly or as its displayed text reads. A group that fails in one unit loses its numbers
 * in the others, so the analysis tests the entered field before it hands a level over.
 */
#include "core/catv/levelanalysis.h"

#include "core/catv/levelformulas.h"

#include <cmath>

namespace kavlo {

namespace {

constexpr TLevelNumber kNoNumber{0, lfNotANumber};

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

// The first field without a finite number, if any; NaN counts as none.
template <typename Levels>
const TLevelNumber* FirstFailure(const Levels& levels)
{
    for (const TLevelNumber& level : levels)
        if (!level.IsFinite() || !std::isfinite(level.value))
            return &level;
    return nullptr;
}

// A group whose every field is a finite number, or the refused entry: it
// keeps a failure of its own, else takes the first failure of the group.
template <typename Levels>
Levels UnlessAnyFails(std::size_t entered, const Levels& levels)
{
    const TLevelNumber* failure = FirstFailure(levels);
    if (!failure)
        return levels;
    // A NaN can still pass IsNumber, so it is stored as kNoNumber; otherwise the refused entry
    // would look accepted to the analysis functions. For -5 mW the watts are fine but the
    // logarithm fails, so the milliwatt field takes lfNotANumber.
    return NoNumbersBut<Levels>(entered, failure->IsNumber() ? kNoNumber : *failure);
}

template <typename Levels>
Levels NoNumbers()
{
    Levels levels;
    levels.fill(kNoNumber);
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

// An entry of 20 dBm becomes 100 mW, and from that come 0.1 W and -10 dBW.
TPowerLevels PowerLevels(TPowerUnit unit, TLevelNumber entered)
{
    if (!entered.IsFinite())
        return NoNumbersBut<TPowerLevels>(unit, entered);
    const TLevelNumber converted = PowerToMilliwatts(unit, entered.value);
    if (!converted.IsNumber())
        return NoNumbersBut<TPowerLevels>(unit, converted);
    const double milliwatts = converted.value;
    // One logarithm for both levels in dB.
    const TPowerDecibels decibels = mWTodBmAnddBW(milliwatts);
    TPowerLevels levels{Exact(milliwatts), Exact(mWToW(milliwatts)), decibels.dBm, decibels.dBW};
    // Puts back the value as read, so that the trip through milliwatts cannot change its last
    // digits.
    levels[unit] = entered;
    return UnlessAnyFails(unit, levels);
}

// An entry of 60 dBmV becomes 120 dBuV, and from that come 0 dBV, 1 V, 1000 mV and 1000000 uV.
TVoltageLevels VoltageLevels(TVoltageUnit unit, TLevelNumber entered)
{
    if (!entered.IsFinite())
        return NoNumbersBut<TVoltageLevels>(unit, entered);
    const TLevelNumber converted = VoltageToDBuV(unit, entered.value);
    if (!converted.IsNumber())
        return NoNumbersBut<TVoltageLevels>(unit, converted);
    const double U = converted.value;
    // One power of ten for the three linear levels.
    const TLinearVoltages linear = dBuVToLinear(U);
    TVoltageLevels levels{Exact(dBuVTodBV(U)), Exact(dBuVTodBmV(U)), Exact(U), linear.V, linear.mV, linear.uV};
    levels[unit] = entered;
    return UnlessAnyFails(unit, levels);
}

bool IsUsableImpedance(TLevelNumber impedance)
{
    return impedance.IsFinite() && std::isfinite(impedance.value) && impedance.value > 0;
}

TLevelNumber AsDisplayed(TLevelNumber level)
{
    if (!level.IsFinite())
        return kNoNumber;
    // Writing and reading share these separators, so the text parses back to the number it shows.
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

namespace {

TLevelNumber Shown(TLevelNumber level, THandOver handOver)
{
    return handOver == hoExact ? level : AsDisplayed(level);
}

TVoltageLevels VoltageLevelsHandedOver(TLevelNumber shownDBm, TLevelNumber impedance, THandOver handOver)
{
    // The other group reads the handed level back from its dBuV field.
    const TLevelNumber handed = HandedToVoltage(shownDBm, impedance);
    TVoltageLevels voltage = VoltageLevels(vudBuV, Shown(handed, handOver));
    // The other five fields follow the level as shown, while dBuV itself gets back its unrounded
    // value: 0 dBm at 75 ohms keeps 108.750612634..., not 108.750613. A refused group must keep
    // its failure here.
    if (voltage[vudBuV].IsNumber())
        voltage[vudBuV] = handed;
    return voltage;
}

} // namespace

TVoltageLevels VoltageLevelsAtImpedance(TLevelNumber shownDBm, TLevelNumber impedance)
{
    return VoltageLevelsHandedOver(shownDBm, impedance, hoAsDisplayed);
}

TLevelAnalysis AnalyzePowerLevel(TPowerUnit unit, TLevelNumber entered, TLevelNumber impedance, THandOver handOver)
{
    TLevelAnalysis analysis;
    analysis.power = PowerLevels(unit, entered);
    // Needed before the hand-over: a refused dBm entry would otherwise still be passed on, since
    // `entered` is read there and not the refused field.
    if (!analysis.power[unit].IsNumber()) {
        analysis.voltage = NoNumbers<TVoltageLevels>();
        return analysis;
    }
    const TLevelNumber shownDBm = unit == pudBm ? entered : Shown(analysis.power[pudBm], handOver);
    analysis.voltage = VoltageLevelsHandedOver(shownDBm, impedance, handOver);
    // A level the other group cannot show through a good impedance is none.
    if (const TLevelNumber* failure = FirstFailure(analysis.voltage); failure && IsUsableImpedance(impedance)) {
        // At -3230 dBm and 75 ohms the power group is complete, but the watts underflow to 0 on
        // the way to dBuV and the logarithm fails, so the entry is refused. With an impedance of 0
        // the power group would stay.
        analysis.power = NoNumbersBut<TPowerLevels>(unit, failure->IsNumber() ? kNoNumber : *failure);
        analysis.voltage = NoNumbers<TVoltageLevels>();
    }
    return analysis;
}

TLevelAnalysis AnalyzeVoltageLevel(TVoltageUnit unit, TLevelNumber entered, TLevelNumber impedance, THandOver handOver)
{
    TLevelAnalysis analysis;
    analysis.voltage = VoltageLevels(unit, entered);
    if (!analysis.voltage[unit].IsNumber()) {
        analysis.power = NoNumbers<TPowerLevels>();
        return analysis;
    }
    const TLevelNumber shownDBuV = unit == vudBuV ? entered : Shown(analysis.voltage[vudBuV], handOver);
    const TLevelNumber handed = HandedToPower(shownDBuV, impedance);
    // An entry of 60 dBmV at 75 ohms arrives as 11.249387 dBm, from which the milliwatts, watts
    // and dBW are computed.
    analysis.power = PowerLevels(pudBm, Shown(handed, handOver));
    if (analysis.power[pudBm].IsNumber())
        analysis.power[pudBm] = handed;
    if (const TLevelNumber* failure = FirstFailure(analysis.power); failure && IsUsableImpedance(impedance)) {
        analysis.voltage = NoNumbersBut<TVoltageLevels>(unit, failure->IsNumber() ? kNoNumber : *failure);
        // Cleared last, because `failure` points into this group and is read just above.
        analysis.power = NoNumbers<TPowerLevels>();
    }
    return analysis;
}

} // namespace kavlo
