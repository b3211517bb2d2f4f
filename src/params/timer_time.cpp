// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/timer_time.h"

#include "model/ladder_procedures.h"

namespace ziru {

std::int32_t UnitMaximum(std::int32_t unit)
{
    return FormatMaximum(unit);
}

bool IsMinSecUnit(std::int32_t unit)
{
    return unit == 2 || unit == 3;
}

std::int32_t ToTimeEntry(std::int32_t unit, std::int32_t value)
{
    return IsMinSecUnit(unit) ? SecondsToMinSec(value) : value;
}

std::int32_t FromTimeEntry(std::int32_t unit, std::int32_t entry)
{
    return IsMinSecUnit(unit) ? MinSecToSeconds(entry) : entry;
}

std::string TimeText(std::int32_t unit, std::int32_t value, bool dashes)
{
    std::string text = std::to_string(ToTimeEntry(unit, value));
    if (dashes) {
        text = unit < 5 ? "----" : "-----";
    }
    const std::size_t width = unit < 5 ? 4 : 5;
    if (text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    if (unit == 0) {
        text.insert(2, ".");
    } else if (unit == 1) {
        text.insert(3, ".");
    } else if (IsMinSecUnit(unit)) {
        text.insert(2, ":");
    }
    return text;
}

NumberMask TimeMask(std::int32_t unit)
{
    switch (unit) {
    case 0:
        return {4, 2, '.'};
    case 1:
        return {4, 3, '.'};
    case 2:
    case 3:
        return {4, 2, ':'};
    default:
        return {unit < 5 ? 4 : 5, 0, 0};
    }
}

} // namespace ziru
