// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operand_uses.h"

#include "model/field_catalogue.h"
#include "model/ladder_declarations.h"
#include "model/operand_counts.h"
#include "model/operands.h"
#include "model/project.h"

#include <cstring>
#include <memory>

namespace ziru {

namespace {

// The new project's records, to tell a comparator the user set up from one never touched.
const ProjectModel &NewProjectModel()
{
    // Lists every place in a project that names an operand, and maps each place back to the field
    // that stores its number. A Walk keeps a reference to the model and appends OperandUse records
    // to its public vector, with one pass for each part of the project. OperandUses runs the
    // passes in a fixed order and moves the list out, so the call order is the list's order. The
    // comparator passes compare each record with the records of a new project, built once, to tell
    // set-up comparators from untouched ones. StoredNumber reverses the addressing of a use and
    // returns the writable field that a replacement changes.
    static const std::unique_ptr<ProjectModel> fresh = [] {
        // The new project lives for the rest of the program. InitializeLadder gives it a new
        // project's contents to compare against.
        auto model = std::make_unique<ProjectModel>();
        InitializeLadder(*model);
        return model;
    }();
    return *fresh;
}

template <class Record> bool SameBytes(const Record &a, const Record &b)
{
    // Compares the whole object representation. A record counts as untouched only when every byte
    // matches the new project's, not just its operand fields.
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

bool InRange(std::int32_t index, int count)
{
    // Operand numbers are 1-based, so 0 and negative numbers fall outside every list.
    return index >= 1 && index <= count;
}

// How many operands of a kind a parameter field may name.
int OperandCount(std::int32_t kind)
{
    // The two kinds that only parameters name lie outside the ladder's kind table, where
    // ContactIndexLimit gives them no range. Their counts come from the input counts instead.
    switch (kind) {
    case kAnalogInputOperand:
        return kAnalogInputCount;
    case kPtcOperand:
        return kPtcInputCount;
    default:
        return ContactIndexLimit(kind);
    }
}

// Each pass only reads the model and only appends to uses. The passes share no other state.
class Walk
{
public:
    explicit Walk(const ProjectModel &model) : model_(model) {}

    void Ladder();
    void CounterComparators();
    void AnalogComparators();
    void Screens();
    void Menus();
    void StateMachines();
    void TimerUnits();

    // Public so that OperandUses can move the list out once every pass has run.
    std::vector<OperandUse> uses;

private:
    // A field that names operand `no` of `kind`; nothing when `no` is outside the kind's list.
    void Number(UseKind use, int number, int item, int part, std::int32_t kind, std::int32_t no,
                bool machineCoil = false)
    {
        // Kind 0 is what the type-to-kind lambdas return for an unknown type, so such a field adds
        // nothing. With machineCoil set, the number is checked against the machine's input count
        // and then moved into its coil index, so 3 becomes kSmIn1 + 2 (SmAIn3).
        if (kind != 0 && InRange(no, machineCoil ? kStateMachineInputCount : OperandCount(kind))) {
            uses.push_back({use, number, item, part, kind, machineCoil ? no + kSmIn1 - 1 : no,
                            machineCoil, true});
        }
    }
    // A field that names state machine 0 or 1 as a whole.
    void Machine(UseKind use, int number, int item, int part, int machine)
    {
        // Index 0 and a false byNumber mark a use of the machine itself. The machine number 0 or 1
        // is added to kSmA to give its kind.
        uses.push_back({use, number, item, part, kSmA + machine, 0, false, false});
    }
    // A unit 5..8 counts a fast counter's or a timer tick's events.
    void Unit(UseKind use, int number, int item, std::int32_t unit)
    {
        // For example, unit 6 gives FstCnt2 (6 - 4) and unit 8 gives TmrTick2 (8 - 6). Any other
        // unit code names nothing.
        if (unit == 5 || unit == 6) {
            uses.push_back({use, number, item, 0, kFstCnt, unit - 4, false, false});
        } else if (unit == 7 || unit == 8) {
            uses.push_back({use, number, item, 0, kTmrTick, unit - 6, false, false});
        }
    }
    bool ContactUsed(std::int32_t kind, std::int32_t index) const
    {
        // Scans every contact cell. A cell of the right kind and index counts wherever it sits.
        for (int c = 1; c <= kContactColumns; ++c) {
            for (int line = 1; line <= kLadderLines; ++line) {
                const LadderCell &cell = model_.contact(c, line);
                if (cell.Kind == kind && cell.Index == index) {
                    return true;
                }
            }
        }
        return false;
    }

    const ProjectModel &model_;
};

void Walk::Ladder()
{
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int c = 1; c <= kContactColumns; ++c) {
            const LadderCell &cell = model_.contact(c, line);
            const std::int32_t kind = cell.Kind;
            // Wire and inverter cells fill contact positions without naming an operand. A cell
            // whose index is outside its kind's range also names nothing.
            if (kind != kWire && kind != kInverter && IsContactKind(kind) &&
                InRange(cell.Index, ContactIndexLimit(kind))) {
                uses.push_back({UseKind::Contact, line, c, 0, kind, cell.Index, false, false});
            }
        }
        const LadderCell &coil = model_.coil(line);
        const std::int32_t kind = coil.Kind;
        // A machine's coil cell always names one of its inputs, so machineCoil is set for SmA and
        // SmB. Ladder cells are not parameter fields, so byNumber stays false.
        if (IsCoilKind(kind) && InRange(coil.Index, CoilIndexLimit(kind))) {
            uses.push_back({UseKind::Coil, line, 0, 0, kind, coil.Index,
                            kind == kSmA || kind == kSmB, false});
        }
    }
}

void Walk::CounterComparators()
{
    for (int n = 1; n <= kCounterComparatorCount; ++n) {
        const CounterComparatorRecord &r = model_.CounterComparators[n - 1];
        // A comparator is skipped when no contact reads it and its record still equals the new
        // project's. Without this check, every untouched comparator would report Cnt1.
        if (!ContactUsed(kCntCmp, n) &&
            SameBytes(r, NewProjectModel().CounterComparators[n - 1])) {
            continue;
        }
        const auto kind = [](std::int32_t type) {
            // Types 0 and 1 name a counter and type 2 a counter comparator. Any other type maps to
            // 0 and names nothing.
            return type == 0 || type == 1 ? kCnt : type == 2 ? kCntCmp : 0;
        };
        Number(UseKind::CounterComparator, n, 0, 0, kind(r.ParamAType), r.ParamANo);
        Number(UseKind::CounterComparator, n, 1, 0, kind(r.ParamBType), r.ParamBNo);
    }
}

void Walk::AnalogComparators()
{
    for (int n = 1; n <= kAnalogComparatorCount; ++n) {
        const AnalogComparatorRecord &r = model_.AnalogComparators[n - 1];
        if (!ContactUsed(kAnCmp, n) && SameBytes(r, NewProjectModel().AnalogComparators[n - 1])) {
            continue;
        }
        const auto kind = [](std::int32_t type) {
            // Type 0 names a PTC input, 1 a 0-10 V input and 2 an analog comparator. Any other
            // type names nothing.
            static constexpr std::int32_t kKinds[3] = {kPtcOperand, kAnalogInputOperand, kAnCmp};
            return type >= 0 && type <= 2 ? kKinds[type] : 0;
        };
        Number(UseKind::AnalogComparator, n, 0, 0, kind(r.ParamAType), r.ParamANo);
        Number(UseKind::AnalogComparator, n, 1, 0, kind(r.ParamBType), r.ParamBNo);
        // The hysteresis field counts only under operators 6 and 7. It is stored as item 2 and
        // names an analog comparator.
        if (r.Operator == 6 || r.Operator == 7) {
            Number(UseKind::AnalogComparator, n, 2, 0, kAnCmp, r.HysNo);
        }
    }
}

// Value types 1..5 show a timer, 6..8 a counter, 9 a counter comparator's preset, 10..12
// state machine A and 13..15 B, 16 a PTC reading, 17 a 0-10 V reading, 18 an analog
// comparator's preset.
void Walk::Screens()
{
    for (int screen = 0; screen < kScreenCount; ++screen) {
        for (int page = 1; page <= kPagesPerScreen; ++page) {
            const ScreenPage &p = model_.page(screen, page);
            const std::int32_t type = p.ParamType;
            // Inactive pages and pages without a value type name nothing.
            if (p.Active != 1 || type <= 0) {
                continue;
            }
            // Types 10..12 name machine A as a whole, and 13..15 name machine B.
            if (type >= 10 && type <= 15) {
                Machine(UseKind::ScreenValue, screen, page, 0, type <= 12 ? 0 : 1);
                continue;
            }
            // Types above 18 map to 0, so they add nothing.
            const std::int32_t kind = type <= 5    ? kTmr
                                      : type <= 8  ? kCnt
                                      : type == 9  ? kCntCmp
                                      : type == 16 ? kPtcOperand
                                      : type == 17 ? kAnalogInputOperand
                                      : type == 18 ? kAnCmp
                                                   : 0;
            Number(UseKind::ScreenValue, screen, page, 0, kind, p.ParamNo);
        }
    }
}

// Item types 0, 1 set a timer's time, 2 a counter's preset, 3 a counter comparator's, 4 and
// 5 a state's time of machine A or B, 6 and 7 an analog comparator's preset and hysteresis,
// 8 a configuration flag, 9 a PTC offset, 10 a 0-10 V offset, 11 a special password.
void Walk::Menus()
{
    for (int level = 1; level <= kMenuLevels; ++level) {
        for (int item = 1; item <= kMenuItemsPerLevel; ++item) {
            const MenuItem &m = model_.MenuItems[level - 1][item - 1];
            // The end mark closes the level, so items after it are not read even if they hold
            // data.
            if (m.EndMark == 1) {
                break;
            }
            const std::int32_t type = m.ItemType;
            if (type == 4 || type == 5) {
                // A state's time names its machine only while the state number is in range. The
                // table entries for types 4 and 5 below are therefore never read.
                if (InRange(m.ParamNo, kStateCount)) {
                    Machine(UseKind::MenuValue, level, item, 0, type - 4);
                }
                continue;
            }
            static constexpr std::int32_t kKinds[] = {kTmr,
                                                      kTmr,
                                                      kCnt,
                                                      kCntCmp,
                                                      0,
                                                      0,
                                                      kAnCmp,
                                                      kAnCmp,
                                                      kCfgFlg,
                                                      kPtcOperand,
                                                      kAnalogInputOperand,
                                                      kPswd};
            // Negative types and types past the end of the table name nothing.
            if (type >= 0 && type < std::int32_t(std::size(kKinds))) {
                Number(UseKind::MenuValue, level, item, 0, kKinds[type], m.ParamNo);
            }
        }
    }
}

void Walk::StateMachines()
{
    for (int machine = 0; machine < 2; ++machine) {
        const StateRecord *states = model_.StateMachines.states(machine);
        for (int s = 1; s <= kStateCount; ++s) {
            const StateRecord &state = states[s - 1];
            const std::int32_t operands[2] = {state.C1Operand, state.C2Operand};
            for (int k = 0; k < 2; ++k) {
                // Value 1 names the machine's timer. Any other value v names input v - 1, so 2
                // names In1, and 0 falls out of range and names nothing.
                if (operands[k] == 1) {
                    Machine(UseKind::StateCondition, machine, s, k + 1, machine);
                } else {
                    Number(UseKind::StateCondition, machine, s, k + 1, kSmA + machine,
                           operands[k] - 1, true);
                }
            }
            // The unit comes after C1 and C2 of the same state, which keeps the list in its fixed
            // order.
            Unit(UseKind::StateUnit, machine, s, state.Unit);
        }
    }
}

void Walk::TimerUnits()
{
    for (int n = 1; n <= kTimerCount; ++n) {
        Unit(UseKind::TimerUnit, n, 0, model_.Timers[n - 1].TimeUnit);
    }
}

} // namespace

std::vector<OperandUse> OperandUses(const ProjectModel &model)
{
    Walk walk(model);
    walk.Ladder();
    walk.CounterComparators();
    walk.AnalogComparators();
    walk.Screens();
    walk.Menus();
    walk.StateMachines();
    walk.TimerUnits();
    // uses is a member, so without std::move the return would copy the vector.
    return std::move(walk.uses);
}

Int32Le &StoredNumber(ProjectModel &model, const OperandUse &use)
{
    // Each case reverses the addressing its pass used. It reads the same arrays, takes one from
    // 1-based numbers and uses screen numbers as given, because they are 0-based. The indexes are
    // not checked here, so the use must come from OperandUses on a model with the same layout.
    switch (use.kind) {
    case UseKind::CounterComparator: {
        CounterComparatorRecord &r = model.CounterComparators[use.number - 1];
        // Any item other than 0 selects parameter B.
        return use.item == 0 ? r.ParamANo : r.ParamBNo;
    }
    case UseKind::AnalogComparator: {
        AnalogComparatorRecord &r = model.AnalogComparators[use.number - 1];
        return use.item == 0 ? r.ParamANo : use.item == 1 ? r.ParamBNo : r.HysNo;
    }
    case UseKind::ScreenValue:
        return model.page(use.number, use.item).ParamNo;
    case UseKind::MenuValue:
        return model.MenuItems[use.number - 1][use.item - 1].ParamNo;
    case UseKind::StateCondition: {
        StateRecord &s = model.StateMachines.states(use.number)[use.item - 1];
        // Part 1 selects C1; any other part selects C2.
        return use.part == 1 ? s.C1Operand : s.C2Operand;
    }
    case UseKind::StateUnit:
        return model.StateMachines.states(use.number)[use.item - 1].Unit;
    case UseKind::TimerUnit:
        return model.Timers[use.number - 1].TimeUnit;
    case UseKind::Coil:
        return model.coil(use.number).Index;
    case UseKind::Contact:
        break;
    }
    // Contact uses keep the line in number and the column in item, while contact() takes the
    // column first.
    return model.contact(use.item, use.number).Index;
}

} // namespace ziru
