// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulation_coverage.h"
#include "sim/simulator.h"

#include "model/operands.h"
#include "sim/time_base.h"

#include <algorithm>

// Counters, counter and analog comparators and the state machines in the pass; the
// state machine timers on the tick.
namespace ziru {

namespace {

// Counting up stops at this value; counting down stops at 0.
constexpr std::int32_t kCountMaximum = 65535;

// Operator codes 0..5 are >, >=, ==, !=, <, <=; any other code gives false, and the hysteresis
// codes 6 and 7 are handled by PassAnalogComparators before it calls this.
bool Compare(std::int32_t op, std::int64_t a, std::int64_t b)
{
    switch (op) {
    case 0:
        return a > b;
    case 1:
        return a >= b;
    case 2:
        return a == b;
    case 3:
        return a != b;
    case 4:
        return a < b;
    case 5:
        return a <= b;
    default:
        return false;
    }
}

} // namespace

// Counts on a rising edge of the count input, never on the first pass. countUp is true for an up
// counter with direction 0 or a down counter with direction 1. Reset is applied after counting, so
// it wins when both occur in one pass.
void Simulator::PassCounters()
{
    for (int n = 0; n < kCounters; ++n) {
        const CounterRecord &rec = model_.Counters[n];
        CounterState &c = s_.counters[n];
        const bool downCounter = rec.CounterType == 1;
        const bool countUp = downCounter == bool(c.direction);
        if (!s_.firstPass && !c.previousCountInput && c.countInput) {
            c.counted = 1;
            if (countUp && c.count < kCountMaximum) {
                ++c.count;
            } else if (!countUp && c.count > 0) {
                --c.count;
            }
        }
        if (!downCounter) {
            if (c.reset) {
                c.count = 0;
                c.counted = 0;
            }
            // An up counter with Preset 3 turns q on at the third counted edge and holds it while
            // the count stays at or above 3.
            c.q = c.count >= rec.Preset;
        } else {
            if (c.reset) {
                // A reset loads a down counter with its preset; its q is on only at zero.
                c.count = rec.Preset;
                c.counted = 0;
            }
            c.q = c.count == 0;
        }
        // Also set while last pass's one-pass edge flags are still on, because they are recomputed
        // just below and must be seen cleared.
        if (c.q != c.previousQ || c.qRising || c.qFalling) {
            s_.changed = 1;
        }
        c.qRising = !c.previousQ && c.q;
        c.qFalling = c.previousQ && !c.q;
        c.previousQ = c.q;
        c.previousCountInput = c.countInput;
    }
}

// Numbers are 1-based. Kind 0 is the counter's current count, kind 1 the counter's preset and kind
// 2 the comparator's preset. A number out of range or an unknown kind reads as 0.
std::int64_t Simulator::CounterOperand(std::int32_t kind, std::int32_t number) const
{
    if (number < 1 || number > kCounters) {
        return 0;
    }
    switch (kind) {
    case 0:
        return s_.counters[number - 1].count;
    case 1:
        return model_.Counters[number - 1].Preset;
    case 2:
        return model_.CounterComparators[number - 1].Preset;
    default:
        return 0;
    }
}

void Simulator::PassCounterComparators()
{
    for (int n = 0; n < kCounterComparators; ++n) {
        const CounterComparatorRecord &rec = model_.CounterComparators[n];
        // The offset is added only to operand A before comparing.
        const std::int64_t a = CounterOperand(rec.ParamAType, rec.ParamANo) + rec.Offset;
        const std::int64_t b = CounterOperand(rec.ParamBType, rec.ParamBNo);
        UpdateFlag(s_.counterComparators[n], Compare(rec.Operator, a, b));
    }
}

// Kind 0 reads a PTC input, kind 1 an analog input and kind 2 a comparator's preset, all 1-based;
// anything out of range reads as 0.
std::int64_t Simulator::AnalogOperand(std::int32_t kind, std::int32_t number) const
{
    switch (kind) {
    case 0:
        return number >= 1 && number <= kPtcInputs ? s_.ptc[number - 1] : 0;
    case 1:
        return number >= 1 && number <= kAnalogInputs ? s_.analogInput[number - 1] : 0;
    case 2:
        return number >= 1 && number <= kAnalogComparators
                   ? model_.AnalogComparators[number - 1].Preset.get()
                   : 0;
    default:
        return 0;
    }
}

void Simulator::PassAnalogComparators()
{
    for (int n = 0; n < kAnalogComparators; ++n) {
        const AnalogComparatorRecord &rec = model_.AnalogComparators[n];
        AnalogComparatorState &c = s_.analogComparators[n];
        const std::int64_t a = AnalogOperand(rec.ParamAType, rec.ParamANo);
        const std::int64_t b = AnalogOperand(rec.ParamBType, rec.ParamBNo);
        const std::int32_t hysNo = rec.HysNo;
        // The hysteresis comes from the comparator named by HysNo, not necessarily this one; an
        // out-of-range number gives none.
        const std::int64_t h = hysNo >= 1 && hysNo <= kAnalogComparators
                                   ? model_.AnalogComparators[hysNo - 1].Hys.get()
                                   : 0;
        const std::int32_t op = rec.Operator;
        std::uint8_t r = 0;
        // Code 6 latches on at a ≥ b + h, off at a ≤ b, and keeps its previous value in between.
        // With b 50 and h 5 it turns on at 55, stays on at 52 and turns off at 50. With h 0 and a
        // equal to b, off wins because it is tested second.
        if (op == 6) {
            r = c.previousRaw;
            if (a >= b + h) {
                r = 1;
            }
            if (a <= b) {
                r = 0;
            }
        } else if (op == 7) {
            r = c.previousRaw;
            if (a <= b - h) {
                r = 1;
            }
            if (a >= b) {
                r = 0;
            }
        } else {
            r = Compare(op, a, b);
        }
        c.raw = r;
        if (c.raw != c.previousRaw || c.rawRising || c.rawFalling || c.filteredRising ||
            c.filteredFalling) {
            s_.changed = 1;
        }
        c.rawRising = !c.previousRaw && c.raw;
        c.rawFalling = c.previousRaw && !c.raw;
        c.previousRaw = c.raw;
        // Each raw edge reloads the countdown from FilterOn or FilterOff, clamped to 0..250 to fit
        // a byte; filtered follows raw only while the countdown is 0, so a zero filter passes the
        // edge in the same pass.
        if (c.rawRising) {
            c.countdown = std::uint8_t(std::clamp<std::int32_t>(rec.FilterOn, 0, 250));
        } else if (c.rawFalling) {
            c.countdown = std::uint8_t(std::clamp<std::int32_t>(rec.FilterOff, 0, 250));
        }
        if (c.countdown == 0) {
            c.filtered = c.raw;
        }
        if (c.filtered != c.raw) {
            s_.changed = 1; // pending: the filter is running
        }
        if (c.filtered != c.previousFiltered) {
            s_.changed = 1;
        }
        c.filteredRising = !c.previousFiltered && c.filtered;
        c.filteredFalling = c.previousFiltered && !c.filtered;
        c.previousFiltered = c.filtered;
    }
}

void Simulator::EnterState(int machine, int state)
{
    StateMachineState &m = s_.machines[machine];
    // State numbers are 1-based. The timer restarts at the state's TSet, and subTick starts at a
    // full ticksPerStep, so the first step is taken after that many counted ticks.
    const StateRecord &rec = model_.StateMachines.states(machine)[state - 1];
    const TimeBase base = TimeBaseOfUnit(rec.Unit);
    m.passesSinceEntry = 0;
    m.state = state;
    m.remaining = rec.TSet;
    m.ticksPerStep = base.ticksPerStep;
    m.step = base.step;
    m.subTick = base.ticksPerStep;
}

bool Simulator::Condition(const StateMachineState &m, std::int32_t operand,
                          std::int32_t status) const
{
    // Operand 1 is the state timer having run out.
    if (operand == 1) {
        return m.remaining <= 0; // the condition's status plays no part
    }
    if (operand < 2 || operand > 17) {
        return false;
    }
    // Operands 2..17 select inputs from kSmIn1 on: operand 2 is m.inputs[kSmIn1 - 1]. Status 0
    // tests high, 1 low, 2 a rising edge and 3 a falling edge.
    const FlagRecord &input = m.inputs[operand - 2 + kSmIn1 - 1];
    switch (status) {
    case 0:
        return input.value == 1;
    case 1:
        return input.value == 0;
    case 2:
        return input.rising;
    case 3:
        return input.falling;
    default:
        return false;
    }
}

void Simulator::PassStateMachine(int machine)
{
    StateMachineState &m = s_.machines[machine];
    const StateRecord *states = model_.StateMachines.states(machine);
    for (FlagRecord &input : m.inputs) {
        if (s_.firstPass) {
            input.rising = 0;
            input.falling = 0;
        } else {
            input.rising = !input.previous && input.value;
            input.falling = input.previous && !input.value;
        }
        input.previous = input.value;
    }
    const bool enabled = m.inputs[kSmEn - 1].value;
    int next = 0;
    int condition = 0; // the condition that leads on: 1 C1, 2 C2, 0 none or Jmp / Rst
    // Priority rises down the list: C2, then C1, then Jmp to state 2; Rst to state 1 below
    // overrides them all and also works when disabled and on the first pass.
    if (!s_.firstPass && enabled) {
        const StateRecord &current = states[m.state - 1];
        if (Condition(m, current.C2Operand, current.C2Status)) {
            next = current.C2Next;
            condition = 2;
        }
        if (Condition(m, current.C1Operand, current.C1Status)) {
            next = current.C1Next;
            condition = 1;
        }
        if (m.inputs[kSmJmp - 1].value) {
            next = 2;
            condition = 0;
        }
    }
    if (m.inputs[kSmRst - 1].value) {
        next = 1;
        condition = 0;
    }
    // A next of 0 means no transition. A transition to the current state re-enters it, restarting
    // its timer and its entry pulse.
    if (next >= 1 && next <= kStateCount) {
        if (coverage_ != nullptr && condition != 0) {
            // Coverage records only C1 and C2 transitions, from the state being left, since this
            // runs before EnterState changes m.state.
            coverage_->Transition(machine, m.state, condition);
        }
        EnterState(machine, next);
        s_.changed = 1;
    }
    const StateRecord &current = states[m.state - 1];
    for (int q = 0; q < kStateMachineOutputs; ++q) {
        FlagRecord &out = m.outputs[q];
        const std::int32_t setting = current.Q[q];
        // Setting 1 holds the output on for the whole state; setting 2 pulses it for the one pass
        // after entry; every output is off while the machine is disabled.
        out.value = enabled && (setting == 1 || (setting == 2 && m.passesSinceEntry == 0));
        if (!s_.firstPass) {
            out.rising = !out.previous && out.value;
            out.falling = out.previous && !out.value;
        }
        if (out.value != out.previous) {
            s_.changed = 1;
        }
        out.previous = out.value;
    }
    // Counts the first five passes after entry and marks each as changed, so the pass that ends a
    // setting-2 pulse is run.
    if (!s_.firstPass && m.passesSinceEntry < 5) {
        ++m.passesSinceEntry;
        s_.changed = 1;
    }
}

bool Simulator::TickStateMachineTimer(int machine)
{
    StateMachineState &m = s_.machines[machine];
    // The timer stands still once expired, while Rst or Jmp is held and while the machine is
    // disabled.
    if (m.remaining <= 0 || m.inputs[kSmRst - 1].value || m.inputs[kSmJmp - 1].value ||
        !m.inputs[kSmEn - 1].value) {
        return false;
    }
    const int source =
        TimeBaseOfUnit(model_.StateMachines.states(machine)[m.state - 1].Unit).eventSource;
    // A time base with an event source counts only on ticks where that event fired.
    if (source >= 0 && s_.events[source] == 0) {
        return false;
    }
    // With ticksPerStep 10, step 1 and remaining 3, the timer expires on the 30th counted tick.
    if (--m.subTick > 0) {
        return false;
    }
    m.subTick = m.ticksPerStep;
    m.remaining -= m.step;
    if (m.remaining > 0) {
        return false;
    }
    // Clamps to 0 in case the last step overshot; true is returned only on the tick of expiry.
    m.remaining = 0;
    m.subTick = 0;
    return true;
}

} // namespace ziru
