// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// How the program's reports name a place of the project in the user's words ("line 12,
// column 3", "screen 5 page 2", "SmA state 7") and spell a ladder cell ("DIn1 NO", "DQ1
// SET, latch"): the cross-reference, the program compare, the compare with the relay and
// the simulation coverage. UTF-8, English or Turkish.
namespace ziru {

struct LadderCell;

std::string LineText(int line, bool english);                     // "line 12"
std::string ContactPlaceText(int line, int column, bool english); // "line 12, column 3"
// "screen 5 page 2"; screen 0 is the welcome screen.
std::string ScreenPageText(int screen, int page, bool english);
std::string MenuItemText(int level, int item, bool english); // "menu level 2 item 4"
std::string MenuPasswordText(int level, bool english);       // "menu level 2 password"
std::string StateText(int machine, int state, bool english); // "SmA state 7"

// A contact cell as the compare tells it: "DIn1 NO", "Tmr3 NC", "link", "inverter", or
// "empty". A cell the editor could not have placed shows its numbers.
std::string ContactCellText(const LadderCell &cell, bool english);
// A coil cell: "DQ1 SET, latch", "SmAIn3", or "empty".
std::string CoilCellText(const LadderCell &cell, bool english);
// A link code as the sides it joins ("LR", "LRD"), "none" for 0.
std::string LinkCodeText(std::int32_t code, bool english);

} // namespace ziru
