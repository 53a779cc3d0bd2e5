/*
 * Calculates the total power of a channel load, and the level per channel that a given total
 * allows, then lays both out as rows. The two results are independent: each is worked out from its
 * own inputs and may be empty while the other is not. AnalyzeLoad does the calculation, and the
 * row functions only format it with the caller's separators.
 */
#include "core/analysis/loadanalysis.h"

#include "core/analysis/numberrow.h"

namespace kavlo {

namespace {

// The load sheet's captions, so that one catalogue serves every front end.
constexpr Message kTotal{"tfkvcatvload.lbtotal.caption", "Total power"};
constexpr Message kTotaldBmV{"tfkvcatvload.lbtotaldbmv.caption", "dBmV"};
constexpr Message kTotaldBm{"tfkvcatvload.lbtotaldbm.caption", "dBm"};
constexpr Message kHighest{"tfkvcatvload.lbhighest.caption", "Highest channel"};
constexpr Message kHighestUnit{"tfkvcatvload.lbhighestunit.caption", "dBmV"};
constexpr Message kPerChannel{"tfkvcatvload.lbperchannel.caption", "Per channel"};
constexpr Message kPerChannelUnit{"tfkvcatvload.lbperchannelunit.caption", "dBmV"};

} // namespace

TLoadAnalysis AnalyzeLoad(const TLoadQuestion& question)
{
    TLoadAnalysis analysis;
    // One absent input leaves the power empty. Tilt and impedance have defaults in the question,
    // so normally only channels and lowest level have to be filled in.
    if (question.channels && question.lowestdBmV && question.tiltdB && question.impedance)
        analysis.power = LoadPower({*question.channels, *question.lowestdBmV, *question.tiltdB}, *question.impedance);
    if (question.channels && question.givenTotaldBmV)
        analysis.perChanneldBmV = PerChannelLevel(*question.givenTotaldBmV, *question.channels);
    // These lists name the same inputs as the conditions above; an input added to one calculation
    // belongs in both places, or an empty result is reported for the wrong reason.
    analysis.powerLeftOut = IsLeftOut({question.channels, question.lowestdBmV, question.tiltdB, question.impedance});
    analysis.perChannelLeftOut = IsLeftOut({question.channels, question.givenTotaldBmV});
    return analysis;
}

TResultRows LoadPowerRows(const TLoadAnalysis& analysis, const TNumberSeparators& separators)
{
    const std::optional<TLoadPower>& power = analysis.power;
    // The first two rows are the same power in two units. They share a caption, so the key and the
    // unit tell them apart.
    return {
        NumberRow({kTotal, "total_dbmv", kTotaldBmV}, Member(power, &TLoadPower::totaldBmV), analysis.powerLeftOut,
            separators),
        NumberRow(
            {kTotal, "total_dbm", kTotaldBm}, Member(power, &TLoadPower::totaldBm), analysis.powerLeftOut, separators),
        NumberRow({kHighest, "highest_dbmv", kHighestUnit}, Member(power, &TLoadPower::highestdBmV),
            analysis.powerLeftOut, separators),
    };
}

TResultRows PerChannelRows(const TLoadAnalysis& analysis, const TNumberSeparators& separators)
{
    return {NumberRow({kPerChannel, "per_channel_dbmv", kPerChannelUnit}, analysis.perChanneldBmV,
        analysis.perChannelLeftOut, separators)};
}

TResultRows LoadRows(const TLoadAnalysis& analysis, const TNumberSeparators& separators)
{
    TResultRows rows = LoadPowerRows(analysis, separators);
    // The loop keeps the temporary list alive until it ends, so its rows can be moved out instead
    // of copied.
    for (TResultRow& row : PerChannelRows(analysis, separators))
        rows.push_back(std::move(row));
    return rows;
}

} // namespace kavlo
