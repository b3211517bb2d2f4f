// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/records_state_machine.h"

#include <array>

// Inserting and deleting a state of a machine: the rows move, and everything that names a
// state by its number follows it: the next-state indexes of the machine's own conditions
// and the parameter numbers of the menu designer's "SmA; t.Set" / "SmB; t.Set" items.
//
// Every next-state index the machine stores stays within 1..48 whatever the edits: an
// index that a shift would push past 48 (only a condition without an operand can hold 48
// at an insertion, since an insertion is refused while an active one does) becomes 1,
// the next state a fresh state 48 has; an index found out of range (a damaged file)
// becomes 1 too.
namespace ziru {

struct ProjectModel;

constexpr int kFirstMovableState = 3; // states 1 (reset) and 2 (jump) never move
constexpr int kMachineCount = 2;      // machine 0 is A, 1 is B

// Why an insertion or deletion cannot be done.
enum class StateMoveRefusal {
    None,
    NotMovable,           // a row outside 3..48
    TransitionToLast,     // insert: a condition with an operand leads to state 48
    TransitionToThisState // delete: a condition with an operand leads to the state
};

StateMoveRefusal CheckInsertState(const ProjectModel &model, int machine, int row);
StateMoveRefusal CheckDeleteState(const ProjectModel &model, int machine, int row);

// What happened to the menu designer's t.Set items of the machine, per list (level 1..3
// at index 0..2): a number was renumbered, a number could not be.
struct MenuRenumbering
{
    std::array<bool, 3> updated{};
    std::array<bool, 3> notUpdated{};
};

// Both assume the check passed (they do nothing for a row outside 3..48).
MenuRenumbering InsertState(ProjectModel &model, int machine, int row);
MenuRenumbering DeleteState(ProjectModel &model, int machine, int row);

// A state as a new project has it, leading to `next`.
StateRecord FreshState(int next);

// The menu item type that names a state of the machine ("SmA; t.Set" is 4, "SmB; t.Set" 5).
int StateMenuItemType(int machine);

// Whether the condition (operand 0: none) leads anywhere.
inline bool ConditionActive(std::int32_t operand)
{
    return operand != 0;
}

} // namespace ziru
