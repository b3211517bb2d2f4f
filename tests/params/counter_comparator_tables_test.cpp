// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_fixture.h"

#include <functional>

using namespace ziru;
using ziru::test::TableFixture;

namespace {

// Fixture for the counter comparator table and the table of comparator presets.
class CounterComparatorTables : public TableFixture
{
protected:
    const ParamTable &comparators = CounterComparatorsTable();
    const ParamTable &presets = CounterComparatorPresetsTable();

    // Returns the single condition line of a comparator row. The empty check keeps front() from
    // running when the size expectation has already failed.
    std::string Condition(int row, bool english = true)
    {
        const std::vector<std::string> lines = comparators.conditionLines(model(), row, english);
        EXPECT_EQ(lines.size(), 1u);
        return lines.empty() ? std::string() : lines.front();
    }
};

// A parameter's number belongs to its kind: another kind starts again at 1.
TEST_F(CounterComparatorTables, ChangingTheKindResetsTheNumber)
{
    // CounterComparators[4] is the CntCmp5 row.
    CounterComparatorRecord &c = model().CounterComparators[4];
    // Choice items are zero-based while the numbers are one-based: item 6 stores ParamANo 7, and
    // selectedItem maps it back to 6.
    EXPECT_EQ(Edit(comparators, "CntCmp5", "Param.A No", CellInput::Item(6)).status,
              EditStatus::Stored);
    EXPECT_EQ(c.ParamANo, 7);
    EXPECT_EQ(comparators.selectedItem(model(), 5, Column(comparators, "Param.A No")), 6);
    // Item 0 is the kind already held, so nothing is stored.
    EXPECT_EQ(Edit(comparators, "CntCmp5", "Parameter A", CellInput::Item(0)).status,
              EditStatus::Unchanged);
    EXPECT_EQ(c.ParamANo, 7) << "the same kind keeps the number";
    // Item 1 switches parameter A to another kind, so the number 7 falls back to 1.
    EXPECT_EQ(Edit(comparators, "CntCmp5", "Parameter A", CellInput::Item(1)).status,
              EditStatus::Stored);
    EXPECT_EQ(c.ParamAType, 1);
    EXPECT_EQ(c.ParamANo, 1);

    // B's number is first set to 12, so its reset to 1 shows when B changes kind.
    c.ParamBNo = 12;
    EXPECT_EQ(Edit(comparators, "CntCmp5", "Parameter B", CellInput::Item(2)).status,
              EditStatus::Stored);
    EXPECT_EQ(c.ParamBNo, 1);
    EXPECT_EQ(c.ParamANo, 1) << "parameter A is not touched";

    // Item 3 lies past the kinds offered, and item 32 past the 32 numbers, so both edits are
    // ignored.
    EXPECT_EQ(Edit(comparators, "CntCmp5", "Parameter A", CellInput::Item(3)).status,
              EditStatus::Ignored);
    EXPECT_EQ(Edit(comparators, "CntCmp5", "Param.B No", CellInput::Item(32)).status,
              EditStatus::Ignored);
    // Thirty-two numbers give items 0 to 31.
    EXPECT_EQ(comparators.choiceItems(model(), 5, Column(comparators, "Param.B No")).size(), 32u);
}

TEST_F(CounterComparatorTables, OffsetRangeEditorTextAndConditionLine)
{
    struct Case
    {
        const char *name;
        const char *typed; // what the signed editor holds
        EditStatus status;
        int stored;
        const char *editor;    // the editor's text afterwards
        const char *condition; // the condition line afterwards
    };
    const Case cases[] = {
        {"minus five", "-0005", EditStatus::Stored, -5, "-0005",
         "CntCmp3 = ON, if;   (Cnt1 - 5) > (Cnt1)"},
        {"zero adds nothing", "", EditStatus::Stored, 0, "0",
         "CntCmp3 = ON, if;   (Cnt1) > (Cnt1)"},
        {"lowest", "-9999", EditStatus::Stored, -9999, "-9999",
         "CntCmp3 = ON, if;   (Cnt1 - 9999) > (Cnt1)"},
        {"highest", "9999", EditStatus::Stored, 9999, "9999",
         "CntCmp3 = ON, if;   (Cnt1 + 9999) > (Cnt1)"},
        {"five digits fit the mask but not the range", "12345", EditStatus::Refused, 77, "77",
         "CntCmp3 = ON, if;   (Cnt1 + 77) > (Cnt1)"},
    };
    for (const Case &c : cases) {
        // Every case starts from Offset 77, which is what the refused case must leave behind.
        model().CounterComparators[2].Offset = 77;
        const EditResult result = Type(comparators, "CntCmp3", "Offset", c.typed);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(model().CounterComparators[2].Offset, c.stored) << c.name;
        // The editor shows zero as 0 and pads a negative offset to four digits, as in -0005.
        EXPECT_EQ(comparators.editorText(model(), 3, Column(comparators, "Offset")), c.editor)
            << c.name;
        // The condition line drops a zero offset and writes the sign as an operator, so -5 becomes
        // Cnt1 - 5.
        EXPECT_EQ(Condition(3), c.condition) << c.name;
        if (c.status == EditStatus::Refused) {
            ASSERT_TRUE(result.message) << c.name;
            // The range message is checked in both English and Turkish.
            EXPECT_EQ(ParamMessageText(result.message->id, {}, true),
                      "Valid range: -9999...9999. Enter a new value...");
            EXPECT_EQ(ParamMessageText(result.message->id, {}, false),
                      "Tanımlı aralık: -9999...9999. Yeni bir değer girin...");
        }
    }
    // A number longer than the mask is refused by the rule, as one that fits is.
    const CellEntryResult tooLong = Enter(comparators, "CntCmp3", "Offset", "-10000");
    EXPECT_EQ(tooLong.status, CellEntryResult::Status::Refused);
    ASSERT_TRUE(tooLong.message);
    // Enter reports the same range message id for an entry too long for the mask.
    EXPECT_EQ(tooLong.message->id, ParamMessage::CntCmpOffsetRange);
}

TEST_F(CounterComparatorTables, ConditionLinesSpellEveryOperator)
{
    // A default comparator compares Cnt1 against Cnt1 with >.
    EXPECT_EQ(Condition(1), "CntCmp1 = ON, if;   (Cnt1) > (Cnt1)");
    CounterComparatorRecord &c = model().CounterComparators[4];
    // Kind 1 of parameter A reads as CntPrst, kind 2 of B as CntCmpPrst, and operator 3 as !=.
    c.ParamAType = 1, c.ParamANo = 3, c.Offset = -20, c.Operator = 3, c.ParamBType = 2,
    c.ParamBNo = 7;
    EXPECT_EQ(Condition(5), "CntCmp5 = ON, if;   (CntPrst3 - 20) != (CntCmpPrst7)");
    // Only the connective is translated; operand names and operators stay as they are.
    EXPECT_EQ(Condition(5, false), "CntCmp5 = ON, Eğer;   (CntPrst3 - 20) != (CntCmpPrst7)");
    // Operator values 0 to 5 map to these texts in this order.
    const char *const operators[] = {">", ">=", "=", "!=", "<", "<="};
    for (int op = 0; op < 6; ++op) {
        c.Operator = op;
        EXPECT_EQ(Condition(5), std::string("CntCmp5 = ON, if;   (CntPrst3 - 20) ") +
                                    operators[op] + " (CntCmpPrst7)");
    }
    // The loop leaves Operator at 5, whose cell text is <=.
    EXPECT_EQ(Cell(comparators, "CntCmp5", "Operator").text, "<=");
    c.Operator = 3;
    // The cell shows operator 3 as <>, != while the condition line writes only !=.
    EXPECT_EQ(Cell(comparators, "CntCmp5", "Operator").text, "<>, !=");
}

TEST_F(CounterComparatorTables, ColoursTellKindsSignsAndOperatorsApart)
{
    struct Case
    {
        const char *name;
        // Applied to a freshly reset record before the cell is read.
        std::function<void(CounterComparatorRecord &)> set;
        const char *column;
        // red and ink are separate outputs, so a cell may be red with plain ink.
        bool red;
        CellInk ink;
    };
    const Case cases[] = {
        {"Cnt black", [](auto &) {}, "Parameter A", false, CellInk::Plain},
        {"CntPrst blue", [](auto &c) { c.ParamAType = 1; }, "Parameter A", false, CellInk::Blue},
        {"CntCmpPrst red", [](auto &c) { c.ParamBType = 2; }, "Parameter B", true, CellInk::Plain},
        {"offset zero black", [](auto &) {}, "Offset", false, CellInk::Plain},
        {"offset positive red", [](auto &c) { c.Offset = 4; }, "Offset", true, CellInk::Plain},
        {"offset negative blue", [](auto &c) { c.Offset = -4; }, "Offset", false, CellInk::Blue},
        {">= red", [](auto &c) { c.Operator = 1; }, "Operator", true, CellInk::Plain},
        {"= black", [](auto &c) { c.Operator = 2; }, "Operator", false, CellInk::Plain},
        {"< blue", [](auto &c) { c.Operator = 4; }, "Operator", false, CellInk::Blue},
    };
    for (const Case &c : cases) {
        // CntCmp2 is not changed in this test, so copying it over CntCmp1 resets the record
        // between cases.
        model().CounterComparators[0] = model().CounterComparators[1];
        c.set(model().CounterComparators[0]);
        const TableCell cell = Cell(comparators, "CntCmp1", c.column);
        // Red marks CntCmpPrst, a positive offset and >=. Blue ink marks CntPrst, a negative
        // offset and <. Cnt, a zero offset and = stay plain.
        EXPECT_EQ(cell.red, c.red) << c.name;
        EXPECT_EQ(cell.ink, c.ink) << c.name;
    }
}

// The presets follow the counters' rules and messages.
TEST_F(CounterComparatorTables, PresetsFollowTheCounterRules)
{
    // CounterComparators[31] is row CntCmpPrst32, whose preset starts at 10 and whose Max.SET
    // shows 65535.
    CounterComparatorRecord &c = model().CounterComparators[31];
    EXPECT_EQ(c.Preset, 10);
    EXPECT_EQ(Cell(presets, "CntCmpPrst32", "Max.SET").text, "65535");
    const EditResult tooLarge = Type(presets, "CntCmpPrst32", "Max.SET", "65536");
    EXPECT_EQ(tooLarge.status, EditStatus::Refused);
    EXPECT_EQ(tooLarge.message->id, ParamMessage::CounterMaxSetRange);
    // Raising Min.SET to 40, above the preset 10, lifts the preset to 40. The value is still
    // stored, and a message reports the raise.
    const EditResult raised = Type(presets, "CntCmpPrst32", "Min.SET", "40");
    EXPECT_EQ(raised.status, EditStatus::Stored);
    EXPECT_EQ(raised.message->id, ParamMessage::CounterPresetRaised);
    EXPECT_EQ(c.Preset, 40);
    EXPECT_TRUE(Cell(presets, "CntCmpPrst32", "Min.SET").red);
    // With Min.SET at 40, a preset of 39 is below the limit and is refused.
    EXPECT_EQ(Type(presets, "CntCmpPrst32", "Preset", "39").status, EditStatus::Refused);
    // Max.SET 45 is still above the preset 40, so nothing is lowered and no message comes.
    const EditResult lowered = Type(presets, "CntCmpPrst32", "Max.SET", "45");
    EXPECT_EQ(lowered.message, std::nullopt);
    // Max.SET may equal Min.SET, but 39 falls below it and gets the Max.SET range message.
    EXPECT_EQ(Type(presets, "CntCmpPrst32", "Max.SET", "40").status, EditStatus::Stored);
    EXPECT_EQ(Type(presets, "CntCmpPrst32", "Max.SET", "39").message->id,
              ParamMessage::CounterMaxSetRange);
    EXPECT_EQ(Enter(presets, "CntCmpPrst32", "Comment", "Şişe sayısı").status,
              CellEntryResult::Status::Done);
    EXPECT_EQ(Cell(presets, "CntCmpPrst32", "Comment").text, "Şişe sayısı");
    // The preset row's comment is kept apart from the comparator's own Comment field.
    EXPECT_TRUE(model().CounterComparators[31].Comment.empty()) << "the comparator's own comment";
    EXPECT_EQ(presets.printTitle(false),
              "Sayıcı Karşılaştırıcı Ayarları - Karşılaştırıcı Preset Değerleri");
}

// `ziru set` takes the values as the cells show them.
TEST_F(CounterComparatorTables, EntriesAsTheCellsShowThem)
{
    using Status = CellEntryResult::Status;
    // Each entry spells the value as the cell displays it, including the kind names and the
    // operator text.
    EXPECT_EQ(Enter(comparators, "CntCmp5", "Parameter A", "CntPrst").status, Status::Done);
    EXPECT_EQ(Enter(comparators, "CntCmp5", "Param.A No", "3").status, Status::Done);
    EXPECT_EQ(Enter(comparators, "CntCmp5", "Offset", "-20").status, Status::Done);
    EXPECT_EQ(Enter(comparators, "CntCmp5", "Operator", "<>, !=").status, Status::Done);
    EXPECT_EQ(Enter(comparators, "CntCmp5", "Parameter B", "CntCmpPrst").status, Status::Done);
    EXPECT_EQ(Enter(comparators, "CntCmp5", "Param.B No", "7").status, Status::Done);
    EXPECT_EQ(Condition(5), "CntCmp5 = ON, if;   (CntPrst3 - 20) != (CntCmpPrst7)");
    // 33 is past the 32 numbers, and != alone is not a displayed operator text, so both are usage
    // errors. 10000 reads as a number but is out of range, so it is refused.
    EXPECT_EQ(Enter(comparators, "CntCmp5", "Param.B No", "33").status, Status::Usage);
    EXPECT_EQ(Enter(comparators, "CntCmp5", "Operator", "!=").status, Status::Usage);
    EXPECT_EQ(Enter(comparators, "CntCmp5", "Offset", "10000").status, Status::Refused);
}

} // namespace
