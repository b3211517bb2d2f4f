// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The 43 bilingual texts of the warnings list. In a text, "|" stands for an operand or
// state number and "~" for a timer's function letter.
namespace ziru {

constexpr int kWarningTextCount = 43;

// Text `number` (1..43) in the chosen language; empty outside 1..43.
std::string_view WarningText(int number, bool english);

// The text with every "|" replaced by `value` and every "~" by `letter` (a letter of 0
// leaves "~" as it is).
std::string ComposeWarning(int number, bool english, int value, char letter = 0);

// The first line of the warnings list.
std::string WarningSummaryLine(int count, bool english);

} // namespace ziru
