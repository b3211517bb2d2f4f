// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/simulation/simulation_controller.h"

#include "check/syntax_check.h"
#include "model/project.h"
#include "sim/grid_maps.h"
#include "ui/main/ladder_draw_grid.h"
#include "ui/main/main_form.h"
#include "ui/main/main_menu.h"
#include "ui/main/syntax_failure.h"
#include "ui/simulation/lcd_group.h"
#include "ui/simulation/simulation_panel_view.h"

#include <QMenu>
#include <QScrollBar>
#include <QTimer>

namespace ziru {

namespace {

constexpr int kTickMilliseconds = 100;
constexpr int kPanelMargin = 6;

} // namespace

// The controller is parented to the window, so Qt deletes it with the window. simulator_ is built
// before actions_, which takes it, because of their declaration order.
SimulationController::SimulationController(TMainForm &window, Project &project, UserPrompt &prompt)
    : QObject(&window), window_(window), project_(project), prompt_(prompt),
      simulator_(project.model), actions_(simulator_), wallClock_(CurrentWallClock)
{
    panel_ = new SimulationPanelView(actions_, project_.model, window_.centralWidget(),
                                     window_.mainMenu()->view);
    connect(panel_, &SimulationPanelView::scanned, this,
            &SimulationController::UpdateSimulationResults);
    timer1_ = new QTimer(this);
    timer1_->setInterval(kTickMilliseconds);
    connect(timer1_, &QTimer::timeout, this, &SimulationController::Timer1Timer);
}

SimulationController::~SimulationController() = default;

LcdGroup *SimulationController::lcd() const
{
    return panel_->lcd();
}

bool SimulationController::SimulationButtonClick()
{
    // A second press while running, or while the window already simulates, does nothing and
    // returns false.
    if (running_ || window_.simulating()) {
        return false;
    }
    const ProjectModel &model = project_.model;
    const bool english = model.english();
    const SyntaxResult syntax = CheckSyntax(model, english);
    // A syntax error stops the start before the window changes mode.
    if (!syntax.ok) {
        ShowSyntaxFailure(window_, prompt_, syntax, english);
        return false;
    }
    warnings_ = CheckWarnings(model, english);
    emit warningsChecked();

    // The window enters simulation mode, and the grid gets the power and contact maps, before the
    // tick starts and the first scan fills them.
    window_.EnterSimulationMode();
    running_ = true;
    panel_->UpdateSimulationItems();
    UpdateLanguage();
    actions_.Start();
    window_.SetSimulationMaps(&power_, &contacts_);
    timer1_->start();
    panel_->ShowGroups(panelArea());
    UpdateSimulationResults();
    return true;
}

void SimulationController::EditorButtonClick()
{
    timer1_->stop();
    running_ = false;
    panel_->HideGroups();
}

void SimulationController::Timer1Timer()
{
    if (!running_) {
        return;
    }
    // A tick that changed something needs a full scan refresh. Otherwise only the tick readouts
    // and the LCD, whose clock fields follow the wall clock, are redrawn.
    if (actions_.Tick()) {
        UpdateSimulationResults();
        return;
    }
    panel_->UpdateTickReadouts(project_.model.english());
    drawLcd();
}

void SimulationController::UpdateSimulationResults()
{
    if (!running_) {
        return;
    }
    // The maps the grid was given at start are refilled from the simulator; the grid's viewport is
    // then repainted to show them.
    FillGridMaps(simulator_, power_, contacts_);
    panel_->UpdateSimulationResults(project_.model.english());
    drawLcd();
    window_.grid()->viewport()->update();
}

void SimulationController::UpdateLanguage()
{
    panel_->UpdateLanguage(project_.model.english());
    if (running_) {
        UpdateSimulationResults();
    }
}

void SimulationController::drawLcd()
{
    lcd()->UpdateLCDStringGrid(simulator_.state(), project_.model, wallClock_(),
                               project_.model.english());
}

QRect SimulationController::panelArea() const
{
    // Over the grid, right of the line numbers and left of its scroll bar.
    const LadderDrawGrid *grid = window_.grid();
    // For a grid at (0, 0) sized 800 x 600 with a 16 px scroll bar, the area is x 34 to 777 and y
    // 40 to 593.
    QRect area = grid->geometry();
    area.setLeft(area.left() + 34);
    area.setRight(area.right() - grid->verticalScrollBar()->width() - kPanelMargin);
    area.setBottom(area.bottom() - kPanelMargin);
    area.setTop(area.top() + 40);
    return area;
}

} // namespace ziru
