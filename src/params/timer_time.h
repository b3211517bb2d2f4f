// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/field_catalogue.h"
#include "model/timer_function.h"
#include "params/param_table.h"

#include <cstdint>
#include <string>

// Times of the timers in their units: the unit's largest value, the time display with its
// dash placeholders, and the number editor's mask and digits. Units 2 (Min:Sec) and 3
// (Hr:Min) store a total count and show and take it as two two-digit fields.
namespace ziru {

constexpr int kTimeUnitCount = field_range::kTimeUnit.count();

// The unit's largest value (9999, 5999 for units 2 and 3, 65535 for 5..8).
std::int32_t UnitMaximum(std::int32_t unit);

// `value` as a time cell of unit `unit` shows it ("12.34", "123.4", "01:30", "0012",
// "00123"); with `dashes` the digits are placeholders ("--.--", "---.-", "--:--", "----",
// "-----").
std::string TimeText(std::int32_t unit, std::int32_t value, bool dashes = false);

// The number editor's mask for a time of the unit.
NumberMask TimeMask(std::int32_t unit);

// The stored value as the number the editor shows and takes (minutes and seconds as
// mm*100+ss for units 2 and 3) and back; FromTimeEntry expects the seconds field below 60.
std::int32_t ToTimeEntry(std::int32_t unit, std::int32_t value);
std::int32_t FromTimeEntry(std::int32_t unit, std::int32_t entry);
bool IsMinSecUnit(std::int32_t unit);

} // namespace ziru
