/*
 * Chooses the rate calculation that matches the field a number was entered in, after refusing a
 * missing roll-off or an entry that isn't finite. RollOffOf prepares the roll-off beforehand.
 */
#include "core/catv/channelanalysis.h"

#include "core/catv/constellations.h"

namespace kavlo {

std::optional<TChannelRates> AnalyzeChannel(
    TRateDirection direction, TLevelNumber entered, int constellationIndex, std::optional<double> rollOffRead)
{
    if (!entered.IsFinite() || !rollOffRead)
        return std::nullopt;
    const double rollOff = *rollOffRead;
    // The index isn't tested here; the rate functions refuse a bit count of zero or less.
    const int bitsPerSymbol = BitsPerSymbol(constellationIndex);
    switch (direction) {
    case rdFromInfoRate:
        return RatesFromInfoRate(entered.value, bitsPerSymbol, rollOff);
    case rdFromSymbolRate:
        return RatesFromSymbolRate(entered.value, bitsPerSymbol, rollOff);
    case rdFromDataRate:
        return RatesFromDataRate(entered.value, bitsPerSymbol, rollOff);
    case rdFromChannelWidth:
        break;
    }
    // Standing after the switch, this return also covers a direction outside the enumerators.
    return RatesFromChannelWidth(entered.value, bitsPerSymbol, rollOff);
}

std::optional<double> RollOffOf(TLevelNumber entered)
{
    if (!entered.IsFinite() || !IsRollOff(entered.value))
        return std::nullopt;
    // "-0" is zero, without the sign.
    return entered.value + 0.0;
}

} // namespace kavlo
