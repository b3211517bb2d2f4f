// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/simulation_panel.h"
#include "sim/used_operands.h"
#include "ui/simulation/simulation_panel_widgets.h"

#include <QObject>

#include <array>

class QAction;
class QCheckBox;
class QMenu;
class QSlider;

namespace ziru {

class LcdGroup;

// The simulation panel of the main window: movable groups over the ladder grid that
// show the state of the used operands and drive the inputs. All controls are created
// once; a simulation start shows and packs the items of the operands the program uses.
// Every control acts through the core's panel actions (`SimulationPanel`), which run
// the scan; the view then announces `scanned` so that its owner repaints.
class SimulationPanelView : public QObject
{
    Q_OBJECT
public:
    // The groups, in View menu order.
    enum Group {
        kDiscreteInputsGroup,
        kDiscreteOutputsGroup,
        kAuxiliariesGroup,
        kTimersGroup,
        kCountersGroup,
        kCntCmpGroup,
        kSmAGroup,
        kSmBGroup,
        kKeysGroup,
        kAnCmpGroup,
        kPswdGroup,
        kRTCWAGroup,
        kAnalogInputsGroup,
        kLCDGroup,
        kGroupCount
    };

    // The groups are children of `area` (the window's central widget); the View menu
    // items are added to `viewMenu`.
    SimulationPanelView(SimulationPanel &actions, const ProjectModel &model, QWidget *area,
                        QMenu *viewMenu);
    ~SimulationPanelView() override;

    // `UpdateSimulationItems`: marks the used operands, shows and packs their items,
    // sizes the groups and enables their View items.
    void UpdateSimulationItems();
    // Shows every group whose View item is enabled and checked; groups the user has
    // not dragged are laid out over the lower part of `area`.
    void ShowGroups(const QRect &area);
    void HideGroups();

    // `UpdateSimulationResults` for the panel: every indicator and readout.
    void UpdateSimulationResults(bool english);
    // The readouts the tick refreshes even without a scan: timers, state machines.
    void UpdateTickReadouts(bool english);
    void UpdateLanguage(bool english);

    SimGroupBox *group(Group g) const { return groups_[std::size_t(g)]; }
    QAction *viewItem(Group g) const { return viewItems_[std::size_t(g)]; }
    LcdGroup *lcd() const { return lcd_; }
    int shownItems(Group g) const { return shown_[std::size_t(g)]; }

    // The controls, for tests and for the window: operand numbers are 1-based.
    SimInputButton *inputButton(InputGroup group, int n) const;
    QCheckBox *latchBox(InputGroup group, int n) const;
    SimIndicator *inputLamp(InputGroup group, int n, bool filtered) const;
    QPushButton *outputButton(std::int32_t kind, int n) const; // kDQ or kAux
    SimIndicator *outputLamp(std::int32_t kind, int n) const;
    SimIndicator *blockLamp(Group group, int n) const; // timers .. password flags
    SimReadout *timerReadout(int n) const;
    SimReadout *counterReadout(int n) const;
    SimInputButton *passwordButton(int n) const;
    // 0, 1 PTC1, PTC2; 2..5 AnIn1..AnIn4.
    QSlider *analogSlider(int i) const { return analogSliders_[std::size_t(i)]; }
    QLabel *analogReadout(int i) const { return analogReadouts_[std::size_t(i)]; }
    // 0 year, 1 month, 2 day, 3 minute of the day.
    QSlider *clockSlider(int i) const { return clockSliders_[std::size_t(i)]; }
    QLabel *clockReadout(int i) const { return clockReadouts_[std::size_t(i)]; }
    QLabel *weekdayReadout() const { return weekday_; }

signals:
    // A panel control changed an input and the core ran a scan.
    void scanned();

private:
    struct InputItem
    {
        SimInputButton *button = nullptr;
        QCheckBox *latch = nullptr;
        SimIndicator *value = nullptr;
        SimIndicator *filtered = nullptr;
        QLabel *countdown = nullptr; // fast counter readouts, DIn1 and DIn2 only
        QLabel *preset = nullptr;
    };
    struct OutputItem
    {
        QPushButton *button = nullptr;
        SimIndicator *lamp = nullptr;
    };
    struct TimerItem
    {
        QLabel *title = nullptr;
        SimReadout *remaining = nullptr;
        QLabel *ta = nullptr;
        QLabel *tb = nullptr;
        SimIndicator *lamp = nullptr;
    };
    struct CounterItem
    {
        QLabel *number = nullptr;
        SimReadout *count = nullptr;
        QLabel *preset = nullptr;
        QLabel *type = nullptr;
        SimIndicator *lamp = nullptr;
    };
    struct LampItem
    {
        QWidget *label = nullptr; // a number label or a button
        SimIndicator *lamp = nullptr;
    };
    struct MachineItems
    {
        std::array<LampItem, kStateMachineOutputs> outputs;
        std::array<LampItem, kStateMachineInputs> inputs;
        QLabel *outputRow = nullptr;
        QLabel *inputRow = nullptr;
        QLabel *tSet = nullptr;
        QLabel *timer = nullptr;
    };

    void createGroups(QWidget *area, QMenu *viewMenu);
    void createInputGroup(InputGroup which);
    void createOutputGroup(std::int32_t kind);
    void createTimers();
    void createCounters();
    void createLampGroup(Group g, int count);
    void createMachine(int machine);
    void createPasswords();
    void createAnalogInputs();
    void createClock();
    QLabel *makeLabel(QWidget *parent, const QString &text, QRect geometry,
                      Qt::Alignment alignment = Qt::AlignCenter, int pixelSize = 10);

    void packInputs(InputGroup which, const UsedOperands &used);
    void packOutputs(std::int32_t kind, const UsedOperands &used);
    void packTimers(const UsedOperands &used);
    void packCounters(const UsedOperands &used);
    void packLamps(Group g, std::int32_t kind, const UsedOperands &used);
    void packMachine(int machine, const UsedOperands &used);
    void packPasswords(const UsedOperands &used);

    void updateInputs(bool english);
    void updateOutputs();
    void updateTimers();
    void updateCounters(bool english);
    void updateComparators();
    void updateMachines(bool english);
    void updateAnalogReadouts();
    void updateClockReadouts(bool english);

    void onInputDown(InputGroup which, int n, bool left);
    void onInputUp(InputGroup which, int n);
    void onAnalogMoved(int i, int value);
    void onClockMoved();
    void afterAction();

    SimulationPanel &actions_;
    const ProjectModel &model_;
    bool english_ = false;
    std::array<SimGroupBox *, kGroupCount> groups_{};
    std::array<QAction *, kGroupCount> viewItems_{};
    std::array<int, kGroupCount> shown_{};
    LcdGroup *lcd_ = nullptr;

    std::array<InputItem, kDiscreteInputs> inputs_;
    std::array<InputItem, kKeys> keys_;
    std::array<QLabel *, 4> inputRowLabels_{}; // DIn:, DInFlt:, Key:, KeyFlt:
    std::array<QLabel *, 2> notes_{};          // message 1 under inputs and keys
    std::array<OutputItem, kDiscreteOutputs> outputs_;
    std::array<OutputItem, kAuxiliaries> auxiliaries_;
    std::array<TimerItem, kTimers> timers_;
    std::array<CounterItem, kCounters> counters_;
    std::array<LampItem, kCounterComparators> counterComparators_;
    std::array<LampItem, kAnalogComparators> analogComparators_;
    std::array<LampItem, kPasswordFlags> passwords_;
    std::array<MachineItems, 2> machines_;
    bool fastCounterShown_[kFastCounters] = {};

    std::array<QSlider *, kPtcInputs + kAnalogInputs> analogSliders_{};
    std::array<QLabel *, kPtcInputs + kAnalogInputs> analogReadouts_{};
    std::array<QSlider *, 4> clockSliders_{};
    std::array<QLabel *, 4> clockLabels_{};
    std::array<QLabel *, 4> clockReadouts_{};
    QLabel *weekday_ = nullptr;
    bool active_ = false;        // the groups are on screen: a simulation runs
    bool movingSliders_ = false; // the view itself is setting slider positions
};

} // namespace ziru
