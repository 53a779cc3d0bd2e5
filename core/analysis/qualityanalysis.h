#pragma once

#include "core/analysis/resultrow.h"
#include "core/catv/constellations.h"
#include "core/catv/errorrates.h"
#include "core/catv/rolloffs.h"
#include "core/i18n/messages.h"
#include "core/numbers/numbertext.h"

#include <array>
#include <optional>
#include <vector>

namespace kavlo {

// The input of a signal-quality question that is not physical, if any.
enum TQualityFault {
    qfNone,
    qfConstellation, // the index names no item
    qfMer, // not finite
    qfChannelWidth, // not a positive finite width, or its rates overflow
    qfRollOff, // outside [0, 1]
    qfTargetBer, // outside (0, 0.5)
};

struct TQualityInput {
    int constellationIndex = kDefaultConstellation;
    double merDb = 0; // taken as Es/N0
    std::optional<double> channelWidth; // MHz, for the capacity
    double rollOff = kDefaultRollOff;
    std::optional<double> targetBer; // a column of its own in the required MER
};

// The Shannon limit of the channel against what the constellation carries in it.
struct TChannelCapacity {
    double channelWidth; // MHz
    double rollOff;
    double shannonCapacity; // Mbit/s
    double dataRate; // Mbit/s, the constellation's gross rate at that width
};

// The bit error rates every required-MER table is drawn up for.
inline constexpr std::array<double, 4> kStandardTargetBers{1e-4, 1e-6, 1e-8, 1e-9};

// The MER each constellation needs for each target; empty where every MER
// reaches the target (a rate at or above the one with no signal).
struct TRequiredMerRow {
    int constellationIndex;
    std::array<std::optional<double>, kStandardTargetBers.size()> atStandardTargets;
    std::optional<double> atTarget; // only with a target of the user's
};

struct TQualityAnalysis {
    TQualityFault fault = qfNone; // the rest holds nothing unless qfNone
    int constellationIndex = kDefaultConstellation;
    int bitsPerSymbol = 0;
    double merDb = 0;
    double ebN0Db = 0;
    TErrorRates rates{};
    std::optional<TChannelCapacity> capacity;
    std::optional<double> targetBer;
    std::array<TRequiredMerRow, kConstellations.size()> requiredMer{};
};

// The uncoded error rates at the MER, the capacity when a width is given,
// and the MER every constellation needs for each target.
TQualityAnalysis AnalyzeQuality(const TQualityInput& input);

// W log2(1 + 10^(MER/10)) in Mbit/s for a width in MHz; it never overflows
// on the way for a large MER.
double ShannonCapacity(double channelWidth, double merDb);

namespace quality {

inline constexpr Message kConstellation{"kvquality.rs_constellation", "Constellation"};
inline constexpr Message kBitsPerSymbol{"kvquality.rs_bits_per_symbol", "Bits per symbol"};
inline constexpr Message kMer{"kvquality.rs_mer", "MER"};
inline constexpr Message kEbN0{"kvquality.rs_eb_n0", "Eb/N0"};
inline constexpr Message kSymbolErrorRate{"kvquality.rs_symbol_error_rate", "Symbol error rate"};
inline constexpr Message kBitErrorRate{"kvquality.rs_bit_error_rate", "Bit error rate"};
inline constexpr Message kChannelWidth{"kvquality.rs_channel_width", "Channel width"};
inline constexpr Message kRollOff{"kvquality.rs_roll_off", "Roll-off"};
inline constexpr Message kShannonCapacity{"kvquality.rs_shannon_capacity", "Shannon capacity"};
inline constexpr Message kDataRate{"kvquality.rs_data_rate", "Data rate"};
inline constexpr Message kCapacityUsed{"kvquality.rs_capacity_used", "Share of capacity"};
inline constexpr Message kTargetBer{"kvquality.rs_target_ber", "Target BER"};
inline constexpr Message kRequiredMer{"kvquality.rs_required_mer", "MER needed for BER"};
inline constexpr Message kAnyMer{"kvquality.rs_any_mer", "any"};
inline constexpr Message kUncoded{
    "kvquality.rs_uncoded", "Uncoded, theoretical figures for white Gaussian noise; FEC not included."};

// Why an input is refused, indexed by TQualityFault.
inline constexpr Message kFaultReasons[] = {
    {"kvquality.rs_fault_none", ""},
    {"kvquality.rs_fault_constellation", "no such constellation"},
    {"kvquality.rs_fault_mer", "the MER is a finite number of dB"},
    {"kvquality.rs_fault_channel_width", "the channel width is a positive number of MHz whose rates fit"},
    kRollOffReason,
    {"kvquality.rs_fault_target_ber", "the target BER lies between 0 and 0.5, both excluded"},
};

inline constexpr Message kAll[] = {kConstellation, kBitsPerSymbol, kMer, kEbN0, kSymbolErrorRate, kBitErrorRate,
    kChannelWidth, kRollOff, kShannonCapacity, kDataRate, kCapacityUsed, kTargetBer, kRequiredMer, kAnyMer, kUncoded,
    kFaultReasons[qfConstellation], kFaultReasons[qfMer], kFaultReasons[qfChannelWidth], kFaultReasons[qfRollOff],
    kFaultReasons[qfTargetBer]};

} // namespace quality

// The analysis as rows: constellation, MER, Eb/N0, SER and BER, then the
// capacity rows with a width, then the target BER with one. Nothing for a fault.
TResultRows QualityRows(const TQualityAnalysis& analysis, const TNumberSeparators& separators);

// One set of rows a constellation: its name, then the MER needed for each
// standard target and for the user's. A MER needed for no target is null,
// shown as kAnyMer. Nothing for a fault.
std::vector<TResultRows> RequiredMerRows(const TQualityAnalysis& analysis, const TNumberSeparators& separators);

} // namespace kavlo
