// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/param_editors_ui.h"

#include "params/table_registry.h"

#include "ui/designers/menu_designer_form.h"
#include "ui/designers/run_time_screen_form.h"
#include "ui/main/ladder_draw_grid.h"
#include "ui/main/main_form.h"
#include "ui/main/main_menu.h"
#include "ui/tables/param_table_form.h"
#include "ui/tables/table_window_factory.h"

#include <QAction>

namespace ziru {

// Each registry entry gets the window MakeTableWindow builds for it, parented to the main window.
// An entry that gets none keeps its null slot in windows_, and its Settings item is neither
// enabled nor connected.
ParamEditorsUi::ParamEditorsUi(TMainForm &window, Project &project, UserPrompt &prompt)
    : QObject(&window), window_(window)
{
    MainMenu &menu = *window.mainMenu();
    for (const TableEntry &entry : TableRegistry()) {
        TTableWindow *made = MakeTableWindow(entry.id, project, prompt, &window);
        // A null slot is what makes Open, OpenAt and OpenPageAt return early for that entry.
        if (made == nullptr) {
            continue;
        }
        windows_[std::size_t(entry.id)] = made;
        QAction *action = menu.settingsItem(entry.id);
        action->setEnabled(true);
        // The id is captured by value, so each menu item opens its own entry's window, not the
        // last one built.
        connect(action, &QAction::triggered, this, [this, id = entry.id] { Open(id); });
    }
}

TParamTableForm *ParamEditorsUi::form(TableEntryId id) const
{
    // qobject_cast yields null both for an entry without a window and for a window of another
    // class.
    return qobject_cast<TParamTableForm *>(window(id));
}

TRunTimeScreenForm *ParamEditorsUi::screens() const
{
    return qobject_cast<TRunTimeScreenForm *>(window(TableEntryId::RunTimeScreens));
}

TV21MenuDesignerForm *ParamEditorsUi::menus() const
{
    return qobject_cast<TV21MenuDesignerForm *>(window(TableEntryId::MenuDesigner));
}

void ParamEditorsUi::Open(TableEntryId id)
{
    TTableWindow *shown = window(id);
    if (!shown) {
        return;
    }
    shown->ShowModal();
    // ShowModal returns only once the window has closed, so the repaint sees whatever the window
    // changed.
    window_.grid()->viewport()->update();
}

void ParamEditorsUi::OpenAt(TableEntryId id, int tab, int row, int column)
{
    TTableWindow *shown = window(id);
    if (!shown) {
        return;
    }
    shown->ShowModalAt(tab, row, column);
    window_.grid()->viewport()->update();
}

bool ParamEditorsUi::OpenPageAt(std::string_view name, int row)
{
    const TablePage *page = FindTablePage(name);
    if (page == nullptr) {
        return false;
    }
    const TableEntry &entry = EntryOfPage(*page);
    TTableWindow *shown = window(entry.id);
    if (shown == nullptr) {
        return false;
    }
    // A window with one tab per page shows the page's tab; the others (a clock alarm window's
    // grid and comment block) keep theirs.
    const int pages = int(entry.pages.size());
    // The page's tab is its index in entry.pages. For example, the third page of an entry with
    // three pages, shown in a three-tab window, opens tab 2. When the counts differ, the tab
    // already current is kept.
    const int tab =
        shown->tabCount() == pages ? int(page - entry.pages.data()) : shown->currentTab();
    // Column 1 is the first value column, since the form's columns count from 1 and column 0 is
    // the row name.
    OpenAt(entry.id, tab, row, 1);
    return true;
}

} // namespace ziru
