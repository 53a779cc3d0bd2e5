#include "core/analysis/cableanalysis.h"
#include "core/analysis/linkplots.h"
#include "core/analysis/loadanalysis.h"
#include "core/analysis/noiseanalysis.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace kavlo;

namespace {

const TNumberSeparators kPoint{".", ","};

std::vector<std::string> Keys(const TResultRows& rows)
{
    std::vector<std::string> keys;
    for (const TResultRow& row : rows)
        keys.emplace_back(row.key);
    return keys;
}

// The keys of the rows that have no value, each shown as `shown`: the
// invalid-input message, or nothing where an input is left out.
std::set<std::string> KeysWithout(const TResultRows& rows, const std::string& shown = "< invalid input >")
{
    std::set<std::string> keys;
    for (const TResultRow& row : rows) {
        if (std::holds_alternative<std::monostate>(row.value)) {
            keys.emplace(row.key);
            EXPECT_EQ(row.text, shown) << row.key;
        } else {
            EXPECT_TRUE(std::holds_alternative<double>(row.value)) << row.key;
        }
    }
    return keys;
}

const TResultRow& Row(const TResultRows& rows, std::string_view key)
{
    for (const TResultRow& row : rows)
        if (row.key == key)
            return row;
    ADD_FAILURE() << "no row " << key;
    return rows.front();
}

// How the cases of a calculator take an input away: refused (a text its
// input does not admit), or left out (nothing typed). A case that gives an
// input a wrong number instead is the same under both.
struct TMissing {
    const char* name;
    TInputNumber input;
    std::string shown;
};

const TMissing kMissing[] = {{"refused", std::nullopt, "< invalid input >"}, {"left out", TInputNumber(), ""}};

TCableQuestion DataSheetCable()
{
    TCableQuestion question;
    question.frequency1 = 55;
    question.attenuation1 = 5.25;
    question.withSecondPoint = true;
    question.frequency2 = 1000;
    question.attenuation2 = 20.5;
    question.length = 50;
    question.low = 54;
    question.high = 862;
    return question;
}

} // namespace

TEST(CableAnalysis, RowsShowTheLawTheLossesAndTheTilt)
{
    const TResultRows rows = CableRows(AnalyzeCable(DataSheetCable()), {",", "."});
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"n", "low_loss_db_per_100m", "high_loss_db_per_100m", "low_loss_db",
                              "high_loss_db", "tilt_db"}));
    EXPECT_TRUE(KeysWithout(rows).empty());
    // The text as the field shows it, under the separators given.
    EXPECT_EQ(Row(rows, "n").text, "0,469655");
    EXPECT_EQ(Row(rows, "tilt_db").text, "6,957011");
    EXPECT_NEAR(std::get<double>(Row(rows, "tilt_db").value), 6.957011, 1e-6);
    EXPECT_EQ(Row(rows, "low_loss_db").column.defaultText, "Low");
    EXPECT_EQ(Row(rows, "high_loss_db").unit.defaultText, "dB");
}

TEST(CableAnalysis, EachResultNeedsItsOwnNumbers)
{
    const std::set<std::string> all{
        "n", "low_loss_db_per_100m", "high_loss_db_per_100m", "low_loss_db", "high_loss_db", "tilt_db"};
    const std::set<std::string> losses{
        "low_loss_db_per_100m", "high_loss_db_per_100m", "low_loss_db", "high_loss_db", "tilt_db"};
    struct Case {
        const char* what;
        std::function<void(TCableQuestion&, TInputNumber missing)> change;
        std::set<std::string> without;
    };
    const Case cases[] = {
        {"no first frequency", [](auto& q, TInputNumber missing) { q.frequency1 = missing; }, all},
        {"no second attenuation", [](auto& q, TInputNumber missing) { q.attenuation2 = missing; }, all},
        {"two points at one frequency", [](auto& q, TInputNumber) { q.frequency2 = 55; }, all},
        {"no length", [](auto& q, TInputNumber missing) { q.length = missing; }, losses},
        {"no temperature", [](auto& q, TInputNumber missing) { q.temperature = missing; }, losses},
        {"no coefficient", [](auto& q, TInputNumber missing) { q.coefficient = missing; }, losses},
        {"no low frequency", [](auto& q, TInputNumber missing) { q.low = missing; },
            {"low_loss_db_per_100m", "low_loss_db", "tilt_db"}},
        {"no high frequency", [](auto& q, TInputNumber missing) { q.high = missing; },
            {"high_loss_db_per_100m", "high_loss_db", "tilt_db"}},
        // Left out, the second point's numbers do not count: the first stands alone.
        {"the second point left out",
            [](auto& q, TInputNumber missing) {
                q.withSecondPoint = false;
                q.frequency2 = missing;
            },
            {}},
    };
    for (const TMissing& missing : kMissing)
        for (const auto& c : cases) {
            TCableQuestion question = DataSheetCable();
            c.change(question, missing.input);
            // A wrong number is refused however the others stand.
            const bool wrongNumber = !std::string_view(c.what).starts_with("no ");
            EXPECT_EQ(
                KeysWithout(CableRows(AnalyzeCable(question), kPoint), wrongNumber ? kMissing[0].shown : missing.shown),
                c.without)
                << c.what << ", " << missing.name;
        }
    TCableQuestion single = DataSheetCable();
    single.withSecondPoint = false;
    EXPECT_EQ(Row(CableRows(AnalyzeCable(single), kPoint), "n").text, "0.500000");
}

TEST(NoiseAnalysis, EachResultNeedsItsOwnNumbers)
{
    TNoiseQuestion full;
    full.level = 10;
    full.noiseFigure = 8;
    full.stages = std::vector<double>{60, 60};
    full.repeats = 2;
    const TResultRows rows = NoiseRows(AnalyzeNoise(full), kPoint);
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{
                              "noise_floor_dbm", "noise_floor_dbmv", "noise_floor_dbuv", "cn_db", "cascade_cn_db"}));
    EXPECT_EQ(Row(rows, "noise_floor_dbm").text, "-107.954587");
    EXPECT_EQ(Row(rows, "cn_db").text, "61.203975");
    EXPECT_EQ(Row(rows, "cascade_cn_db").text, "53.979400");

    const std::set<std::string> floorOn{"noise_floor_dbm", "noise_floor_dbmv", "noise_floor_dbuv", "cn_db"};
    struct Case {
        const char* what;
        std::function<void(TNoiseQuestion&, TInputNumber missing)> change;
        std::set<std::string> without;
    };
    const Case cases[] = {
        {"no bandwidth", [](auto& q, TInputNumber missing) { q.bandwidth = missing; }, floorOn},
        {"no impedance", [](auto& q, TInputNumber missing) { q.impedance = missing; }, floorOn},
        {"no level", [](auto& q, TInputNumber missing) { q.level = missing; }, {"cn_db"}},
        {"a negative noise figure", [](auto& q, TInputNumber) { q.noiseFigure = -1; }, {"cn_db"}},
        {"no stages",
            [](auto& q, TInputNumber missing) {
                q.stages.reset();
                q.stagesLeftOut = missing.IsLeftOut();
            },
            {"cascade_cn_db"}},
        {"no repeat count", [](auto& q, TInputNumber missing) { q.repeats = missing; }, {"cascade_cn_db"}},
    };
    for (const TMissing& missing : kMissing)
        for (const auto& c : cases) {
            TNoiseQuestion question = full;
            c.change(question, missing.input);
            // A wrong number is refused however the others stand.
            const bool wrongNumber = !std::string_view(c.what).starts_with("no ");
            EXPECT_EQ(
                KeysWithout(NoiseRows(AnalyzeNoise(question), kPoint), wrongNumber ? kMissing[0].shown : missing.shown),
                c.without)
                << c.what << ", " << missing.name;
        }
    // A refused number shows as such beside one left out.
    TNoiseQuestion mixed = full;
    mixed.level = std::nullopt;
    mixed.noiseFigure = TInputNumber();
    EXPECT_EQ(Row(NoiseRows(AnalyzeNoise(mixed), kPoint), "cn_db").text, "< invalid input >");
}

TEST(LoadAnalysis, EachResultNeedsItsOwnNumbers)
{
    const TLoadQuestion full{.channels = 2, .lowestdBmV = 0, .tiltdB = 3, .givenTotaldBmV = 10};
    const TResultRows rows = LoadRows(AnalyzeLoad(full), kPoint);
    EXPECT_EQ(Keys(rows), (std::vector<std::string>{"total_dbmv", "total_dbm", "highest_dbmv", "per_channel_dbmv"}));
    EXPECT_EQ(Row(rows, "total_dbmv").text, "4.764349");
    EXPECT_EQ(Row(rows, "total_dbm").text, "-43.986264");
    EXPECT_EQ(Row(rows, "per_channel_dbmv").text, "6.989700");

    const std::set<std::string> power{"total_dbmv", "total_dbm", "highest_dbmv"};
    struct Case {
        const char* what;
        std::function<void(TLoadQuestion&, TInputNumber missing)> change;
        std::set<std::string> without;
    };
    const Case cases[] = {
        {"no channels", [](auto& q, TInputNumber missing) { q.channels = missing; },
            {"total_dbmv", "total_dbm", "highest_dbmv", "per_channel_dbmv"}},
        {"a fraction of a channel", [](auto& q, TInputNumber) { q.channels = 2.5; },
            {"total_dbmv", "total_dbm", "highest_dbmv", "per_channel_dbmv"}},
        {"no tilt", [](auto& q, TInputNumber missing) { q.tiltdB = missing; }, power},
        {"no impedance", [](auto& q, TInputNumber missing) { q.impedance = missing; }, power},
        {"no given total", [](auto& q, TInputNumber missing) { q.givenTotaldBmV = missing; }, {"per_channel_dbmv"}},
    };
    for (const TMissing& missing : kMissing)
        for (const auto& c : cases) {
            TLoadQuestion question = full;
            c.change(question, missing.input);
            // A wrong number is refused however the others stand.
            const bool wrongNumber = !std::string_view(c.what).starts_with("no ");
            EXPECT_EQ(
                KeysWithout(LoadRows(AnalyzeLoad(question), kPoint), wrongNumber ? kMissing[0].shown : missing.shown),
                c.without)
                << c.what << ", " << missing.name;
        }
}

TEST(LinkPlots, CableCurveGoesThroughTheDataSheetAndCascadeEndsAtTheSheetsValue)
{
    TCableQuestion cable = DataSheetCable();
    cable.temperature = 35;
    const TCableAnalysis analysis = AnalyzeCable(cable);
    const auto plot = CablePlot(cable, analysis);
    ASSERT_TRUE(plot.has_value());
    ASSERT_EQ(plot->points.size(), 2u);
    // The law at 20 degC meets each data-sheet point; the warmer run lies above it.
    for (const TCurvePoint& point : plot->points) {
        const auto at = CableLossAt(*analysis.law, {100, kReferenceTemperature}, point.x);
        EXPECT_NEAR(at->dBPer100m, point.y, 1e-12 * point.y);
    }
    ASSERT_EQ(plot->atReference.size(), plot->atTemperature.size());
    for (std::size_t i = 0; i < plot->atReference.size(); ++i)
        EXPECT_GT(plot->atTemperature[i].y, plot->atReference[i].y);
    EXPECT_GE(plot->toMHz, 1000);
    EXPECT_NEAR(plot->low->y, std::get<double>(Row(CableRows(analysis, kPoint), "low_loss_db_per_100m").value), 0);
    cable.temperature = kReferenceTemperature;
    EXPECT_TRUE(CablePlot(cable, AnalyzeCable(cable))->atTemperature.empty());
    cable.frequency1 = std::nullopt;
    EXPECT_FALSE(CablePlot(cable, AnalyzeCable(cable)).has_value());

    struct Case {
        std::vector<double> stages;
        double repeats;
        std::size_t plotted;
    };
    const Case cases[] = {{{60, 58, 56}, 2, 6}, {{54}, 1, 1}, {{60, 60}, 1000, std::size_t(kPlottedStages)}};
    for (const Case& c : cases) {
        TNoiseQuestion noise;
        noise.stages = c.stages;
        noise.repeats = c.repeats;
        const TNoiseAnalysis result = AnalyzeNoise(noise);
        const auto cascade = CascadePlot(noise, result);
        ASSERT_TRUE(cascade.has_value());
        ASSERT_EQ(cascade->cascade.size(), c.plotted);
        EXPECT_EQ(cascade->stages.front().y, c.stages.front());
        // Each stage takes from the cascade, never gives.
        for (std::size_t i = 1; i < cascade->cascade.size(); ++i)
            EXPECT_LT(cascade->cascade[i].y, cascade->cascade[i - 1].y);
        if (c.plotted == c.stages.size() * std::size_t(c.repeats)) {
            EXPECT_NEAR(cascade->cascade.back().y, *result.cascadedB, 1e-12);
        }
    }
    TNoiseQuestion none;
    EXPECT_FALSE(CascadePlot(none, AnalyzeNoise(none)).has_value());
}
