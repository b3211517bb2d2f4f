// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/param_table.h"

// Insert State and Delete State as the state table's name column runs them: the refusal,
// the question, the move with its renumbering, then what became of the menu designer's
// t.Set items, all told through the prompt in the given language.
namespace ziru {

class UserPrompt;

enum class StateCommand { Insert = 0, Delete = 1 };

// Stored when the rows moved; Refused (message shown), Unchanged (the user said No),
// Ignored (a row outside 3..48 or a machine outside A, B).
EditResult RunStateCommand(ProjectModel &model, int machine, int row, StateCommand command,
                           UserPrompt &prompt, bool english);

} // namespace ziru
