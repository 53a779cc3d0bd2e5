#include "core/analysis/channelrows.h"

#include "core/analysis/captions.h"
#include "core/analysis/rowtexts.h"
#include "core/catv/constellations.h"
#include "core/numbers/numbertext.h"

namespace kavlo {

TResultRows ChannelRows(const TChannelRates& rates, int constellationIndex, double rollOff)
{
    const TConstellation& constellation = kConstellations[static_cast<std::size_t>(constellationIndex)];
    const auto rate = [](const Message& caption, std::string_view key, double value, std::string_view unit) {
        return TResultRow{caption, key, value, ValueWithUnit(value, unit)};
    };
    return {
        {captions::kConstellation, "constellation", TStaticText{constellation.name}, std::string(constellation.name)},
        {.caption = captions::kConstellation,
            .key = "bits_per_symbol",
            .value = std::uint64_t(constellation.bitsPerSymbol),
            .text = std::to_string(constellation.bitsPerSymbol),
            .audience = raMachines},
        {captions::kRollOff, "roll_off", rollOff, FormatValue(rollOff, TNumberSeparators{".", ","})},
        rate(captions::kChannelWidth, "channel_width_mhz", rates.channelWidth, "MHz"),
        rate(captions::kSymbolRate, "symbol_rate_mbaud", rates.symbolRate, "Mbaud"),
        rate(captions::kDataRate, "data_rate_mbps", rates.dataRate, "Mbit/s"),
        rate(captions::kInfoRate, "info_rate_mbps", rates.infoRate, "Mbit/s"),
    };
}

} // namespace kavlo
