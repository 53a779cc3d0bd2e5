/*
 * Checks a page that turns one or two data-sheet attenuation points of a cable into losses at two
 * frequencies and the tilt between them. The points give an exponent, which scales attenuation
 * with frequency; length, temperature and coefficient then act on the losses alone. The tests type
 * into the fields of the shared LinkToolPage fixture and look at the outputs after each change.
 * They also pin which outputs a bad input may spoil and that restoring it brings the old values
 * back.
 */
#include "gui/pages/kvcatvcable.h"
#include "tests/gui/linktoolpage.h"

namespace {

using CATVCablePage = LinkToolPage<TfkvCATVCable>;

// Every output is listed, so a test can also check that the outputs a change should not touch stay
// as they were.
const char* const kOutputs[] = {
    "edOExponent", "edOLowPer100m", "edOLowLoss", "edOHighPer100m", "edOHighLoss", "edOTilt"};

} // namespace

TEST_F(CATVCablePage, DataSheetGivesLossesAndTilt)
{
    // The defaults: 20 degC and 0.2 % per degC, no output yet.
    EXPECT_EQ(Text("edTemperature"), "20");
    EXPECT_EQ(Text("edCoefficient"), "0.200000");
    for (const char* output : kOutputs) {
        EXPECT_TRUE(Text(output).isEmpty()) << output;
        EXPECT_TRUE(Edit(output)->isReadOnly()) << output;
    }

    Type("edFrequency1", "55");
    Type("edAttenuation1", "5.25");
    Type("edFrequency2", "1000");
    Type("edAttenuation2", "20.5");
    Type("edLength", "50");
    Type("edFrequencyLow", "54");
    Type("edFrequencyHigh", "862");
    // The exponent is ln(20.5 / 5.25) / ln(1000 / 55) = 0.469655. At 862 MHz this gives 5.25 ×
    // (862 / 55)^0.469655 = 19.12 dB per 100 m, so 9.56 dB over 50 m.
    EXPECT_EQ(Text("edOExponent"), "0.469655");
    EXPECT_EQ(Rounded(Text("edOLowLoss"), 2), "2.60");
    EXPECT_EQ(Rounded(Text("edOHighLoss"), 2), "9.56");
    EXPECT_EQ(Rounded(Text("edOTilt"), 2), "6.96");

    // 20 degrees above the default at 0.2 % each raise the losses by 1.04: 9.56 becomes 9.94. The
    // tilt is a difference of losses and grows by the same factor.
    Type("edTemperature", "40");
    EXPECT_EQ(Rounded(Text("edOHighLoss"), 2), "9.94");
    EXPECT_EQ(Rounded(Text("edOTilt"), 2), "7.24");

    // Without the second point the square-root law holds.
    Type("edFrequency2", "");
    Type("edAttenuation2", "");
    Type("edTemperature", "20");
    EXPECT_EQ(Text("edOExponent"), "0.500000");
    // 5.25 × sqrt(862 / 55) = 20.78 dB per 100 m.
    EXPECT_EQ(Rounded(Text("edOHighPer100m"), 2), "20.78");
    EXPECT_FALSE(IsRed("edFrequency2"));
    EXPECT_FALSE(IsRed("edAttenuation2"));
}

TEST_F(CATVCablePage, InvalidInputTurnsRedAndItsOutputsInvalid)
{
    Type("edFrequency1", "55");
    Type("edAttenuation1", "5.25");
    Type("edLength", "50");
    Type("edFrequencyLow", "54");
    Type("edFrequencyHigh", "862");
    ASSERT_EQ(Text("edOTilt"), "7.791032");

    struct Case {
        const char* input;
        const char* text;
        QStringList invalidOutputs;
    };
    const QStringList all(std::begin(kOutputs), std::end(kOutputs));
    // The exponent is missing here because it rests on the data-sheet points alone. A bad length,
    // temperature or coefficient must leave it standing.
    const QStringList losses{"edOLowPer100m", "edOLowLoss", "edOHighPer100m", "edOHighLoss", "edOTilt"};
    const Case cases[] = {
        {"edFrequency1", "abc", all},
        {"edFrequency1", "0", all},
        {"edAttenuation1", "-5", all},
        {"edFrequency2", "1,000", all},
        {"edLength", "-1", losses},
        {"edTemperature", "1e400", losses},
        // No temperature at or below absolute zero, -273.15 degC.
        {"edTemperature", "-400", losses},
        {"edTemperature", "-273.15", losses},
        {"edCoefficient", "x", losses},
        {"edFrequencyLow", "0", {"edOLowPer100m", "edOLowLoss", "edOTilt"}},
        {"edFrequencyHigh", "-862", {"edOHighPer100m", "edOHighLoss", "edOTilt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " '" + c.text + "'");
        // The earlier text, which is empty for the second frequency, goes back in after the check,
        // so each case starts from the same valid page.
        const QString before = Text(c.input);
        Type(c.input, c.text);
        EXPECT_TRUE(IsRed(c.input));
        // Compares in both directions: listed outputs must be invalid and the others must not be.
        for (const char* output : kOutputs)
            EXPECT_EQ(Text(output) == kInvalidInput, c.invalidOutputs.contains(output)) << output;
        Type(c.input, before);
        EXPECT_FALSE(IsRed(c.input));
        EXPECT_EQ(Text("edOTilt"), "7.791032");
    }

    // A second point at the first one's frequency is no law, though each
    // number is one.
    Type("edFrequency2", "55");
    Type("edAttenuation2", "6");
    EXPECT_FALSE(IsRed("edAttenuation2"));
    // Equal frequencies would make the divisor ln(55 / 55) = 0, so the pair fails as a whole while
    // neither number is marked wrong.
    EXPECT_EQ(Text("edOExponent"), kInvalidInput);
    // Half a second point is none either: it waits for the other half.
    Type("edFrequency2", "");
    EXPECT_EQ(Text("edOExponent"), "");
    EXPECT_FALSE(IsRed("edFrequency2"));
}

TEST_F(CATVCablePage, GermanCaptionsAndMessages)
{
    // The German page is handed to the helpers explicitly. The ampersand in a caption is Qt's mark
    // for the shortcut letter and is part of the text compared.
    TfkvCATVCable& page = GermanPage();
    EXPECT_EQ(Caption(page, "lbAttenuation"), "&Dämpfung");
    EXPECT_EQ(Caption(page, "lbTilt"), "Schräglage");
    Retype(Edit(page, "edFrequency1"), "abc");
    EXPECT_EQ(Edit(page, "edOExponent")->text(), "< ungültig >");
}
