// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The warnings check: things a syntactically correct program may do but that are often
// wrong (an operand read but never driven, a SET without a RESET, a state that cannot be
// left, a sensor used without its error flag...). It never blocks anything; it returns
// the list the warnings window shows.
namespace ziru {

struct ProjectModel;

// One warning: its text number (1..43), the number put in place of "|" and the timer
// function letter put in place of "~" (text 10 to 13 only).
struct Warning
{
    int text = 0;
    int value = 0;
    char letter = 0;

    bool operator==(const Warning &) const = default;
};

struct WarningsResult
{
    // As the window shows them: the summary line, an empty line, then "k. " + text for
    // k = 1..count.
    std::vector<std::string> lines;
    int count = 0;
    std::vector<Warning> warnings; // the same warnings, in list order

    bool any() const { return count > 0; }
};

WarningsResult CheckWarnings(const ProjectModel &model, bool english);

} // namespace ziru
