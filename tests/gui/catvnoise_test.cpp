/*
 * Checks a page with three results: the thermal noise floor in three units, the carrier-to-noise
 * ratio built on that floor, and the ratio of a cascade of stages. The first two are linked, so a
 * bad bandwidth, temperature or impedance reaches both, while the cascade depends only on its own
 * list and repeat count. The fixture adds keyboard entry for the multi-line stage list. Fields
 * still waiting for a number stay empty, which differs from showing the invalid text.
 */
#include "gui/pages/kvcatvnoise.h"
#include "tests/gui/linktoolpage.h"

namespace {

class CATVNoisePage : public LinkToolPage<TfkvCATVNoise> {
protected:
    QPlainTextEdit* Stages() { return FPage->findChild<QPlainTextEdit*>("edStages"); }

    // Types the list as a user does, a line break with the Return key.
    void TypeStages(const QStringList& lines)
    {
        // Select-all and Backspace clear the old list first, so the new lines replace it and an
        // empty list leaves the box empty.
        QPlainTextEdit* stages = Stages();
        stages->setFocus();
        QTest::keyClick(stages, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(stages, Qt::Key_Backspace);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Return is pressed between lines only, so no blank line follows the last one. An
            // empty string in the list types nothing and leaves a blank line.
            if (i > 0)
                QTest::keyClick(stages, Qt::Key_Return);
            QTest::keyClicks(stages, lines[i]);
        }
    }

    // One noise floor in three units, compared as a group because its inputs spoil all three
    // together.
    QStringList Floor() { return {Text("edOdBm"), Text("edOdBmV"), Text("edOdBuV")}; }
};

} // namespace

TEST_F(CATVNoisePage, FloorCarrierToNoiseAndCascade)
{
    EXPECT_EQ(Text("edBandwidth"), "4");
    EXPECT_EQ(Text("edTemperature"), "290");
    EXPECT_EQ(Text("edImpedance"), "75");
    EXPECT_EQ(Text("edRepeats"), "1");

    // The floor of the defaults shows from the start; the C/N waits for
    // both of its numbers.
    EXPECT_EQ(Rounded(Text("edOdBm"), 2), "-107.95");
    // In 75 ohms the dBmV value lies 48.75 above the dBm value, and dBuV another 60 above that:
    // -107.95, -59.20 and 0.80.
    EXPECT_EQ(Rounded(Text("edOdBmV"), 2), "-59.20");
    EXPECT_EQ(Rounded(Text("edOdBuV"), 2), "0.80");
    EXPECT_EQ(Text("edOCN"), "");
    EXPECT_EQ(Text("edOCascade"), "");
    Type("edLevel", "10");
    EXPECT_EQ(Text("edOCN"), "");
    Type("edNoiseFigure", "8");
    // Level minus floor minus noise figure: 10 + 59.20 - 8 = 61.20 dB.
    EXPECT_EQ(Rounded(Text("edOCN"), 2), "61.20");

    // Twice the bandwidth is 3 dB more noise, 3 dB less C/N.
    Type("edBandwidth", "8");
    EXPECT_EQ(Rounded(Text("edOCN"), 2), "58.19");

    TypeStages({"60", "60", "60", "60"});
    // Noise powers add, so four equal stages lose 10 × log10(4) = 6.02 dB against one: 60 becomes
    // 53.98.
    EXPECT_EQ(Rounded(Text("edOCascade"), 2), "53.98");
    TypeStages({"60;60", "", "60; 60;"});
    // Semicolons and line breaks both separate stages. The blank line and the trailing semicolon
    // add none, so this list still counts four.
    EXPECT_EQ(Rounded(Text("edOCascade"), 2), "53.98");
    TypeStages({"60"});
    EXPECT_EQ(Text("edOCascade"), "60.000000");
    Type("edRepeats", "4");
    // One listed stage repeated four times has to equal four listed stages.
    EXPECT_EQ(Rounded(Text("edOCascade"), 2), "53.98");
    EXPECT_FALSE(IsRed(Stages()));
}

TEST_F(CATVNoisePage, InvalidInputTurnsRedAndItsOutputsInvalid)
{
    Type("edLevel", "10");
    Type("edNoiseFigure", "8");
    TypeStages({"60"});
    // The good results are kept as text, so the loop can require that the outputs a bad input does
    // not touch stay exactly the same.
    const QStringList floor = Floor();
    const QString cn = Text("edOCN");
    const QString cascade = Text("edOCascade");
    const QStringList invalidFloor{kInvalidInput, kInvalidInput, kInvalidInput};

    struct Case {
        const char* input;
        const char* text;
        // An invalid floor always comes with an invalid C/N in the table, but not the reverse:
        // level and noise figure enter after the floor. The repeat count touches the cascade
        // alone.
        bool floorInvalid, cnInvalid, cascadeInvalid;
    };
    const Case cases[] = {
        {"edBandwidth", "0", true, true, false},
        {"edTemperature", "-1", true, true, false},
        {"edImpedance", "abc", true, true, false},
        {"edLevel", "1,5", false, true, false},
        {"edNoiseFigure", "-2", false, true, false},
        {"edRepeats", "0", false, false, true},
        {"edRepeats", "2.5", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " '" + c.text + "'");
        const QString before = Text(c.input);
        Type(c.input, c.text);
        EXPECT_TRUE(IsRed(c.input));
        EXPECT_EQ(Floor(), c.floorInvalid ? invalidFloor : floor);
        EXPECT_EQ(Text("edOCN"), c.cnInvalid ? kInvalidInput : cn);
        EXPECT_EQ(Text("edOCascade"), c.cascadeInvalid ? kInvalidInput : cascade);
        Type(c.input, before);
        EXPECT_FALSE(IsRed(c.input));
    }

    // One bad entry spoils a list that also holds a good one, a separator without any number is no
    // list, and a blank does not separate two numbers.
    for (const QStringList& list : {QStringList{"60", "abc"}, QStringList{";"}, QStringList{"60 55"}}) {
        SCOPED_TRACE(list.join('|').toStdString());
        TypeStages(list);
        EXPECT_TRUE(IsRed(Stages()));
        EXPECT_EQ(Text("edOCascade"), kInvalidInput);
        EXPECT_EQ(Text("edOCN"), cn);
    }
    TypeStages({"60"});
    EXPECT_FALSE(IsRed(Stages()));
    EXPECT_EQ(Text("edOCascade"), cascade);
}

TEST_F(CATVNoisePage, GermanCaptionsMessagesAndComma)
{
    // The German locale becomes the default before the page is fetched, as this test needs the
    // decimal comma as well as the German texts.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TfkvCATVNoise& page = GermanPage();
    EXPECT_EQ(Caption(page, "lbNoiseFigure"), "&Rauschmaß");
    EXPECT_EQ(Caption(page, "lbCascade"), "C/N der Kaskade");
    Retype(Edit(page, "edLevel"), "10,5");
    Retype(Edit(page, "edNoiseFigure"), "8.5");
    // With the comma as decimal sign "8.5" is refused, and the C/N that needs it turns invalid.
    EXPECT_TRUE(IsRed(Edit(page, "edNoiseFigure")));
    EXPECT_EQ(Edit(page, "edOCN")->text(), "< ungültig >");
    Retype(Edit(page, "edNoiseFigure"), "8,5");
    // The shown text has a decimal comma, which is changed to a point before rounding. 10,5 +
    // 59,20 - 8,5 gives the same 61.20 as in the English test.
    EXPECT_EQ(Rounded(Edit(page, "edOCN")->text().replace(',', '.'), 2), "61.20");
}
