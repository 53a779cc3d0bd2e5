#include "core/catv/channelanalysis.h"

#include "core/catv/constellations.h"

namespace kavlo {

std::optional<TChannelRates> AnalyzeChannel(TRateDirection direction, TLevelNumber entered, int constellationIndex)
{
    if (!entered.IsFinite())
        return std::nullopt;
    const int bitsPerSymbol = BitsPerSymbol(constellationIndex);
    switch (direction) {
    case rdFromInfoRate:
        return RatesFromInfoRate(entered.value, bitsPerSymbol);
    case rdFromSymbolRate:
        return RatesFromSymbolRate(entered.value, bitsPerSymbol);
    case rdFromDataRate:
        return RatesFromDataRate(entered.value, bitsPerSymbol);
    case rdFromChannelWidth:
        break;
    }
    return RatesFromChannelWidth(entered.value, bitsPerSymbol);
}

} // namespace kavlo
