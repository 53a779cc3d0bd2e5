#include "core/analysis/cableanalysis.h"

#include "core/analysis/numberrow.h"

namespace kavlo {

namespace {

// The cable sheet's captions, so that one catalogue serves every front end.
constexpr Message kExponent{"tfkvcatvcable.lbexponent.caption", "Exponent n"};
constexpr Message kPer100m{"tfkvcatvcable.lbper100m.caption", "Loss per 100 m"};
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
    if (!question.frequency2 || !question.attenuation2)
        return std::nullopt;
    return CableLaw(first, TCablePoint{*question.frequency2, *question.attenuation2});
}

std::optional<double> Member(const std::optional<TCableLoss>& loss, double TCableLoss::*member)
{
    return loss ? std::optional<double>((*loss).*member) : std::nullopt;
}

} // namespace

TCableAnalysis AnalyzeCable(const TCableQuestion& question)
{
    TCableAnalysis analysis;
    analysis.law = LawOf(question);
    if (!analysis.law || !question.length || !question.temperature || !question.coefficient)
        return analysis;
    const TCableRun run{*question.length, *question.temperature, *question.coefficient};
    const auto lossAt = [&](const std::optional<double>& frequency) {
        return frequency ? CableLossAt(*analysis.law, run, *frequency) : std::nullopt;
    };
    analysis.low = lossAt(question.low);
    analysis.high = lossAt(question.high);
    if (analysis.low && analysis.high)
        analysis.tiltdB = TiltdB(*analysis.low, *analysis.high);
    return analysis;
}

TResultRows CableRows(const TCableAnalysis& analysis, const TNumberSeparators& separators)
{
    const std::optional<TCableLoss>& low = analysis.low;
    const std::optional<TCableLoss>& high = analysis.high;
    return {
        NumberRow({kExponent, "n"}, analysis.law ? std::optional(analysis.law->n) : std::nullopt, separators),
        NumberRow(
            {kPer100m, "low_loss_db_per_100m", kPer100mUnit, kLow}, Member(low, &TCableLoss::dBPer100m), separators),
        NumberRow(
            {kPer100m, "high_loss_db_per_100m", kPer100mUnit, kHigh}, Member(high, &TCableLoss::dBPer100m), separators),
        NumberRow({kLoss, "low_loss_db", kLossUnit, kLow}, Member(low, &TCableLoss::dB), separators),
        NumberRow({kLoss, "high_loss_db", kLossUnit, kHigh}, Member(high, &TCableLoss::dB), separators),
        NumberRow({kTilt, "tilt_db", kTiltUnit}, analysis.tiltdB, separators),
    };
}

} // namespace kavlo
