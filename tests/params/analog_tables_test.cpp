// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/analog_comparator_rules.h"
#include "sim/simulator.h"
#include "table_fixture.h"

using namespace ziru;
using ziru::test::TableFixture;

namespace {

// The fixture holds the four analog tables by reference, alongside the TableFixture model and
// helpers.
class AnalogTables : public TableFixture
{
protected:
    const ParamTable &inputs = AnalogInputsTable();
    const ParamTable &comparators = AnalogComparatorsTable();
    const ParamTable &presets = AnalogComparatorPresetsTable();
    const ParamTable &hysteresis = AnalogComparatorHysteresisTable();

    // This returns the text lines stating when a comparator row turns ON, and also OFF for the
    // hysteresis operators. The lines are in English unless asked otherwise.
    std::vector<std::string> Conditions(int row, bool english = true)
    {
        return comparators.conditionLines(model(), row, english);
    }
};

TEST_F(AnalogTables, ReadingsTakeMinus999To1000InEitherDirection)
{
    struct Case
    {
        const char *name;
        const char *column;
        const char *typed;
        EditStatus status;
        int stored;
        const char *editor;
    };
    // Both readings take −999 to 1000, so either one may be the larger and a falling scale works.
    // The editor pads a negative value to three digits after its sign (−5 becomes "-005") but
    // leaves a positive value unpadded.
    const Case cases[] = {
        {"falling: 1000 at 0 V", "0V Reading Value", "1000", EditStatus::Stored, 1000, "1000"},
        {"falling: -999 at 10 V", "10V Reading Value", "-999", EditStatus::Stored, -999, "-999"},
        {"negative shows three digits", "0V Reading Value", "-5", EditStatus::Stored, -5, "-005"},
        {"below the range", "0V Reading Value", "-1000", EditStatus::Refused, 7, "7"},
        {"above the range", "10V Reading Value", "1001", EditStatus::Refused, 7, "7"},
    };
    for (const Case &c : cases) {
        AnalogInputRecord &r = model().AnalogInputs[1];
        // Both readings start at 7, so a refused entry can be seen to change nothing.
        r.Reading0V = 7, r.Reading10V = 7;
        const EditResult result = Type(inputs, "An10VIn2", c.column, c.typed);
        EXPECT_EQ(result.status, c.status) << c.name;
        const int column = Column(inputs, c.column);
        // Column 1 is the 0 V reading; the other column used here is the 10 V reading.
        EXPECT_EQ(column == 1 ? r.Reading0V : r.Reading10V, c.stored) << c.name;
        EXPECT_EQ(inputs.editorText(model(), 2, column), c.editor) << c.name;
        // Only refused cases carry a message, and that message names the range in both languages.
        if (result.message) {
            EXPECT_EQ(ParamMessageText(result.message->id, {}, true),
                      "Valid range: -999...1000. Enter a new value...");
            EXPECT_EQ(ParamMessageText(result.message->id, {}, false),
                      "Tanımlı aralık: -999...1000. Yeni bir değer girin...");
        }
    }
}

// The simulation panel reads a slider in tenths of a volt through the stored readings,
// truncating toward zero.
TEST_F(AnalogTables, SliderReadingsFollowTheTable)
{
    struct Case
    {
        const char *name;
        const char *at0V;
        const char *at10V;
        int tenths;
        int reading;
    };
    // The reading is the 0 V value plus (10 V − 0 V) × tenths / 100, where the offset is
    // truncated. For example, 1000 + (−1999 × 25) / 100 = 1000 − 499 = 501, and 999 × 1 / 100
    // truncates to 9.
    const Case cases[] = {
        {"defaults at 5.0 V", "0", "1000", 50, 500},
        {"truncation at 0.1 V", "0", "999", 1, 9},
        {"falling at 2.5 V", "1000", "-999", 25, 501},
        {"falling at 10 V", "1000", "-999", 100, -999},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(Enter(inputs, "An10VIn3", "0V Reading Value", c.at0V).status,
                  CellEntryResult::Status::Done)
            << c.name;
        ASSERT_EQ(Enter(inputs, "An10VIn3", "10V Reading Value", c.at10V).status,
                  CellEntryResult::Status::Done)
            << c.name;
        // Each case builds a fresh simulator from the model as it stands after the two entries.
        Simulator simulator(model());
        TrackBars bars;
        // Index 2 is the third input, An10VIn3, whose readings were just entered.
        bars.analogInput[2] = c.tenths;
        simulator.ReadAnalogTrackBars(bars);
        EXPECT_EQ(simulator.state().analogInput[2], c.reading) << c.name;
    }
}

TEST_F(AnalogTables, SamplesAndLcdFormatLists)
{
    // Samples is stored as a list index: "8" is item 3, and entering "16" stores 4.
    EXPECT_EQ(Cell(inputs, "An10VIn1", "Samples").text, "8");
    EXPECT_EQ(inputs.selectedItem(model(), 1, Column(inputs, "Samples")), 3);
    EXPECT_EQ(Enter(inputs, "An10VIn1", "Samples", "16").status, CellEntryResult::Status::Done);
    EXPECT_EQ(model().AnalogInputs[0].Samples, 4);
    // LCD Format is not red at its starting item but turns red once item 2 is chosen. That item
    // prints "# . ##", while item 3 is ignored.
    EXPECT_FALSE(Cell(inputs, "An10VIn1", "LCD Format").red);
    EXPECT_EQ(Edit(inputs, "An10VIn1", "LCD Format", CellInput::Item(2)).status,
              EditStatus::Stored);
    EXPECT_EQ(Cell(inputs, "An10VIn1", "LCD Format").text, "# . ##");
    EXPECT_TRUE(Cell(inputs, "An10VIn1", "LCD Format").red);
    EXPECT_EQ(Edit(inputs, "An10VIn1", "LCD Format", CellInput::Item(3)).status,
              EditStatus::Ignored);
    // Passing false to header gives the Turkish header.
    EXPECT_EQ(inputs.header(Column(inputs, "Samples"), false), "Örnekleme Adedi");
}

// The number list follows the parameter's kind: 2 PTC, 4 AnIn, 16 AnCmpPrst.
TEST_F(AnalogTables, NumberListsFollowTheKind)
{
    const int noA = Column(comparators, "Param.A No");
    // Row 4 starts with PTC as Parameter A, so its number list has two items. Items count from 0,
    // so item 2 would be PTC3.
    EXPECT_EQ(comparators.choiceItems(model(), 4, noA).size(), 2u);
    EXPECT_EQ(Edit(comparators, "AnCmp4", "Param.A No", CellInput::Item(2)).status,
              EditStatus::Ignored)
        << "there is no PTC3";
    EXPECT_EQ(Enter(comparators, "AnCmp4", "Parameter A", "AnIn").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(comparators.choiceItems(model(), 4, noA).size(), 4u);
    EXPECT_EQ(Enter(comparators, "AnCmp4", "Param.A No", "4").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(Enter(comparators, "AnCmp4", "Param.A No", "5").status,
              CellEntryResult::Status::Usage);
    EXPECT_EQ(Enter(comparators, "AnCmp4", "Parameter A", "AnCmpPrst").status,
              CellEntryResult::Status::Done);
    // Changing the kind sets the number back to 1, even though 4 is also a valid AnCmpPrst number.
    EXPECT_EQ(model().AnalogComparators[3].ParamANo, 1) << "a new kind starts at 1";
    EXPECT_EQ(comparators.choiceItems(model(), 4, noA).size(), 16u);
    EXPECT_EQ(Enter(comparators, "AnCmp4", "Param.A No", "16").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(Cell(comparators, "AnCmp4", "Parameter A").text, "AnCmpPrst");
    // A kind other than the starting PTC is shown red.
    EXPECT_TRUE(Cell(comparators, "AnCmp4", "Parameter A").red);
}

TEST_F(AnalogTables, HysteresisColumnAppliesOnlyToTheHysteresisOperators)
{
    // The hysteresis column applies only to the hysteresis operators. Anywhere else it shows
    // "---", reports that it does not apply and ignores entries.
    EXPECT_EQ(Cell(comparators, "AnCmp2", "AnCmpHys No").text, "---");
    EXPECT_FALSE(comparators.applies(model(), 2, Column(comparators, "AnCmpHys No")));
    EXPECT_EQ(Enter(comparators, "AnCmp2", "AnCmpHys No", "3").status,
              CellEntryResult::Status::Ignored);
    EXPECT_EQ(Enter(comparators, "AnCmp2", "Operator", "(+) Hys").status,
              CellEntryResult::Status::Done);
    // With a hysteresis operator the stored number shows, 1 by default, and the operator cell
    // turns magenta.
    EXPECT_EQ(Cell(comparators, "AnCmp2", "AnCmpHys No").text, "AnCmpHys1");
    EXPECT_EQ(Cell(comparators, "AnCmp2", "Operator").ink, CellInk::Magenta);
    EXPECT_EQ(Enter(comparators, "AnCmp2", "AnCmpHys No", "3").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(Cell(comparators, "AnCmp2", "AnCmpHys No").text, "AnCmpHys3");
    EXPECT_EQ(Enter(comparators, "AnCmp2", "Operator", ">").status, CellEntryResult::Status::Done);
    EXPECT_EQ(Cell(comparators, "AnCmp2", "AnCmpHys No").text, "---");
    EXPECT_EQ(model().AnalogComparators[1].HysNo, 3) << "the number is kept";
}

TEST_F(AnalogTables, ConditionLinesForEveryOperator)
{
    // Row 1, with its starting record, compares PTC1 with PTC1 using operator 0, which is ">".
    EXPECT_EQ(Conditions(1), std::vector<std::string>{"AnCmp1 = ON, if;   (PTC1) > (PTC1)"});
    AnalogComparatorRecord &r = model().AnalogComparators[1];
    r.ParamAType = kParamAnIn, r.ParamANo = 1, r.ParamBType = kParamAnCmpPrst, r.ParamBNo = 3;
    r.HysNo = 3;
    struct Case
    {
        int op;
        std::vector<std::string> lines;
    };
    // Operators 0 to 5 are plain comparisons with a single ON line. Operators 6 and 7 give two
    // lines: an ON line with the hysteresis added or subtracted, and an OFF line at the bare
    // preset.
    const Case cases[] = {
        {0, {"AnCmp2 = ON, if;   (AnIn1) > (AnCmpPrst3)"}},
        {1, {"AnCmp2 = ON, if;   (AnIn1) >= (AnCmpPrst3)"}},
        {2, {"AnCmp2 = ON, if;   (AnIn1) = (AnCmpPrst3)"}},
        {3, {"AnCmp2 = ON, if;   (AnIn1) != (AnCmpPrst3)"}},
        {4, {"AnCmp2 = ON, if;   (AnIn1) < (AnCmpPrst3)"}},
        {5, {"AnCmp2 = ON, if;   (AnIn1) <= (AnCmpPrst3)"}},
        {6,
         {"AnCmp2 = ON, if;     (AnIn1) >= (AnCmpPrst3  +  AnCmpHys3)",
          "AnCmp2 = OFF, if;   (AnIn1) <= (AnCmpPrst3)"}},
        {7,
         {"AnCmp2 = ON, if;     (AnIn1) <= (AnCmpPrst3  -  AnCmpHys3)",
          "AnCmp2 = OFF, if;   (AnIn1) >= (AnCmpPrst3)"}},
    };
    for (const Case &c : cases) {
        r.Operator = c.op;
        EXPECT_EQ(Conditions(2), c.lines) << "operator " << c.op;
    }
    // The Turkish lines write "Eğer" in place of "if".
    EXPECT_EQ(Conditions(2, false)[1], "AnCmp2 = OFF, Eğer;   (AnIn1) >= (AnCmpPrst3)");
}

// AnIn2 with one decimal against a preset with none: the row is red until the formats
// agree; with a hysteresis operator the hysteresis must agree too.
TEST_F(AnalogTables, InconsistentLcdFormatsMarkTheRow)
{
    AnalogComparatorRecord &r = model().AnalogComparators[5];
    r.ParamAType = kParamAnIn, r.ParamANo = 2, r.ParamBType = kParamAnCmpPrst, r.ParamBNo = 4;
    // AnalogInputs[1] is AnIn2. Format 1 gives it one decimal, while preset 4 keeps none.
    model().AnalogInputs[1].LCDFormat = 1;
    EXPECT_TRUE(comparators.rowMarked(model(), 6));
    // A marked row raises the alert on its other cells as well, such as Comment and FtON.
    EXPECT_TRUE(Cell(comparators, "AnCmp6", "Comment").alert);
    EXPECT_TRUE(Cell(comparators, "AnCmp6", "FtON(sec)").alert);
    EXPECT_FALSE(Cell(comparators, "AnCmp5", "Comment").alert);
    EXPECT_TRUE(CheckAnCmpLCDFormats(model()).any);
    // The table gives a single message for its marked rows.
    EXPECT_EQ(comparators.markedRowsMessage(), MessageId::kAnalogComparatorLcdFormat);

    // Giving preset 4 the same format item as AnIn2 clears the mark.
    EXPECT_EQ(Edit(presets, "AnCmpPrst4", "LCD Format", CellInput::Item(1)).status,
              EditStatus::Stored);
    EXPECT_FALSE(comparators.rowMarked(model(), 6));
    EXPECT_FALSE(CheckAnCmpLCDFormats(model()).any);

    ASSERT_EQ(Enter(comparators, "AnCmp6", "Operator", "(-) Hys").status,
              CellEntryResult::Status::Done);
    // Operator (-) Hys brings hysteresis 1 into the check, so its format has to match too.
    EXPECT_TRUE(comparators.rowMarked(model(), 6)) << "hysteresis 1 has no decimals";
    EXPECT_EQ(Edit(hysteresis, "AnCmpHys1", "LCD Format", CellInput::Item(1)).status,
              EditStatus::Stored);
    EXPECT_FALSE(comparators.rowMarked(model(), 6));
}

TEST_F(AnalogTables, FilterTimesInTenthsUpTo25Seconds)
{
    struct Case
    {
        const char *name;
        const char *value; // as `ziru set` takes it
        CellEntryResult::Status status;
        int stored;
        const char *shown;
    };
    using Status = CellEntryResult::Status;
    // Filter times are stored in tenths of a second, so 2.5 stores 25 and 25.0 stores 250. An
    // entry of 25.1 is refused by the range rule. An entry of 100.0 has too many whole digits for
    // the mask but gets the same range message instead of being wrong usage. Each refused entry
    // leaves the 250 from the case before it.
    const Case cases[] = {
        {"zero", "0", Status::Done, 0, "00.0"},
        {"two and a half seconds", "2.5", Status::Done, 25, "02.5"},
        {"the longest", "25.0", Status::Done, 250, "25.0"},
        {"251 tenths", "25.1", Status::Refused, 250, "25.0"},
        {"more digits than the mask", "100.0", Status::Refused, 250, "25.0"},
    };
    for (const Case &c : cases) {
        const CellEntryResult result = Enter(comparators, "AnCmp7", "FtON(sec)", c.value);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(model().AnalogComparators[6].FilterOn, c.stored) << c.name;
        EXPECT_EQ(Cell(comparators, "AnCmp7", "FtON(sec)").text, c.shown) << c.name;
        if (result.status == Status::Refused) {
            EXPECT_EQ(ParamMessageText(result.message->id, {}, true),
                      "Valid filter time interval is: 0.0 - 25.0 seconds. Please enter a new "
                      "value...");
        }
    }
    // A nonzero filter time is shown red.
    EXPECT_TRUE(Cell(comparators, "AnCmp7", "FtON(sec)").red);
    model().AnalogComparators[6].FilterOff = 1234; // a damaged file
    // A stored value beyond the range prints as stars instead of digits.
    EXPECT_EQ(Cell(comparators, "AnCmp7", "FtOFF(sec)").text, "*.**");
}

TEST_F(AnalogTables, PresetAndHysteresisRules)
{
    struct Case
    {
        const char *name;
        const ParamTable *table;
        const char *column;
        const char *typed;
        EditStatus status;
        std::optional<ParamMessage> message;
        int value, minSet, maxSet; // afterwards
    };
    // Presets start from 100, -50, 500; hysteresis values from 10, 5, 100.
    const Case cases[] = {
        {"preset negative inside", &presets, "Preset", "-20", EditStatus::Stored, std::nullopt,
         -20, -50, 500},
        {"preset below Min.SET", &presets, "Preset", "-51", EditStatus::Refused,
         ParamMessage::CounterPresetRange, 100, -50, 500},
        {"preset Min.SET -999", &presets, "Min.SET", "-999", EditStatus::Stored, std::nullopt, 100,
         -999, 500},
        {"preset Min.SET -1000", &presets, "Min.SET", "-1000", EditStatus::Refused,
         ParamMessage::AnCmpMinSetRange, 100, -50, 500},
        {"preset Min.SET raises", &presets, "Min.SET", "200", EditStatus::Stored,
         ParamMessage::CounterPresetRaised, 200, 200, 500},
        {"preset Max.SET 1001", &presets, "Max.SET", "1001", EditStatus::Refused,
         ParamMessage::AnCmpMaxSetRange, 100, -50, 500},
        {"preset Max.SET lowers", &presets, "Max.SET", "-10", EditStatus::Stored,
         ParamMessage::CounterPresetLowered, -10, -50, -10},
        {"hysteresis inside", &hysteresis, "Hysteresis", "50", EditStatus::Stored, std::nullopt,
         50, 5, 100},
        {"hysteresis Min.SET 0", &hysteresis, "Min.SET", "0", EditStatus::Refused,
         ParamMessage::HysMinSetRange, 10, 5, 100},
        {"hysteresis Min.SET raises", &hysteresis, "Min.SET", "20", EditStatus::Stored,
         ParamMessage::HysRaised, 20, 20, 100},
        {"hysteresis Max.SET 251", &hysteresis, "Max.SET", "251", EditStatus::Refused,
         ParamMessage::HysMaxSetRange, 10, 5, 100},
        {"hysteresis Max.SET lowers", &hysteresis, "Max.SET", "8", EditStatus::Stored,
         ParamMessage::HysLowered, 8, 5, 8},
    };
    // Raising Min.SET above the preset (200 > 100) raises the preset with a warning, and lowering
    // Max.SET below it (−10 < 100) lowers the preset. A preset outside Min.SET … Max.SET is
    // refused. Entries of −1000 and 1001 are refused for the preset limits, while 0 and 251 are
    // refused for the hysteresis limits.
    for (const Case &c : cases) {
        AnalogComparatorRecord &r = model().AnalogComparators[8];
        // Every case restores the same record, so each one starts from 100, −50, 500 and 10, 5,
        // 100.
        r.Preset = 100, r.MinSet = -50, r.MaxSet = 500;
        r.Hys = 10, r.HysMinSet = 5, r.HysMaxSet = 100;
        const bool isPreset = c.table == &presets;
        // Both AnCmpPrst9 and AnCmpHys9 edit AnalogComparators[8], because presets and hysteresis
        // values live in the comparator record.
        const EditResult result =
            Type(*c.table, isPreset ? "AnCmpPrst9" : "AnCmpHys9", c.column, c.typed);
        EXPECT_EQ(result.status, c.status) << c.name;
        // A raised or lowered value is stored and still carries a message.
        EXPECT_EQ(result.message ? std::optional(result.message->id) : std::nullopt, c.message)
            << c.name;
        EXPECT_EQ(isPreset ? r.Preset : r.Hys, c.value) << c.name;
        EXPECT_EQ(isPreset ? r.MinSet : r.HysMinSet, c.minSet) << c.name;
        EXPECT_EQ(isPreset ? r.MaxSet : r.HysMaxSet, c.maxSet) << c.name;
    }
    EXPECT_EQ(ParamMessageText(ParamMessage::HysMinSetRange, {}, false),
              "Tanımlı aralık: 1 ... Maks.SET. Yeni bir değer girin...");
    EXPECT_EQ(ParamMessageText(ParamMessage::HysLowered, {}, true),
              "Max.SET value, you have entered, is LESS than Hysteresis Value. Hysteresis value "
              "will be set to Max.SET value.");
    // HysRaised counts as a warning, meaning a message that accompanies a stored value.
    EXPECT_TRUE(IsParamWarning(ParamMessage::HysRaised));
    EXPECT_EQ(hysteresis.header(1, false), "Histeresiz");
    EXPECT_EQ(hysteresis.printTitle(true),
              "Analog Comparator Parameters - Comparator Hysteresis Values");
    // A Min.SET of −50 loads as "-050", signed and padded to three digits.
    EXPECT_EQ(presets.editorText(model(), 9, Column(presets, "Min.SET")), "-050");
}

} // namespace
