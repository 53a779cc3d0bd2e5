/*
 * Answers a cable question in two steps: AnalyzeCable marks which results lack an input, then
 * derives a law from one or two points and the losses and tilt from that law; CableRows turns the
 * outcome into rows. Each result travels as an optional value beside a left-out flag, and
 * NumberRow gets both, so that a row can tell an input not given from one refused. The low and the
 * high frequency are handled apart, so one can have a loss when the other has none.
 */
#include "core/analysis/cableanalysis.h"

#include "core/analysis/numberrow.h"

namespace kavlo {

namespace {

// The cable sheet's captions, so that one catalogue serves every front end.
constexpr Message kExponent{"tfkvcatvcable.lbexponent.caption", "Exponent n"};
constexpr Message kPer100m{"tfkvcatvcable.lbper100m.caption", "Loss per 100 m"};
// The three units share a default text but keep separate identifiers, so a catalogue can translate
// each label apart.
constexpr Message kPer100mUnit{"tfkvcatvcable.lbper100munit.caption", "dB"};
constexpr Message kLoss{"tfkvcatvcable.lbloss.caption", "Loss over length"};
constexpr Message kLossUnit{"tfkvcatvcable.lblossunit.caption", "dB"};
constexpr Message kTilt{"tfkvcatvcable.lbtilt.caption", "Tilt"};
constexpr Message kTiltUnit{"tfkvcatvcable.lbtiltunit.caption", "dB"};
constexpr Message kLow{"tfkvcatvcable.lblow.caption", "Low"};
constexpr Message kHigh{"tfkvcatvcable.lbhigh.caption", "High"};

std::optional<TCableLaw> LawOf(const TCableQuestion& question)
{
    if (!question.frequency1 || !question.attenuation1)
        return std::nullopt;
    const TCablePoint first{*question.frequency1, *question.attenuation1};
    if (!question.withSecondPoint)
        return CableLaw(first, std::nullopt);
    // Once a second point is asked for, a gap in it gives no law at all; falling back to the first
    // point alone would answer another question.
    if (!question.frequency2 || !question.attenuation2)
        return std::nullopt;
    return CableLaw(first, TCablePoint{*question.frequency2, *question.attenuation2});
}

} // namespace

TCableAnalysis AnalyzeCable(const TCableQuestion& question)
{
    TCableAnalysis analysis;
    // The second point counts only where it is given.
    const TInputNumber frequency2 = question.withSecondPoint ? question.frequency2 : TInputNumber(1.0);
    // 1.0 is merely a number neither left out nor refused, so an unused second point cannot sway
    // the flags below; LawOf reads the question itself and never sees it.
    const TInputNumber attenuation2 = question.withSecondPoint ? question.attenuation2 : TInputNumber(1.0);
    // With only attenuation1 blank this is true; if frequency1 is refused as well it is false,
    // since IsLeftOut lets a refusal win.
    analysis.lawLeftOut = IsLeftOut({question.frequency1, question.attenuation1, frequency2, attenuation2});
    const auto leftOutAt = [&](const TInputNumber& frequency) {
        return IsLeftOut({question.frequency1, question.attenuation1, frequency2, attenuation2, question.length,
            question.temperature, question.coefficient, frequency});
    };
    analysis.lowLeftOut = leftOutAt(question.low);
    analysis.highLeftOut = leftOutAt(question.high);
    analysis.tiltLeftOut = IsLeftOut({question.frequency1, question.attenuation1, frequency2, attenuation2,
        question.length, question.temperature, question.coefficient, question.low, question.high});

    analysis.law = LawOf(question);
    // The flags are already set here: this return leaves the losses and the tilt empty, and the
    // rows still have to know why.
    if (!analysis.law || !question.length || !question.temperature || !question.coefficient)
        return analysis;
    const TCableRun run{*question.length, *question.temperature, *question.coefficient};
    const auto lossAt = [&](const TInputNumber& frequency) -> std::optional<TCableLoss> {
        return frequency ? CableLossAt(*analysis.law, run, *frequency) : std::nullopt;
    };
    analysis.low = lossAt(question.low);
    analysis.high = lossAt(question.high);
    // The tilt needs both losses, so a refused low frequency empties it while the high loss
    // stands.
    if (analysis.low && analysis.high)
        analysis.tiltdB = TiltdB(*analysis.low, *analysis.high);
    return analysis;
}

TResultRows CableRows(const TCableAnalysis& analysis, const TNumberSeparators& separators)
{
    const std::optional<TCableLoss>& low = analysis.low;
    const std::optional<TCableLoss>& high = analysis.high;
    return {
        NumberRow({kExponent, "n"}, analysis.law ? std::optional(analysis.law->n) : std::nullopt, analysis.lawLeftOut,
            separators),
        NumberRow({kPer100m, "low_loss_db_per_100m", kPer100mUnit, kLow}, Member(low, &TCableLoss::dBPer100m),
            analysis.lowLeftOut, separators),
        NumberRow({kPer100m, "high_loss_db_per_100m", kPer100mUnit, kHigh}, Member(high, &TCableLoss::dBPer100m),
            analysis.highLeftOut, separators),
        NumberRow(
            {kLoss, "low_loss_db", kLossUnit, kLow}, Member(low, &TCableLoss::dB), analysis.lowLeftOut, separators),
        NumberRow(
            {kLoss, "high_loss_db", kLossUnit, kHigh}, Member(high, &TCableLoss::dB), analysis.highLeftOut, separators),
        NumberRow({kTilt, "tilt_db", kTiltUnit}, analysis.tiltdB, analysis.tiltLeftOut, separators),
    };
}

} // namespace kavlo
