// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// Numeric display formats and the small conversions every subsystem shares.
namespace ziru {

struct TimerRecord;

// Largest value of a numeric display format code 0..8 (0 for other codes).
std::int32_t FormatMaximum(std::int32_t code);

// The value as the format code shows it ("12.34", "123.4", "02:05", "0007", "01234").
std::string FormatValue(std::int32_t code, std::int32_t value);

// A timer preset in the timer's unit; the second preset of functions 0..7 shows dashes.
std::string FormatTimerPreset(const TimerRecord &timer, std::int32_t value, bool isSecondPreset);

std::int32_t SecondsToMinSec(std::int32_t seconds);
std::int32_t MinSecToSeconds(std::int32_t minSec);
std::uint8_t ToBcd(std::int32_t b);

} // namespace ziru
