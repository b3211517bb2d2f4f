// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The application's icon, data/icons/ziru-ladder.svg built into the program: the same
// picture that the desktop entry shows once installed. It is drawn from the SVG at the
// sizes that title bars, task bars and switchers ask for, so that no image plugin is needed.
namespace ziru {

QIcon ApplicationIcon();

} // namespace ziru
