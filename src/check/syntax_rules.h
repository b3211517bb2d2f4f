// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/syntax_check.h"

#include <optional>

// The phases of the syntax check; each answers its first error or nothing.
namespace ziru {

class LadderUsage;

std::optional<SyntaxResult> CheckWiringRules(const ProjectModel &model, bool english);
std::optional<SyntaxResult> CheckCoilUsageRules(const LadderUsage &usage, bool english);

} // namespace ziru
