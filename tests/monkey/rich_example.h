// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ziru {
struct ProjectModel;
}

namespace ziru::monkey {

// The project the tester starts from when it is given none: every contact and coil kind on
// the ladder (with a branch, an inverter and every variant), values other than the defaults
// in every parameter table, both state machines, screens with lines and values, the three
// menu levels with items and a password. The program passes the syntax check, so the
// simulation starts. The same project every time: it is built from a fixed sequence.
void BuildRichExample(ProjectModel &model);

} // namespace ziru::monkey
