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

std::int32_t SubtractClamped(std::int32_t a, std::int32_t b)
{
    return std::int32_t(std::clamp<std::int64_t>(std::int64_t(a) - b, 0, INT32_MAX));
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
                    // Q goes OFF tB after the START falling edge, not after Q rose.
                    StartTimer(t, rec.TB);
                    t.subTick = SubtractClamped(t.subTick, t.savedSubTick);
                    t.remaining = SubtractClamped(t.remaining, t.savedRemaining);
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
