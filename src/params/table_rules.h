// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/param_table.h"

#include <optional>
#include <string>

// The tables' rules over a whole model, for a project that did not come through the windows
// (a JSON document): every value a table window would refuse if the user entered it again
// as it stands (a counter preset outside its Min.SET .. Max.SET, a timer's tA outside its own
// tA.Min .. tA.Max, a tA.Max above its unit's largest time, a password of other characters
// than 0-9 and A-F). The check enters each stored number and password again, on a copy of the
// model, through the very edit function the window calls, so the rules have one home. Cells
// that do not apply to their row's setting (a tB the timer's function does not use) are not
// checked, as the window takes no entry there.
namespace ziru {

struct ProjectModel;

struct RuleBreach
{
    std::string table;   // the `ziru show` name ("counters"); "menus" for a menu password
    std::string cell;    // "Cnt3/Preset", as `ziru set` names it
    std::string value;   // as the cell shows it
    std::string context; // the row's numbers as they show: "Preset 70, Min.SET 10, ..."
    EditMessage message; // the window's refusal
};

// The first cell, in the tables' menu order, that breaks a rule; nothing when none does.
std::optional<RuleBreach> FindRuleBreach(const ProjectModel &model);

// One line naming the table, the cell, its value and the rule:
//   counters: Cnt3/Preset 70 breaks the rule "Valid range: Min.SET ... Max.SET"
//   (Preset 70, Min.SET 10, Max.SET 50)
std::string RuleBreachText(const RuleBreach &breach, bool english);

} // namespace ziru
