// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulation_panel.h"

#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "model/clock_alarms.h"
#include "model/operands.h"

#include <algorithm>

namespace ziru {

void SimulationPanel::Start()
{
    // InitializeSimulation compiles the program, resets the whole state and reads every bar, the
    // clock included, so the bar positions the panel kept from an earlier run carry into the new
    // one. PerformSimulation then runs the first scan.
    sim_.InitializeSimulation(bars_);
    sim_.PerformSimulation();
}

bool SimulationPanel::Tick()
{
    // Timer1Timer advances the clock, timers, filters and countdowns, and runs a scan only when
    // one of them changed something. The result passes that on.
    return sim_.Timer1Timer();
}

void SimulationPanel::SetLatching(InputGroup group, int n, bool latching)
{
    // Input numbers are 1-based. A group and number outside the ranges are ignored without a scan.
    if (group == InputGroup::kDiscreteInputs && n >= 1 && n <= kDiscreteInputs) {
        latchingInputs_[n - 1] = latching;
    } else if (group == InputGroup::kKeys && n >= 1 && n <= kKeys) {
        latchingKeys_[n - 1] = latching;
    }
}

// The check box state is kept here rather than in the engine's state, so it survives a new Start.
// Out-of-range inputs read as momentary.
bool SimulationPanel::latching(InputGroup group, int n) const
{
    if (group == InputGroup::kDiscreteInputs && n >= 1 && n <= kDiscreteInputs) {
        return latchingInputs_[n - 1];
    }
    if (group == InputGroup::kKeys && n >= 1 && n <= kKeys) {
        return latchingKeys_[n - 1];
    }
    return false;
}

// Points into the engine's live state, so writes through it take effect at the next scan. It
// returns null for any group and number outside the ranges, and the mouse handlers then do
// nothing.
InputRecord *SimulationPanel::inputRecord(InputGroup group, int n)
{
    SimulationState &s = sim_.mutableState();
    if (group == InputGroup::kDiscreteInputs && n >= 1 && n <= kDiscreteInputs) {
        return &s.inputs[n - 1];
    }
    if (group == InputGroup::kKeys && n >= 1 && n <= kKeys) {
        return &s.keys[n - 1];
    }
    return nullptr;
}

void SimulationPanel::InputMouseDown(InputGroup group, int n, bool leftButton)
{
    InputRecord *input = inputRecord(group, n);
    if (!input) {
        return;
    }
    // The count happens before the button test and only for discrete inputs numbered up to
    // kFastCounters. A right press on DIn1 therefore counts the fast counter without changing the
    // input.
    if (group == InputGroup::kDiscreteInputs && n <= kFastCounters) {
        sim_.CountFastCounter(n);
    }
    if (leftButton) {
        // A latching input flips on every left press; a momentary one goes to 1 here and back to 0
        // on release.
        input->value = latching(group, n) ? !input->value : 1;
    }
    sim_.PerformSimulation();
}

void SimulationPanel::InputMouseUp(InputGroup group, int n)
{
    InputRecord *input = inputRecord(group, n);
    if (!input) {
        return;
    }
    // A latching input keeps the value its press gave it.
    if (!latching(group, n)) {
        input->value = 0;
    }
    sim_.PerformSimulation();
}

void SimulationPanel::ClickOutput(std::int32_t kind, int n)
{
    SimulationState &s = sim_.mutableState();
    if (kind == kDQ && n >= 1 && n <= kDiscreteOutputs) {
        // The value is flipped directly. A coil on this output that assigns a value in the next
        // scan's resolution overrides the click.
        s.outputs[n - 1].value = !s.outputs[n - 1].value;
    } else if (kind == kAux && n >= 1 && n <= kAuxiliaries) {
        s.auxiliaries[n - 1].value = !s.auxiliaries[n - 1].value;
    } else {
        // Any other kind returns without a scan.
        return;
    }
    sim_.PerformSimulation();
}

void SimulationPanel::PressPassword(int n)
{
    if (n < 1 || n > kPasswordFlags) {
        return;
    }
    // This sets the flag and its countdown; Timer1Timer clears the flag when the countdown runs
    // out.
    sim_.PressPassword(n);
    sim_.PerformSimulation();
}

void SimulationPanel::ApplyTrackBars(bool clockMoved)
{
    // The clock is read only when its bars move, so that a clock running with
    // simulated time keeps its time when an analog bar moves.
    if (clockMoved) {
        sim_.ReadTrackBars(bars_);
    } else {
        sim_.ReadAnalogTrackBars(bars_);
    }
    sim_.PerformSimulation();
}

void SimulationPanel::MovePtc(int n, int degrees)
{
    if (n < 1 || n > kPtcInputs) {
        return;
    }
    // For example, 200 degrees becomes 150, and -80 becomes -50.
    bars_.ptc[n - 1] = std::clamp(degrees, -50, 150);
    ApplyTrackBars(false);
}

void SimulationPanel::MoveAnalogInput(int n, int tenthsOfVolt)
{
    if (n < 1 || n > kAnalogInputs) {
        return;
    }
    bars_.analogInput[n - 1] = std::clamp(tenthsOfVolt, 0, 100);
    ApplyTrackBars(false);
}

void SimulationPanel::MoveClock(int year, int month, int day, int minuteOfDay)
{
    bars_.year = std::clamp(year, 2009, 2099);
    bars_.month = std::clamp(month, 1, 12);
    // The day is limited only after the year and month, so the month's length is known. Day 31
    // with month 4 becomes DaysInMonth(year, 4).
    bars_.day = std::clamp(day, 1, DaysInMonth(bars_.year, bars_.month));
    bars_.minute = std::clamp(minuteOfDay, 0, kMinutesPerDay - 1);
    ApplyTrackBars(true);
}

std::string StateMachineGroupCaption(const SimulationState &state, int machine, bool english)
{
    // Any machine number other than 1 reads machine 0.
    const StateMachineState &m = state.machines[machine == 1 ? 1 : 0];
    const bool enabled = m.inputs[kSmEn - 1].value;
    return StateMachineStateText(m.state, enabled, english);
}

} // namespace ziru
