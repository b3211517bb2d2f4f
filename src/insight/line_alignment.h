// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Lines of two ladders matched one to one, so that inserted and deleted lines are found as
// such rather than as every line below them changed: the longest sequence of equal lines in
// order, then the lines between two matches paired as changed where they stand in place or
// share an operand, a coil or a comment. Equal means the same significant bytes: five
// contacts, five links, the coil and the comment's text.
namespace ziru {

struct ProjectModel;

enum class LineOp { Same, Changed, Inserted, Deleted };

struct AlignedLine
{
    LineOp op = LineOp::Same;
    int a = 0; // line 1..256 of the first ladder; 0 for an inserted line
    int b = 0; // line of the second ladder; 0 for a deleted line
};

// In the order of both ladders. Empty lines that only pad the end of a ladder (no line with
// content after them on their side) are not reported as inserted or deleted.
std::vector<AlignedLine> AlignLadderLines(const ProjectModel &a, const ProjectModel &b);

// Whether line `line` holds any contact, link, coil or comment byte that counts.
bool LineHasContent(const ProjectModel &model, int line);

} // namespace ziru
