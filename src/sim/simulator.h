// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/running_clock.h"
#include "sim/sim_state.h"

// The simulation engine: runs the ladder program of a model in scans of evaluation
// passes and advances the function blocks on the 100 ms tick. It keeps all its state
// in one `SimulationState` and only reads the model, which must not change while a
// simulation runs. Nothing here allocates after construction.
namespace ziru {

class SimulationCoverage;

class Simulator
{
public:
    explicit Simulator(const ProjectModel &model) : model_(model) { CompileProgram(); }
    // The compiled program points into the state: a simulator stays where it was made.
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    const ProjectModel &model() const { return model_; }
    const SimulationState &state() const { return s_; }
    // For the panel actions, which change inputs between scans as the relay's
    // terminals would.
    SimulationState &mutableState() { return s_; }

    // Resets every block and reads the track bars into the simulated values. The
    // first pass of the following scan is the simulation's first pass.
    void InitializeSimulation(const TrackBars &bars);

    // One scan: evaluation passes until one changes nothing, at most 15.
    void PerformSimulation();

    // Attaches a coverage record (null: none) that sees every settled scan and every state
    // machine transition; it must outlive the simulation.
    void SetCoverage(SimulationCoverage *coverage) { coverage_ = coverage; }

    // One evaluation pass; a scan runs these. Public for measurements.
    void RunPass();

    // One 100 ms tick; when it changed anything it runs a scan. Returns whether it did.
    bool Timer1Timer();

    // Skipping quiet time. Most ticks change nothing but counters: running timers,
    // sub-ticks, filters, the LCD's flash and page timing, the running clock. From the
    // present state, `QuietTicks` tells how many of the next ticks (at most `limit`) are
    // sure to run no scan and to change only such counters; `SkipQuietTicks` advances
    // every counter by that many ticks at once, with exactly the result of that many
    // `Timer1Timer` calls. 0 means the next tick has to run as a tick.
    std::int64_t QuietTicks(std::int64_t limit) const;
    void SkipQuietTicks(std::int64_t ticks);
    // Ticks until the remaining time of one of the timers in `timers` (bit n - 1 for
    // timer n) next changes, for a trace that records them; INT64_MAX when none will.
    std::int64_t TicksToTimerStep(std::uint32_t timers) const;

    // Starts or stops the clock running with simulated time.
    void RunClock(bool run);

    // The state of one contact cell (column 1..5, line 1..256); stores the operand
    // state into the contact state map.
    bool ContactState(const LadderCell &cell, int column, int line);

    // The operand state as a normally open contact of that kind reads it (0 for
    // kinds that are no contacts and indices out of range).
    bool OperandLevel(std::int32_t kind, std::int32_t index) const;

    // The track bars moved: new analog values and clock; the clock is marked changed.
    // A running clock goes on running from the bars' time.
    void ReadTrackBars(const TrackBars &bars);
    // An analog track bar moved: new analog values; the clock keeps its time (it may
    // be running) and is marked changed as when every bar is read.
    void ReadAnalogTrackBars(const TrackBars &bars);

    // A press on the panel's DIn1 / DIn2 button counts fast counter 1 / 2.
    void CountFastCounter(int counter);

    // A press on password flag n (1..4).
    void PressPassword(int n);

    int lastScanPasses() const { return s_.lastScanPasses; }
    // The power map (column 0..5) and the contact state map (column 1..5) of the last
    // pass, line 1..256; 0 outside.
    std::uint8_t power(int column, int line) const
    {
        const bool inside =
            column >= 0 && column <= kContactColumns && line >= 1 && line <= kLadderLines;
        return inside ? s_.power[column][line - 1] : 0;
    }
    std::uint8_t contactState(int column, int line) const
    {
        const bool inside =
            column >= 1 && column <= kContactColumns && line >= 1 && line <= kLadderLines;
        return inside ? s_.contactStates[column - 1][line - 1] : 0;
    }

private:
    // The ladder is read once per simulation into checked cells: kinds and indices out
    // of range become cells that read 0 (contacts) or are left out (coils), so a pass
    // needs no range checks. A contact points at the state byte it reads; a coil at
    // the input it writes and the driven-by flag it sets.
    struct CompiledCoil
    {
        std::uint8_t *target = nullptr;
        std::uint8_t *driven = nullptr; // a scratch byte for kinds without such flags
        std::uint16_t line = 0;         // 0-based
        std::uint8_t accumulate = 0;    // 1: becomes 1 when powered (Tmr, Cnt); 0: takes p
    };
    struct CompiledContact
    {
        const std::uint8_t *source = nullptr; // the value or edge flag the contact reads
        std::uint8_t invert = 0;              // normally closed
        std::uint8_t edge = 0;                // reads 0 while PowerONRst is ON
        std::uint8_t inverter = 0;            // the inverter cell
    };
    void CompileProgram();
    CompiledContact CompileContact(const LadderCell &cell) const;
    bool CompileCoil(const LadderCell &cell, CompiledCoil &out);
    const std::uint8_t *LevelSource(std::int32_t kind, int i) const;
    const std::uint8_t *EdgeSource(std::int32_t kind, int i, bool rising) const;

    void PassClock();
    void PassInputs();
    void PassFastCounterFlags();
    void ClearCoilInputs();
    void PassPowerFlow();
    void PassCoils();
    void PassOutputs();
    void PassTimers();
    void PassCounters();
    void PassCounterComparators();
    void PassAnalogComparators();
    void PassScreens();
    void PassStateMachine(int machine);
    void PassTimerTicks();
    void PassPowerOnReset();

    bool TickTimers();
    bool TickStateMachineTimer(int machine);
    bool TickFilters();
    bool TickClock();
    bool AlarmsDifferFromClock() const;

    std::int64_t QuietTimerTicks() const;
    std::int64_t QuietStateMachineTicks(int machine) const;
    std::int64_t QuietFilterTicks() const;
    std::int64_t QuietClockTicks() const;
    void SkipTimers(std::int64_t ticks);
    void SkipStateMachineTimer(int machine, std::int64_t ticks);

    void EnterState(int machine, int state);
    bool Condition(const StateMachineState &m, std::int32_t operand, std::int32_t status) const;
    std::int64_t CounterOperand(std::int32_t kind, std::int32_t number) const;
    std::int64_t AnalogOperand(std::int32_t kind, std::int32_t number) const;
    void UpdateFlag(FlagRecord &f, std::uint8_t value);
    void UpdateOutputEdges(OutputRecord &o);

    const ProjectModel &model_;
    SimulationState s_;
    SimulationCoverage *coverage_ = nullptr;
    AlarmSwitchMinutes alarmSwitches_;
    CompiledContact contacts_[kContactColumns][kLadderLines];
    CompiledCoil coils_[kLadderLines];
    int coilCount_ = 0;
    std::uint8_t scratch_ = 0;
    // Per link column, the lines (0-based) whose link joins down / up, in order.
    std::uint16_t linesDown_[kLinkColumns][kLadderLines] = {};
    std::uint16_t linesUp_[kLinkColumns][kLadderLines] = {};
    int linesDownCount_[kLinkColumns] = {};
    int linesUpCount_[kLinkColumns] = {};
    const std::uint8_t zero_ = 0;
    const std::uint8_t one_ = 1;
};

} // namespace ziru
