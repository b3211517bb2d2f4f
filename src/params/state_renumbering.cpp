// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/state_renumbering.h"

#include "model/ladder_declarations.h"

namespace ziru {

namespace {

bool Movable(int machine, int row)
{
    // Only machines 0 and 1 and rows 3..48 can move.
    return machine >= 0 && machine < kMachineCount && row >= kFirstMovableState &&
           row <= kStateCount;
}

// Brings an index back into 1..48; 1 is where a fresh state 48 leads.
std::int32_t InRange(std::int64_t next)
{
    // For example, 49 and 0 both become 1. The parameter is 64-bit so that adding 1 to any stored
    // 32-bit value cannot overflow.
    return next >= 1 && next <= kStateCount ? std::int32_t(next) : 1;
}

// Rewrites both next-state indexes of the first `count` states, including those of conditions
// without an operand, and then brings each result back into 1..48.
template <class Change> void ForEachNext(StateRecord *states, int count, Change change)
{
    for (int i = 0; i < count; ++i) {
        states[i].C1Next = InRange(change(std::int64_t(states[i].C1Next)));
        states[i].C2Next = InRange(change(std::int64_t(states[i].C2Next)));
    }
}

// Only conditions with an operand count, so a leftover index under "---" never blocks a move.
bool AnyActiveLeadsTo(const StateRecord *states, int target)
{
    for (int i = 0; i < kStateCount; ++i) {
        const StateRecord &s = states[i];
        if ((ConditionActive(s.C1Operand) && s.C1Next == target) ||
            (ConditionActive(s.C2Operand) && s.C2Next == target)) {
            return true;
        }
    }
    return false;
}

// Renumbers the parameter numbers of the machine's t.Set items in the three lists:
// `shift` gives the new number, or 0 when the number cannot follow.
template <class Shift>
MenuRenumbering RenumberMenuItems(ProjectModel &model, int machine, Shift shift)
{
    // Only items of the machine's type whose number is 1..48 are looked at. When the shift gives
    // 0, the item keeps its number and its list is marked as not updated.
    MenuRenumbering result;
    const int type = StateMenuItemType(machine);
    for (int level = 0; level < kMenuLevels; ++level) {
        for (MenuItem &item : model.MenuItems[level]) {
            const std::int32_t number = item.ParamNo;
            if (item.ItemType != type || number < 1 || number > kStateCount) {
                continue;
            }
            const int moved = shift(number);
            if (moved == 0) {
                result.notUpdated[std::size_t(level)] = true;
            } else if (moved != number) {
                item.ParamNo = moved;
                result.updated[std::size_t(level)] = true;
            }
        }
    }
    return result;
}

} // namespace

StateRecord FreshState(int next)
{
    StateRecord s{};
    s.C1Operand = 0, s.C1Status = 0, s.C1Next = InRange(next);
    s.C2Operand = 0, s.C2Status = 0, s.C2Next = InRange(next);
    for (auto &q : s.Q) {
        q = 0;
    }
    s.TSet = 10, s.Unit = 1, s.TMin = 0, s.TMax = 9999;
    s.Comment.clear();
    return s;
}

int StateMenuItemType(int machine)
{
    return machine == 0 ? 4 : 5;
}

StateMoveRefusal CheckInsertState(const ProjectModel &model, int machine, int row)
{
    if (!Movable(machine, row)) {
        return StateMoveRefusal::NotMovable;
    }
    return AnyActiveLeadsTo(model.StateMachines.states(machine), kStateCount)
               ? StateMoveRefusal::TransitionToLast
               : StateMoveRefusal::None;
}

StateMoveRefusal CheckDeleteState(const ProjectModel &model, int machine, int row)
{
    if (!Movable(machine, row)) {
        return StateMoveRefusal::NotMovable;
    }
    return AnyActiveLeadsTo(model.StateMachines.states(machine), row)
               ? StateMoveRefusal::TransitionToThisState
               : StateMoveRefusal::None;
}

MenuRenumbering InsertState(ProjectModel &model, int machine, int row)
{
    if (!Movable(machine, row)) {
        return {};
    }
    StateRecord *states = model.StateMachines.states(machine);
    // Copies from the end toward `row` so that each record is read before it is overwritten. The
    // old state 48 drops off, which CheckInsertState allows only when no active condition leads to
    // it.
    for (int i = kStateCount - 1; i >= row; --i) {
        states[i] = states[i - 1];
    }
    // This runs before the fresh state is written so that the fresh state's own index is not
    // shifted. For example, inserting at 5 turns a next of 5 into 6, the state that moved there,
    // and an inactive next of 48 becomes 49 and then 1.
    ForEachNext(states, kStateCount,
                [row](std::int64_t next) { return next >= row ? next + 1 : next; });
    states[row - 1] = FreshState(row + 1);
    return RenumberMenuItems(model, machine, [row](int number) {
        // A menu item for state 48 would have to become 49, so it gets 0 and is reported as not
        // updated.
        return number < row ? number : number + 1 > kStateCount ? 0 : number + 1;
    });
}

MenuRenumbering DeleteState(ProjectModel &model, int machine, int row)
{
    if (!Movable(machine, row)) {
        return {};
    }
    StateRecord *states = model.StateMachines.states(machine);
    for (int i = row - 1; i < kStateCount - 1; ++i) {
        states[i] = states[i + 1];
    }
    // Only the first 47 states are shifted, so the fresh last state keeps its next of 1. A next
    // equal to `row` keeps its value and therefore names the state that moved into that place; the
    // check leaves this case only for conditions without an operand.
    states[kStateCount - 1] = FreshState(1);
    ForEachNext(states, kStateCount - 1,
                [row](std::int64_t next) { return next > row ? next - 1 : next; });
    return RenumberMenuItems(model, machine, [row](int number) {
        // A menu item naming the deleted state cannot follow it: it gets 0 and is reported as not
        // updated.
        return number < row ? number : number == row ? 0 : number - 1;
    });
}

} // namespace ziru
