// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulator.h"

#include "model/timer_function.h"
#include "sim/time_base.h"

#include <algorithm>
#include <array>

// Timers in the pass and on the tick: one pass handler and one tick handler per timer
// function.
namespace ziru {

namespace {

// Ticks until a running timer with this sub-tick counter and remaining value expires:
// the sub-tick counter, then one step period for every further step.
std::int64_t TicksToExpiry(std::int64_t subTick, std::int64_t remaining, const TimerState &t)
{
    if (remaining <= 0) {
        return 1;
    }
    const std::int64_t steps = (remaining + t.step - 1) / t.step;
    return std::max<std::int64_t>(subTick, 1) + (steps - 1) * t.ticksPerStep;
}

// Function L at the expiry of tA while an OFF is pending: loads the timer so that Q
// goes OFF tB after the START falling edge. The ticks from the falling edge to this
// expiry are taken off the tB period.
void StartOffAfterFallingEdge(TimerState &t, std::int32_t tB)
{
    const std::int64_t elapsed = TicksToExpiry(t.savedSubTick, t.savedRemaining, t);
    const std::int64_t full = TicksToExpiry(t.ticksPerStep, tB, t);
    const std::int64_t left = full - elapsed;
    t.running = 1;
    if (left <= 0) {
        t.subTick = t.ticksPerStep;
        t.remaining = 0; // expires at the next tick
        return;
    }
    const std::int64_t steps = (left + t.ticksPerStep - 1) / t.ticksPerStep;
    t.subTick = std::int32_t(left - (steps - 1) * t.ticksPerStep);
    t.remaining = std::int32_t(std::min<std::int64_t>(steps * t.step, INT32_MAX));
}

// Advances a running timer by one tick; on expiry Q takes `atExpiry`. Returns whether
// it expired.
bool Advance(TimerState &t, std::uint8_t atExpiry, const std::int32_t *events, int source)
{
    if (!t.running) {
        return false;
    }
    if (t.remaining > 0) {
        if (source >= 0 && events[source] == 0) {
            return false;
        }
        if (t.gate) {
            return false; // GATE freezes the time
        }
        if (--t.subTick > 0) {
            return false;
        }
        t.subTick = t.ticksPerStep;
        t.remaining -= t.step;
        if (t.remaining > 0) {
            return false;
        }
    }
    t.running = 0;
    t.subTick = 0;
    t.remaining = 0;
    t.q = atExpiry;
    return true;
}

void StartTimer(TimerState &t, std::int32_t time)
{
    t.running = 1;
    t.subTick = t.ticksPerStep;
    t.remaining = time;
}

void ResetTimer(TimerState &t, const TimerRecord &record)
{
    t.q = 0;
    t.running = 0;
    t.subTick = t.ticksPerStep;
    t.remaining = record.TA;
}

// What each function does in a pass with START's level and edges. RESET is applied
// after the handler, by every function whose coils act.

void PassOnDelay(TimerState &t, const TimerRecord &rec)
{
    if (!t.start) {
        ResetTimer(t, rec);
    } else if (!t.q && !t.running) {
        StartTimer(t, rec.TA);
    }
}

void PassPulsedDelay(TimerState &t, const TimerRecord &rec)
{
    if (t.startRising && !t.running && !t.q) {
        StartTimer(t, rec.TA);
    }
}

void PassRetriggerableShot(TimerState &t, const TimerRecord &rec)
{
    if (t.startRising) {
        StartTimer(t, rec.TA);
        t.q = 1;
    }
}

void PassNonRetriggerableShot(TimerState &t, const TimerRecord &rec)
{
    if (t.startRising && !t.q && !t.running) {
        StartTimer(t, rec.TA);
        t.q = 1;
    }
}

void PassPowerOnDelay(TimerState &t, const TimerRecord &rec)
{
    if (!t.q && !t.running) {
        StartTimer(t, rec.TA);
    }
}

void PassOffDelay(TimerState &t, const TimerRecord &rec)
{
    if (t.start) {
        ResetTimer(t, rec);
        t.q = 1;
    }
    if (t.startFalling) {
        StartTimer(t, rec.TA);
    }
}

void PassShotAfterOff(TimerState &t, const TimerRecord &rec)
{
    if (t.startFalling) {
        StartTimer(t, rec.TA);
        t.q = 1;
    }
    if (t.start) {
        ResetTimer(t, rec);
    }
}

void PassShotAfterOnOff(TimerState &t, const TimerRecord &rec)
{
    if (t.startRising || t.startFalling) {
        StartTimer(t, rec.TA);
        t.q = 1;
    }
}

void PassFlashing(TimerState &t, const TimerRecord &rec)
{
    if (!t.start) {
        ResetTimer(t, rec);
    } else if (!t.running) {
        StartTimer(t, rec.TA);
        t.q = 1;
    }
}

void PassFlashingStartReset(TimerState &t, const TimerRecord &rec)
{
    if (t.startRising && !t.running) {
        StartTimer(t, rec.TA);
        t.q = 1;
    }
}

void PassDelayedShotAfterOff(TimerState &t, const TimerRecord &rec)
{
    if (t.startFalling && !t.running) {
        StartTimer(t, rec.TA);
    }
}

void PassIndependentDelays(TimerState &t, const TimerRecord &rec)
{
    if (t.startRising && !t.running) {
        StartTimer(t, rec.TA);
        t.savedSubTick = 0;
        t.savedRemaining = 0;
        t.offPending = 0;
    }
    if (t.startFalling) {
        if (t.q) {
            StartTimer(t, rec.TB);
        } else if (t.remaining > rec.TB) {
            ResetTimer(t, rec); // the output could never turn on
        } else {
            t.savedSubTick = t.subTick;
            t.savedRemaining = t.remaining;
            t.offPending = 1;
        }
    }
}

// What each function does when its running time advances by a tick.

void TickToOn(TimerState &t, const TimerRecord &, const std::int32_t *events, int source)
{
    Advance(t, 1, events, source);
}

void TickToOff(TimerState &t, const TimerRecord &, const std::int32_t *events, int source)
{
    Advance(t, 0, events, source);
}

void TickFlashing(TimerState &t, const TimerRecord &rec, const std::int32_t *events, int source)
{
    if (Advance(t, !t.q, events, source)) {
        StartTimer(t, t.q || rec.TB == 0 ? rec.TA : rec.TB); // tB = 0 flashes symmetrically
    }
}

void TickDelayedShotAfterOff(TimerState &t, const TimerRecord &rec, const std::int32_t *events,
                             int source)
{
    if (Advance(t, !t.q, events, source) && t.q) {
        StartTimer(t, rec.TB);
    }
}

void TickIndependentDelays(TimerState &t, const TimerRecord &rec, const std::int32_t *events,
                           int source)
{
    if (Advance(t, !t.q, events, source) && t.q && t.offPending) {
        StartOffAfterFallingEdge(t, rec.TB);
    }
}

struct TimerBehaviour
{
    void (*pass)(TimerState &t, const TimerRecord &rec);
    void (*tick)(TimerState &t, const TimerRecord &rec, const std::int32_t *events, int source);
};

// By TimerFunction.
constexpr std::array<TimerBehaviour, kTimerFunctionCount> kBehaviours{{
    {PassOnDelay, TickToOn},
    {PassPulsedDelay, TickToOn},
    {PassRetriggerableShot, TickToOff},
    {PassNonRetriggerableShot, TickToOff},
    {PassPowerOnDelay, TickToOn},
    {PassOffDelay, TickToOff},
    {PassShotAfterOff, TickToOff},
    {PassShotAfterOnOff, TickToOff},
    {PassFlashing, TickFlashing},
    {PassFlashingStartReset, TickFlashing},
    {PassDelayedShotAfterOff, TickDelayedShotAfterOff},
    {PassIndependentDelays, TickIndependentDelays},
}};

// The behaviour of a stored function; nullptr for a value that names none (such a timer
// only follows RESET).
const TimerBehaviour *BehaviourOf(std::int32_t stored)
{
    const std::optional<TimerFunction> function = TimerFunctionOf(stored);
    return function ? &kBehaviours[std::size_t(*function)] : nullptr;
}

// The output's edges of this pass or tick; true when Q changed or an edge flag falls.
bool TimerOutputEdges(TimerState &t)
{
    const bool changed = t.q != t.previousQ || t.qRising || t.qFalling;
    t.qRising = !t.previousQ && t.q;
    t.qFalling = t.previousQ && !t.q;
    t.previousQ = t.q;
    return changed;
}

} // namespace

void Simulator::PassTimers()
{
    for (int n = 0; n < kTimers; ++n) {
        const TimerRecord &rec = model_.Timers[n];
        TimerState &t = s_.timers[n];
        if (!s_.firstPass) {
            t.startRising = !t.previousStart && t.start;
            t.startFalling = t.previousStart && !t.start;
            t.resetRising = !t.previousReset && t.reset;
        }
        const TimerBehaviour *behaviour = BehaviourOf(rec.TimerFunction);
        if (behaviour) {
            behaviour->pass(t, rec);
        }
        const std::optional<TimerFunction> function = TimerFunctionOf(rec.TimerFunction);
        if (t.reset && (!function || TraitsOf(*function).takesCoil)) {
            ResetTimer(t, rec);
        }
        if (TimerOutputEdges(t)) {
            s_.changed = 1;
        }
        t.startRising = 0;
        t.startFalling = 0;
        t.resetRising = 0;
        t.previousStart = t.start;
        t.previousReset = t.reset;
    }
}

bool Simulator::TickTimers()
{
    bool changed = false;
    for (int n = 0; n < kTimers; ++n) {
        const TimerRecord &rec = model_.Timers[n];
        TimerState &t = s_.timers[n];
        const TimerBehaviour *behaviour = BehaviourOf(rec.TimerFunction);
        if (t.running && behaviour) {
            behaviour->tick(t, rec, s_.events, TimeBaseOfUnit(rec.TimeUnit).eventSource);
        }
        changed = TimerOutputEdges(t) || changed;
    }
    return changed;
}

} // namespace ziru
