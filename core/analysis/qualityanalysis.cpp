/*
 * Judges a signal's quality from its MER: error rates, Eb/N0, channel capacity and the MER that
 * each constellation needs for given bit error rates. AnalyzeQuality validates the input first and
 * stops at a fault; otherwise it fills an analysis that QualityRows and RequiredMerRows format
 * separately. Both return nothing for a fault, so a caller has to read the fault field to learn
 * why. Capacity and target BER are optional and add rows only when they were given.
 */
#include "core/analysis/qualityanalysis.h"

#include "core/catv/channelrates.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kavlo {
namespace {

using namespace quality;

bool IsTargetBer(double ber)
{
    return ber > 0 && ber < 0.5; // false for NaN
}

// Reports the first fault in this order, so an input with several shows one at a time. The
// constellation index is checked here because later code uses it to index kConstellations without
// another check.
TQualityFault FaultOf(const TQualityInput& input)
{
    if (input.constellationIndex < 0 || input.constellationIndex >= static_cast<int>(kConstellations.size()))
        return qfConstellation;
    if (!std::isfinite(input.merDb))
        return qfMer;
    if (input.channelWidth && !(std::isfinite(*input.channelWidth) && *input.channelWidth > 0))
        return qfChannelWidth;
    if (!IsRollOff(input.rollOff))
        return qfRollOff;
    if (input.targetBer && !IsTargetBer(*input.targetBer))
        return qfTargetBer;
    return qfNone;
}

// An empty entry at a standard target means that any MER will do. An empty atTarget can also mean
// that no target was given, so readers must look at the analysis's targetBer to tell the two
// apart.
TRequiredMerRow RequiredMerFor(int constellationIndex, const std::optional<double>& targetBer)
{
    TRequiredMerRow row{constellationIndex, {}, std::nullopt};
    for (std::size_t i = 0; i < kStandardTargetBers.size(); ++i)
        row.atStandardTargets[i] = RequiredMer(constellationIndex, kStandardTargetBers[i]);
    if (targetBer)
        row.atTarget = RequiredMer(constellationIndex, *targetBer);
    return row;
}

TResultRow Row(const Message& caption, std::string_view key, double value, std::string text)
{
    return TResultRow{caption, key, value, std::move(text)};
}

// An empty MER becomes null for machines and the word for "any" for people, not an error.
TResultRow MerRow(std::string_view key, const std::optional<double>& mer, const TNumberSeparators& separators)
{
    if (!mer)
        return TResultRow{kRequiredMer, key, std::monostate{}, std::string(Text(kAnyMer))};
    return Row(kRequiredMer, key, *mer, FormatValue(*mer, separators));
}

constexpr std::string_view kStandardTargetKeys[] = {
    "mer_for_1e_4_db", "mer_for_1e_6_db", "mer_for_1e_8_db", "mer_for_1e_9_db"};
// Keys and targets are paired by position. Only their counts are compared here, so reordering the
// targets means reordering the keys as well.
static_assert(std::size(kStandardTargetKeys) == kStandardTargetBers.size());

} // namespace

double ShannonCapacity(double channelWidth, double merDb)
{
    // log2(1 + g) as log2 g + log2(1 + 1/g) above 0 dB, so that g itself
    // never has to be a double.
    const double bitsPerHertz = merDb > 0 ? merDb / 10.0 * std::numbers::ln10 / std::numbers::ln2
                                                + std::log1p(std::pow(10.0, -merDb / 10.0)) / std::numbers::ln2
                                          : std::log1p(std::pow(10.0, merDb / 10.0)) / std::numbers::ln2;
    return channelWidth * bitsPerHertz;
}

TQualityAnalysis AnalyzeQuality(const TQualityInput& input)
{
    TQualityAnalysis analysis;
    analysis.fault = FaultOf(input);
    if (analysis.fault != qfNone)
        return analysis;
    analysis.constellationIndex = input.constellationIndex;
    analysis.bitsPerSymbol = BitsPerSymbol(input.constellationIndex);
    analysis.merDb = input.merDb;
    // The symbol's energy is shared among its bits: with 6 bits per symbol, 30 dB becomes 30 -
    // 7.78 = 22.22 dB.
    analysis.ebN0Db = input.merDb - 10.0 * std::log10(static_cast<double>(analysis.bitsPerSymbol));
    // Dereferenced without a test, on the strength of FaultOf having accepted the index and the
    // MER.
    analysis.rates = *ErrorRates(input.constellationIndex, input.merDb);
    if (input.channelWidth) {
        const auto rates = RatesFromChannelWidth(*input.channelWidth, analysis.bitsPerSymbol, input.rollOff);
        const double shannon = ShannonCapacity(*input.channelWidth, input.merDb);
        // A width can be finite and positive and still give rates that don't fit, which shows only
        // after computing them. The fault is then set with earlier fields already filled, so the
        // fault must be read before anything else.
        if (!rates || !std::isfinite(shannon)) {
            analysis.fault = qfChannelWidth;
            return analysis;
        }
        analysis.capacity = TChannelCapacity{*input.channelWidth, input.rollOff, shannon, rates->dataRate};
    }
    analysis.targetBer = input.targetBer;
    // Rows are stored in the order of kConstellations, so a row's position equals its
    // constellation index.
    for (std::size_t i = 0; i < kConstellations.size(); ++i)
        analysis.requiredMer[i] = RequiredMerFor(static_cast<int>(i), input.targetBer);
    return analysis;
}

TResultRows QualityRows(const TQualityAnalysis& analysis, const TNumberSeparators& separators)
{
    if (analysis.fault != qfNone)
        return {};
    const std::string_view name = kConstellations[static_cast<std::size_t>(analysis.constellationIndex)].name;
    TResultRows rows{
        {kConstellation, "constellation", std::string(name), std::string(name)},
        {kBitsPerSymbol, "bits_per_symbol", std::int64_t{analysis.bitsPerSymbol},
            std::to_string(analysis.bitsPerSymbol)},
        Row(kMer, "mer_db", analysis.merDb, FormatValue(analysis.merDb, separators)),
        Row(kEbN0, "ebn0_db", analysis.ebN0Db, FormatValue(analysis.ebN0Db, separators)),
        Row(kSymbolErrorRate, "ser", analysis.rates.symbolErrorRate,
            FormatScientific(analysis.rates.symbolErrorRate, separators)),
        Row(kBitErrorRate, "ber", analysis.rates.bitErrorRate,
            FormatScientific(analysis.rates.bitErrorRate, separators)),
    };
    if (const auto& capacity = analysis.capacity) {
        // The gross data rate as a percentage of the Shannon limit: 40 of 80 Mbit/s gives 50.
        const double used = 100.0 * capacity->dataRate / capacity->shannonCapacity;
        rows.push_back(Row(kChannelWidth, "channel_width_mhz", capacity->channelWidth,
            FormatValue(capacity->channelWidth, separators)));
        rows.push_back(Row(kRollOff, "roll_off", capacity->rollOff, FormatValue(capacity->rollOff, separators)));
        rows.push_back(Row(kShannonCapacity, "shannon_capacity_mbps", capacity->shannonCapacity,
            FormatValue(capacity->shannonCapacity, separators)));
        rows.push_back(
            Row(kDataRate, "data_rate_mbps", capacity->dataRate, FormatValue(capacity->dataRate, separators)));
        rows.push_back(Row(kCapacityUsed, "capacity_used_percent", used, FormatValue(used, separators)));
    }
    if (analysis.targetBer)
        rows.push_back(
            Row(kTargetBer, "target_ber", *analysis.targetBer, FormatScientific(*analysis.targetBer, separators)));
    return rows;
}

std::vector<TResultRows> RequiredMerRows(const TQualityAnalysis& analysis, const TNumberSeparators& separators)
{
    if (analysis.fault != qfNone)
        return {};
    std::vector<TResultRows> table;
    for (const TRequiredMerRow& entry : analysis.requiredMer) {
        const std::string_view name = kConstellations[static_cast<std::size_t>(entry.constellationIndex)].name;
        TResultRows rows{{kConstellation, "constellation", std::string(name), std::string(name)}};
        for (std::size_t i = 0; i < kStandardTargetBers.size(); ++i)
            rows.push_back(MerRow(kStandardTargetKeys[i], entry.atStandardTargets[i], separators));
        // Tests the analysis's target, not the entry's MER, so that a target any MER reaches still
        // gets its row, and each constellation has the same columns.
        if (analysis.targetBer)
            rows.push_back(MerRow("mer_for_target_db", entry.atTarget, separators));
        table.push_back(std::move(rows));
    }
    return table;
}

} // namespace kavlo
