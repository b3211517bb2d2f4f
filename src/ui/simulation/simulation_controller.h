// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/warnings_check.h"
#include "sim/lcd_emulation.h"
#include "sim/power_map.h"
#include "sim/simulation_panel.h"
#include "sim/simulator.h"

#include <QObject>

#include <functional>

class QTimer;

namespace ziru {

struct Project;
class UserPrompt;
class TMainForm;
class SimulationPanelView;
class LcdGroup;

// Runs the simulation inside the main window: the Simulation and Editor buttons, the
// 100 ms tick (`Timer1`), a scan after every panel action and every tick that changed
// something, and the repaint of the grid's power flow, the panel and the LCD. The
// engine and the panel's rules are the core's; this class only wires them to widgets.
class SimulationController : public QObject
{
    Q_OBJECT
public:
    SimulationController(TMainForm &window, Project &project, UserPrompt &prompt);
    ~SimulationController() override;

    // The Simulation button: the syntax check (its error shown through the prompt, a
    // wiring error's cell selected), the warnings check, then the simulation starts
    // with a first scan. Returns whether it started.
    bool SimulationButtonClick();
    // The part of the Editor button that belongs to the simulation: the tick stops and
    // every panel group is hidden. The window leaves simulation mode itself.
    void EditorButtonClick();
    // One 100 ms tick.
    void Timer1Timer();
    // After a scan: the grid's power flow, the panel, the readouts and the LCD.
    void UpdateSimulationResults();
    // Panel headers, View items, notes, clock labels and readouts in the project's
    // language.
    void UpdateLanguage();

    bool running() const { return running_; }
    QTimer *timer1() const { return timer1_; }
    SimulationPanelView *panel() const { return panel_; }
    LcdGroup *lcd() const;
    const Simulator &simulator() const { return simulator_; }
    const WarningsResult &warnings() const { return warnings_; }
    const PowerMap &powerMap() const { return power_; }

    // The computer's clock as the LCD's time and date fields read it (tests fix it).
    void setWallClock(std::function<WallClockTime()> clock) { wallClock_ = std::move(clock); }

signals:
    // The warnings check ran at a simulation start; `warnings()` holds its result.
    void warningsChecked();

private:
    void drawLcd();
    QRect panelArea() const;

    TMainForm &window_;
    Project &project_;
    UserPrompt &prompt_;
    Simulator simulator_;
    SimulationPanel actions_;
    PowerMap power_;
    ContactStateMap contacts_;
    WarningsResult warnings_;
    SimulationPanelView *panel_ = nullptr;
    QTimer *timer1_ = nullptr;
    bool running_ = false;
    std::function<WallClockTime()> wallClock_;
};

} // namespace ziru
