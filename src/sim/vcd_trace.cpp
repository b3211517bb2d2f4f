// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/vcd_trace.h"

#include "model/operands.h"

#include <algorithm>

namespace ziru {

namespace {

// Time units (ms) of one 100 ms tick.
constexpr std::int64_t kUnitsPerTick = 100;

// The source a signal reports, kept in Signal::integerSource: kBit reads the operand's level
// through OperandState, and the others read a number straight from the simulation state.
enum IntegerSource : int {
    kBit = 0,
    kDisplayedScreen,
    kTimerRemaining,
    kCounterValue,
    kMachineState,
};

// Identifier codes of VCD: printable ASCII from '!' to '~'.
std::string Identifier(std::size_t n)
{
    // Base-94 digits, least significant first. The do-while gives n = 0 one character instead of
    // an empty id; 93 is still one character and 94 needs two.
    std::string id;
    do {
        id.push_back(char('!' + n % 94));
        n /= 94;
    } while (n != 0);
    return id;
}

} // namespace

VcdTrace::VcdTrace(std::ostream &out, const ProjectModel &model) : out_(out)
{
    const UsedOperands used = FindUsedOperands(model);
    // Each used operand becomes a one-bit wire, and timers and counters also get a 32-bit integer
    // beside it.
    for (const OperandRef &operand : ProgramOperands(used)) {
        AddSignal(OperandName(operand), 1, operand, kBit);
        if (operand.kind == kTmr) {
            AddSignal(OperandName(operand) + "_remaining", 32, operand, kTimerRemaining);
        } else if (operand.kind == kCnt) {
            AddSignal(OperandName(operand) + "_count", 32, operand, kCounterValue);
        }
    }
    // A machine's state is traced only when one of its indices 1..20 is used by a contact or coil.
    // Its operand carries index 0, and Value finds the machine from the kind alone.
    for (std::int32_t kind : {kSmA, kSmB}) {
        bool usedMachine = false;
        for (int index = 1; index <= 20; ++index) {
            usedMachine = usedMachine || used.any(kind, index);
        }
        if (usedMachine) {
            AddSignal(kind == kSmA ? "SmA_state" : "SmB_state", 32, {kind, 0, false},
                      kMachineState);
        }
    }
    // The displayed screen is traced for every program; its operand is left empty because Value
    // never reads it.
    AddSignal("screen", 32, {}, kDisplayedScreen);

    out_ << "$comment ZIRU Ladder Editor simulation. Time in ms: tick n of 100 ms is at 100 n; "
            "the changes of the script's commands between two ticks follow it 1 ms apart "
            "$end\n";
    out_ << "$timescale 1 ms $end\n";
    out_ << "$scope module ladder $end\n";
    // Identifiers follow the order of signals_, since AddSignal numbers them by position; all
    // declarations must come before $enddefinitions.
    for (const Signal &signal : signals_) {
        out_ << "$var " << (signal.width == 1 ? "wire 1 " : "integer 32 ") << signal.id << ' '
             << signal.name << " $end\n";
    }
    out_ << "$upscope $end\n$enddefinitions $end\n";
}

void VcdTrace::AddSignal(std::string name, int width, OperandRef operand, int integerSource)
{
    Signal signal;
    signal.name = std::move(name);
    signal.id = Identifier(signals_.size());
    signal.width = width;
    signal.operand = operand;
    signal.integerSource = integerSource;
    signals_.push_back(std::move(signal));
}

std::int64_t VcdTrace::Value(const Signal &signal, const Simulator &sim) const
{
    const SimulationState &s = sim.state();
    // The 0-based index is used only by the timer and counter sources.
    const int i = signal.operand.index - 1;
    switch (signal.integerSource) {
    case kDisplayedScreen:
        return s.display.displayed;
    case kTimerRemaining:
        return s.timers[i].remaining;
    case kCounterValue:
        return s.counters[i].count;
    case kMachineState:
        return s.machines[signal.operand.kind - kSmA].state;
    default:
        return OperandState(sim, signal.operand);
    }
}

void VcdTrace::WriteValue(const Signal &signal, std::int64_t value)
{
    if (signal.width == 1) {
        out_ << (value ? '1' : '0') << signal.id << '\n';
        return;
    }
    std::string bits;
    // The value is cut to 32 bits and written in binary without leading zeros, with bit 0 always
    // written: 5 gives "b101", 0 gives "b0", -1 gives 32 ones.
    const auto u = std::uint32_t(std::int32_t(value));
    for (int bit = 31; bit >= 0; --bit) {
        if (!bits.empty() || (u >> bit) & 1u || bit == 0) {
            bits.push_back((u >> bit) & 1u ? '1' : '0');
        }
    }
    out_ << 'b' << bits << ' ' << signal.id << '\n';
}

void VcdTrace::StartStep(std::int64_t tick)
{
    // A step lies at 100 × tick unless that time is already taken, and then at the next
    // millisecond. Two changing samples at tick 5 land at 500 and 501.
    lastTime_ = std::max(tick * kUnitsPerTick, lastTime_ + 1);
    out_ << "#" << lastTime_ << '\n';
}

void VcdTrace::Sample(std::int64_t tick, const Simulator &sim)
{
    // The first sample sets the base time and writes every signal inside $dumpvars. Later samples
    // write only the values that changed.
    if (!dumped_) {
        lastTime_ = tick * kUnitsPerTick;
        out_ << "#" << lastTime_ << "\n$dumpvars\n";
        for (Signal &signal : signals_) {
            signal.last = Value(signal, sim);
            WriteValue(signal, signal.last);
        }
        out_ << "$end\n";
        dumped_ = true;
        return;
    }
    bool started = false;
    for (Signal &signal : signals_) {
        const std::int64_t value = Value(signal, sim);
        if (value == signal.last) {
            continue;
        }
        // The time marker is written only before the first changed value, so a sample without
        // changes adds no empty step.
        if (!started) {
            StartStep(tick);
            started = true;
        }
        signal.last = value;
        WriteValue(signal, value);
    }
}

// Only timer numbers 1..kTimers set a bit, which gives the same mask layout as
// Simulator::TicksToTimerStep.
std::uint32_t VcdTrace::TracedTimers() const
{
    std::uint32_t timers = 0;
    for (const Signal &signal : signals_) {
        const int n = signal.operand.index;
        if (signal.integerSource == kTimerRemaining && n >= 1 && n <= kTimers) {
            timers |= 1u << (n - 1);
        }
    }
    return timers;
}

void VcdTrace::Finish(std::int64_t tick)
{
    // Before the first dump no signal has a value, so no closing step is written. After it, the
    // final time gives the last values a length.
    if (dumped_) {
        StartStep(tick);
    }
    out_.flush();
}

} // namespace ziru
