// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/state_machine_tables.h"

#include "messages/message_table.h"
#include "model/ladder_declarations.h"
#include "model/text_codec.h"
#include "params/name_compare.h"
#include "params/param_tables.h"
#include "params/record_table.h"
#include "params/state_commands.h"
#include "params/state_renumbering.h"
#include "params/timer_functions.h"
#include "params/timer_time.h"

#include <array>
#include <type_traits>
#include <utility>

// The six pages of the state machine window: for each machine the state table (48 states
// with two conditions, sixteen outputs and a timer each, the retentive choice beside it)
// and the comments of its inputs and outputs.
namespace ziru {

namespace {

// Column indexes of the state table. Column 0 is the "State No" row name, so the count starts at
// 1: C1 1..3, C2 4..6, Q1..Q16 7..22, t.SET 23, Unit 24, t.Min. 25, t.Max. 26 and Comment 27.
// StateColumns() pushes its entries in this same order. The operand(), status() and next() helpers
// depend on every condition-1 column being at most kC1Next.
enum StateColumn {
    kC1 = 1,
    kC1Status,
    kC1Next,
    kC2,
    kC2Status,
    kC2Next,
    kQ1,
    kQ16 = kQ1 + 15,
    kTSet,
    kUnit,
    kTMin,
    kTMax,
    kComment,
};

// Names built once: the list items of the operand and next-state lists.
struct StateNames
{
    // "In1".."In16", the texts of operand items 2..17.
    std::array<std::string, 16> inputs;
    // "1".."48", the texts of the next-state items.
    std::array<std::string, kStateCount> numbers;
    // Eighteen items, matching kConditionOperandCount: item 0 is "---" (no operand, so
    // ConditionActive is false), item 1 is "Tmr", and items 2..17 are In1..In16.
    std::vector<BilingualText> operands;
    // Item i names state i + 1. For this reason selectedItem subtracts 1 and Choose adds 1 for the
    // next-state columns.
    std::vector<BilingualText> nextStates;
    // "Q1".."Q16", the headers of the sixteen output columns.
    std::array<std::string, kStateOutputCount> outputHeaders;

    StateNames()
    {
        operands = {{"---", "---"}, {"Tmr", "Tmr"}};
        for (int i = 0; i < 16; ++i) {
            inputs[std::size_t(i)] = "In" + std::to_string(i + 1);
            operands.push_back({inputs[std::size_t(i)], inputs[std::size_t(i)]});
            outputHeaders[std::size_t(i)] = "Q" + std::to_string(i + 1);
        }
        for (int i = 0; i < kStateCount; ++i) {
            numbers[std::size_t(i)] = std::to_string(i + 1);
            nextStates.push_back({numbers[std::size_t(i)], numbers[std::size_t(i)]});
        }
    }
};

// A function-local static, built on the first call and shared by every table and list that uses
// these names afterwards.
const StateNames &Names()
{
    static const StateNames names;
    return names;
}

bool IsConditionColumn(int column)
{
    return column == kC1 || column == kC2;
}
bool IsStatusColumn(int column)
{
    return column == kC1Status || column == kC2Status;
}
bool IsNextColumn(int column)
{
    return column == kC1Next || column == kC2Next;
}
bool IsOutputColumn(int column)
{
    return column >= kQ1 && column <= kQ16;
}
bool IsTimeColumn(int column)
{
    return column == kTSet || column == kTMin || column == kTMax;
}

// Each entry gives a bilingual header, a width, a cell kind, the list of items a Choice or Toggle
// cell offers, and a final number. The order here must stay in step with StateColumn.
std::vector<TableColumn> StateColumns()
{
    std::vector<TableColumn> columns = {
        {{"State No", "Durum No"}, 52, ColumnKind::RowName, {}, 0},
        {{"C1", "C1"}, 25, ColumnKind::Choice, ConditionOperandNames(), 50},
        {{"C1 Status", "C1 Durum"}, 50, ColumnKind::Choice, ConditionStatusNames(), 70},
        {{"C1 Next", "C1 Sonraki"}, 55, ColumnKind::Choice, Names().nextStates, 40},
        {{"C2", "C2"}, 25, ColumnKind::Choice, ConditionOperandNames(), 50},
        {{"C2 Status", "C2 Durum"}, 50, ColumnKind::Choice, ConditionStatusNames(), 70},
        {{"C2 Next", "C2 Sonraki"}, 55, ColumnKind::Choice, Names().nextStates, 40},
    };
    for (const std::string &q : Names().outputHeaders) {
        columns.push_back({{q, q}, 23, ColumnKind::Toggle, OutputValueNames(), 50});
    }
    columns.push_back({{"t.SET", "t.SET"}, 39, ColumnKind::Number, {}, 0});
    columns.push_back({{"Unit", "Birim"}, 60, ColumnKind::Choice, TimeUnitNames(), 70});
    columns.push_back({{"t.Min.", "t.Min."}, 39, ColumnKind::Number, {}, 0});
    columns.push_back({{"t.Max.", "t.Maks."}, 39, ColumnKind::Number, {}, 0});
    columns.push_back({kHeaderComment, 112, ColumnKind::Comment, {}, 0});
    return columns;
}

// ---- The state table -------------------------------------------------------------------

class StateTable final : public ParamTable
{
public:
    // The page key, caption and retentive setting key depend on the machine: machine 0 gives A,
    // any other value gives B. settings_ holds a single setting with two items taken from
    // kNoYesPresent. Its index 0 is the only one that settingValue and SetSetting accept.
    explicit StateTable(int machine)
        : ParamTable(machine == 0 ? "sm-a-table" : "sm-b-table", MessageId::kStateMachineDesigner,
                     MachinePrefix(machine), {1000, 560, 10, 5, 39}, {1010, 56}, StateColumns()),
          machine_(machine), settings_{{machine == 0 ? "SmA/Retentive" : "SmB/Retentive",
                                        machine == 0 ? BilingualText{"State Machine A; Retentive:",
                                                                     "Durum Makinesi A; Rezerv:"}
                                                     : BilingualText{"State Machine B; Retentive:",
                                                                     "Durum Makinesi B; Rezerv:"},
                                        {kNoYesPresent[0], kNoYesPresent[1]}}}
    {
        setTabCaption(machine == 0 ? BilingualText{"Sm_A Table", "Sm_A Tablosu"}
                                   : BilingualText{"Sm_B Table", "Sm_B Tablosu"});
    }

    int machine() const { return machine_; }
    int rowCount() const override { return kStateCount; }

    // For example, row 1 gives "1 (Rst)", row 2 gives "2 (Jmp)" and row 5 gives "5".
    std::string rowName(int row) const override
    {
        return std::to_string(row) + (row == 1 ? " (Rst)" : row == 2 ? " (Jmp)" : "");
    }

    // `ziru set` names a state "SmA.5".
    std::string entryName(int row) const override
    {
        return std::string(rowPrefix()) + "." + std::to_string(row);
    }

    // Returns 0 when the name is not a state of this machine. The prefix is compared ignoring
    // case, and at least one character must follow it. For example, "sma.07" gives 7, while
    // "SmA.", "SmA.4x" and "SmA.49" give 0.
    int FindRow(std::string_view name) const override
    {
        const std::string prefix = std::string(rowPrefix()) + ".";
        if (name.size() <= prefix.size() ||
            !SameIgnoringCase(name.substr(0, prefix.size()), prefix)) {
            return 0;
        }
        const std::string_view number = name.substr(prefix.size());
        int row = 0;
        for (const char c : number) {
            // Stopping once the value passes kStateCount keeps row at or below 48 before each
            // multiply, so a long digit string cannot overflow. For example, "SmA.1234" stops at
            // 123 when it reaches the fourth digit.
            if (c < '0' || c > '9' || row > kStateCount) {
                return 0;
            }
            row = row * 10 + (c - '0');
        }
        return row >= 1 && row <= kStateCount ? row : 0;
    }

    // Returns an empty cell for an invalid row or column. The second field of the cell is the flag
    // that NextCell sets for a state leading to itself; here it also marks an output that is ON, a
    // nonzero t.Min. and a narrowed t.Max.
    TableCell cell(const ProjectModel &model, int row, int column, bool english) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        const StateRecord &s = state(model, row);
        if (IsOutputColumn(column)) {
            // The stored value indexes OutputValueNames: 0 is OFF and drawn grey, 1 is ON and
            // flagged, 2 is PLS and drawn blue.
            const std::int32_t q = s.Q[column - kQ1];
            return {ItemText(OutputValueNames(), q, english), q == 1,
                    q == 0   ? CellInk::Grey
                    : q == 2 ? CellInk::Blue
                             : CellInk::Plain};
        }
        const std::int32_t unit = s.Unit;
        switch (column) {
        case kC1:
        case kC2:
            return {ItemText(ConditionOperandNames(), operand(s, column), english), false};
        case kC1Status:
        case kC2Status:
            // A status is shown only for an input operand (In1..In16, items above 1). "---" and
            // "Tmr" show "---", which matches what applies() allows to be edited.
            return {operand(s, column) > 1
                        ? ItemText(ConditionStatusNames(), status(s, column), english)
                        : "---",
                    false};
        case kC1Next:
        case kC2Next:
            return NextCell(row, operand(s, column), next(s, column), english);
        case kTSet:
            return {TimeText(unit, s.TSet), false};
        case kUnit:
            return {ItemText(TimeUnitNames(), unit, english), unit > 4};
        case kTMin:
            // t.Min. and t.Max. are flagged when they differ from what ChooseUnit resets them to:
            // 0, and the unit's UnitMaximum.
            return {TimeText(unit, s.TMin), s.TMin != 0};
        case kTMax:
            return {TimeText(unit, s.TMax), s.TMax < UnitMaximum(unit)};
        case kComment:
            // The comment is stored in CP1254 and converted to UTF-8 for display.
            return {Cp1254ToUtf8(s.Comment.view()), false};
        default:
            return {};
        }
    }

    // A next-state column applies to any operand except "---", so a "Tmr" condition has a next
    // state but no status. Edit refuses every cell for which this returns false.
    bool applies(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return true;
        }
        const StateRecord &s = state(model, row);
        if (IsStatusColumn(column)) {
            return operand(s, column) > 1;
        }
        if (IsNextColumn(column)) {
            return ConditionActive(operand(s, column));
        }
        return true;
    }

    NumberMask numberMask(const ProjectModel &model, int row, int column) const override
    {
        // Only the three time columns get a digit mask, and the mask depends on the state's unit.
        if (!validCell(row, column) || !IsTimeColumn(column)) {
            return {};
        }
        return TimeMask(state(model, row).Unit);
    }

    std::string editorText(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        const StateRecord &s = state(model, row);
        if (column == kComment) {
            return Cp1254ToUtf8(s.Comment.view());
        }
        if (!IsTimeColumn(column)) {
            return {};
        }
        const std::int32_t value = column == kTSet ? s.TSet : column == kTMin ? s.TMin : s.TMax;
        // The stored count is turned back into the digits the user types for this unit, then laid
        // out in the unit's mask.
        return MaskDigits(ToTimeEntry(s.Unit, value), TimeMask(s.Unit));
    }

    // Returns the list index the cell's chooser should show, or -1 for a column without a list.
    int selectedItem(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return -1;
        }
        const StateRecord &s = state(model, row);
        if (IsConditionColumn(column)) {
            return operand(s, column);
        }
        if (IsStatusColumn(column)) {
            return status(s, column);
        }
        if (IsNextColumn(column)) {
            // Next states are stored as 1..48 but listed as items 0..47.
            return next(s, column) - 1;
        }
        if (IsOutputColumn(column)) {
            return s.Q[column - kQ1];
        }
        return column == kUnit ? s.Unit.get() : -1;
    }

    EditResult Edit(ProjectModel &model, int row, int column,
                    const CellInput &input) const override
    {
        // Checking applies() first means that, for example, a status cell under a "---" operand
        // cannot be changed while it shows "---".
        if (!validCell(row, column) || !applies(model, row, column)) {
            return EditResult::Ignored();
        }
        StateRecord &s = state(model, row);
        if (IsOutputColumn(column)) {
            return EditOutput(s.Q[column - kQ1], row, input);
        }
        if (column == kComment) {
            return input.kind == CellInput::Kind::Text ? StoreTextField(s.Comment, input.text)
                                                       : EditResult::Ignored();
        }
        // The time columns take a number, the comment column takes text, and the remaining list
        // columns below accept only an item choice.
        if (IsTimeColumn(column)) {
            return input.kind == CellInput::Kind::Number ? CommitTime(s, column, input.value)
                                                         : EditResult::Ignored();
        }
        if (input.kind != CellInput::Kind::Item) {
            return EditResult::Ignored();
        }
        switch (column) {
        case kC1:
            return Choose(s.C1Operand, input.value, kConditionOperandCount, 0);
        case kC2:
            return Choose(s.C2Operand, input.value, kConditionOperandCount, 0);
        case kC1Status:
            return Choose(s.C1Status, input.value, kConditionStatusCount, 0);
        case kC2Status:
            return Choose(s.C2Status, input.value, kConditionStatusCount, 0);
        case kC1Next:
            // first = 1 stores item 0 as state 1, which undoes the -1 in selectedItem.
            return Choose(s.C1Next, input.value, kStateCount, 1);
        case kC2Next:
            return Choose(s.C2Next, input.value, kStateCount, 1);
        case kUnit:
            return ChooseUnit(s, input.value);
        default:
            return EditResult::Ignored();
        }
    }

    const std::vector<TableSetting> &settings() const override { return settings_; }

    int settingValue(const ProjectModel &model, int setting) const override
    {
        return setting == 0 ? retentive(model) : -1;
    }

    // Only setting 0 with item 0 or 1 is accepted. It writes the retentive field of this table's
    // own machine, and choosing the value already stored reports Unchanged.
    EditResult SetSetting(ProjectModel &model, int setting, int item) const override
    {
        if (setting != 0 || item < 0 || item > 1) {
            return EditResult::Ignored();
        }
        Int32Le &field =
            machine_ == 0 ? model.StateMachines.RetentiveA : model.StateMachines.RetentiveB;
        if (field == item) {
            return EditResult::Unchanged();
        }
        field = item;
        return EditResult::Stored();
    }

    std::vector<BilingualText> rowCommands(int row) const override
    {
        // States 1 and 2 offer no commands, because only rows 3..48 can be inserted or deleted.
        if (row < kFirstMovableState || row > kStateCount) {
            return {};
        }
        return {BilingualMessage(MessageId::kInsertState),
                BilingualMessage(MessageId::kDeleteState)};
    }

    EditResult RunRowCommand(ProjectModel &model, int row, int command, UserPrompt &prompt,
                             bool english) const override
    {
        // The command index is converted directly to StateCommand, so the order of the two items
        // in rowCommands decides which command each index runs.
        if (command < 0 || command > 1) {
            return EditResult::Ignored();
        }
        return RunStateCommand(model, machine_, row, StateCommand(command), prompt, english);
    }

private:
    // Rows are 1-based and the machine's state array is 0-based, so row 1 is element 0. The caller
    // must have checked the row with validCell.
    const StateRecord &state(const ProjectModel &model, int row) const
    {
        return model.StateMachines.states(machine_)[row - 1];
    }
    StateRecord &state(ProjectModel &model, int row) const
    {
        return model.StateMachines.states(machine_)[row - 1];
    }
    std::int32_t retentive(const ProjectModel &model) const
    {
        return machine_ == 0 ? model.StateMachines.RetentiveA : model.StateMachines.RetentiveB;
    }
    // Any column up to kC1Next reads condition 1, and any later column reads condition 2. This is
    // correct only for the condition, status and next columns.
    static std::int32_t operand(const StateRecord &s, int column)
    {
        return column <= kC1Next ? s.C1Operand : s.C2Operand;
    }
    static std::int32_t status(const StateRecord &s, int column)
    {
        return column <= kC1Next ? s.C1Status : s.C2Status;
    }
    static std::int32_t next(const StateRecord &s, int column)
    {
        return column <= kC1Next ? s.C1Next : s.C2Next;
    }

    // "7. State", blue when the condition jumps elsewhere than the following state, red
    // when it leads back to the state itself.
    static TableCell NextCell(int row, std::int32_t op, std::int32_t next, bool english)
    {
        if (!ConditionActive(op)) {
            return {"---", false};
        }
        std::string text = std::to_string(next);
        text += MessageText(MessageId::kNextStateSuffix, english);
        // A state leading to itself is flagged. Otherwise, the following state is drawn plain and
        // any other state blue. For example, row 48 with next 1 is plain, because IsFollowingState
        // wraps around.
        if (next == row) {
            return {text, true};
        }
        return {text, false, IsFollowingState(row, next) ? CellInk::Plain : CellInk::Blue};
    }

    // A double-click toggles OFF and ON (PLS goes OFF); the chooser stores its item. The
    // RESET state's outputs are always OFF: the window only says so.
    static EditResult EditOutput(Int32Le &q, int row, const CellInput &input)
    {
        if (input.kind != CellInput::Kind::Flip && input.kind != CellInput::Kind::Item) {
            return EditResult::Ignored();
        }
        // The item range is checked before the reset-state refusal, so a bad item is ignored
        // quietly instead of producing the message.
        if (input.kind == CellInput::Kind::Item &&
            (input.value < 0 || input.value >= int(OutputValueNames().size()))) {
            return EditResult::Ignored();
        }
        if (row == 1) {
            return EditResult::Refused(ParamMessage::ResetStateOutputs);
        }
        // A flip turns any nonzero value (ON or PLS) to 0 and turns 0 into 1. For example, PLS (2)
        // flips to OFF and OFF flips to ON.
        const std::int32_t value = input.kind == CellInput::Kind::Item ? input.value
                                   : q != 0                            ? 0
                                                                       : 1;
        return StoreNumber(q, value);
    }

    // Stores list item `item` as the value item + `first`.
    static EditResult Choose(Int32Le &field, std::int32_t item, int count, int first)
    {
        // An item outside 0..count - 1 is ignored, and nothing is stored.
        if (item < 0 || item >= count) {
            return EditResult::Ignored();
        }
        return StoreNumber(field, item + first);
    }

    // Another unit resets the times: the old counts mean something else in it.
    static EditResult ChooseUnit(StateRecord &s, std::int32_t unit)
    {
        if (!field_range::kTimeUnit.contains(unit)) {
            return EditResult::Ignored();
        }
        // Choosing the unit that is already set keeps the times as they are.
        if (s.Unit == unit) {
            return EditResult::Unchanged();
        }
        s.Unit = unit;
        // The times restart at t.SET 0 and t.Min. 0, with t.Max. at the largest value the new unit
        // allows.
        s.TSet = 0, s.TMin = 0;
        s.TMax = UnitMaximum(unit);
        return EditResult::Stored();
    }

    static EditResult CommitTime(StateRecord &s, int column, std::int32_t entry)
    {
        const std::int32_t unit = s.Unit;
        // For units that IsMinSecUnit accepts, the two lowest decimal digits of the entry must be
        // below 60. For example, 175 is refused and 130 passes.
        if (IsMinSecUnit(unit) && entry % 100 >= 60) {
            return EditResult::Refused(ParamMessage::WrongTimeValue);
        }
        // The remaining checks compare stored counts, not typed digits, and they keep t.Min. <=
        // t.SET <= t.Max.
        const std::int32_t n = FromTimeEntry(unit, entry);
        switch (column) {
        case kTSet:
            if (n < s.TMin || n > s.TMax) {
                return EditResult::Refused(ParamMessage::StateTSetRange);
            }
            return StoreNumber(s.TSet, n);
        case kTMin:
            if (n < 0 || n > s.TMax) {
                return EditResult::Refused(ParamMessage::StateTMinRange);
            }
            // Raising t.Min. above t.SET pulls t.SET up with it. For example, with t.Min. 0, t.SET
            // 10 and t.Max. 9999, a t.Min. of 20 stores 20 in both fields and warns.
            if (s.TSet < n) {
                s.TMin = n, s.TSet = n;
                return EditResult::Warned(ParamMessage::StateTSetRaised);
            }
            return StoreNumber(s.TMin, n);
        case kTMax: {
            const std::int32_t unitMax = UnitMaximum(unit);
            if (n < s.TMin || n > unitMax) {
                // The refusal message includes the unit's maximum, formatted as time text, as the
                // upper limit.
                return EditResult::Refused(ParamMessage::StateTMaxRange, TimeText(unit, unitMax));
            }
            // Lowering t.Max. below t.SET pulls t.SET down to the new maximum and warns.
            if (s.TSet > n) {
                s.TMax = n, s.TSet = n;
                return EditResult::Warned(ParamMessage::StateTSetLowered);
            }
            return StoreNumber(s.TMax, n);
        }
        default:
            return EditResult::Ignored();
        }
    }

    // 0 for machine A, 1 for B. It selects the state array, the retentive field and the text
    // passed to RunStateCommand.
    int machine_;
    std::vector<TableSetting> settings_;
};

// ---- Inputs and outputs ----------------------------------------------------------------

std::vector<TableColumn> InOutColumns()
{
    // A row name column followed by the shared comment columns.
    return WithCommentColumns({RowNameColumn(60)}, 280);
}

// A machine's input or output row: three fields the model keeps in three arrays.
template <class Model> auto AnnexFields(Model &model, int machine, bool inputs, int row)
{
    auto &a = model.StateMachines.annex(machine);
    const std::size_t i = std::size_t(row - 1);
    return inputs ? CommentFieldsOf(a.InputLC[i], a.InputLadderComment[i], a.InputComment[i])
                  : CommentFieldsOf(a.OutputLC[i], a.OutputLadderComment[i], a.OutputComment[i]);
}

class InOutTable final : public ParamTable
{
public:
    // The page key, its numbers and the caption depend on both the machine and whether the page
    // lists inputs or outputs.
    InOutTable(int machine, bool inputs)
        : ParamTable(machine == 0 ? (inputs ? "sm-a-inputs" : "sm-a-outputs")
                                  : (inputs ? "sm-b-inputs" : "sm-b-outputs"),
                     MessageId::kStateMachineDesigner, MachinePrefix(machine),
                     {500, inputs ? 382 : 310, 10, 5, 0}, {650, 50}, InOutColumns()),
          machine_(machine), inputs_(inputs)
    {
        static constexpr BilingualText kCaptions[2][2] = {
            {{"Sm_A Inputs", "Sm_A Girişler"}, {"Sm_A Outputs", "Sm_A Çıkışlar"}},
            {{"Sm_B Inputs", "Sm_B Girişler"}, {"Sm_B Outputs", "Sm_B Çıkışlar"}}};
        // The captions are indexed first by machine (A, then B) and then by inputs before outputs.
        setTabCaption(kCaptions[machine == 0 ? 0 : 1][inputs ? 0 : 1]);
    }

    int machine() const { return machine_; }
    // 20 input rows or 16 output rows.
    int rowCount() const override { return inputs_ ? kStateInputCount : kStateOutputCount; }

    std::string rowName(int row) const override
    {
        static constexpr std::string_view kInputNames[4] = {"Rst", "Jmp", "Int", "En"};
        std::string name(rowPrefix());
        if (!inputs_) {
            return name + "Q" + std::to_string(row);
        }
        // For example, with prefix "SmA", input row 1 is "SmARst", row 4 is "SmAEn", row 5 is
        // "SmAIn1", and output row 3 is "SmAQ3".
        return row <= 4 ? name + std::string(kInputNames[row - 1])
                        : name + "In" + std::to_string(row - 4);
    }

    TableCell cell(const ProjectModel &model, int row, int column, bool english) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        // The shared comment helpers decide by column what to show. A column they do not handle
        // yields an empty cell.
        return CommentCell(columns()[std::size_t(column)],
                           AnnexFields(model, machine_, inputs_, row), english)
            .value_or(TableCell{});
    }

    std::string editorText(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        return CommentEditorText(columns()[std::size_t(column)].kind,
                                 AnnexFields(model, machine_, inputs_, row))
            .value_or(std::string());
    }

    EditResult Edit(ProjectModel &model, int row, int column,
                    const CellInput &input) const override
    {
        if (!validCell(row, column)) {
            return EditResult::Ignored();
        }
        // A column the comment helpers do not handle reports Ignored.
        return EditCommentColumn(columns()[std::size_t(column)].kind,
                                 AnnexFields(model, machine_, inputs_, row), input)
            .value_or(EditResult::Ignored());
    }

private:
    int machine_;
    bool inputs_;
};

// Each function-local static is built on first use and keeps a fixed address, which
// StateMachineOfTable relies on. Any machine other than 0 gives B.
const StateTable &StateTableOf(int machine)
{
    static const StateTable a(0), b(1);
    return machine == 0 ? a : b;
}

const InOutTable &InOutTableOf(int machine, bool inputs)
{
    // Four fixed tables: A's inputs and outputs, then B's.
    static const InOutTable ai(0, true), ao(0, false), bi(1, true), bo(1, false);
    return machine == 0 ? (inputs ? ai : ao) : (inputs ? bi : bo);
}

} // namespace

const std::vector<BilingualText> &ConditionOperandNames()
{
    return Names().operands;
}

const std::vector<BilingualText> &ConditionStatusNames()
{
    static const std::vector<BilingualText> names = {
        {"ON", "ON"}, {"OFF", "OFF"}, {"Ris.Edge", "Yük.Ken."}, {"Fal.Edge", "Düş.Ken."}};
    return names;
}

const std::vector<BilingualText> &OutputValueNames()
{
    static const std::vector<BilingualText> names = {{"OFF", "OFF"}, {"ON", "ON"}, {"PLS", "PLS"}};
    return names;
}

std::string_view MachinePrefix(int machine)
{
    return machine == 0 ? "SmA" : "SmB";
}

bool IsFollowingState(int state, std::int32_t next)
{
    // For example, state 7 with next 8 is the following state, and so is state 48 with next 1.
    return next == (state == kStateCount ? 1 : state + 1);
}

// The table is recognised by address among the six static pages. The call builds those pages if
// they do not exist yet.
int StateMachineOfTable(const ParamTable &table)
{
    for (int machine = 0; machine < kMachineCount; ++machine) {
        if (&table == &StateTableOf(machine) || &table == &InOutTableOf(machine, true) ||
            &table == &InOutTableOf(machine, false)) {
            return machine;
        }
    }
    return -1;
}

const ParamTable &StateTable(int machine)
{
    // Any machine other than 0 is mapped to B, so a bad index still returns a page.
    return StateTableOf(machine == 0 ? 0 : 1);
}

const ParamTable &StateInputsTable(int machine)
{
    return InOutTableOf(machine == 0 ? 0 : 1, true);
}

const ParamTable &StateOutputsTable(int machine)
{
    return InOutTableOf(machine == 0 ? 0 : 1, false);
}

} // namespace ziru
