// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/operand_replace.h"

#include "editor/operand_search.h"
#include "editor/project_edits.h"
#include "editor_fixture.h"
#include "model/operands.h"
#include "support/ladder_lines.h"

#include <algorithm>
#include <optional>

using namespace ziru;
using test::AddLine;
using test::Cell;

namespace {

// A small plant: each line and parameter field below is named by the rows of the tests.
class OperandReplace : public EditorFixture
{
protected:
    // Builds the plant, then takes a snapshot that marks it unmodified; the undo test checks that
    // it returns to this state.
    OperandReplace()
    {
        AddLine(model, 1, {Cell(kDIn, 1), Cell(kDIn, 2, kRisingEdge)}, Cell(kDQ, 1));
        AddLine(model, 2, {Cell(kDQ, 1)}, Cell(kAux, 3, kCoilSetLatch));
        AddLine(model, 3, {Cell(kTmr, 3)}, Cell(kTmr, 3));
        AddLine(model, 4, {Cell(kCntCmp, 2)}, Cell(kCnt, 1));
        // SmAIn2 is stored as coil index kSmIn1 + 1, so In k is kSmIn1 + k − 1.
        AddLine(model, 5, {Cell(kSmA, 1)}, Cell(kSmA, kSmIn1 + 1)); // SmAQ1, SmAIn2
        // Element 1 is CntCmp2: parameter A names Cnt1, and parameter B names CntCmp2's own
        // preset.
        CounterComparatorRecord &cmp = model.CounterComparators[1];
        cmp.ParamAType = 0, cmp.ParamANo = 1;                         // Cnt1
        cmp.ParamBType = 2, cmp.ParamBNo = 2;                         // CntCmpPrst2
        // Element 6, CntCmp7, is read by no ladder line, so only the parameter scan finds Cnt5 in
        // it.
        CounterComparatorRecord &setUp = model.CounterComparators[6]; // read by no line
        setUp.ParamAType = 0, setUp.ParamANo = 5;                     // Cnt5
        setUp.ParamBType = 2, setUp.ParamBNo = 7;                     // CntCmpPrst7
        // Page (3, 1) shows Timer 3 and counts as a use. Page (3, 2) also names Timer 3 but is
        // inactive, so it does not count.
        model.page(3, 1).ParamType = 1, model.page(3, 1).ParamNo = 3; // Tmr; Timer 3
        model.page(3, 2).ParamType = 2, model.page(3, 2).ParamNo = 3; // not active
        // EndMark 0 on menu 1's first item makes it count; its value is Counter 1's preset.
        MenuItem &item = model.MenuItems[0][0];
        item.EndMark = 0, item.ItemType = 2, item.ParamNo = 1; // Cnt; Preset 1
        // State 4 of machine A tests In2 as its C1 condition, stored as 3 because In k is kept as
        // k + 1.
        model.StateMachines.StatesA[3].C1Operand = 3;          // In2
        TakeSnapshot(*project);
    }
};

// Returns the English place text of each use, keeping their order.
std::vector<std::string> PlaceTexts(const std::vector<OperandUse> &uses)
{
    std::vector<std::string> texts;
    for (const OperandUse &use : uses) {
        texts.push_back(UsePlaceText(use, true));
    }
    return texts;
}

} // namespace

TEST_F(OperandReplace, PlansAllowAndRefuseAcrossLadderAndParameterUses)
{
    using R = ReplaceRefusal;
    // places is checked only for allowed plans; conflict and conflictAt are checked only when a
    // row names a conflict.
    struct Row
    {
        const char *name;
        const char *from;
        const char *to;
        bool withParameters;
        R refusal;
        std::size_t places;                      // when allowed
        std::optional<ReplaceConflict> conflict; // when refused by a place
        const char *conflictAt;
    };
    const Row rows[] = {
        {"input to input", "DIn1", "DIn5", true, R::None, 1, {}, ""},
        {"edge contact to filtered input", "DIn2", "dinflt2", true, R::None, 1, {}, ""},
        {"edge contact to an alarm", "DIn2", "RTCWA1", true, R::Conflict, 0,
         ReplaceConflict::NoEdge, "Line 1, contact 2"},
        {"output whose coil an input cannot be", "DQ1", "DIn4", true, R::Conflict, 0,
         ReplaceConflict::NotACoil, "Line 1, coil"},
        {"output to auxiliary, level coil", "DQ1", "Aux7", true, R::None, 2, {}, ""},
        {"latching coil to a timer", "Aux3", "Tmr4", true, R::Conflict, 0,
         ReplaceConflict::CoilType, "Line 2, coil"},
        {"latching auxiliary to an output", "Aux3", "DQ9", true, R::None, 1, {}, ""},
        {"timer with its screen value", "Tmr3", "Tmr5", true, R::None, 3, {}, ""},
        {"timer in the ladder only", "Tmr3", "Tmr5", false, R::None, 2, {}, ""},
        {"counter in a comparator and a menu", "Cnt1", "Cnt4", true, R::None, 3, {}, ""},
        {"counter in a comparator set up but not read", "Cnt5", "Cnt6", true, R::None, 1, {}, ""},
        {"comparator whose preset field takes CntCmp", "CntCmp2", "AnCmp2", true, R::Conflict, 0,
         ReplaceConflict::FieldKind, "CntCmp2, parameter B"},
        {"comparator in the ladder only", "CntCmp2", "AnCmp2", false, R::None, 1, {}, ""},
        {"machine input to the other machine", "SmAIn2", "SmBIn2", true, R::Conflict, 0,
         ReplaceConflict::FieldKind, "SmA state 4, C1"},
        {"machine input in the ladder only", "SmAIn2", "SmBIn2", false, R::None, 1, {}, ""},
        {"machine input to Int", "SmAIn2", "SmAInt", true, R::Conflict, 0,
         ReplaceConflict::NotACoil, "Line 5, coil"},
        {"machine output to a screen", "SmAQ1", "Scr1", true, R::Conflict, 0,
         ReplaceConflict::NotAContact, "Line 5, contact 1"},
        {"replacement beyond the relay", "DIn1", "DIn29", true, R::UnknownTo, 0, {}, ""},
        {"no such name", "Foo", "DIn1", true, R::UnknownFrom, 0, {}, ""},
        {"operand used nowhere", "DIn7", "DIn8", true, R::NotUsed, 0, {}, ""},
        // Menu items past the end mark, untouched comparators and inactive pages name Tmr1
        // and Cnt1 in a new project; they are no uses.
        {"defaults of unused items", "Tmr1", "Tmr2", true, R::NotUsed, 0, {}, ""},
        {"itself", "DIn1", "din1", true, R::SameOperand, 0, {}, ""},
    };
    for (const Row &row : rows) {
        const ReplacePlan plan = PlanReplacement(model, row.from, row.to, row.withParameters);
        EXPECT_EQ(plan.refusal, row.refusal) << row.name;
        if (row.refusal == R::None) {
            EXPECT_EQ(plan.places.size(), row.places) << row.name;
        }
        if (row.conflict) {
            EXPECT_EQ(plan.conflict, *row.conflict) << row.name;
            EXPECT_EQ(UsePlaceText(plan.conflictAt, true), row.conflictAt) << row.name;
        }
        // A plan is allowed exactly when it produces no refusal text.
        EXPECT_EQ(plan.allowed(), ReplaceRefusalText(plan, true).empty()) << row.name;
    }
}

TEST_F(OperandReplace, ListsEveryPlaceInUseOrder)
{
    // For Cnt1 the places come in the order ladder line, comparator, menu.
    const ReplacePlan plan = PlanReplacement(model, "Cnt1", "Cnt4", true);
    EXPECT_EQ(PlaceTexts(plan.places),
              (std::vector<std::string>{"Line 4, coil", "CntCmp2, parameter A",
                                        "Menu 1, item 1, value"}));
    // SmAIn2's second use is the machine condition, and false gives its Turkish place text.
    const std::vector<OperandUse> uses = FindOperandUses(model, *ParseOperand("SmAIn2"), true);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(UsePlaceText(uses[1], false), "SmA durum 4, C1");
}

TEST_F(OperandReplace, ReplacesEveryPlaceAsOneUndoStep)
{
    // The replacement adds a single undo step across all its places.
    const std::size_t steps = project->history.undoCount();
    ASSERT_TRUE(ReplaceOperand(*project, state, PlanReplacement(model, "Tmr3", "Tmr5", true)));
    EXPECT_EQ(project->history.undoCount(), steps + 1);
    EXPECT_EQ(model.contact(1, 3).Index, 5);
    EXPECT_EQ(model.coil(3).Index, 5);
    EXPECT_EQ(model.page(3, 1).ParamNo, 5);

    // A machine's condition stores In k as k + 1.
    ASSERT_TRUE(ReplaceOperand(*project, state, PlanReplacement(model, "SmAIn2", "SmAIn7", true)));
    EXPECT_EQ(model.StateMachines.StatesA[3].C1Operand, 8);
    EXPECT_EQ(model.coil(5).Index, kSmIn1 + 6);
    // The coil keeps its type, the contact its variant.
    ASSERT_TRUE(ReplaceOperand(*project, state, PlanReplacement(model, "Aux3", "DQ9", true)));
    EXPECT_EQ(model.coil(2).Variant, kCoilSetLatch);
    ASSERT_TRUE(ReplaceOperand(*project, state, PlanReplacement(model, "DIn2", "DInFlt6", true)));
    EXPECT_EQ(model.contact(2, 1).Variant, kRisingEdge);

    // Four replacements are undone by four undos, bringing the model back to the snapshot, so it
    // no longer counts as modified.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(UndoEdit(*project, state));
    }
    EXPECT_FALSE(IsModified(*project));
}

TEST_F(OperandReplace, RefusedPlanChangesNothing)
{
    const ReplacePlan plan = PlanReplacement(model, "CntCmp2", "AnCmp2", true);
    // A plan refused by a conflict is not applied.
    EXPECT_FALSE(ReplaceOperand(*project, state, plan));
    // While simulating, even an allowed plan is refused.
    state.simulating = true;
    EXPECT_FALSE(ReplaceOperand(*project, state, PlanReplacement(model, "DIn1", "DIn5", true)));
    EXPECT_FALSE(IsModified(*project));
    EXPECT_FALSE(project->history.canUndo());
}

TEST_F(OperandReplace, RefusalsSpeakTheWindowsLanguage)
{
    // The text names the place, both operands and the reason, then says nothing changed. The
    // Turkish text puts the two operands in the opposite order.
    const ReplacePlan edge = PlanReplacement(model, "DIn2", "RTCWA1", true);
    EXPECT_EQ(ReplaceRefusalText(edge, true),
              "Line 1, contact 2: RTCWA1 cannot replace DIn2 here (RTCWA1 cannot be a rising "
              "or falling edge contact). Nothing was changed.");
    EXPECT_EQ(ReplaceRefusalText(edge, false),
              "Satır 1, kontak 2: DIn2 yerine RTCWA1 kullanılamaz (RTCWA1 yükselen veya düşen "
              "kenar kontağı olamaz). Hiçbir şey değiştirilmedi.");
    const ReplacePlan latch = PlanReplacement(model, "Aux3", "Tmr4", true);
    // The coil type is quoted by its name in the chosen language.
    EXPECT_NE(ReplaceRefusalText(latch, true).find("\"SET, latch\""), std::string::npos);
    EXPECT_NE(ReplaceRefusalText(latch, false).find("\"SET, seviye\""), std::string::npos);
    // An unknown replacement has no place, so the text names only the operand and the relay.
    EXPECT_EQ(ReplaceRefusalText(PlanReplacement(model, "DIn1", "DIn29", true), false),
              "\"DIn29\", LX7 rölesinin bir operandı değil. Hiçbir şey değiştirilmedi.");
}

TEST_F(OperandReplace, CandidatesAreWhatEveryPlaceTakes)
{
    // Looks a name up by value in a candidate list; the name must parse.
    const auto has = [](const std::vector<OperandRef> &list, const char *name) {
        return std::find(list.begin(), list.end(), *ParseOperand(name)) != list.end();
    };
    // DIn2 is a rising-edge contact, so RTCWA1, which cannot be an edge contact, is not offered.
    // The operand itself is left out too.
    const std::vector<OperandRef> forEdge =
        ReplacementCandidates(model, *ParseOperand("DIn2"), true);
    for (const char *name : {"DInFlt2", "DIn9", "Tmr1", "SmBQ3", "PowerONRst"}) {
        EXPECT_TRUE(has(forEdge, name)) << name;
    }
    for (const char *name : {"DIn2", "RTCWA1", "Pswd1", "Scr1", "SmAIn1"}) {
        EXPECT_FALSE(has(forEdge, name)) << name;
    }
    const std::vector<OperandRef> forOutput =
        ReplacementCandidates(model, *ParseOperand("DQ1"), true);
    EXPECT_TRUE(has(forOutput, "Aux48"));
    EXPECT_FALSE(has(forOutput, "DIn1"));
    // Tmr1 is left out for DQ1 because DQ1 is also a level coil; a candidate has to fit every
    // place of the operand.
    EXPECT_FALSE(has(forOutput, "Tmr1")); // the level coil has no START meaning
    // Every candidate must also give an allowed plan, so the candidate list and PlanReplacement
    // agree.
    for (const OperandRef &to : forOutput) {
        EXPECT_TRUE(PlanReplacement(model, *ParseOperand("DQ1"), to, true).allowed())
            << OperandName(to);
    }
    // An operand used nowhere has no candidates.
    EXPECT_TRUE(ReplacementCandidates(model, *ParseOperand("DIn7"), true).empty());
}

TEST_F(OperandReplace, OperandsInUseAndLinesReading)
{
    const auto names = [&](bool withParameters) {
        std::vector<std::string> names;
        for (const OperandRef &operand : OperandsInUse(model, withParameters)) {
            names.push_back(OperandName(operand));
        }
        return names;
    };
    EXPECT_EQ(names(false), (std::vector<std::string>{"DIn1", "DIn2", "DQ1", "Aux3", "Tmr3",
                                                      "Cnt1", "SmAQ1", "SmAIn2", "CntCmp2"}));
    // The comparator that was set up but is read by no line names Cnt5 and its own preset.
    EXPECT_EQ(names(true),
              (std::vector<std::string>{"DIn1", "DIn2", "DQ1", "Aux3", "Tmr3", "Cnt1", "Cnt5",
                                        "SmAQ1", "SmAIn2", "CntCmp2", "CntCmp7"}));
    EXPECT_EQ(LinesReading(model, *ParseOperand("DQ1")), std::vector<int>{2});
    AddLine(model, 9, {Cell(kDQ, 1), Cell(kDQ, 1, kNormallyClosed)}, Cell(kAux, 1));
    EXPECT_EQ(LinesReading(model, *ParseOperand("DQ1")), (std::vector<int>{2, 9}));
    // SmAIn2 appears only as a coil, so no line reads it.
    EXPECT_TRUE(LinesReading(model, *ParseOperand("SmAIn2")).empty());
}
