#include "catv/levels/channelanalysis.h"

#include "catv/levels/constellations.h"

namespace kavlo {

std::optional<TChannelRates> AnalyzeChannel(TRateDirection direction, TLevelNumber entered, int constellationIndex)
{
    if (!entered.IsFinite())
        return std::nullopt;
    const int bitsPerSymbol = BitsPerSymbol(constellationIndex);
    return direction == rdFromInfoRate ? RatesFromInfoRate(entered.value, bitsPerSymbol)
                                       : RatesFromChannelWidth(entered.value, bitsPerSymbol);
}

} // namespace kavlo
