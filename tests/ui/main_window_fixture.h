// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/grid_layout.h"
#include "editor/popup_menus.h"
#include "model/ladder_declarations.h"
#include "model/project.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"
#include "ui/main/ladder_draw_grid.h"
#include "ui/main/ladder_popup_menus.h"
#include "ui/main/main_form.h"
#include "ui/main/main_menu.h"
#include "ui/wait_until.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ziru::testing {

// The one QApplication of a test process (the offscreen platform is set by CTest; a
// direct run sets it here). It is never destroyed: Qt's test input devices are released
// by exit handlers that still need it.
inline QApplication &App()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "ziru_ui_test";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// The id of the pop-up item that runs `action` on (kind, value); nullopt when absent.
std::optional<int> FindPopupItem(const PopupMenu &menu, PopupAction action, std::int32_t kind,
                                 std::int32_t value);

// Fails for each column of `grid` narrower than its header's text with the section's
// padding and border (3 px): the header would be cut off.
void ExpectHeadersFit(const QTableWidget *grid, const std::string &what);

// A shown main window over a new project, answering questions from a script.
class MainWindowTest : public ::testing::Test
{
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    QWidget *viewport() const { return window->grid()->viewport(); }
    QPoint cellCentre(int row, int col) const;
    void leftClick(int row, int col);
    // Selects the comment of `line` and double-clicks it, as a user opens the comment editor.
    QLineEdit *doubleClickComment(int line);
    void rightClick(int row, int col);
    // Triggers the item of `menuKind` that runs `action` on (kind, value).
    void choose(PopupMenuKind menuKind, PopupAction action, std::int32_t kind, std::int32_t value);
    QMenu *popup(PopupMenuKind kind) const { return window->popupMenus()->menu(kind); }
    void closePopups();
    // The grid's header row as painted.
    QImage headerImage() const;

    QApplication &app = App();
    test::TempDir recoveryDir{"ui_recovery"};
    std::unique_ptr<Project> project = MakeProject();
    ProjectModel &model = project->model;
    ScriptedPrompt prompt;
    PopupMenus menus = BuildPopupMenus();
    std::unique_ptr<TMainForm> window;
};

} // namespace ziru::testing
