// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/bilingual_text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The timer functions A to L, stored in a timer record as 0..11. The simulator gives each
// its behaviour; what else a function decides is here, for the simulator, the quiet-time
// arithmetic, the timer table, the checks, the field catalogue and the device image:
// its letter and name, the presets it uses and whether its coils act.
namespace ziru {

enum class TimerFunction : std::int32_t {
    OnDelay,              // A
    PulsedDelay,          // B
    RetriggerableShot,    // C
    NonRetriggerableShot, // D
    PowerOnDelay,         // E
    OffDelay,             // F
    ShotAfterOff,         // G
    ShotAfterOnOff,       // H
    Flashing,             // I
    FlashingStartReset,   // J
    DelayedShotAfterOff,  // K
    IndependentDelays,    // L
};
constexpr int kTimerFunctionCount = 12;

// The functions' letters by stored value; the JSON form names the values by them.
inline constexpr std::array<std::string_view, kTimerFunctionCount> kTimerFunctionLetters{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};

struct TimerFunctionTraits
{
    BilingualText name;       // as the timer table lists it: "A:ON delay"
    bool usesTb = false;      // a second preset tB besides tA (I to L)
    bool takesCoil = true;    // its START, RESET and GATE coils act (not E: it runs from power-on)
    bool endsOnReset = false; // only RESET ends it (B, J): it wants a START and a RESET coil
};

// The function a stored value names; nullopt outside 0..11 (a file is read unchecked).
std::optional<TimerFunction> TimerFunctionOf(std::int32_t stored);
const TimerFunctionTraits &TraitsOf(TimerFunction function);
std::string_view LetterOf(TimerFunction function);

// Whether the stored function uses tB; false for a value that names no function.
bool TimerUsesTb(std::int32_t stored);

} // namespace ziru
