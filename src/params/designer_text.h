// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"

#include <string>

// The screens and menus as text, for `ziru show`: each grid as its window fills it (one
// line per row, cells separated by tabs), then the LCD lines as the relay shows them.
namespace ziru {

// Every screen, or only screen `only` (0..32) when it is not -1.
std::string ScreensText(const ProjectModel &model, bool english, int only = -1);

// Per level: the password row, then the items.
std::string MenusText(const ProjectModel &model, bool english);

} // namespace ziru
