// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/main/main_menu.h"

#include <QObject>

#include <array>
#include <string_view>

namespace ziru {

struct Project;
class UserPrompt;
class TMainForm;
class TParamTableForm;
class TRunTimeScreenForm;
class TV21MenuDesignerForm;

// The parameter table windows of the Settings menu: created once with the main window,
// shown modally from their menu items; the ladder grid repaints when one closes, since
// its ladder comments may have changed.
class ParamEditorsUi : public QObject
{
    Q_OBJECT
public:
    ParamEditorsUi(TMainForm &window, Project &project, UserPrompt &prompt);

    // The window of a Settings item, or null when the item has none here.
    TParamTableForm *form(MainMenu::SettingsItem item) const { return forms_[std::size_t(item)]; }
    // What the menu item does: shows the window modally, then repaints the grid.
    void Open(MainMenu::SettingsItem item);
    // Opens the window that shows table `table` (a `ziru show` name) on its tab, with row
    // `row` current. False when no window here shows the table.
    bool OpenTableAt(std::string_view table, int row);
    // Opens the run-time screen designer on screen 0..32, page 1..4, and the menu designer
    // on level 1..3, item 1..32 (0: the level's password row).
    void OpenScreenAt(int screen, int page);
    void OpenMenuAt(int level, int item);

    TRunTimeScreenForm *screens() const { return screens_; }
    TV21MenuDesignerForm *menus() const { return menus_; }

private:
    TMainForm &window_;
    TRunTimeScreenForm *screens_ = nullptr;
    TV21MenuDesignerForm *menus_ = nullptr;
    std::array<TParamTableForm *, MainMenu::SettingsItemCount> forms_{};
};

} // namespace ziru
