/*
 * Turns the rates of a channel into result rows in two forms. ChannelRows always has rates and
 * writes each with its unit beside the raw number; ChannelRateRows may have none and leaves the
 * wording of an empty value to NumberRow. Both use the same keys for the four rates, so a key
 * renamed in one has to be renamed in the other. RollOffText stands apart and only trims a
 * formatted number.
 */
#include "core/analysis/channelrows.h"

#include "core/analysis/captions.h"
#include "core/analysis/numberrow.h"
#include "core/analysis/rowtexts.h"
#include "core/catv/constellations.h"
#include "core/numbers/numbertext.h"

namespace kavlo {

TResultRows ChannelRows(const TChannelRates& rates, int constellationIndex, double rollOff)
{
    // The index is not checked here, so the caller must pass one within kConstellations; a
    // negative one would turn into a huge unsigned index.
    const TConstellation& constellation = kConstellations[static_cast<std::size_t>(constellationIndex)];
    const auto rate = [](const Message& caption, std::string_view key, double value, std::string_view unit) {
        return TResultRow{caption, key, value, ValueWithUnit(value, unit)};
    };
    // The constellation fills two rows under one caption, its name and its bits per symbol; the
    // second is marked raMachines. The roll-off is written with fixed separators, whatever the
    // user's are.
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

TResultRows ChannelRateRows(const std::optional<TChannelRates>& rates, const TNumberSeparators& separators)
{
    // Taking a pointer to a member lets one lambda do the empty check for the four rates.
    const auto rate = [&rates](double TChannelRates::*member) {
        return rates ? std::optional<double>((*rates).*member) : std::nullopt;
    };
    return {
        NumberRow({captions::kChannelWidth, "channel_width_mhz"}, rate(&TChannelRates::channelWidth), separators),
        NumberRow({captions::kSymbolRate, "symbol_rate_mbaud"}, rate(&TChannelRates::symbolRate), separators),
        NumberRow({captions::kDataRate, "data_rate_mbps"}, rate(&TChannelRates::dataRate), separators),
        NumberRow({captions::kInfoRate, "info_rate_mbps"}, rate(&TChannelRates::infoRate), separators),
    };
}

std::string RollOffText(const TRollOff& common, const TNumberSeparators& separators)
{
    std::string text = FormatValue(common.rollOff, separators);
    // A formatted 0.150 becomes 0.15: the loop stops at the 5.
    while (text.ends_with('0'))
        text.pop_back();
    return text;
}

} // namespace kavlo
