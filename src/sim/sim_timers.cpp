// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/simulator.h"

#include "sim/time_base.h"

#include <algorithm>

// Timers in the pass and on the tick.
namespace ziru {

namespace {

enum TimerFunction : std::int32_t {
    kOnDelay = 0,          // A
    kPulsedDelay,          // B
    kRetriggerableShot,    // C
    kNonRetriggerableShot, // D
    kPowerOnDelay,         // E
    kOffDelay,             // F
    kShotAfterOff,         // G
    kShotAfterOnOff,       // H
    kFlashing,             // I
    kFlashingStartReset,   // J
    kDelayedShotAfterOff,  // K
    kIndependentDelays,    // L
};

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

} // namespace

void Simulator::StartTimer(TimerState &t, std::int32_t time)
{
    t.running = 1;
    t.subTick = t.ticksPerStep;
    t.remaining = time;
}

void Simulator::ResetTimer(TimerState &t, const TimerRecord &record)
{
    t.q = 0;
    t.running = 0;
    t.subTick = t.ticksPerStep;
    t.remaining = record.TA;
}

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
        const std::int32_t function = rec.TimerFunction;
        switch (function) {
        case kOnDelay:
            if (!t.start) {
                ResetTimer(t, rec);
            } else if (!t.q && !t.running) {
                StartTimer(t, rec.TA);
            }
            break;
        case kPulsedDelay:
            if (t.startRising && !t.running && !t.q) {
                StartTimer(t, rec.TA);
            }
            break;
        case kRetriggerableShot:
            if (t.startRising) {
                StartTimer(t, rec.TA);
                t.q = 1;
            }
            break;
        case kNonRetriggerableShot:
            if (t.startRising && !t.q && !t.running) {
                StartTimer(t, rec.TA);
                t.q = 1;
            }
            break;
        case kPowerOnDelay:
            if (!t.q && !t.running) {
                StartTimer(t, rec.TA);
            }
            break;
        case kOffDelay:
            if (t.start) {
                ResetTimer(t, rec);
                t.q = 1;
            }
            if (t.startFalling) {
                StartTimer(t, rec.TA);
            }
            break;
        case kShotAfterOff:
            if (t.startFalling) {
                StartTimer(t, rec.TA);
                t.q = 1;
            }
            if (t.start) {
                ResetTimer(t, rec);
            }
            break;
        case kShotAfterOnOff:
            if (t.startRising || t.startFalling) {
                StartTimer(t, rec.TA);
                t.q = 1;
            }
            break;
        case kFlashing:
            if (!t.start) {
                ResetTimer(t, rec);
            } else if (!t.running) {
                StartTimer(t, rec.TA);
                t.q = 1;
            }
            break;
        case kFlashingStartReset:
            if (t.startRising && !t.running) {
                StartTimer(t, rec.TA);
                t.q = 1;
            }
            break;
        case kDelayedShotAfterOff:
            if (t.startFalling && !t.running) {
                StartTimer(t, rec.TA);
            }
            break;
        case kIndependentDelays:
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
            break;
        default:
            break;
        }
        if (function != kPowerOnDelay && t.reset) {
            ResetTimer(t, rec);
        }
        if (t.q != t.previousQ || t.qRising || t.qFalling) {
            s_.changed = 1;
        }
        t.qRising = !t.previousQ && t.q;
        t.qFalling = t.previousQ && !t.q;
        t.previousQ = t.q;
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
        const int source = TimeBaseOfUnit(rec.TimeUnit).eventSource;
        if (t.running) {
            switch (rec.TimerFunction) {
            case kOnDelay:
            case kPulsedDelay:
            case kPowerOnDelay:
                Advance(t, 1, s_.events, source);
                break;
            case kRetriggerableShot:
            case kNonRetriggerableShot:
            case kOffDelay:
            case kShotAfterOff:
            case kShotAfterOnOff:
                Advance(t, 0, s_.events, source);
                break;
            case kFlashing:
            case kFlashingStartReset:
                if (Advance(t, !t.q, s_.events, source)) {
                    // tB = 0 flashes symmetrically
                    StartTimer(t, t.q || rec.TB == 0 ? rec.TA : rec.TB);
                }
                break;
            case kDelayedShotAfterOff:
                if (Advance(t, !t.q, s_.events, source) && t.q) {
                    StartTimer(t, rec.TB);
                }
                break;
            case kIndependentDelays:
                if (Advance(t, !t.q, s_.events, source) && t.q && t.offPending) {
                    StartOffAfterFallingEdge(t, rec.TB);
                }
                break;
            default:
                break;
            }
        }
        if (t.q != t.previousQ || t.qRising || t.qFalling) {
            changed = true;
        }
        t.qRising = !t.previousQ && t.q;
        t.qFalling = t.previousQ && !t.q;
        t.previousQ = t.q;
    }
    return changed;
}

} // namespace ziru
