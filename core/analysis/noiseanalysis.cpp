/*
 * Answers a noise question and lays the answer out as result rows. AnalyzeNoise works out the
 * noise floor first, feeds it into the carrier-to-noise ratio, and computes the cascade separately
 * from its own stages and repeats. Beside each result it sets a flag for left-out inputs, which
 * the row functions pass on so that a missing value can show as blank instead of as invalid input.
 * The row functions only format a finished analysis.
 */
#include "core/analysis/noiseanalysis.h"

#include "core/analysis/numberrow.h"

namespace kavlo {

namespace {

// The noise sheet's captions, so that one catalogue serves every front end.
constexpr Message kNoiseFloor{"tfkvcatvnoise.lbnoisefloor.caption", "Noise floor"};
constexpr Message kdBm{"tfkvcatvnoise.lbdbm.caption", "dBm"};
constexpr Message kdBmV{"tfkvcatvnoise.lbdbmv.caption", "dBmV"};
constexpr Message kdBuV{"tfkvcatvnoise.lbdbuv.caption", "dB\xCE\xBCV"};
constexpr Message kCarrierToNoise{"tfkvcatvnoise.lbcn.caption", "C/N"};
constexpr Message kCarrierToNoiseUnit{"tfkvcatvnoise.lbcnunit.caption", "dB"};
constexpr Message kCascade{"tfkvcatvnoise.lbcascade.caption", "Cascade C/N"};
constexpr Message kCascadeUnit{"tfkvcatvnoise.lbcascadeunit.caption", "dB"};

} // namespace

TNoiseAnalysis AnalyzeNoise(const TNoiseQuestion& question)
{
    TNoiseAnalysis analysis;
    if (question.bandwidth && question.temperature && question.impedance)
        analysis.floor = NoiseFloor(*question.bandwidth, *question.temperature, *question.impedance);
    // The floor is an input here, so a missing or refused bandwidth, temperature or impedance
    // leaves this ratio empty too, even with a good level and noise figure.
    if (analysis.floor && question.level && question.noiseFigure)
        analysis.carrierToNoisedB = CarrierToNoise(*question.level, *question.noiseFigure, *analysis.floor);
    if (question.stages && question.repeats)
        analysis.cascadedB = CascadeCarrierToNoise(*question.stages, *question.repeats);
    analysis.floorLeftOut = IsLeftOut({question.bandwidth, question.temperature, question.impedance});
    // The floor's three inputs are listed again because the ratio is computed from the floor and
    // has no value without them.
    analysis.carrierToNoiseLeftOut =
        IsLeftOut({question.bandwidth, question.temperature, question.impedance, question.level, question.noiseFigure});
    // IsLeftOut takes numbers, but the stages are a list, so only their state is carried over:
    // default for left out, 0.0 for a usable list, nullopt for a faulty one. The 0.0 enters no
    // calculation. The flag is tested first, because an absent list would otherwise pass for a
    // faulty one.
    const TInputNumber stages = question.stagesLeftOut ? TInputNumber()
                                : question.stages      ? TInputNumber(0.0)
                                                       : TInputNumber(std::nullopt);
    analysis.cascadeLeftOut = IsLeftOut({stages, question.repeats});
    return analysis;
}

TResultRows NoiseFloorRows(const TNoiseAnalysis& analysis, const TNumberSeparators& separators)
{
    // Member gives an empty number when the floor is empty, so the three unit rows lose their
    // values together and share one flag.
    const std::optional<TNoiseFloor>& floor = analysis.floor;
    return {
        NumberRow({kNoiseFloor, "noise_floor_dbm", kdBm}, Member(floor, &TNoiseFloor::dBm), analysis.floorLeftOut,
            separators),
        NumberRow({kNoiseFloor, "noise_floor_dbmv", kdBmV}, Member(floor, &TNoiseFloor::dBmV), analysis.floorLeftOut,
            separators),
        NumberRow({kNoiseFloor, "noise_floor_dbuv", kdBuV}, Member(floor, &TNoiseFloor::dBuV), analysis.floorLeftOut,
            separators),
        NumberRow({kCarrierToNoise, "cn_db", kCarrierToNoiseUnit}, analysis.carrierToNoisedB,
            analysis.carrierToNoiseLeftOut, separators),
    };
}

TResultRows CascadeRows(const TNoiseAnalysis& analysis, const TNumberSeparators& separators)
{
    return {
        NumberRow({kCascade, "cascade_cn_db", kCascadeUnit}, analysis.cascadedB, analysis.cascadeLeftOut, separators)};
}

TResultRows NoiseRows(const TNoiseAnalysis& analysis, const TNumberSeparators& separators)
{
    TResultRows rows = NoiseFloorRows(analysis, separators);
    for (TResultRow& row : CascadeRows(analysis, separators))
        rows.push_back(std::move(row));
    return rows;
}

} // namespace kavlo
