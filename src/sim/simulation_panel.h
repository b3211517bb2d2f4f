// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/simulator.h"

#include <string>

// What the simulation panel's controls do to the engine: button presses and releases,
// clicks on outputs, password buttons, the analog and clock track bars, the start and
// the 100 ms tick. The window and the headless simulator both drive the engine
// through this class, so they behave alike. The track bar positions and the check
// boxes belong to the panel and outlive a simulation.
namespace ziru {

enum class InputGroup { kDiscreteInputs, kKeys };

class SimulationPanel
{
public:
    explicit SimulationPanel(Simulator &simulator) : sim_(simulator) {}

    Simulator &simulator() { return sim_; }
    const Simulator &simulator() const { return sim_; }
    const TrackBars &trackBars() const { return bars_; }

    // The Simulation button after a passed syntax check: resets the engine, reads the
    // track bars and runs the first scan.
    void Start();

    // The 100 ms tick; returns whether it ran a scan.
    bool Tick();

    // The check box under an input button: a ticked input toggles on each press.
    void SetLatching(InputGroup group, int n, bool latching);
    bool latching(InputGroup group, int n) const;

    // A mouse press on input button n (DIn 1..28, Key 1..3). Every press on DIn1 or
    // DIn2, with any mouse button, counts the fast counter; only the left button
    // changes the input. A scan follows.
    void InputMouseDown(InputGroup group, int n, bool leftButton = true);
    // The release: a momentary (unticked) input turns OFF. A scan follows.
    void InputMouseUp(InputGroup group, int n);

    // A click on output button DQ n or Aux n (kind kDQ or kAux) inverts the output;
    // a scan follows.
    void ClickOutput(std::int32_t kind, int n);

    // A press on password flag n (1..4); a scan follows.
    void PressPassword(int n);

    // Track bars. Values are limited to the bars' ranges; a scan follows.
    void MovePtc(int n, int degrees);              // n 1..2, -50..150
    void MoveAnalogInput(int n, int tenthsOfVolt); // n 1..4, 0..100
    // Year 2009..2099, month 1..12, day limited to the month, minute of day 0..1439.
    void MoveClock(int year, int month, int day, int minuteOfDay);

private:
    InputRecord *inputRecord(InputGroup group, int n);
    void ApplyTrackBars(bool clockMoved);

    Simulator &sim_;
    TrackBars bars_;
    bool latchingInputs_[kDiscreteInputs] = {};
    bool latchingKeys_[kKeys] = {};
};

// The caption of a state machine's panel group (machine 0 A, 1 B), rebuilt in every
// pass: "  State No: 3 / Enabled  " (UTF-8).
std::string StateMachineGroupCaption(const SimulationState &state, int machine, bool english);

} // namespace ziru
