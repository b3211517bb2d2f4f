// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulator.h"

#include "model/clock_alarms.h"
#include "model/operands.h"
#include "sim/lcd_emulation.h"
#include "sim/simulation_coverage.h"
#include "sim/time_base.h"

#include <algorithm>

namespace ziru {

namespace {

// This is a 1-based inclusive test: index 1 through limit passes, and 0 fails.
bool InRange(std::int32_t index, int limit)
{
    return index >= 1 && index <= limit;
}

// Negative page durations and loop counts become 0.
std::int32_t NonNegative(std::int32_t v)
{
    return v < 0 ? 0 : v;
}

} // namespace

// Turns the ladder into pointers into the state ahead of the scans. Each contact cell gets a
// source byte, the valid coils are packed in line order, and each link column gets lists of lines
// that join down and up. These lists let the power flow avoid looking at cells during a pass.
void Simulator::CompileProgram()
{
    FindAlarmSwitchMinutes(model_, alarmSwitches_);
    for (int c = 1; c <= kContactColumns; ++c) {
        for (int line = 1; line <= kLadderLines; ++line) {
            contacts_[c - 1][line - 1] = CompileContact(model_.contact(c, line));
        }
    }
    coilCount_ = 0;
    for (int line = 1; line <= kLadderLines; ++line) {
        // The next free slot is filled before the cell is known to be valid. coilCount_ advances
        // only on success, so the next line reuses a rejected slot.
        CompiledCoil &coil = coils_[coilCount_];
        if (CompileCoil(model_.coil(line), coil)) {
            coil.line = std::uint16_t(line - 1);
            ++coilCount_;
        }
    }
    for (int c = 0; c < kLinkColumns; ++c) {
        linesDownCount_[c] = 0;
        linesUpCount_[c] = 0;
        for (int line = 1; line <= kLadderLines; ++line) {
            const std::int32_t link = model_.link(c + 1, line);
            if (line < kLadderLines && link_sides::JoinsDown(link)) {
                linesDown_[c][linesDownCount_[c]++] = std::uint16_t(line - 1);
            }
        }
        // The top line cannot join up. This list runs bottom to top, so upward chains spread in
        // one sweep.
        for (int line = kLadderLines; line >= 2; --line) {
            if (link_sides::JoinsUp(model_.link(c + 1, line))) {
                linesUp_[c][linesUpCount_[c]++] = std::uint16_t(line - 1);
            }
        }
    }
}

// Returns false when the index is out of range, or when the variant is out of range for kinds that
// use it. The state machines and timer ticks accept any variant. target is the input byte the
// coil's power writes, and driven marks which coil type is present.
bool Simulator::CompileCoil(const LadderCell &cell, CompiledCoil &out)
{
    const std::int32_t kind = cell.Kind;
    const std::int32_t index = cell.Index;
    const std::int32_t type = cell.Variant;
    const bool anyType = kind == kSmA || kind == kSmB || kind == kTmrTick;
    if (!InRange(index, CoilIndexLimit(kind)) ||
        (!anyType && (type < 0 || type >= CoilTypeCount(kind)))) {
        return false;
    }
    const int i = index - 1;
    // driven defaults to a scratch byte, so PassCoils can always write through it. Only outputs
    // and screens use the real mark.
    out.driven = &scratch_;
    out.accumulate = 0;
    switch (kind) {
    case kDQ:
    case kAux:
    case kScr: {
        OutputRecord &o = kind == kDQ    ? s_.outputs[i]
                          : kind == kAux ? s_.auxiliaries[i]
                                         : s_.screens[index].coil;
        out.driven = &o.driven[type];
        // Both reset types write the reset input; every other type writes the set input.
        out.target = type == kCoilResetLatch || type == kCoilResetPulse ? &o.reset : &o.set;
        return true;
    }
    case kTmr: {
        TimerState &t = s_.timers[i];
        out.target = type == kTmrStart ? &t.start : type == kTmrReset ? &t.reset : &t.gate;
        // Accumulating targets are ORed, so several lines driving one timer input combine. For
        // outputs, a later line's power overwrites an earlier one's.
        out.accumulate = 1;
        return true;
    }
    case kCnt: {
        CounterState &c = s_.counters[i];
        out.target = type == kCntCount   ? &c.countInput
                     : type == kCntReset ? &c.reset
                                         : &c.direction;
        out.accumulate = 1;
        return true;
    }
    case kSmA:
    case kSmB:
        // kind - kSmA gives 0 for A and 1 for B, which relies on kSmB following kSmA.
        out.target = &s_.machines[kind - kSmA].inputs[i].value;
        return true;
    case kTmrTick:
        out.target = &s_.timerTicks[i].value;
        return true;
    default:
        return false;
    }
}

Simulator::CompiledContact Simulator::CompileContact(const LadderCell &cell) const
{
    CompiledContact out;
    const std::int32_t kind = cell.Kind;
    const std::int32_t index = cell.Index;
    const std::int32_t variant = cell.Variant;
    if (kind == kWire) {
        // A wire passes the left power through unchanged, whatever its variant.
        out.source = &one_; // in every variant
        return out;
    }
    if (kind == kInverter) {
        out.source = &zero_;
        // An inverter passes the opposite of the left power and shows state 0.
        out.inverter = 1;
        return out;
    }
    // An out-of-range operand keeps zero_. A normally open contact then never conducts, and a
    // normally closed one always does.
    out.invert = variant == kNormallyClosed;
    out.source = &zero_;
    if (!InRange(index, ContactIndexLimit(kind))) {
        return out;
    }
    if (variant == kRisingEdge || variant == kFallingEdge) {
        // Edge contacts are masked to 0 while the power-on reset flag is on.
        out.edge = 1;
        out.source = EdgeSource(kind, index - 1, variant == kRisingEdge);
    } else {
        out.source = LevelSource(kind, index - 1);
    }
    return out;
}

void Simulator::InitializeSimulation(const TrackBars &bars)
{
    CompileProgram();
    // The compiled pointers address members of s_, which stays in place. Assigning a fresh state
    // after compiling keeps them valid.
    s_ = SimulationState{};
    for (int n = 0; n < kTimers; ++n) {
        const TimeBase base = TimeBaseOfUnit(model_.Timers[n].TimeUnit);
        TimerState &t = s_.timers[n];
        t.ticksPerStep = base.ticksPerStep;
        t.step = base.step;
        t.subTick = base.ticksPerStep;
        t.remaining = model_.Timers[n].TA;
    }
    for (int n = 0; n < kCounters; ++n) {
        // Counters of type 1 start at their preset; the others start at 0.
        if (model_.Counters[n].CounterType == 1) {
            s_.counters[n].count = model_.Counters[n].Preset;
        }
    }
    // Slot 0 is the welcome screen. It is shown from the start on page 1, with that page's
    // duration and one loop.
    ScreenCoilRecord &welcome = s_.screens[0];
    welcome.display = 1;
    welcome.page = 1;
    welcome.countdown = NonNegative(model_.page(0, 1).Duration);
    welcome.loops = 1;
    // Both machines start in state 1.
    EnterState(0, 1);
    EnterState(1, 1);
    for (int n = 0; n < kFastCounters; ++n) {
        s_.fastCounterCountdown[n] = model_.FastCounters[n].Preset;
    }
    s_.display.displayed = 0;
    RestartDisplayTiming(s_.display, model_.Display);
    // previous is also set to 1, so the flag gives no rising edge at start. It falls when the
    // countdown expires.
    s_.powerOnCountdown = kPowerOnTicks;
    s_.powerOnReset.value = 1;
    s_.powerOnReset.previous = 1;
    ReadTrackBars(bars);
    // firstPass stops ResolveCoils from seeing a set or reset that is already on as a rising edge.
    // Without it, previousSet = 0 would make a held input look like one.
    s_.firstPass = 1;
}

void Simulator::ReadTrackBars(const TrackBars &bars)
{
    ReadAnalogTrackBars(bars);
    s_.clock.year = bars.year;
    s_.clock.month = bars.month;
    s_.clock.day = bars.day;
    s_.clock.minute = bars.minute;
    s_.clock.weekday = DayOfWeek(bars.year, bars.month, bars.day);
    s_.clock.subMinute = 0;
}

void Simulator::ReadAnalogTrackBars(const TrackBars &bars)
{
    for (int n = 0; n < kPtcInputs; ++n) {
        s_.ptc[n] = bars.ptc[n];
    }
    for (int n = 0; n < kAnalogInputs; ++n) {
        const AnalogInputRecord &input = model_.AnalogInputs[n];
        const std::int64_t low = input.Reading0V;
        const std::int64_t span = std::int64_t(input.Reading10V) - low;
        // For example, with Reading0V 0, Reading10V 1000 and bar 55, the value is 0 + 1000 * 55 /
        // 100 = 550. The 64-bit sum keeps extreme readings from overflowing before the clamp.
        const std::int64_t value = low + span * bars.analogInput[n] / 100;
        s_.analogInput[n] = std::int32_t(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    }
    // Marking the clock changed makes the next PassClock recompute the alarms and force another
    // pass.
    s_.clock.changed = 1;
}

void Simulator::RunClock(bool run)
{
    s_.clock.running = run;
}

void Simulator::PerformSimulation()
{
    int passes = 0;
    // Passes repeat until one changes nothing, with at most kMaxPasses passes, so edges spread
    // through the ladder within a single scan.
    do {
        RunPass();
        ++passes;
    } while (s_.changed && passes < kMaxPasses);
    s_.lastScanPasses = passes;
    // The panel reads the clock track bars again after every scan, which marks the
    // clock changed: the next scan starts by recomputing the alarms.
    s_.clock.changed = 1;
    // Coverage sees only the settled result of each scan, never the passes in between.
    if (coverage_ != nullptr) {
        coverage_->AfterScan(s_);
    }
}

void Simulator::RunPass()
{
    // Each stage below sets changed when a value or an edge moved. The order puts inputs before
    // the power flow, coils before the outputs and timers, and screens before the state machines.
    s_.changed = 0;
    PassClock();
    PassInputs();
    PassFastCounterFlags();
    ClearCoilInputs();
    PassPowerFlow();
    PassCoils();
    PassOutputs();
    PassTimers();
    PassCounters();
    PassCounterComparators();
    PassAnalogComparators();
    PassScreens();
    PassStateMachine(0);
    PassStateMachine(1);
    PassTimerTicks();
    PassPowerOnReset();
    // A fast counter pulse set by CountFastCounter lasts one pass. The next pass sees it fall, and
    // that falling edge itself forces one more pass.
    for (FlagRecord &f : s_.fastCounters) {
        f.value = 0;
    }
    // Only the very first pass after InitializeSimulation runs with firstPass set.
    s_.firstPass = 0;
}

void Simulator::PassClock()
{
    if (!s_.clock.changed) {
        return;
    }
    s_.clock.changed = 0;
    s_.changed = 1;
    for (int n = 0; n < kClockAlarms; ++n) {
        s_.weeklyAlarms[n] =
            WeeklyAlarmState(model_.WeeklyAlarms[n], s_.clock.minute, s_.clock.weekday);
        // The year is passed relative to 2008, so 2009 becomes 1.
        s_.yearlyAlarms[n] = YearlyAlarmState(model_.YearlyAlarms[n], s_.clock.year - 2008,
                                              s_.clock.month, s_.clock.day);
    }
}

namespace {

// Edges, filter and change detection of one discrete input or key.
bool UpdateInput(InputRecord &r, std::uint8_t filterOn, std::uint8_t filterOff)
{
    // Edges left over from the last pass also count as a change. After a press, the first pass
    // sets rising, the second clears it and still reports a change, and the third finds nothing
    // new.
    bool changed =
        r.value != r.previous || r.rising || r.falling || r.filteredRising || r.filteredFalling;
    r.falling = r.previous && !r.value;
    r.rising = !r.previous && r.value;
    r.previous = r.value;
    if (r.rising) {
        // An edge loads the filter delay, and filtered follows the value only once the countdown
        // is 0. A delay of 0 lets it follow at once.
        r.countdown = filterOn;
    } else if (r.falling) {
        r.countdown = filterOff;
    }
    if (r.countdown == 0) {
        r.filtered = r.value;
    }
    if (r.value != r.filtered) {
        changed = true;
    }
    if (r.filtered != r.previousFiltered) {
        changed = true;
    }
    r.filteredFalling = r.previousFiltered && !r.filtered;
    r.filteredRising = !r.previousFiltered && r.filtered;
    r.previousFiltered = r.filtered;
    return changed;
}

} // namespace

void Simulator::PassInputs()
{
    for (int n = 0; n < kDiscreteInputs; ++n) {
        const DiscreteInputRecord &rec = model_.DiscreteInputs[n];
        if (UpdateInput(s_.inputs[n], rec.FilterOn, rec.FilterOff)) {
            s_.changed = 1;
        }
    }
    for (int n = 0; n < kKeys; ++n) {
        const DiscreteInputRecord &rec = model_.Keys[n];
        if (UpdateInput(s_.keys[n], rec.FilterOn, rec.FilterOff)) {
            s_.changed = 1;
        }
    }
}

// Like UpdateInput, edges that are still set from the previous pass count as a change. This gives
// the pass that clears them.
void Simulator::UpdateFlag(FlagRecord &f, std::uint8_t value)
{
    f.value = value;
    if (f.value != f.previous || f.rising || f.falling) {
        s_.changed = 1;
    }
    f.rising = !f.previous && f.value;
    f.falling = f.previous && !f.value;
    f.previous = f.value;
}

void Simulator::PassFastCounterFlags()
{
    for (FlagRecord &f : s_.fastCounters) {
        // The value was set by CountFastCounter and cleared at the end of the last pass; only the
        // edges are recomputed here.
        UpdateFlag(f, f.value);
    }
}

void Simulator::ClearCoilInputs()
{
    for (int line = 0; line < kLadderLines; ++line) {
        // Column 0 is the left rail and always carries power.
        s_.power[0][line] = 1;
    }
    // Power columns 1..5 and the contact state map are written whole by the power flow.
    // The coil inputs that no coil writes are never set, so clearing the ones the coils
    // write clears them all.
    for (int k = 0; k < coilCount_; ++k) {
        *coils_[k].target = 0;
        *coils_[k].driven = 0;
    }
}

void Simulator::PassPowerFlow()
{
    // While power-on reset is on, every edge contact reads 0.
    const std::uint8_t edgeMask = s_.powerOnReset.value ? 0 : 1;
    for (int c = 1; c <= kContactColumns; ++c) {
        std::uint8_t *power = s_.power[c];
        std::uint8_t *states = s_.contactStates[c - 1];
        const std::uint8_t *left = s_.power[c - 1];
        const CompiledContact *cells = contacts_[c - 1];
        for (int i = 0; i < kLadderLines; ++i) {
            const CompiledContact &cell = cells[i];
            if (cell.inverter) {
                states[i] = 0;
                power[i] = !left[i];
                continue;
            }
            // The stored state is the operand's, taken before any normally-closed inversion, so
            // the map shows the operand rather than the power.
            const std::uint8_t state = *cell.source & (cell.edge ? edgeMask : 1);
            states[i] = state;
            // For example, a normally closed contact with operand 1 and left power 1 gives (1 ^ 1)
            // & 1 = 0.
            power[i] = (state ^ cell.invert) & left[i];
        }
        // Links are applied after the whole column is computed, with downward joins first and then
        // upward ones.
        const std::uint16_t *down = linesDown_[c - 1];
        for (int k = 0; k < linesDownCount_[c - 1]; ++k) {
            if (power[down[k]]) {
                power[down[k] + 1] = 1;
            }
        }
        const std::uint16_t *up = linesUp_[c - 1];
        for (int k = 0; k < linesUpCount_[c - 1]; ++k) {
            if (power[up[k]]) {
                power[up[k] - 1] = 1;
            }
        }
    }
}

// Compiles one cell on demand and records its state in the map only when the coordinates are on
// the grid. An inverter reports false.
bool Simulator::ContactState(const LadderCell &cell, int column, int line)
{
    const CompiledContact compiled = CompileContact(cell);
    const bool masked = compiled.edge && s_.powerOnReset.value;
    const std::uint8_t state = masked ? 0 : *compiled.source;
    if (column >= 1 && column <= kContactColumns && line >= 1 && line <= kLadderLines) {
        s_.contactStates[column - 1][line - 1] = state;
    }
    if (compiled.inverter) {
        return false;
    }
    return (state ^ compiled.invert) != 0;
}

bool Simulator::OperandLevel(std::int32_t kind, std::int32_t index) const
{
    // A wire is always on. Any out-of-range index reads off.
    if (kind == kWire) {
        return true;
    }
    return InRange(index, ContactIndexLimit(kind)) && *LevelSource(kind, index - 1);
}

// `i` is the 0-based index, within the kind's range.
const std::uint8_t *Simulator::LevelSource(std::int32_t kind, int i) const
{
    switch (kind) {
    case kDIn:
        return &s_.inputs[i].value;
    case kDInFlt:
        return &s_.inputs[i].filtered;
    case kKey:
        return &s_.keys[i].value;
    case kKeyFlt:
        return &s_.keys[i].filtered;
    case kDQ:
        return &s_.outputs[i].value;
    case kAux:
        return &s_.auxiliaries[i].value;
    case kTmr:
        return &s_.timers[i].q;
    case kCnt:
        return &s_.counters[i].q;
    case kCntCmp:
        return &s_.counterComparators[i].value;
    case kAnCmp:
        // Comparators are read after their filter.
        return &s_.analogComparators[i].filtered;
    case kFstCnt:
        return &s_.fastCounters[i].value;
    case kSmA:
    case kSmB:
        return &s_.machines[kind - kSmA].outputs[i].value;
    case kSysFlag:
        // Among the system flags, only the power-on reset has a level; the others read 0.
        return i + 1 == kPowerONRst ? &s_.powerOnReset.value : &zero_;
    case kPswd:
        return &s_.passwordOn[i];
    case kCfgFlg:
        // A configuration flag is fixed by its power-on value, and nothing in the simulator
        // changes it.
        return model_.ConfigFlags[i].PowerOnValue == 1 ? &one_ : &zero_;
    case kRTCWA:
        return &s_.weeklyAlarms[i];
    case kRTCYA:
        return &s_.yearlyAlarms[i];
    default:
        return &zero_;
    }
}

const std::uint8_t *Simulator::EdgeSource(std::int32_t kind, int i, bool rising) const
{
    // Returns the address of the rising byte or the falling byte, so the contact follows that edge
    // from pass to pass.
    const auto pick = [rising](const std::uint8_t &r, const std::uint8_t &f) {
        return rising ? &r : &f;
    };
    switch (kind) {
    case kDIn:
        return pick(s_.inputs[i].rising, s_.inputs[i].falling);
    case kDInFlt:
        return pick(s_.inputs[i].filteredRising, s_.inputs[i].filteredFalling);
    case kKey:
        return pick(s_.keys[i].rising, s_.keys[i].falling);
    case kKeyFlt:
        return pick(s_.keys[i].filteredRising, s_.keys[i].filteredFalling);
    case kDQ:
        return pick(s_.outputs[i].rising, s_.outputs[i].falling);
    case kAux:
        return pick(s_.auxiliaries[i].rising, s_.auxiliaries[i].falling);
    case kTmr:
        return pick(s_.timers[i].qRising, s_.timers[i].qFalling);
    case kCnt:
        return pick(s_.counters[i].qRising, s_.counters[i].qFalling);
    case kCntCmp:
        return pick(s_.counterComparators[i].rising, s_.counterComparators[i].falling);
    case kAnCmp:
        return pick(s_.analogComparators[i].filteredRising,
                    s_.analogComparators[i].filteredFalling);
    case kFstCnt:
        return pick(s_.fastCounters[i].rising, s_.fastCounters[i].falling);
    case kSmA:
    case kSmB:
        return pick(s_.machines[kind - kSmA].outputs[i].rising,
                    s_.machines[kind - kSmA].outputs[i].falling);
    case kSysFlag:
        return i + 1 == kPowerONRst ? pick(s_.powerOnReset.rising, s_.powerOnReset.falling)
                                    : &zero_;
    default:
        return &zero_;
    }
}

// Power comes from the last column. driven is set even when the line has no power, so ResolveCoils
// knows that the coil type exists.
void Simulator::PassCoils()
{
    const std::uint8_t *power = s_.power[kContactColumns];
    for (int k = 0; k < coilCount_; ++k) {
        const CompiledCoil &coil = coils_[k];
        const std::uint8_t p = power[coil.line];
        if (coil.accumulate) {
            *coil.target |= p;
        } else {
            *coil.target = p;
        }
        *coil.driven = 1;
    }
}

namespace {

// Steps a to f of an output's coil resolution; a reset wins over a set. For screens
// `display` follows every assignment and type 1 is the timed screen.
void ResolveCoils(OutputRecord &o, bool firstPass, std::uint8_t *display)
{
    // Later assignments override earlier ones, so a reset after a set wins. For example, set latch
    // with set 1 and reset latch with reset 1 leave value 0.
    const bool setRising = !o.previousSet && o.set && !firstPass;
    const bool resetRising = !o.previousReset && o.reset && !firstPass;
    const auto assign = [&](std::uint8_t v) {
        o.value = v;
        if (display) {
            *display = v;
        }
    };
    if (o.driven[kCoilLevel]) {
        assign(o.set);
    }
    if (o.driven[kCoilToggle] && setRising) {
        // A screen's toggle coil always shows the screen; any other toggle coil inverts the value.
        assign(display ? 1 : !o.value);
    }
    if (o.driven[kCoilSetLatch] && o.set) {
        assign(1);
    }
    if (o.driven[kCoilSetPulse] && setRising) {
        assign(1);
    }
    if (o.driven[kCoilResetLatch] && o.reset) {
        assign(0);
    }
    if (o.driven[kCoilResetPulse] && resetRising) {
        assign(0);
    }
}

} // namespace

void Simulator::UpdateOutputEdges(OutputRecord &o)
{
    // previous is left to the callers, which update it after using rising.
    if (o.value != o.previous || o.rising || o.falling) {
        s_.changed = 1;
    }
    o.rising = !o.previous && o.value;
    o.falling = o.previous && !o.value;
}

void Simulator::PassOutputs()
{
    const auto resolve = [this](OutputRecord &o) {
        ResolveCoils(o, s_.firstPass, nullptr);
        UpdateOutputEdges(o);
        o.previous = o.value;
        o.previousSet = o.set;
        o.previousReset = o.reset;
    };
    for (OutputRecord &o : s_.outputs) {
        resolve(o);
    }
    for (OutputRecord &o : s_.auxiliaries) {
        resolve(o);
    }
}

void Simulator::PassScreens()
{
    // The loop starts at 1 because the welcome screen in slot 0 has no coil.
    for (int n = 1; n < kScreenCount; ++n) {
        ScreenCoilRecord &screen = s_.screens[n];
        OutputRecord &o = screen.coil;
        ResolveCoils(o, s_.firstPass, &screen.display);
        UpdateOutputEdges(o);
        // On a rising coil, the screen restarts at page 1. A toggle coil also takes the loop count
        // from page 1 and clears the value, while display stays 1, so a later press can rise
        // again.
        if (o.rising) {
            const ScreenPage &first = model_.page(n, 1);
            screen.page = 1;
            screen.countdown = NonNegative(first.Duration);
            if (o.driven[kCoilToggle]) {
                screen.loops = NonNegative(first.Loops);
                o.value = 0;
            } else {
                screen.loops = 0;
            }
            // Display timing restarts when the welcome screen is not the one displayed and this
            // screen's number is at least the displayed one's.
            if (s_.display.displayed != 0 && n >= s_.display.displayed) {
                RestartDisplayTiming(s_.display, model_.Display);
            }
        }
        o.previous = o.value;
        o.previousSet = o.set;
        o.previousReset = o.reset;
    }
}

void Simulator::PassTimerTicks()
{
    for (int n = 0; n < kTimerTicks; ++n) {
        FlagRecord &t = s_.timerTicks[n];
        // A rising tick records an event, except in the first pass.
        if (!s_.firstPass && !t.previous && t.value) {
            s_.changed = 1;
            ++s_.events[kEventTmrTick1 + n];
        }
        t.previous = t.value;
    }
}

void Simulator::PassPowerOnReset()
{
    FlagRecord &f = s_.powerOnReset;
    // The flag keeps its value until the countdown reaches 0, then drops to 0 and gives one
    // falling edge.
    UpdateFlag(f, s_.powerOnCountdown <= 0 ? 0 : f.value);
}

bool Simulator::Timer1Timer()
{
    // Each stage runs even after an earlier one reported a change, because the change result is
    // ORed after the call.
    bool changed = TickClock();
    changed = TickStateMachineTimer(0) || changed;
    changed = TickStateMachineTimer(1) || changed;
    changed = TickTimers() || changed;
    for (std::int32_t &events : s_.events) {
        // Each event counter falls by one per tick and stops at 0.
        if (events != 0) {
            --events;
        }
    }
    changed = TickFilters() || changed;
    LcdTick(s_, model_);
    // Reaching 0 forces a scan, in which PassPowerOnReset drops the flag.
    if (s_.powerOnCountdown > 0 && --s_.powerOnCountdown == 0) {
        changed = true;
    }
    for (int n = 0; n < kPasswordFlags; ++n) {
        std::int32_t &countdown = s_.passwordCountdown[n];
        // A password flag stays on for kPasswordTicks ticks after its press.
        if (countdown != 0 && --countdown == 0) {
            s_.passwordOn[n] = 0;
            changed = true;
        }
    }
    if (changed) {
        PerformSimulation();
    }
    return changed;
}

// The running clock: the minute turns every 600 ticks. A new minute is a change only
// when it switches a clock alarm; the scan then recomputes the alarms.
bool Simulator::TickClock()
{
    SimulatedClock &clock = s_.clock;
    // subMinute counts ticks, and the minute turns when it reaches kTicksPerMinute.
    if (!clock.running || ++clock.subMinute < kTicksPerMinute) {
        return false;
    }
    // At the clock's last minute, the clock stops with subMinute held just below a full minute.
    if (IsLastClockMinute(clock)) {
        clock.subMinute = kTicksPerMinute - 1;
        clock.running = 0;
        return false;
    }
    clock.subMinute = 0;
    AdvanceClockMinutes(clock, 1);
    // A minute that leaves every alarm unchanged starts no scan.
    if (!AlarmsDifferFromClock()) {
        return false;
    }
    clock.changed = 1;
    return true;
}

bool Simulator::AlarmsDifferFromClock() const
{
    const SimulatedClock &clock = s_.clock;
    for (int n = 0; n < kClockAlarms; ++n) {
        if (s_.weeklyAlarms[n] !=
                WeeklyAlarmState(model_.WeeklyAlarms[n], clock.minute, clock.weekday) ||
            s_.yearlyAlarms[n] != YearlyAlarmState(model_.YearlyAlarms[n], clock.year - 2008,
                                                   clock.month, clock.day)) {
            return true;
        }
    }
    return false;
}

bool Simulator::TickFilters()
{
    bool changed = false;
    const auto tickInput = [&changed](InputRecord &r) {
        if (r.countdown == 0) {
            return;
        }
        // The filter countdown falls by 10 per tick and goes to 0 when 10 or less remain. For
        // example, 25 becomes 15, then 5, then 0 on the third tick.
        if (r.countdown <= 10) {
            r.countdown = 0;
            changed = true;
        } else {
            r.countdown = std::uint8_t(r.countdown - 10);
        }
    };
    for (InputRecord &r : s_.inputs) {
        tickInput(r);
    }
    for (InputRecord &r : s_.keys) {
        tickInput(r);
    }
    for (AnalogComparatorState &c : s_.analogComparators) {
        // Analog comparator filters count down by one per tick.
        if (c.countdown != 0 && --c.countdown == 0) {
            changed = true;
        }
    }
    return changed;
}

void Simulator::CountFastCounter(int counter)
{
    if (counter < 1 || counter > kFastCounters) {
        return;
    }
    const int i = counter - 1;
    // Decrementing below 1 reloads the countdown; tested before the decrement so that
    // any stored preset is safe.
    if (s_.fastCounterCountdown[i] <= 1) {
        // For example, with preset 3 the countdown goes 3, 2, 1, and the third press reloads 3 and
        // pulses the flag. A preset of 1 or less pulses on every press.
        s_.fastCounterCountdown[i] = model_.FastCounters[i].Preset;
        ++s_.events[kEventFstCnt1 + i];
        s_.fastCounters[i].value = 1;
    } else {
        --s_.fastCounterCountdown[i];
    }
}

void Simulator::PressPassword(int n)
{
    if (n >= 1 && n <= kPasswordFlags) {
        // PressPassword does not scan; the caller runs the scan.
        s_.passwordCountdown[n - 1] = kPasswordTicks;
        s_.passwordOn[n - 1] = 1;
    }
}

} // namespace ziru
