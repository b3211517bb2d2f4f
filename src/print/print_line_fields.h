// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_documents.h"

#include <string_view>

// The print window's start and end line fields (three digits each). Leaving a field
// reads its text (empty as 0, blanks as zeros); a value outside 1..256 is refused: the
// lines stay as they were and the field keeps the focus. An accepted start raises the
// end to it when the end was lower; an accepted end lowers the start to it when the
// start was higher.
namespace ziru {

// The number in a line field's text; -1 when it holds anything but digits and blanks.
int ReadLineField(std::string_view text);

// True when the value was taken.
bool LeaveStartLineField(PrintLines &lines, std::string_view text);
bool LeaveEndLineField(PrintLines &lines, std::string_view text);

} // namespace ziru
