// SPDX-License-Identifier: GPL-3.0-or-later
#include "param_window_fixture.h"

#include "params/menu_design.h"
#include "params/screen_design.h"
#include "params/table_registry.h"
#include "ui/designers/menu_designer_form.h"
#include "ui/designers/run_time_screen_form.h"
#include "ui/tables/table_window_factory.h"

#include <QApplication>
#include <QTest>

#include <string>

namespace ziru::testing {
namespace {

class TableRegistryWindows : public ParamWindowTest
{
protected:
    struct Tab
    {
        TableEntryId entry;
        int tab;
    };

    // Every tab of every window the registry yields.
    std::vector<Tab> allTabs() const
    {
        std::vector<Tab> tabs;
        for (const TableEntry &entry : TableRegistry()) {
            if (TTableWindow *w = window->paramEditors()->window(entry.id)) {
                for (int t = 0; t < w->tabCount(); ++t) {
                    tabs.push_back({entry.id, t});
                }
            }
        }
        return tabs;
    }

    static std::string Name(TableEntryId id)
    {
        return std::string(TableEntryOf(id).menuCaption.english);
    }

    // A user's edit on the window's current tab: a text typed into the first comment cell
    // of a table (a toggle where the table has no text column), a line of a screen's first
    // page or of a menu level's first item.
    static void TypeEdit(TTableWindow &w)
    {
        if (auto *screens = qobject_cast<TRunTimeScreenForm *>(&w)) {
            screens->StartEdit(1, kScreenLine1);
            QTest::keyClicks(screens->lineEditor(), QStringLiteral("x"));
            QTest::keyClick(screens->lineEditor(), Qt::Key_Return);
            return;
        }
        if (auto *menus = qobject_cast<TV21MenuDesignerForm *>(&w)) {
            menus->StartItemEdit(1, kMenuLine1);
            QTest::keyClicks(menus->lineEditor(), QStringLiteral("x"));
            QTest::keyClick(menus->lineEditor(), Qt::Key_Return);
            return;
        }
        auto &form = dynamic_cast<TParamTableForm &>(w);
        const auto &columns = form.table().columns();
        for (int c = 1; c < form.table().columnCount(); ++c) {
            const ColumnKind kind = columns[std::size_t(c)].kind;
            QLineEdit *editor = kind == ColumnKind::Comment         ? form.commentEditor()
                                : kind == ColumnKind::LadderComment ? form.ladderCommentEditor()
                                                                    : nullptr;
            if (editor != nullptr) {
                form.StartEdit(1, c);
                QTest::keyClicks(editor, QStringLiteral("x"));
                QTest::keyClick(editor, Qt::Key_Return);
                return;
            }
        }
        for (int c = 1; c < form.table().columnCount(); ++c) {
            if (columns[std::size_t(c)].kind == ColumnKind::Toggle) {
                form.StartEdit(2, c);
                return;
            }
        }
    }

    // The keys go to the window as the active one, as a user's do: the main window's
    // Edit > Undo answers the same keys while the main window is active.
    static void PressStepKey(TTableWindow &w, bool undo)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        QTest::keyClick(&w, Qt::Key_Backspace,
                        undo ? Qt::AltModifier : Qt::AltModifier | Qt::ShiftModifier);
    }

    // Presses the undo (or redo) keys in every window but `own`'s; the history must keep
    // `steps` steps done.
    void PressInEveryOtherWindow(TableEntryId own, bool undo, std::size_t steps,
                                 const std::string &where)
    {
        for (const TableEntry &other : TableRegistry()) {
            TTableWindow *w = window->paramEditors()->window(other.id);
            if (w != nullptr && other.id != own) {
                PressStepKey(*w, undo);
                ASSERT_EQ(project->history.undoCount(), steps)
                    << where << ": " << (undo ? "taken back" : "done again") << " by "
                    << Name(other.id);
            }
        }
    }
};

TEST_F(TableRegistryWindows, EveryEntryWithPagesHasItsWindowAndMenuItem)
{
    const MainMenu &menu = *window->mainMenu();
    const QList<QAction *> items = menu.settings->actions();
    int place = 0;
    for (const TableEntry &entry : TableRegistry()) {
        const std::string name = Name(entry.id);
        EXPECT_EQ(HasTableWindow(entry.id), !entry.pages.empty()) << name;
        EXPECT_EQ(window->paramEditors()->window(entry.id) != nullptr, !entry.pages.empty())
            << name;
        // The menu holds the entry's item in the registry's order, separators between.
        while (place < items.size() && items[place]->isSeparator()) {
            ++place;
        }
        ASSERT_LT(place, items.size()) << name;
        EXPECT_EQ(items[place], menu.settingsItem(entry.id)) << name;
        EXPECT_EQ(items[place]->text().toStdString(), entry.menuCaption.english) << name;
        EXPECT_EQ(items[place]->shortcut(),
                  QKeySequence(QString::fromLatin1(entry.shortcut.data(),
                                                   qsizetype(entry.shortcut.size()))))
            << name;
        ++place;
    }
    EXPECT_EQ(place, items.size()) << "the menu holds nothing but the registry's items";
}

// Every step a window records carries the view of the tab it was made on; the undo and
// redo keys of every other window leave it alone, and the window's own keys take it back
// on its tab. The fault this guards against: all table windows recording under one view,
// so that Alt+Backspace in the Counters window took back an edit made in the Timers window.
TEST_F(TableRegistryWindows, EachWindowsUndoKeysTakeBackOnlyItsOwnEdits)
{
    const std::vector<Tab> tabs = allTabs();
    ASSERT_GT(tabs.size(), std::size_t(kTableEntryCount)) << "windows with tabs count each tab";
    ParamEditorsUi &editors = *window->paramEditors();
    for (const Tab &made : tabs) {
        const std::string where = Name(made.entry) + ", tab " + std::to_string(made.tab);
        TTableWindow &own = *editors.window(made.entry);
        own.FormActivate();
        own.ShowTab(made.tab);
        project->history.Clear();
        TypeEdit(own);
        ASSERT_EQ(project->history.undoCount(), 1u) << where << ": one gesture, one step";
        ASSERT_EQ(project->history.undoPlace()->view, ViewOf(made.entry, made.tab)) << where;
        own.ShowTab(made.tab == 0 ? own.tabCount() - 1 : 0);

        PressInEveryOtherWindow(made.entry, true, 1, where);
        PressStepKey(own, true);
        ASSERT_EQ(project->history.undoCount(), 0u) << where;
        EXPECT_EQ(own.currentTab(), made.tab) << where << ": the step's tab is shown";

        PressInEveryOtherWindow(made.entry, false, 0, where);
        PressStepKey(own, false);
        ASSERT_EQ(project->history.undoCount(), 1u) << where;
    }
}

} // namespace
} // namespace ziru::testing
