// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/param_table.h"

#include <optional>
#include <string>

// The tables' rules applied to a whole project that did not come through the windows (a
// JSON file): every number a window can edit is entered again as the window would take it
// when its editor is left unchanged. A value the rules refuse, or one whose entry would
// change the project (a Min.SET above the preset moves the preset), breaks a rule.
namespace ziru {

struct RuleBreak
{
    const ParamTable *table = nullptr;
    int row = 0;
    int column = 0;
    std::string value;                  // as the cell shows it, in English
    std::optional<EditMessage> message; // the rule, as the window states it
};

// The first value, in the tables' order, that breaks a rule; nothing when none does.
std::optional<RuleBreak> FindRuleBreak(const ProjectModel &model);

// "Cnt2/Preset = 250 breaks a rule of the table Counters: Valid range: ..." in the language.
std::string RuleBreakText(const RuleBreak &rule, bool english);

} // namespace ziru
