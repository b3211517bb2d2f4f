// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulator.h"

#include "model/operands.h"
#include "model/timer_function.h"
#include "sim/lcd_emulation.h"
#include "sim/time_base.h"

#include <algorithm>

// Skipping quiet time: which of the next ticks can change nothing but counters, and
// advancing the counters over them at once. Every rule here mirrors one step of
// `Timer1Timer`; what a rule does not understand ends the quiet time (0), so that the
// tick runs as a tick.
namespace ziru {

namespace {

constexpr std::int64_t kNever = INT64_MAX;

// A timed value counting down on the tick: remaining time in steps of `step`, one
// step every `ticksPerStep` ticks, the first after `subTick` ticks.
struct Countdown
{
    std::int64_t remaining;
    std::int64_t subTick;
    std::int64_t ticksPerStep;
    std::int64_t step;

    bool understood() const { return subTick >= 1 && ticksPerStep >= 1 && step >= 1; }

    // Counting ticks until the remaining time reaches 0 or less.
    std::int64_t ticksToZero() const
    {
        const std::int64_t steps = (remaining + step - 1) / step;
        return subTick + (steps - 1) * ticksPerStep;
    }
};

// Counting ticks among the next `ticks`: every tick, or for the units that count
// events only while events are pending (one is used up per tick).
std::int64_t CountingTicks(int source, const std::int32_t *events, std::int64_t ticks)
{
    return source < 0 ? ticks : std::min<std::int64_t>(ticks, events[source]);
}

// Ticks before a countdown that counts on the next ticks reaches 0 (that tick is a
// change); kNever when pending events run out first.
std::int64_t QuietCountdownTicks(const Countdown &c, int source, const std::int32_t *events)
{
    if (!c.understood()) {
        return 0;
    }
    const std::int64_t toZero = c.ticksToZero();
    if (source >= 0 && events[source] < toZero) {
        return kNever;
    }
    return toZero - 1;
}

// Advances the sub-tick counter and the remaining time by `counting` counting ticks,
// which end before the remaining time reaches 0.
template <typename Value>
void CountDown(Value &remaining, Value &subTick, Value ticksPerStep, Value step,
               std::int64_t counting)
{
    if (counting < subTick) {
        subTick -= Value(counting);
        return;
    }
    const std::int64_t after = counting - subTick;
    const std::int64_t steps = 1 + after / ticksPerStep;
    subTick = Value(ticksPerStep - after % ticksPerStep);
    remaining -= Value(steps * step);
}

} // namespace

std::int64_t Simulator::QuietTicks(std::int64_t limit) const
{
    std::int64_t quiet = std::max<std::int64_t>(limit, 0);
    if (quiet == 0 || s_.powerOnCountdown > 0) {
        return 0;
    }
    for (std::int32_t events : s_.events) {
        if (events < 0) {
            return 0;
        }
    }
    for (std::int32_t countdown : s_.passwordCountdown) {
        if (countdown < 0) {
            return 0;
        }
        if (countdown > 0) {
            quiet = std::min<std::int64_t>(quiet, countdown - 1);
        }
    }
    // Each part ends the search as soon as the quiet time is gone.
    const auto part = [&quiet](std::int64_t ticks) {
        quiet = std::min(quiet, ticks);
        return quiet > 0;
    };
    if (quiet > 0 && part(QuietTimerTicks()) && part(QuietStateMachineTicks(0)) &&
        part(QuietStateMachineTicks(1)) && part(QuietFilterTicks()) &&
        part(QuietDisplayTicks(s_, model_))) {
        part(QuietClockTicks());
    }
    return quiet;
}

std::int64_t Simulator::QuietTimerTicks() const
{
    std::int64_t quiet = kNever;
    for (int n = 0; n < kTimers && quiet > 0; ++n) {
        const TimerState &t = s_.timers[n];
        if (t.q != t.previousQ || t.qRising || t.qFalling) {
            return 0; // the tick reports the output's edge
        }
        const TimerRecord &rec = model_.Timers[n];
        // The tick advances the functions A to L only.
        if (!t.running || !TimerFunctionOf(rec.TimerFunction)) {
            continue;
        }
        if (t.remaining <= 0) {
            return 0; // expires on the next tick
        }
        if (t.gate) {
            continue; // GATE freezes the time
        }
        const Countdown c{t.remaining, t.subTick, t.ticksPerStep, t.step};
        const int source = TimeBaseOfUnit(rec.TimeUnit).eventSource;
        quiet = std::min(quiet, QuietCountdownTicks(c, source, s_.events));
    }
    return quiet;
}

std::int64_t Simulator::QuietStateMachineTicks(int machine) const
{
    const StateMachineState &m = s_.machines[machine];
    if (m.remaining <= 0 || m.inputs[kSmRst - 1].value || m.inputs[kSmJmp - 1].value ||
        !m.inputs[kSmEn - 1].value) {
        return kNever;
    }
    const StateRecord &state = model_.StateMachines.states(machine)[m.state - 1];
    const Countdown c{m.remaining, m.subTick, m.ticksPerStep, m.step};
    return QuietCountdownTicks(c, TimeBaseOfUnit(state.Unit).eventSource, s_.events);
}

std::int64_t Simulator::QuietFilterTicks() const
{
    std::int64_t quiet = kNever;
    const auto input = [&quiet](const InputRecord &r) {
        if (r.countdown != 0) { // loses 10 hundredths a tick; 10 or less ends it
            quiet = std::min<std::int64_t>(quiet, (r.countdown + 9) / 10 - 1);
        }
    };
    for (const InputRecord &r : s_.inputs) {
        input(r);
    }
    for (const InputRecord &r : s_.keys) {
        input(r);
    }
    for (const AnalogComparatorState &c : s_.analogComparators) {
        if (c.countdown != 0) {
            quiet = std::min<std::int64_t>(quiet, c.countdown - 1);
        }
    }
    return quiet;
}

// A running clock is quiet until it reaches a minute at which an alarm may switch.
std::int64_t Simulator::QuietClockTicks() const
{
    const SimulatedClock &clock = s_.clock;
    if (!clock.running) {
        return kNever;
    }
    if (clock.subMinute < 0 || clock.subMinute >= kTicksPerMinute || clock.minute < 0 ||
        clock.minute >= kMinutesPerDay) {
        return 0;
    }
    const std::int64_t minutes = alarmSwitches_.minutesToNext[clock.minute];
    if (minutes == 0) {
        return kNever;
    }
    return (kTicksPerMinute - clock.subMinute) + (minutes - 1) * kTicksPerMinute - 1;
}

std::int64_t Simulator::TicksToTimerStep(std::uint32_t timers) const
{
    std::int64_t ticks = kNever;
    for (int n = 0; n < kTimers; ++n) {
        const TimerState &t = s_.timers[n];
        const TimerRecord &rec = model_.Timers[n];
        if (!(timers >> n & 1u) || !t.running || t.gate || t.remaining <= 0 ||
            !TimerFunctionOf(rec.TimerFunction)) {
            continue;
        }
        const int source = TimeBaseOfUnit(rec.TimeUnit).eventSource;
        if (t.subTick < 1) {
            return 1;
        }
        if (source < 0 || s_.events[source] >= t.subTick) {
            ticks = std::min<std::int64_t>(ticks, t.subTick);
        }
    }
    return ticks;
}

void Simulator::SkipQuietTicks(std::int64_t ticks)
{
    if (ticks <= 0) {
        return;
    }
    AdvanceClockTicks(s_.clock, ticks);
    SkipStateMachineTimer(0, ticks);
    SkipStateMachineTimer(1, ticks);
    SkipTimers(ticks);
    for (std::int32_t &events : s_.events) {
        events = std::int32_t(std::max<std::int64_t>(events - ticks, 0));
    }
    for (InputRecord &r : s_.inputs) {
        if (r.countdown != 0) {
            r.countdown = std::uint8_t(r.countdown - 10 * ticks);
        }
    }
    for (InputRecord &r : s_.keys) {
        if (r.countdown != 0) {
            r.countdown = std::uint8_t(r.countdown - 10 * ticks);
        }
    }
    for (AnalogComparatorState &c : s_.analogComparators) {
        if (c.countdown != 0) {
            c.countdown = std::uint8_t(c.countdown - ticks);
        }
    }
    SkipDisplayTicks(s_, model_, ticks);
    for (std::int32_t &countdown : s_.passwordCountdown) {
        if (countdown != 0) {
            countdown -= std::int32_t(ticks);
        }
    }
}

void Simulator::SkipTimers(std::int64_t ticks)
{
    for (int n = 0; n < kTimers; ++n) {
        TimerState &t = s_.timers[n];
        const TimerRecord &rec = model_.Timers[n];
        if (!t.running || t.gate || t.remaining <= 0 || !TimerFunctionOf(rec.TimerFunction)) {
            continue;
        }
        const int source = TimeBaseOfUnit(rec.TimeUnit).eventSource;
        CountDown(t.remaining, t.subTick, t.ticksPerStep, t.step,
                  CountingTicks(source, s_.events, ticks));
    }
}

void Simulator::SkipStateMachineTimer(int machine, std::int64_t ticks)
{
    StateMachineState &m = s_.machines[machine];
    if (m.remaining <= 0 || m.inputs[kSmRst - 1].value || m.inputs[kSmJmp - 1].value ||
        !m.inputs[kSmEn - 1].value) {
        return;
    }
    const int source =
        TimeBaseOfUnit(model_.StateMachines.states(machine)[m.state - 1].Unit).eventSource;
    CountDown(m.remaining, m.subTick, m.ticksPerStep, m.step,
              CountingTicks(source, s_.events, ticks));
}

} // namespace ziru
