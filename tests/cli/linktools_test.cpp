// The CATV link commands through the executable.
#include "tests/cli/clirun.h"
#include "tests/cli/jsonanswer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

using nlohmann::ordered_json;

namespace {

// A full-precision value at the digits of a check value.
std::string Rounded(const ordered_json& value, int decimals)
{
    // Reading null as a double throws, so this takes only fields that hold a number.
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value.get<double>());
    return text;
}

} // namespace

// Two points fix the exponent: n = ln(20.5/5.25) / ln(1000/55) = 0.469655. At 862 MHz that gives
// 20.5 * 0.862^n = 19.12 dB per 100 m, so 9.56 dB over 50 m, and the tilt is the high loss less
// the low one, 9.56 - 2.60 = 6.96.
TEST(LinkCommands, CableWithTwoPointsAndTemperature)
{
    const ordered_json cable = OnlyAnswer({"--json", "cable", "--point", "55:5.25", "--point", "1000:20.5", "--length",
        "50", "--at", "54", "--at", "862"});
    EXPECT_EQ(
        Keys(cable), (std::vector<std::string>{"input", "c", "n", "low_frequency_mhz", "low_loss_db_per_100m",
                         "low_loss_db", "high_frequency_mhz", "high_loss_db_per_100m", "high_loss_db", "tilt_db"}));
    EXPECT_EQ(Rounded(cable["n"], 6), "0.469655");
    EXPECT_EQ(cable["high_frequency_mhz"], 862.0);
    EXPECT_EQ(Rounded(cable["low_loss_db"], 2), "2.60");
    EXPECT_EQ(Rounded(cable["high_loss_db"], 2), "9.56");
    EXPECT_EQ(Rounded(cable["tilt_db"], 2), "6.96");

    const ordered_json warm = OnlyAnswer({"--json", "cable", "--point", "55:5.25", "--point", "1000:20.5", "--length",
        "50", "--at", "54", "--at", "862", "--temperature", "40", "--coefficient", "0.2"});
    // At 40 degrees the losses are 1.04 times those above, which is 0.2 percent for each of the 20
    // degrees over 20. The tilt grows by the same factor.
    EXPECT_EQ(Rounded(warm["high_loss_db"], 2), "9.94");
    EXPECT_EQ(Rounded(warm["tilt_db"], 2), "7.24");

    const ordered_json single = OnlyAnswer({"--json", "cable", "--point", "55:5.25", "--length", "100", "--at", "862"});
    // One frequency has no high one and no tilt: those are null.
    EXPECT_EQ(single["n"], 0.5);
    // With one point the exponent is 0.5, so the loss follows the square root of the frequency:
    // 5.25 * sqrt(862/55) = 20.78.
    EXPECT_EQ(Rounded(single["low_loss_db_per_100m"], 2), "20.78");
    EXPECT_EQ(single["high_loss_db"], nullptr);
    EXPECT_EQ(single["tilt_db"], nullptr);
}

// Checks each command against values that can be worked out by hand, and the keys where the
// options decide which fields appear.
TEST(LinkCommands, NoiseCascadeAndLoad)
{
    const ordered_json floor = OnlyAnswer({"--json", "noise"});
    EXPECT_EQ(Keys(floor),
        (std::vector<std::string>{"input", "noise_floor_dbm", "noise_floor_dbmv", "noise_floor_dbuv", "cn_db"}));
    // One floor in three units: dBmV lies 48.75 above dBm at 75 ohms, and dBuV another 60 above
    // that.
    EXPECT_EQ(Rounded(floor["noise_floor_dbm"], 2), "-107.95");
    EXPECT_EQ(Rounded(floor["noise_floor_dbmv"], 2), "-59.20");
    EXPECT_EQ(Rounded(floor["noise_floor_dbuv"], 2), "0.80");
    // Without a level there is no carrier to compare with the floor, so the ratio is null.
    EXPECT_EQ(floor["cn_db"], nullptr);
    const ordered_json amplifier = OnlyAnswer({"--json", "noise", "--level", "10", "--nf", "8"});
    // Level less floor less noise figure: 10 + 59.20 - 8 = 61.20.
    EXPECT_EQ(Rounded(amplifier["cn_db"], 2), "61.20");

    // Four equal stages add four times the noise: 60 - 10 * log10(4) = 53.98.
    EXPECT_EQ(Rounded(OnlyAnswer({"--json", "cascade", "60", "60", "60", "60"})["cascade_cn_db"], 2), "53.98");

    const ordered_json flat = OnlyAnswer({"--json", "load", "--channels", "100", "--level", "10"});
    EXPECT_EQ(Keys(flat), (std::vector<std::string>{"input", "total_dbmv", "total_dbm", "highest_dbmv"}));
    EXPECT_EQ(flat["total_dbmv"], 30.0);
    // The tilt spreads over the channels, so two of them stand at 0 and 3 dBmV, and their powers
    // add up: 10 * log10(1 + 1.995) = 4.76.
    EXPECT_EQ(
        Rounded(OnlyAnswer({"--json", "load", "--channels", "2", "--level", "0", "--tilt", "3"})["total_dbmv"], 2),
        "4.76");
    // Given the total instead of the level, the command works backwards, 30 - 10 * log10(100) =
    // 10, and answers with a different set of keys.
    const ordered_json perChannel = OnlyAnswer({"--json", "load", "--channels", "100", "--total", "30"});
    EXPECT_EQ(Keys(perChannel), (std::vector<std::string>{"input", "per_channel_dbmv"}));
    EXPECT_EQ(perChannel["per_channel_dbmv"], 10.0);

    const CliRun text = RunCli({"cascade", "60", "60", "60", "60"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("53.979400 dB"), std::string::npos) << text.out;
}

TEST(LinkCommands, NoNegativeZeroInTextOrJson)
{
    // A length of -0 m is no loss, and neither text nor JSON shows its sign.
    const std::vector<std::string> noLength{"cable", "--point", "55:5.25", "--length", "-0", "--at", "862"};
    const CliRun text = RunCli(noLength);
    EXPECT_NE(text.out.find("Loss over length:  0.000000 dB"), std::string::npos) << text.out;
    std::vector<std::string> json{"--json"};
    json.insert(json.end(), noLength.begin(), noLength.end());
    // The sign bit has to be read, because -0.0 compares equal to 0.0 and an ordinary comparison
    // would pass either way.
    EXPECT_FALSE(std::signbit(OnlyAnswer(json)["low_loss_db"].get<double>()));
    // A stage of 0 dB, and a cable of one attenuation at two frequencies (n = 0).
    EXPECT_FALSE(std::signbit(OnlyAnswer({"--json", "cascade", "0"})["cascade_cn_db"].get<double>()));
    // Equal attenuations make the upper logarithm 0, and with the points given from high to low
    // frequency the lower one can be negative, which would yield -0.
    EXPECT_FALSE(std::signbit(
        OnlyAnswer({"--json", "cable", "--point", "1000:5", "--point", "55:5", "--length", "1", "--at", "100"})["n"]
            .get<double>()));
}

// Status 1 answers a value that cannot be used, such as 55:x or a length of -1. Status 2 answers a
// command line that does not fit together: a required option left out, a third point, or both
// --level and --total.
TEST(LinkCommands, InvalidInputIsExitOneAndUsageErrorsTwo)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    // Absolute zero itself, -273.15, is refused along with anything below it.
    const Case cases[] = {
        {{"cable", "--point", "55:x", "--length", "50", "--at", "54"}, 1},
        {{"cable", "--point", "55:5.25", "--point", "55:6", "--length", "50", "--at", "54"}, 1},
        {{"cable", "--point", "55:5.25", "--length", "-1", "--at", "54"}, 1},
        {{"cable", "--point", "1:1", "--point", "2:2", "--point", "3:3", "--length", "1", "--at", "1"}, 2},
        {{"cable", "--point", "55:5.25", "--at", "54"}, 2},
        {{"noise", "--bandwidth", "0"}, 1},
        {{"noise", "--level", "10"}, 2},
        {{"cascade", "60", "abc"}, 1},
        {{"load", "--channels", "0", "--level", "10"}, 1},
        {{"load", "--channels", "2.5", "--total", "30"}, 1},
        {{"load", "--channels", "2"}, 2},
        {{"load", "--channels", "2", "--level", "0", "--total", "30"}, 2},
        // Quantities no cable, amplifier or load can have.
        {{"cable", "--point", "55:5.25", "--length", "50", "--at", "862", "--temperature", "-400"}, 1},
        {{"cable", "--point", "55:5.25", "--length", "50", "--at", "862", "--temperature", "-273.15"}, 1},
        {{"load", "--channels", "3", "--level", "0", "--tilt", "-3"}, 1},
    };
    for (const auto& c : cases) {
        // Joins the arguments only to name the failing case, since all cases run in one test.
        std::string line;
        for (const std::string& word : c.arguments)
            line += word + ' ';
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, c.status) << line << run.err;
        if (c.status == 1) {
            // The input, then the sentence that says what is wrong with it.
            EXPECT_EQ(run.err.rfind("kavlo-cli: ", 0), 0u) << line << run.err;
            // The prefix "kavlo-cli: " is 11 characters long, so the search from there skips its
            // own colon and must find the one between the input and the reason.
            EXPECT_NE(run.err.find(": ", 11), std::string::npos) << line << run.err;
        }
    }
}
