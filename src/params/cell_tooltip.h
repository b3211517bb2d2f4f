// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"

#include <string>
#include <vector>

// What resting the mouse on a cell of the ladder grid explains: lines of UTF-8 text in the
// window's language, read from the model, the parameter tables and, while simulating, the
// simulator. Nothing (no lines) for an empty cell, a wire, a link, the comment column or
// the header row.
//
//   a contact or coil   "Tmr3 (Timer)"                         the operand and its kind
//                       "Ladder comment: Fan run-on"           when it has one
//                       "Comment: ..."                         the table's comment, if any
//                       "Tmr3  A:ON delay  tA 010.0  1/10 sec."  its table row as the window
//                                   shows it: limits (Min., Max.), cells that do not apply
//                                   and the comment columns left out, a No/Yes toggle
//                                   named only when Yes, a number or a sign after its
//                                   header; a comparator's condition lines in place of its
//                                   row, and the rows of the analog inputs it reads; an
//                                   alarm's channels that switch; a state machine output's
//                                   states ("ON in states: 2, 5", "PLS in states: 7")
//                       simulating: "Simulation: ON", a timer's remaining time, a counter's
//                                   count, a machine's state
//   a line number       "Line 5: <the line comment>" and "DQ1 is read on lines: 2, 9, 14"
//                       (at most ten numbers, then "…"), or "DQ1 is read on no line"
namespace ziru {

struct ProjectModel;
class Simulator;

std::vector<std::string> CellTooltipLines(const ProjectModel &model, GridCell cell, bool english,
                                          const Simulator *simulator = nullptr);
// The lines joined by newlines.
std::string CellTooltip(const ProjectModel &model, GridCell cell, bool english,
                        const Simulator *simulator = nullptr);

// The most lines a line number's tooltip lists.
constexpr int kTooltipReadingLines = 10;

} // namespace ziru
