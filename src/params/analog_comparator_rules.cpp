// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/analog_comparator_rules.h"

#include "model/ladder_declarations.h"

#include <algorithm>

namespace ziru {

std::int32_t AnalogParamLCDFormat(const ProjectModel &model, std::int32_t type, std::int32_t no)
{
    // The kind is clamped to PTC..AnCmpPrst, so a stored 5 is read as AnCmpPrst and −1 as PTC. A
    // PTC always reports format 0. The number is clamped as well: AnIn number 9 reads input
    // kAnalogInputCount.
    switch (std::clamp<std::int32_t>(type, kParamPTC, kParamAnCmpPrst)) {
    case kParamAnIn:
        return model.AnalogInputs[std::clamp(no, 1, kAnalogInputCount) - 1].LCDFormat;
    case kParamAnCmpPrst:
        return model.AnalogComparators[std::clamp(no, 1, kAnalogComparatorCount) - 1]
            .PresetLCDFormat;
    default:
        return 0;
    }
}

bool IsAnCmpLCDFormatInconsistent(const ProjectModel &model, int number)
{
    if (number < 1 || number > kAnalogComparatorCount) {
        return false;
    }
    const AnalogComparatorRecord &r = model.AnalogComparators[number - 1];
    const std::int32_t a = AnalogParamLCDFormat(model, r.ParamAType, r.ParamANo);
    const std::int32_t b = AnalogParamLCDFormat(model, r.ParamBType, r.ParamBNo);
    if (a != b) {
        return true;
    }
    // The hysteresis operators also require the chosen constant's HysLCDFormat to match the shared
    // format. HysNo is clamped into 1..kAnalogComparatorCount, so an out-of-range value still
    // reads a record.
    if (r.Operator == kOperatorPlusHys || r.Operator == kOperatorMinusHys) {
        const int hys = std::clamp<std::int32_t>(r.HysNo, 1, kAnalogComparatorCount);
        return model.AnalogComparators[hys - 1].HysLCDFormat != a;
    }
    return false;
}

AnCmpFormatMarks CheckAnCmpLCDFormats(const ProjectModel &model)
{
    AnCmpFormatMarks result;
    // Every comparator is checked. `any` accumulates, so a single inconsistent comparator sets it.
    for (int n = 1; n <= kAnalogComparatorCount; ++n) {
        result.marks[std::size_t(n - 1)] = IsAnCmpLCDFormatInconsistent(model, n);
        result.any = result.any || result.marks[std::size_t(n - 1)];
    }
    return result;
}

} // namespace ziru
