// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operand_counts.h"

#include <array>
#include <cstdint>

// LCD format consistency of the analog comparators. A comparator compares two readings
// that the relay shows with a fixed number of decimals; comparing values of different
// scales (or adding a hysteresis of another scale) is meaningless, so the two parameters
// and, with the hysteresis operators, the selected hysteresis constant must share one
// LCD format.
namespace ziru {

struct ProjectModel;
struct AnalogComparatorRecord;

// Parameter kinds of an analog comparator.
enum AnalogParamType : std::int32_t { kParamPTC = 0, kParamAnIn = 1, kParamAnCmpPrst = 2 };

// Operators 6 and 7 compare with a hysteresis constant.
constexpr std::int32_t kOperatorPlusHys = 6;
constexpr std::int32_t kOperatorMinusHys = 7;

// The LCD format (decimals) of one comparator parameter: 0 for a PTC, the input's
// LCDFormat for an AnIn, the preset's PresetLCDFormat for an AnCmpPrst. The stored kind
// and number are clamped into their ranges, so any record can be asked.
std::int32_t AnalogParamLCDFormat(const ProjectModel &model, std::int32_t type, std::int32_t no);

// Whether comparator `number` (1..16) is inconsistent; false outside 1..16.
bool IsAnCmpLCDFormatInconsistent(const ProjectModel &model, int number);

// The consistency marks of all comparators: marks[n - 1] is comparator n.
struct AnCmpFormatMarks
{
    std::array<bool, kAnalogComparatorCount> marks{};
    bool any = false;
};

// Recomputes the marks of all 16 comparators; `any` tells whether one is inconsistent.
AnCmpFormatMarks CheckAnCmpLCDFormats(const ProjectModel &model);

} // namespace ziru
