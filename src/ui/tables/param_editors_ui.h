// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/table_entry_id.h"

#include <QObject>

#include <array>
#include <string_view>

namespace ziru {

struct Project;
class UserPrompt;
class TMainForm;
class TParamTableForm;
class TRunTimeScreenForm;
class TTableWindow;
class TV21MenuDesignerForm;

// The windows of the Settings menu, one per entry of the table registry that has one:
// created once with the main window, shown modally from their menu items; the ladder
// grid repaints when one closes, since its ladder comments may have changed.
class ParamEditorsUi : public QObject
{
    Q_OBJECT
public:
    ParamEditorsUi(TMainForm &window, Project &project, UserPrompt &prompt);

    // The entry's window, or null when it has none.
    TTableWindow *window(TableEntryId id) const { return windows_[std::size_t(id)]; }
    // The entry's window when it is a parameter table window, else null.
    TParamTableForm *form(TableEntryId id) const;
    // What the menu item does: shows the window modally, then repaints the grid.
    void Open(TableEntryId id);
    // Opens the entry's window on tab `tab` with the cell at `row`, `column` current (the
    // places an undo step names), then repaints the grid.
    void OpenAt(TableEntryId id, int tab, int row, int column);
    // Opens the window that shows the registry page `page` names (a `ziru show` name) on
    // that page's tab, with row `row` (1..) current. False when no window shows the page.
    bool OpenPageAt(std::string_view page, int row);

    TRunTimeScreenForm *screens() const;
    TV21MenuDesignerForm *menus() const;

private:
    TMainForm &window_;
    std::array<TTableWindow *, kTableEntryCount> windows_{};
};

} // namespace ziru
