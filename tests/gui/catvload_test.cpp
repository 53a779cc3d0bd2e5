/*
 * Checks a page that adds up the power of many channels and, the other way round, splits a given
 * total among them. The forward direction takes the lowest level, tilt and impedance; the reverse
 * takes only the given total. Both share the number of channels, so a change there has to reach
 * both results. The tests also pin which side a bad input spoils and the reason shown as its
 * tooltip.
 */
#include "gui/pages/kvcatvload.h"
#include "tests/gui/linktoolpage.h"

namespace {

using CATVLoadPage = LinkToolPage<TfkvCATVLoad>;

} // namespace

TEST_F(CATVLoadPage, TotalOfTheLoadAndLevelPerChannel)
{
    EXPECT_EQ(Text("edTilt"), "0");
    EXPECT_EQ(Text("edImpedance"), "75");

    Type("edChannels", "100");
    Type("edLowest", "10");
    // 100 equal channels add 10 × log10(100) = 20 dB to 10 dBmV. Into 75 ohms 0 dBmV is -48.750613
    // dBm, so the same total reads -18.750613 dBm.
    EXPECT_EQ(Text("edOTotaldBmV"), "30.000000");
    EXPECT_EQ(Text("edOTotaldBm"), "-18.750613");
    EXPECT_EQ(Text("edOHighest"), "10.000000");

    Type("edChannels", "2");
    Type("edLowest", "0");
    Type("edTilt", "3");
    // The two channels lie at 0 and 3 dBmV, and their powers add to 10 × log10(1 + 10^0.3) = 4.76
    // dBmV.
    EXPECT_EQ(Rounded(Text("edOTotaldBmV"), 2), "4.76");
    EXPECT_EQ(Text("edOHighest"), "3.000000");

    // The other direction shares the number of channels.
    Type("edGivenTotal", "30");
    // 30 - 10 × log10(2) = 26.989700. The tilt of 3 still in its field has no part in this
    // direction.
    EXPECT_EQ(Text("edOPerChannel"), "26.989700");
    Type("edChannels", "100");
    EXPECT_EQ(Text("edOPerChannel"), "10.000000");
}

TEST_F(CATVLoadPage, InvalidInputTurnsRedAndItsOutputsInvalid)
{
    Type("edChannels", "100");
    Type("edLowest", "10");
    Type("edGivenTotal", "30");
    const char* const forward[] = {"edOTotaldBmV", "edOTotaldBm", "edOHighest"};

    struct Case {
        const char* input;
        const char* text;
        bool forwardInvalid, perChannelInvalid;
        // The red field's tooltip, the sentence kavlo-cli gives.
        const char* reason;
    };
    // The reasons quote a text that is not a number and give a number bare. 1e400 counts as text,
    // since it does not fit a double. A bad impedance spoils all three forward outputs, although
    // the dBmV total and the highest level do not depend on it.
    const Case cases[] = {
        {"edChannels", "0", true, true, "0 is not a whole number from 1 up"},
        {"edChannels", "2.5", true, true, "2.5 is not a whole number from 1 up"},
        {"edLowest", "abc", true, false, "\"abc\" is not a number"},
        // A falling tilt would put the highest channel below the lowest.
        {"edTilt", "-3", true, false, "-3 is below zero"},
        {"edImpedance", "0", true, false, "0 is not above zero"},
        {"edGivenTotal", "1e400", false, true, "\"1e400\" is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " '" + c.text + "'");
        const QString before = Text(c.input);
        Type(c.input, c.text);
        EXPECT_TRUE(IsRed(c.input));
        EXPECT_EQ(Edit(c.input)->toolTip().toStdString(), c.reason);
        // The two directions are checked apart, so an error that spills over from one to the other
        // shows up.
        for (const char* output : forward)
            EXPECT_EQ(Text(output) == kInvalidInput, c.forwardInvalid) << output;
        EXPECT_EQ(Text("edOPerChannel") == kInvalidInput, c.perChannelInvalid);
        Type(c.input, before);
        EXPECT_FALSE(IsRed(c.input));
        // Both results must return once the old text is back, which also gives the next case a
        // valid start.
        EXPECT_EQ(Text("edOTotaldBmV"), "30.000000");
        EXPECT_EQ(Text("edOPerChannel"), "10.000000");
    }
}

TEST_F(CATVLoadPage, GermanCaptionsAndMessages)
{
    TfkvCATVLoad& page = GermanPage();
    EXPECT_EQ(Caption(page, "lbChannels"), "&Kanäle");
    EXPECT_EQ(Caption(page, "lbHighest"), "Oberster Kanal");
    Retype(Edit(page, "edChannels"), "0");
    EXPECT_EQ(Edit(page, "edOTotaldBmV")->text(), "< ungültig >");
}
