// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/le_int32.h"
#include "params/param_table.h"

#include <cstdint>

// The preset rules that counters, counter comparator presets, analog comparator presets
// and hysteresis values share: a value between its Min.SET and Max.SET, which lie between
// two fixed limits. A Min.SET raised above the value or a Max.SET lowered below it takes
// the value along and warns; anything else out of range is refused.
namespace ziru {

enum class PresetField { Value, MinSet, MaxSet };

struct PresetRules
{
    std::int32_t lowest = 0;  // the smallest Min.SET
    std::int32_t highest = 0; // the largest Max.SET
    ParamMessage valueRange;  // the value outside Min.SET ... Max.SET
    ParamMessage minSetRange; // Min.SET outside `lowest` ... Max.SET
    ParamMessage maxSetRange; // Max.SET outside Min.SET ... `highest`
    ParamMessage raised;      // warning: the value follows a raised Min.SET
    ParamMessage lowered;     // warning: the value follows a lowered Max.SET
};

// The counters' rules (0 ... 65535), which the counter comparator presets follow too.
extern const PresetRules kCounterPresetRules;

// Applies the entry `n` to `field` of the triple under `rules`.
EditResult EditPresetField(PresetField field, std::int32_t n, Int32Le &value, Int32Le &minSet,
                           Int32Le &maxSet, const PresetRules &rules);

} // namespace ziru
