// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lcd/wall_clock.h"
#include "model/ladder_declarations.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// How the relay composes its two LCD lines from a run-time screen page: the page's two
// texts, and over them the embedded value from its position on. The simulator, the
// screen designer's "Values" view and the command line all compose through here.
namespace ziru {

// What the LCD shows: 32 Windows-1254 characters (line 1 then line 2) and the backlight.
struct LcdImage
{
    std::array<char, kLcdCharacters> text{};
    bool backlight = false;

    std::string line(int row) const // row 1 or 2
    {
        return std::string(text.data() + (row == 2 ? kLcdColumns : 0), kLcdColumns);
    }
};

// The live values that embedded values read. The simulator fills them from its state;
// right after power-on every timer and counter stands at zero.
struct LcdLiveValues
{
    std::array<std::int32_t, kTimerCount> timerRemaining{};
    std::array<std::int32_t, kCounterCount> counterCount{};
    std::array<std::int32_t, 2> machineState{1, 1}; // current state 1..48 of SmA, SmB
    std::array<std::int32_t, 2> machineRemaining{};
    std::array<std::int32_t, kPtcInputCount> ptc{};
    std::array<std::int32_t, kAnalogInputCount> analogInput{};
    WallClockTime now;
};

// Position 1..32 of an embedded value: (row - 1) x 16 + column, counted from the
// top-left character; a value longer than the rest of line 1 continues on line 2.
std::int64_t LcdValuePosition(std::int32_t row, std::int32_t column);

// Writes `text` from position 1..32 on; characters outside the 32 positions are dropped.
void PutLcdText(LcdImage &image, std::int64_t position, std::string_view text);

// The embedded value of screen parameter type 1..20 with number `no`, as the relay
// formats it ("###" or "#####" for a number outside its table); empty for type 0.
std::string EmbeddedValueText(const ProjectModel &model, std::int32_t type, std::int32_t no,
                              const LcdLiveValues &values);

// The page's two lines with `value` written over them from the page's position on (no
// value for type 0), each character as the relay shows it after the device image's
// character conversion (Ö as ö, a character it cannot show as a blank). The backlight
// is left off: it depends on the running relay.
LcdImage ComposePageText(const ScreenPage &page, std::string_view value);

} // namespace ziru
