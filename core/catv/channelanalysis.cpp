#include "core/catv/channelanalysis.h"

#include "core/catv/constellations.h"

namespace kavlo {

std::optional<TChannelRates> AnalyzeChannel(
    TRateDirection direction, TLevelNumber entered, int constellationIndex, double rollOff)
{
    if (!entered.IsFinite())
        return std::nullopt;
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
    return RatesFromChannelWidth(entered.value, bitsPerSymbol, rollOff);
}

} // namespace kavlo
