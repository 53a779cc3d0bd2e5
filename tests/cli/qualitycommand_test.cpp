// kavlo-cli quality, and the roll-off of kavlo-cli bandwidth.
#include "tests/cli/clirun.h"
#include "tests/cli/jsonanswer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>

using nlohmann::ordered_json;

namespace {

std::string Decimals(const ordered_json& value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value.get<double>());
    return text;
}

std::string Significant(const ordered_json& value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value.get<double>());
    return text;
}

const ordered_json& TableRow(const ordered_json& answer, const std::string& constellation)
{
    for (const ordered_json& row : answer["required_mer"])
        if (row["constellation"] == constellation)
            return row;
    ADD_FAILURE() << "no row for " << constellation;
    static const ordered_json none;
    return none;
}

// The quality line of a run with the required-MER lines after it gathered
// under "required_mer", each without the question it repeats.
ordered_json QualityAnswer(const std::vector<std::string>& arguments)
{
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    const auto lines = Lines(run.out);
    if (lines.empty())
        return {};
    ordered_json answer = ordered_json::parse(lines.front());
    EXPECT_TRUE(answer.contains("input"));
    answer.erase("input");
    ordered_json table = ordered_json::array();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ordered_json row = ordered_json::parse(lines[i]);
        EXPECT_EQ(row["input"], ordered_json::parse(lines.front())["input"]);
        row.erase("input");
        table.push_back(std::move(row));
    }
    answer["required_mer"] = std::move(table);
    return answer;
}

} // namespace

TEST(QualityCommand, CheckValuesInJson)
{
    const ordered_json answer =
        QualityAnswer({"--json", "quality", "--constellation", "256-qam", "--mer", "30", "--width", "6"});
    EXPECT_EQ(Keys(answer), (std::vector<std::string>{"constellation", "bits_per_symbol", "mer_db", "ebn0_db", "ser",
                                "ber", "channel_width_mhz", "roll_off", "shannon_capacity_mbps", "data_rate_mbps",
                                "capacity_used_percent", "required_mer"}));
    EXPECT_EQ(answer["constellation"], "256-QAM");
    EXPECT_EQ(Decimals(answer["ebn0_db"], 6), "20.969100");
    EXPECT_EQ(Significant(answer["ser"], 6), "1.13151e-03");
    EXPECT_EQ(Significant(answer["ber"], 6), "1.41479e-04");
    EXPECT_EQ(Decimals(answer["shannon_capacity_mbps"], 6), "59.803358");

    ASSERT_EQ(answer["required_mer"].size(), 11u);
    EXPECT_EQ(Keys(answer["required_mer"][0]), (std::vector<std::string>{"constellation", "mer_for_1e_4_db",
                                                   "mer_for_1e_6_db", "mer_for_1e_8_db", "mer_for_1e_9_db"}));
    EXPECT_EQ(Decimals(TableRow(answer, "64-QAM")["mer_for_1e_8_db"], 4), "28.0578");
    EXPECT_EQ(Decimals(TableRow(answer, "256-QAM")["mer_for_1e_8_db"], 4), "34.0689");
    EXPECT_EQ(Decimals(TableRow(answer, "1024-QAM")["mer_for_1e_8_db"], 4), "40.0486");
    EXPECT_EQ(Decimals(TableRow(answer, "QPSK")["mer_for_1e_6_db"], 4), "13.5401");
    EXPECT_EQ(Decimals(TableRow(answer, "16-QAM")["mer_for_1e_6_db"], 4), "20.4223");
    EXPECT_EQ(Decimals(TableRow(answer, "4096-QAM")["mer_for_1e_6_db"], 4), "44.4600");

    struct Case {
        const char* constellation;
        const char* mer;
        const char* ser;
        const char* ber;
    };
    const Case cases[] = {
        {"64-QAM", "25", "1.82397e-04", "3.04009e-05"},
        {"QPSK", "10", "", "7.82701e-04"},
        {"1024QAM", "35", "", "4.50445e-04"},
        {"8-psk", "15", "2.33945e-03", "7.79817e-04"},
        {"32 QAM", "20", "3.73093e-03", "6.14278e-04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.constellation);
        const ordered_json rates =
            QualityAnswer({"--json", "quality", "--constellation", c.constellation, "--mer", c.mer});
        if (*c.ser) {
            EXPECT_EQ(Significant(rates["ser"], 6), c.ser);
        }
        EXPECT_EQ(Significant(rates["ber"], 6), c.ber);
    }
}

TEST(QualityCommand, TargetOfTheUsersOwnIsAColumn)
{
    const ordered_json answer =
        QualityAnswer({"--json", "quality", "--constellation", "QPSK", "--mer", "10", "--target", "0.2"});
    EXPECT_EQ(answer["target_ber"], 0.2);
    EXPECT_TRUE(TableRow(answer, "512-QAM")["mer_for_target_db"].is_number());
    // 1024-QAM gives a BER below 0.2 even with no signal.
    EXPECT_TRUE(TableRow(answer, "1024-QAM")["mer_for_target_db"].is_null());
}

TEST(QualityCommand, TextNamesTheFiguresUncodedAndTablesTheRequiredMer)
{
    const CliRun run = RunCli({"quality", "--constellation", "256-QAM", "--mer", "30", "--target", "1e-5"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Eb/N0:              20.969100 dB\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Bit error rate:     1.41479e-04\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1.00000e-09  1.00000e-05\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n64-QAM:                   24.301215    26.558762    28.057845"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Uncoded, theoretical"), std::string::npos);

    const CliRun german = RunCli({"--lang", "de", "quality", "--constellation", "QPSK", "--mer", "10"});
    EXPECT_NE(german.out.find("Bitfehlerrate:"), std::string::npos) << german.out;
}

TEST(QualityCommand, RefusesWithAReason)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* said; // on standard error
    };
    const Case cases[] = {
        {{"--mer", "abc"}, 1, "--mer abc"},
        {{"--mer", "1e400"}, 1, "--mer 1e400"},
        {{"--mer", "30", "--width", "0"}, 1, "the channel width is a positive number"},
        {{"--mer", "30", "--width", "-6"}, 1, "--width -6"},
        {{"--mer", "30", "--roll-off", "1.5"}, 1, "the roll-off lies from 0 to 1"},
        {{"--mer", "30", "--target", "0.5"}, 1, "the target BER lies between 0 and 0.5"},
        {{"--mer", "30", "--target", "0"}, 1, "--target 0"},
        {{"--mer", "30", "--target", "x"}, 1, "--target x"},
        {{}, 2, "--mer is required"},
        {{"--mer", "30", "--bandwidth", "6"}, 2, "--bandwidth"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"quality", "--constellation", "256-QAM"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(testing::PrintToString(arguments));
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
    const CliRun unknown = RunCli({"quality", "--constellation", "8192-QAM", "--mer", "30"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("'8192-QAM' is not one of the 11 modulations"), std::string::npos) << unknown.err;

    const CliRun json = RunCli({"--json", "quality", "--constellation", "QPSK", "--mer", "10", "--target", "0.7"});
    EXPECT_EQ(json.status, 1);
    const ordered_json error = OnlyJsonLine(json);
    EXPECT_EQ(error["input"], "--target 0.7");
    EXPECT_EQ(error["error"], "kvlang.rs_invalid_input");
}

TEST(BandwidthCommand, RollOffSetsTheWidth)
{
    const ordered_json annexC = OnlyAnswer(
        {"--json", "bandwidth", "--constellation", "16-QAM", "--symbol-rate", "6.952", "--roll-off", "0.13"});
    EXPECT_EQ(Decimals(annexC["channel_width_mhz"], 5), "7.85576");
    EXPECT_EQ(annexC["roll_off"], 0.13);
    const ordered_json annexA =
        OnlyAnswer({"--json", "bandwidth", "--constellation", "16-QAM", "--symbol-rate", "6.952"});
    EXPECT_EQ(Decimals(annexA["channel_width_mhz"], 6), "7.994800");
    EXPECT_EQ(Decimals(annexA["data_rate_mbps"], 6), "27.808000");

    const CliRun text = RunCli({"bandwidth", "--constellation", "16-QAM", "--width", "7.85576", "--roll-off", "0.13"});
    EXPECT_NE(text.out.find("Symbol rate:    6.952000 Mbaud"), std::string::npos) << text.out;

    for (const char* rollOff : {"1.01", "-0.1", "x"}) {
        const CliRun refused =
            RunCli({"bandwidth", "--constellation", "16-QAM", "--width", "8", "--roll-off", rollOff});
        EXPECT_EQ(refused.status, 1) << rollOff;
        EXPECT_NE(refused.err.find(std::string("--roll-off ") + rollOff), std::string::npos) << refused.err;
        // The same reason as quality's, from the one reader both share.
        EXPECT_NE(refused.err.find("the roll-off lies from 0 to 1"), std::string::npos) << refused.err;
    }
}
