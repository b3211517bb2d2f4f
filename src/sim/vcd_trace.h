// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sim/operand_state.h"
#include "sim/used_operands.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// A value change dump (IEEE 1364) of a simulation: every operand the program uses as a
// one-bit wire, the timers' remaining times, the counters' counts, the state machines'
// states and the displayed screen as integers. The time unit is 1 ms: tick n of 100 ms is
// at time 100 n, and changes that the script's commands make between two ticks (a press's
// rise and fall) each get the next millisecond, so that no signal changes twice at one
// time, which viewers would draw as one change.
namespace ziru {

class VcdTrace
{
public:
    VcdTrace(std::ostream &out, const ProjectModel &model);

    // Records the state at `tick` (ticks never go back); the first call dumps every
    // value. The changes of one call share a time, later than those of the call before.
    void Sample(std::int64_t tick, const Simulator &sim);

    // Writes the final time step so that the last values have a length.
    void Finish(std::int64_t tick);

    // The timers whose remaining time is traced: bit n - 1 for timer n.
    std::uint32_t TracedTimers() const;

private:
    struct Signal
    {
        std::string name;
        std::string id;
        int width = 1; // 1: a wire; 32: an integer
        OperandRef operand;
        int integerSource = 0; // see vcd_trace.cpp
        std::int64_t last = 0;
    };

    void AddSignal(std::string name, int width, OperandRef operand, int integerSource);
    std::int64_t Value(const Signal &signal, const Simulator &sim) const;
    void WriteValue(const Signal &signal, std::int64_t value);
    // Starts the time step of a change at `tick`.
    void StartStep(std::int64_t tick);

    std::ostream &out_;
    std::vector<Signal> signals_;
    std::int64_t lastTime_ = -1;
    bool dumped_ = false;
};

} // namespace ziru
