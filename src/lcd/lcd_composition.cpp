// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/lcd_composition.h"

#include "lcd/lcd_char_set.h"
#include "lcd/lcd_value_format.h"

#include <algorithm>

namespace ziru {

namespace {

// Shown in place of a value whose number falls outside its table.
constexpr const char *kInvalid = "#####";

// Clamps to 0..99 before printing two digits: 7 gives "07", 123 gives "99".
std::string TwoDigits(int v)
{
    v = std::clamp(v, 0, 99);
    return std::string{char('0' + v / 10), char('0' + v % 10)};
}

// Never negative: a preset of 100 against a current 30 gives 70, against 120 gives 0.
std::int32_t Difference(std::int32_t preset, std::int32_t current)
{
    return preset > current ? preset - current : 0;
}

// Type 1..5 selects shown[type - 1]: remaining, TA, TB, TA minus remaining, or TB minus remaining,
// each in the timer's own unit. The type range is checked by EmbeddedValueText.
std::string TimerValue(const ProjectModel &model, std::int32_t type, std::int32_t no,
                       const LcdLiveValues &values)
{
    if (no < 1 || no > kTimerCount) {
        return kInvalid;
    }
    const TimerRecord &rec = model.Timers[no - 1];
    const std::int32_t remaining = values.timerRemaining[std::size_t(no - 1)];
    const std::int32_t shown[5] = {remaining, rec.TA, rec.TB, Difference(rec.TA, remaining),
                                   Difference(rec.TB, remaining)};
    return FormatLcdTime(rec.TimeUnit, shown[type - 1]);
}

// Types 6..9 map to index type - 6: count, preset, preset minus count, or the counter comparator's
// preset.
std::string CounterValue(const ProjectModel &model, std::int32_t type, std::int32_t no,
                         const LcdLiveValues &values)
{
    if (no < 1 || no > kCounterCount) {
        return kInvalid;
    }
    const std::int32_t count = values.counterCount[std::size_t(no - 1)];
    const std::int32_t preset = model.Counters[no - 1].Preset;
    const std::int32_t shown[4] = {count, preset, Difference(preset, count),
                                   model.CounterComparators[no - 1].Preset};
    return FormatLcdCount(shown[type - 6]);
}

// Types 10..12 read SmA and 13..15 read SmB. (type - 10) % 3 selects remaining, TSet, or TSet
// minus remaining, so type 14 gives SmB's TSet. The current state is clamped to 1..kStateCount,
// which keeps the state index inside the table.
std::string MachineValue(const ProjectModel &model, std::int32_t type, const LcdLiveValues &values)
{
    const int machine = type >= 13 ? 1 : 0;
    const std::int32_t current =
        std::clamp(values.machineState[std::size_t(machine)], 1, std::int32_t(kStateCount));
    const std::int32_t remaining = values.machineRemaining[std::size_t(machine)];
    const StateRecord &state = model.StateMachines.states(machine)[current - 1];
    const std::int32_t shown[3] = {remaining, state.TSet, Difference(state.TSet, remaining)};
    return FormatLcdTime(state.Unit, shown[(type - 10) % 3]);
}

} // namespace

std::int64_t LcdValuePosition(std::int32_t row, std::int32_t column)
{
    // Computed in 64 bits so a large row cannot overflow. Row 2, column 3 gives 16 + 3 = 19.
    return (std::int64_t(row) - 1) * kLcdColumns + column;
}

void PutLcdText(LcdImage &image, std::int64_t position, std::string_view text)
{
    // Every character advances the position, even when it is dropped. A text starting at 0
    // therefore loses only its first character, and one running past 32 is cut off there.
    for (char c : text) {
        if (position >= 1 && position <= kLcdCharacters) {
            image.text[std::size_t(position - 1)] = c;
        }
        ++position;
    }
}

std::string EmbeddedValueText(const ProjectModel &model, std::int32_t type, std::int32_t no,
                              const LcdLiveValues &values)
{
    if (type >= 1 && type <= 5) {
        return TimerValue(model, type, no, values);
    }
    if (type >= 6 && type <= 9) {
        return CounterValue(model, type, no, values);
    }
    if (type >= 10 && type <= 15) {
        return MachineValue(model, type, values);
    }
    const WallClockTime &now = values.now;
    switch (type) {
    case 16:
        return no >= 1 && no <= kPtcInputCount
                   ? FormatLcdTemperature(values.ptc[std::size_t(no - 1)])
                   : std::string("###");
    case 17:
        return no >= 1 && no <= kAnalogInputCount
                   ? FormatLcdAnalog(model.AnalogInputs[no - 1].LCDFormat,
                                     values.analogInput[std::size_t(no - 1)])
                   : kInvalid;
    case 18: {
        if (no < 1 || no > kAnalogComparatorCount) {
            return kInvalid;
        }
        const AnalogComparatorRecord &rec = model.AnalogComparators[no - 1];
        return FormatLcdAnalog(rec.PresetLCDFormat, rec.Preset);
    }
    case 19:
        return TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
    case 20: {
        const int year = std::clamp(now.year, 0, 9999);
        // Year clamped to 0..9999 and printed as two two-digit halves: 987 becomes "09" + "87".
        return TwoDigits(now.day) + "/" + TwoDigits(now.month) + "/" + TwoDigits(year / 100) +
               TwoDigits(year % 100);
    }
    // Type 0 and any unknown type give an empty text.
    default:
        return {};
    }
}

LcdImage ComposePageText(const ScreenPage &page, std::string_view value)
{
    LcdImage image;
    image.text.fill(' ');
    PutLcdText(image, 1, page.Line1.view());
    PutLcdText(image, 1 + kLcdColumns, page.Line2.view());
    if (page.ParamType != 0) {
        PutLcdText(image, LcdValuePosition(page.Row, page.Column), value);
    }
    // The conversion runs after the value has been written, so the value's characters are shown
    // the way the relay shows them too.
    for (char &c : image.text) {
        c = LcdShownChar(c);
    }
    return image;
}

} // namespace ziru
