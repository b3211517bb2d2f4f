// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/table_entry_id.h"

class QWidget;

namespace ziru {

struct Project;
class TTableWindow;
class UserPrompt;

// How the window of each entry of the table registry is made: the Qt side of the registry.
// An entry without a window (a menu item that is never shown) has no maker.
bool HasTableWindow(TableEntryId id);
// The entry's window, owned by `parent`; null when the entry has none.
TTableWindow *MakeTableWindow(TableEntryId id, Project &project, UserPrompt &prompt,
                              QWidget *parent);

} // namespace ziru
