// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/calendar.h"
#include "model/records_alarms.h"

#include <cstdint>

// The state functions of the clock alarms, shared by the alarm editors' charts and the
// simulator so that both show the relay's behaviour the same way.
namespace ziru {

// Whether the weekly alarm is ON at minute `minuteOfDay` (0..1439) of `weekday`
// (1 Monday .. 7 Sunday): it follows the most recent enabled switching moment of its
// four channels, counting back cyclically over the week. An ON and an OFF moment at
// the same minute give OFF. Out-of-range fields of the record never match.
bool WeeklyAlarmState(const WeeklyAlarmRecord &alarm, int minuteOfDay, int weekday);

// Whether the yearly alarm (its first channel) is ON on `day` of `month` of the year
// `yearIndex` (year - 2008): ON from the ON date through the OFF date, both inclusive;
// a date part of 0 matches any value; a date with every part open never takes effect.
bool YearlyAlarmState(const YearlyAlarmRecord &alarm, int yearIndex, int month, int day);

} // namespace ziru
