// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ziru {
struct ProjectModel;
}

namespace ziru::test {

// A program that uses every cell: every contact position holds an operand (all kinds and
// variants in turn), every link a code, every line a coil and a comment, and the inputs,
// outputs, auxiliaries and timers show their ladder comments. The worst case for drawing
// and printing the ladder.
void FillEveryCell(ProjectModel &model);

} // namespace ziru::test
