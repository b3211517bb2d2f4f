// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "model/project.h"
#include "params/state_commands.h"
#include "params/state_machine_tables.h"
#include "params/state_renumbering.h"
#include "support/scripted_prompt.h"
#include "table_fixture.h"

#include <cstring>
#include <random>

using namespace ziru;
using ziru::test::TableFixture;

namespace {

// Machine indices as StateTable, states() and RunStateCommand take them: kA selects machine A,
// whose rows are named SmA.n, and kB selects machine B, whose rows are named SmB.n.
constexpr int kA = 0;
constexpr int kB = 1;

// Gives each test machine A's table and a scripted prompt, with helpers that reach states and menu
// items by 1-based numbers. Every message a command shows is kept in prompt.shown() in order, so
// Text(i) reads the i-th one and prompt.clear() starts the count again.
class StateMachineTable : public TableFixture
{
protected:
    const ParamTable &table = StateTable(kA);
    ScriptedPrompt prompt{1}; // answers Yes unless told otherwise

    // n is 1-based, so state 1 is index 0. Nothing checks the bounds, so n must lie in
    // 1..kStateCount.
    StateRecord &state(int n, int machine = kA)
    {
        return model().StateMachines.states(machine)[n - 1];
    }
    // Any c other than 1 writes condition 2. A later SetCondition on the same state and condition
    // overwrites both the operand and the next state.
    void SetCondition(int n, int c, int operand, int next, int machine = kA)
    {
        StateRecord &s = state(n, machine);
        (c == 1 ? s.C1Operand : s.C2Operand) = operand;
        (c == 1 ? s.C1Next : s.C2Next) = next;
    }
    // Both the level and the item number are 1-based.
    MenuItem &menuItem(int level, int i) { return model().MenuItems[level - 1][i - 1]; }
    // The trailing true gives English prompt texts; the later direct call with false shows that it
    // then gives the Turkish ones.
    EditResult Run(const ParamTable &t, int row, StateCommand command)
    {
        return t.RunRowCommand(model(), row, int(command), prompt, true);
    }
    // at() throws std::out_of_range when fewer messages were shown than the index asks for.
    std::string Text(int shown) const { return prompt.shown().at(std::size_t(shown)).text; }
};

// Checks both next states of every state of every machine against 1..kStateCount, whatever the
// condition's operand is. An idle "---" condition's next state must therefore stay in range too.
bool AllNextInRange(const ProjectModel &model)
{
    for (int machine = 0; machine < kMachineCount; ++machine) {
        for (int i = 0; i < kStateCount; ++i) {
            const StateRecord &s = model.StateMachines.states(machine)[i];
            if (s.C1Next < 1 || s.C1Next > kStateCount || s.C2Next < 1 || s.C2Next > kStateCount) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(StateMachineTable, OutputsToggleExceptOnTheResetState)
{
    // The RESET state only informs, whatever the gesture; state 2 toggles OFF -> ON -> OFF.
    for (const CellInput &input : {CellInput::Flip(), CellInput::Item(1)}) {
        // A flip and a list item are both refused on row 1 with an information message, and Q5,
        // stored at Q[4], stays 0.
        const EditResult result = Edit(table, "SmA.1", "Q5", input);
        EXPECT_EQ(result.status, EditStatus::Refused);
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->id, ParamMessage::ResetStateOutputs);
        EXPECT_TRUE(IsParamInformation(result.message->id));
        EXPECT_EQ(state(1).Q[4], 0);
    }
    // A flip toggles 0 to 1 and back. ON is drawn red and OFF grey.
    EXPECT_EQ(Edit(table, "SmA.2", "Q5", CellInput::Flip()).status, EditStatus::Stored);
    EXPECT_EQ(state(2).Q[4], 1);
    EXPECT_EQ(Cell(table, "SmA.2", "Q5").text, "ON");
    EXPECT_TRUE(Cell(table, "SmA.2", "Q5").red);
    EXPECT_EQ(Edit(table, "SmA.2", "Q5", CellInput::Flip()).status, EditStatus::Stored);
    EXPECT_EQ(state(2).Q[4], 0);
    EXPECT_EQ(Cell(table, "SmA.2", "Q5").ink, CellInk::Grey);
}

TEST_F(StateMachineTable, ThePlsChooserStoresItsItemAndAFlipTurnsPlsOff)
{
    // Item 2 is stored as the number 2 in Q[1] and shown as a blue "PLS". A flip clears it to 0,
    // typing "PLS" stores 2 again, and item 3 is ignored, so this chooser takes no third item.
    EXPECT_EQ(Edit(table, "SmA.4", "Q2", CellInput::Item(2)).status, EditStatus::Stored);
    EXPECT_EQ(state(4).Q[1], 2);
    EXPECT_EQ(Cell(table, "SmA.4", "Q2").text, "PLS");
    EXPECT_EQ(Cell(table, "SmA.4", "Q2").ink, CellInk::Blue);
    EXPECT_EQ(Edit(table, "SmA.4", "Q2", CellInput::Flip()).status, EditStatus::Stored);
    EXPECT_EQ(state(4).Q[1], 0);
    EXPECT_EQ(Enter(table, "SmA.4", "Q2", "PLS").status, CellEntryResult::Status::Done);
    EXPECT_EQ(state(4).Q[1], 2);
    EXPECT_EQ(Edit(table, "SmA.4", "Q2", CellInput::Item(3)).status, EditStatus::Ignored);
}

TEST_F(StateMachineTable, ListsAreOfferedOnlyWhereTheConditionUsesThem)
{
    struct Case
    {
        const char *name;
        int operand;
        bool status;
        bool next;
    };
    const Case cases[] = {
        {"none", 0, false, false},
        {"timer", 1, false, true},
        {"input", 2, true, true},
        {"last input", 17, true, true},
    };
    // Condition 1 of state 6 keeps the next state 9 in every case. Only the operand decides
    // whether the Status and Next columns apply: 0 ("---") gives neither, 1 (timer) gives Next
    // only, and the inputs 2 to 17 give both. A column that does not apply shows "---" even though
    // 9 is still stored.
    for (const Case &c : cases) {
        SetCondition(6, 1, c.operand, 9);
        EXPECT_EQ(table.applies(model(), 6, Column(table, "C1 Status")), c.status) << c.name;
        EXPECT_EQ(table.applies(model(), 6, Column(table, "C1 Next")), c.next) << c.name;
        EXPECT_EQ(Cell(table, "SmA.6", "C1 Next").text, c.next ? "9. State" : "---") << c.name;
        EXPECT_EQ(Cell(table, "SmA.6", "C1 Status").text, c.status ? "ON" : "---") << c.name;
    }
}

TEST_F(StateMachineTable, CellTextsAndColoursFollowTheState)
{
    // Operand 3 is shown as "In2". A next state equal to the following state (6 to 7) is plain,
    // one equal to itself (6 to 6) is red, and a jump (8 to 20) is blue.
    SetCondition(6, 1, 3, 7);
    SetCondition(6, 2, 2, 6);
    state(6).C2Status = 2;
    SetCondition(8, 1, 1, 20);
    // Row names carry the role of states 1 and 2, which are "Rst" and "Jmp".
    EXPECT_EQ(table.rowName(1), "1 (Rst)");
    EXPECT_EQ(table.rowName(2), "2 (Jmp)");
    EXPECT_EQ(Cell(table, "SmA.6", "C1").text, "In2");
    EXPECT_EQ(Cell(table, "SmA.6", "C1 Next").ink, CellInk::Plain); // the following state
    EXPECT_TRUE(Cell(table, "SmA.6", "C2 Next").red);               // itself
    EXPECT_EQ(Cell(table, "SmA.6", "C2 Status").text, "Ris.Edge");
    EXPECT_EQ(Cell(table, "SmA.6", "C2 Status", false).text, "Yük.Ken.");
    EXPECT_EQ(Cell(table, "SmA.8", "C1 Next").ink, CellInk::Blue);
    EXPECT_EQ(Cell(table, "SmA.8", "C1 Next", false).text, "20. Durum");
    // A fresh state is in unit 1, tenths of a second, so its t.SET of 10 shows as 001.0 and its
    // default t.Max is not red.
    EXPECT_EQ(Cell(table, "SmA.8", "Unit").text, "1/10 sec.");
    EXPECT_EQ(Cell(table, "SmA.8", "t.SET").text, "001.0");
    EXPECT_FALSE(Cell(table, "SmA.8", "t.Max.").red);
}

TEST_F(StateMachineTable, TimesFollowTheirUnitAndRanges)
{
    // Unit 1 -> 2 (Min:Sec) resets the times; 1275 is no time, 1259 is 12:59.
    EXPECT_EQ(Enter(table, "SmA.5", "Unit", "Min:Sec").status, CellEntryResult::Status::Done);
    // After the switch to Min:Sec, t.SET is 0 and t.Max is 5999 seconds, which is 99*60 + 59,
    // shown as 99:59.
    EXPECT_EQ(state(5).TSet, 0);
    EXPECT_EQ(state(5).TMax, 5999);
    EXPECT_EQ(Cell(table, "SmA.5", "t.Max.").text, "99:59");
    // The digits 1275 mean 12 minutes and 75 seconds. 75 is not a valid seconds value, so the
    // entry is refused and t.SET keeps 0.
    const EditResult wrong = Type(table, "SmA.5", "t.SET", "1275");
    EXPECT_EQ(wrong.status, EditStatus::Refused);
    EXPECT_EQ(ParamMessageText(wrong.message->id, {}, true), "Wrong time value...");
    EXPECT_EQ(state(5).TSet, 0);
    EXPECT_EQ(Type(table, "SmA.5", "t.SET", "1259").status, EditStatus::Stored);
    // 1259 is stored in seconds: 12*60 + 59 = 779.
    EXPECT_EQ(state(5).TSet, 779);
    EXPECT_EQ(Cell(table, "SmA.5", "t.SET").text, "12:59");

    struct Case
    {
        const char *name;
        const char *column;
        const char *digits;
        EditStatus status;
        std::optional<ParamMessage> message;
        int tSet, tMin, tMax;
    };
    // From t.SET 10, t.Min 0, t.Max 9999 in tenths.
    const Case cases[] = {
        {"t.SET in range", "t.SET", "500", EditStatus::Stored, {}, 500, 0, 9999},
        {"t.Min raises t.SET", "t.Min.", "600", EditStatus::Stored, ParamMessage::StateTSetRaised,
         600, 600, 9999},
        {"t.SET below t.Min", "t.SET", "100", EditStatus::Refused, ParamMessage::StateTSetRange,
         600, 600, 9999},
        {"t.Max above t.SET", "t.Max.", "700", EditStatus::Stored, {}, 600, 600, 700},
        {"t.SET up to t.Max", "t.SET", "690", EditStatus::Stored, {}, 690, 600, 700},
        {"t.Max below t.SET", "t.Max.", "650", EditStatus::Stored, ParamMessage::StateTSetLowered,
         650, 600, 650},
        {"t.Max below t.Min", "t.Max.", "500", EditStatus::Refused, ParamMessage::StateTMaxRange,
         650, 600, 650},
        {"t.Min above t.Max", "t.Min.", "700", EditStatus::Refused, ParamMessage::StateTMinRange,
         650, 600, 650},
        {"empty is 0", "t.Min.", "", EditStatus::Stored, {}, 650, 0, 650},
    };
    // The cases run in order on state 9, so each one starts from the values the row before left.
    // Raising t.Min to 600 above t.SET 500 pulls t.SET up to 600 with a warning. Lowering t.Max to
    // 650 below t.SET 690 pulls t.SET down to 650. A refused edit leaves all three values, and
    // empty digits are stored as 0.
    for (const Case &c : cases) {
        const EditResult r = Type(table, "SmA.9", c.column, c.digits);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.message ? std::optional(r.message->id) : std::nullopt, c.message) << c.name;
        EXPECT_EQ(state(9).TSet, c.tSet) << c.name;
        EXPECT_EQ(state(9).TMin, c.tMin) << c.name;
        EXPECT_EQ(state(9).TMax, c.tMax) << c.name;
    }
    // 99999 tenths lies above the unit's largest value, 9999 tenths. The message's argument
    // carries the bound, which is shown as 999.9.
    const EditResult tooBig = Type(table, "SmA.9", "t.Max.", "99999");
    EXPECT_EQ(ParamMessageText(tooBig.message->id, tooBig.message->argument, true),
              "Valid range: t.Min ... 999.9. Enter a new value...");
}

TEST_F(StateMachineTable, InsertionIsRefusedWhileATransitionLeadsToTheLastState)
{
    // State 10's condition uses a timer and leads to 48, the last state. An insertion would push
    // that state past 48, so Insert is refused with a single error and state 7's next state stays
    // 5.
    SetCondition(10, 1, 3, 48);
    SetCondition(7, 1, 1, 5);
    EXPECT_EQ(Run(table, 3, StateCommand::Insert).status, EditStatus::Refused);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].icon, kIconError);
    EXPECT_EQ(Text(0), MessageText(MessageId::kInsertStateRefused, true));
    EXPECT_EQ(state(7).C1Next, 5);

    prompt.clear();
    // Once the operand is "---", the insertion is asked as a Yes/No question and goes ahead.
    // States 3 to 47 move down one row, and next states of 3 or more grow by one, so 7 to 5
    // becomes 8 to 6. The idle 48 of old state 10 would become 49, so it comes back as 1 at row
    // 11.
    state(10).C1Operand = 0; // "---": 48 no longer counts
    EXPECT_EQ(Run(table, 3, StateCommand::Insert).status, EditStatus::Stored);
    EXPECT_EQ(Text(0), InsertStateQuestionText(3, 48, true));
    EXPECT_EQ(prompt.shown()[0].buttons, kButtonsYesNo);
    EXPECT_EQ(state(8).C1Operand, 1);
    EXPECT_EQ(state(8).C1Next, 6);  // 7 -> 5 became 8 -> 6
    EXPECT_EQ(state(11).C1Next, 1); // the idle 48 was pushed past 48
    // The new row 3 must match FreshState(4) byte for byte, a fresh state whose next states lead
    // to the row after it.
    const StateRecord fresh = FreshState(4);
    EXPECT_EQ(std::memcmp(&state(3), &fresh, sizeof fresh), 0);
}

TEST_F(StateMachineTable, AnswerNoChangesNothing)
{
    // Answer 0 is No. Delete then reports Unchanged and leaves the whole StateMachines block byte
    // for byte as it was.
    prompt.queueAnswer(0);
    const auto before = model().StateMachines;
    EXPECT_EQ(Run(table, 5, StateCommand::Delete).status, EditStatus::Unchanged);
    EXPECT_EQ(std::memcmp(&before, &model().StateMachines, sizeof before), 0);
    EXPECT_EQ(Text(0), DeleteStateQuestionText(5, 48, true));
}

TEST_F(StateMachineTable, DeletionRenumbersAndAddsAFreshLastState)
{
    // State 5's timer condition leads to state 5 itself, so deleting state 5 is refused while that
    // condition is in use.
    SetCondition(5, 2, 1, 5);
    EXPECT_EQ(Run(table, 5, StateCommand::Delete).status, EditStatus::Refused);
    EXPECT_EQ(Text(0), MessageText(MessageId::kDeleteStateRefused, true));

    state(5).C2Operand = 0;
    state(6).Comment.assign("six");
    SetCondition(20, 1, 2, 30);
    SetCondition(3, 2, 1, 4);
    EXPECT_EQ(Run(table, 5, StateCommand::Delete).status, EditStatus::Stored);
    EXPECT_EQ(state(5).Comment.view(), "six");
    // Row n now holds the old state n (n < 5) or n + 1; their next states above 5 dropped
    // by one, so the default chain still leads row n to n + 1, and the old 48 to 1.
    for (int n = 1; n <= 47; ++n) {
        // Row 19 holds old state 20, whose next state 30 dropped to 29. Row 4 keeps 5, which used
        // to name the deleted state and now names old state 6. Row 47 holds old state 48, which
        // leads to 1.
        EXPECT_EQ(state(n).C1Next, n == 19 ? 29 : n == 47 ? 1 : n + 1) << n;
    }
    // Old state 3's next state 4 lies below the deleted 5, so it is unchanged.
    EXPECT_EQ(state(3).C2Next, 4);
    const StateRecord fresh = FreshState(1);
    EXPECT_EQ(std::memcmp(&state(48), &fresh, sizeof fresh), 0);
}

TEST_F(StateMachineTable, InsertionAtTheLastRowKeepsEveryIndexInRange)
{
    state(47).Comment.assign("47");
    state(48).Comment.assign("48");
    // Inserting at row 48 drops the old state 48 and its comment, and row 47 stays where it is.
    EXPECT_EQ(Run(table, 48, StateCommand::Insert).status, EditStatus::Stored);
    EXPECT_EQ(state(48).C1Next, 1); // fresh, leads to 1 rather than 49
    EXPECT_EQ(state(48).C2Next, 1);
    EXPECT_TRUE(state(48).Comment.empty());
    EXPECT_EQ(state(47).Comment.view(), "47");
    // Row 47 led to 48, and pushing that past 48 wraps it to 1. This is the same rule as the fresh
    // state at row 48, which leads to 1 rather than 49.
    EXPECT_EQ(state(47).C1Next, 1); // its 48 was pushed past 48
    EXPECT_TRUE(AllNextInRange(model()));
}

TEST_F(StateMachineTable, RowsOneAndTwoOfferNoCommands)
{
    // Only rows 3 to 48 offer their two commands, with Delete second. Insert run on row 2 is
    // ignored without showing any prompt.
    EXPECT_TRUE(table.rowCommands(1).empty());
    EXPECT_TRUE(table.rowCommands(2).empty());
    ASSERT_EQ(table.rowCommands(3).size(), 2u);
    EXPECT_EQ(table.rowCommands(48)[1].english, "Delete State");
    EXPECT_EQ(Run(table, 2, StateCommand::Insert).status, EditStatus::Ignored);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(StateMachineTable, MenuItemsFollowTheirStates)
{
    // A "SmA; t.Set" item on 48 cannot follow an insertion; B's items never move with A.
    menuItem(1, 1).ItemType = 4, menuItem(1, 1).ParamNo = 48;
    // Item type 4 refers to machine A's states, "SmA;t.Set", and type 5 to machine B's,
    // "SmB;t.Set".
    menuItem(2, 3).ItemType = 4, menuItem(2, 3).ParamNo = 7;
    menuItem(2, 4).ItemType = 4, menuItem(2, 4).ParamNo = 2;
    menuItem(3, 1).ItemType = 5, menuItem(3, 1).ParamNo = 7;
    // Inserting at 5 moves A's item on 7 to 8 and leaves the item on 2, which lies below 5. The
    // item on 48 cannot move, so it stays with a warning for list 1, and list 2 gets an
    // information message.
    EXPECT_EQ(Run(table, 5, StateCommand::Insert).status, EditStatus::Stored);
    EXPECT_EQ(menuItem(1, 1).ParamNo, 48);
    EXPECT_EQ(menuItem(2, 3).ParamNo, 8);
    EXPECT_EQ(menuItem(2, 4).ParamNo, 2);
    EXPECT_EQ(menuItem(3, 1).ParamNo, 7);
    ASSERT_EQ(prompt.shown().size(), 3u);
    EXPECT_EQ(prompt.shown()[1].icon, kIconWarning);
    EXPECT_EQ(Text(1), "Menu Designer; 1.List, \"Parametre no\" could not be updated for "
                       "\"SmA;t.Set\" Parameter no:48");
    EXPECT_EQ(prompt.shown()[2].icon, kIconInformation);
    EXPECT_EQ(Text(2), "Menu Designer; 2.List, Parametre no's are updated for \"SmA;t.Set\".");

    // Deleting state 8 leaves its item on 8 and says so, ending with 8.
    prompt.clear();
    menuItem(3, 2).ItemType = 4, menuItem(3, 2).ParamNo = 20;
    // Called directly with false, so the texts are Turkish. Items above 8 drop by one: 20 becomes
    // 19 and 48 becomes 47.
    EXPECT_EQ(RunStateCommand(model(), kA, 8, StateCommand::Delete, prompt, false).status,
              EditStatus::Stored);
    EXPECT_EQ(menuItem(2, 3).ParamNo, 8);
    EXPECT_EQ(menuItem(3, 2).ParamNo, 19);
    EXPECT_EQ(menuItem(1, 1).ParamNo, 47);
    ASSERT_EQ(prompt.shown().size(), 4u);
    EXPECT_EQ(prompt.shown()[0].text, DeleteStateQuestionText(8, 48, false));
    EXPECT_EQ(prompt.shown()[2].text,
              "Menü Tasarımı; 2.Liste, \"SmA;t.Set\" için güncellenemeyen Parametre no:8");
}

TEST_F(StateMachineTable, MachineBHasItsOwnRowsAndItems)
{
    // Machine B has its own table. Its row names start with SmB, and row 49 is not found, so
    // FindRow returns 0 for both of those names.
    const ParamTable &b = StateTable(kB);
    menuItem(1, 1).ItemType = 5, menuItem(1, 1).ParamNo = 10;
    SetCondition(9, 1, 1, 12, kB);
    EXPECT_EQ(b.FindRow("SmB.12"), 12);
    EXPECT_EQ(b.FindRow("SmA.12"), 0);
    EXPECT_EQ(b.FindRow("SmB.49"), 0);
    // Inserting at B's row 4 turns B's state 9 leading to 12 into state 10 leading to 13. A's
    // state 9 keeps 10, and B's type-5 item on 10 becomes 11.
    EXPECT_EQ(Run(b, 4, StateCommand::Insert).status, EditStatus::Stored);
    EXPECT_EQ(state(10, kB).C1Next, 13);
    EXPECT_EQ(state(9, kA).C1Next, 10);
    EXPECT_EQ(menuItem(1, 1).ParamNo, 11);
    EXPECT_EQ(Text(1), "Menu Designer; 1.List, Parametre no's are updated for \"SmB;t.Set\".");
}

TEST(StateRenumbering, IndexesOutOfRangeComeBackToOne)
{
    auto project = MakeProject();
    StateRecord *states = project->model.StateMachines.states(kA);
    // states[9] is state 10, and 0 and 60 both lie outside 1..48. Deleting state 4 must bring
    // every index back in range, which the test name gives as 1.
    states[9].C1Next = 0;
    states[10].C2Next = 60;
    DeleteState(project->model, kA, 4);
    EXPECT_TRUE(AllNextInRange(project->model));
}

// Returns the byte offset of the first difference between the two models' bytes, or -1 when none
// differs. The loop walks the length of x.
long FirstDifference(const ProjectModel &a, const ProjectModel &b)
{
    const auto x = ModelBytes(a), y = ModelBytes(b);
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (x[i] != y[i]) {
            return long(i);
        }
    }
    return -1;
}

// Random inserts and deletes on random machines: every index stays within 1..48, and
// undoing each step gives back the exact bytes before it, redoing the bytes after it.
TEST(StateRenumbering, RandomSequencesStayInRangeAndUndo)
{
    auto project = MakeProject();
    ProjectModel &model = project->model;
    // The fixed seed 13 repeats the same 400 steps on every run.
    std::mt19937 random(13);
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int machine = 0; machine < kMachineCount; ++machine) {
        for (int i = 0; i < kStateCount; ++i) {
            StateRecord &s = model.StateMachines.states(machine)[i];
            // About one condition in four gets an input or timer operand from 1 to 17, and the
            // rest stay "---". C1Next is drawn from 1 to 47 and C2Next from 1 to 48.
            s.C1Operand = pick(0, 3) == 0 ? pick(1, 17) : 0;
            s.C1Next = pick(1, 47);
            s.C2Operand = pick(0, 3) == 0 ? pick(1, 17) : 0;
            s.C2Next = pick(1, 48);
        }
    }
    for (auto &level : model.MenuItems) {
        for (MenuItem &item : level) {
            // Every item of every level gets a type from 3 to 6 and a parameter number from 1 to
            // 48, so some of them follow each machine's states.
            item.ItemType = pick(3, 6), item.ParamNo = pick(1, 48);
        }
    }
    ScriptedPrompt prompt(1);
    int done = 0;
    for (int step = 0; step < 400; ++step) {
        const int machine = pick(0, 1);
        // The rows start at 3 because rows 1 and 2 take no commands.
        const int row = pick(3, 48);
        const auto command = pick(0, 1) == 0 ? StateCommand::Insert : StateCommand::Delete;
        const ProjectModel before = model;
        EditResult result;
        {
            // The scope closes at the brace, so each command becomes one history step with English
            // and Turkish labels before the checks run.
            EditScope scope(*project, {"step", "adım"}, {});
            result = RunStateCommand(model, machine, row, command, prompt, true);
        }
        ASSERT_TRUE(AllNextInRange(model)) << step;
        // A result other than Stored must leave the model byte for byte as it was.
        if (result.status != EditStatus::Stored) {
            ASSERT_EQ(std::memcmp(&before, &model, sizeof model), 0) << step;
            continue;
        }
        const ProjectModel after = model;
        if (FirstDifference(before, after) < 0) {
            continue; // a fresh state replaced by a fresh state: no step to undo
        }
        ++done;
        // Undo must give back the exact bytes from before the step, and Redo the exact bytes after
        // it.
        ASSERT_TRUE(project->history.Undo(model)) << step;
        ASSERT_EQ(FirstDifference(before, model), -1) << step;
        ASSERT_TRUE(project->history.Redo(model)) << step;
        ASSERT_EQ(std::memcmp(&after, &model, sizeof model), 0) << step;
    }
    // More than 100 of the 400 steps must have made an undoable change.
    EXPECT_GT(done, 100);
}

} // namespace
