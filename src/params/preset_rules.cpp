// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/preset_rules.h"

#include "model/field_catalogue.h"

namespace ziru {

const PresetRules kCounterPresetRules{
    field_range::kCounterValue.min,    field_range::kCounterValue.max,
    ParamMessage::CounterPresetRange,  ParamMessage::CounterMinSetRange,
    ParamMessage::CounterMaxSetRange,  ParamMessage::CounterPresetRaised,
    ParamMessage::CounterPresetLowered};

// The three fields keep the rule lowest <= Min.SET <= value <= Max.SET <= highest; an out-of-range
// entry is refused and leaves every field unchanged.
EditResult EditPresetField(PresetField field, std::int32_t n, Int32Le &value, Int32Le &minSet,
                           Int32Le &maxSet, const PresetRules &rules)
{
    switch (field) {
    case PresetField::Value:
        // Checked against the current Min.SET and Max.SET, not the fixed limits; with Min.SET 10
        // and Max.SET 100, n = 150 is refused.
        if (n > maxSet || n < minSet) {
            return EditResult::Refused(rules.valueRange);
        }
        value = n;
        return EditResult::Stored();
    case PresetField::MinSet:
        if (n > maxSet || n < rules.lowest) {
            return EditResult::Refused(rules.minSetRange);
        }
        minSet = n;
        // Raising Min.SET drags the value along: with value 5 and n = 10, both become 10 and the
        // edit is stored with the `raised` warning.
        if (value < n) {
            value = n;
            return EditResult::Warned(rules.raised);
        }
        return EditResult::Stored();
    case PresetField::MaxSet:
        if (n > rules.highest || n < minSet) {
            return EditResult::Refused(rules.maxSetRange);
        }
        maxSet = n;
        // Lowering Max.SET below the value pulls the value down to it in the same way, with the
        // `lowered` warning.
        if (n < value) {
            value = n;
            return EditResult::Warned(rules.lowered);
        }
        return EditResult::Stored();
    }
    // Reached only for a `field` outside the three enumerators.
    return EditResult::Ignored();
}

} // namespace ziru
