#include "core/analysis/linkanswerrows.h"

#include "core/analysis/captions.h"
#include "core/analysis/numberrow.h"

#include <array>

namespace kavlo {
namespace {

// A row the question did not ask for has no value: its text goes too.
TResultRows Asked(TResultRows rows)
{
    for (TResultRow& row : rows)
        if (std::holds_alternative<std::monostate>(row.value))
            row.text.clear();
    return rows;
}

// Where CableRows puts each row.
enum TCableRow { crExponent, crLowPer100m, crHighPer100m, crLowLoss, crHighLoss, crTilt, crCableRows };

} // namespace

TResultRows CableAnswerRows(
    const TCableAnalysis& analysis, const std::optional<double>& low, const std::optional<double>& high)
{
    TResultRows sheet = Asked(CableRows(analysis, kPointSeparators));
    if (sheet.size() != crCableRows)
        return sheet;
    const auto frequency = [](std::string_view key, const std::optional<double>& value) {
        return Asked({NumberRow({captions::kFrequency, key, captions::kMegahertz}, value, kPointSeparators)}).front();
    };
    TResultRows rows;
    rows.push_back(Asked({NumberRow({captions::kCableConstant, "c"},
                             analysis.law ? std::optional(analysis.law->c) : std::nullopt, kPointSeparators)})
                       .front());
    rows.push_back(std::move(sheet[crExponent]));
    // People read the two frequencies one after the other, each with its losses.
    rows.push_back(frequency("low_frequency_mhz", low));
    rows.push_back(std::move(sheet[crLowPer100m]));
    rows.push_back(std::move(sheet[crLowLoss]));
    rows.push_back(frequency("high_frequency_mhz", high));
    rows.push_back(std::move(sheet[crHighPer100m]));
    rows.push_back(std::move(sheet[crHighLoss]));
    rows.push_back(std::move(sheet[crTilt]));
    // The command line shows no columns: each frequency stands on its own.
    for (TResultRow& row : rows)
        row.column = {};
    return rows;
}

TResultRows NoiseAnswerRows(const TNoiseAnalysis& analysis)
{
    return Asked(NoiseFloorRows(analysis, kPointSeparators));
}

TResultRows CascadeAnswerRows(const TNoiseAnalysis& analysis)
{
    return Asked(CascadeRows(analysis, kPointSeparators));
}

TResultRows LoadPowerAnswerRows(const TLoadAnalysis& analysis)
{
    return Asked(LoadPowerRows(analysis, kPointSeparators));
}

TResultRows PerChannelAnswerRows(const TLoadAnalysis& analysis)
{
    return Asked(PerChannelRows(analysis, kPointSeparators));
}

} // namespace kavlo
