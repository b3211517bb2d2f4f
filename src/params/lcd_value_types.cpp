// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/lcd_value_types.h"

#include <algorithm>

namespace ziru {

namespace {

// By a timer's or state's unit: hundredths, tenths, MM:SS, HH:MM, then plain digits.
std::string UnitPlaceholder(std::int32_t unit)
{
    // Any unit outside 0..3, including the -1 that TimerUnit and MenuPlaceholder pass for an
    // out-of-range number, falls through to the plain-digit placeholder.
    switch (unit) {
    case 0:
        return "##.##";
    case 1:
        return "###.#";
    case 2:
    case 3:
        return "##:##";
    default:
        return "#####";
    }
}

// By an LCD format 0..2 (integer, one or two decimals).
std::string FormatPlaceholder(std::int32_t format, bool hysteresis)
{
    static const char *const presets[3] = {"#####", "###.#", "##.##"};
    static const char *const hystereses[3] = {"####", "##.#", "#.##"};
    // Clamping keeps the index inside both three-entry tables: format 5 reads as 2 and -1 as 0. A
    // hysteresis placeholder is one character shorter than the preset placeholder of the same
    // format.
    const std::size_t f = std::size_t(std::clamp(format, 0, 2));
    return hysteresis ? hystereses[f] : presets[f];
}

std::int32_t TimerUnit(const ProjectModel &model, std::int32_t no)
{
    // `no` is 1-based. 0 or a number above kTimerCount gives -1 instead of indexing Timers, and
    // UnitPlaceholder turns that into "#####".
    return no >= 1 && no <= kTimerCount ? model.Timers[no - 1].TimeUnit.get() : std::int32_t(-1);
}

} // namespace

const std::vector<BilingualText> &ScreenValueTypeNames()
{
    // A position in this list is the screen value type number that ScreenNumberCount and
    // ScreenPlaceholder switch on. 0 is the empty entry, 1..5 are timer values, 16 is the PTC
    // reading, 19 is the time and 20 is the date. The static list is built on the first call and
    // returned by reference.
    static const std::vector<BilingualText> names = {
        {"------", "------"},
        {"Tmr; Timer", "Tmr; Timer"},
        {"Tmr; tA", "Tmr; tA"},
        {"Tmr; tB", "Tmr; tB"},
        {"Tmr; tA-Timer", "Tmr; tA-Timer"},
        {"Tmr; tB-Timer", "Tmr; tB-Timer"},
        {"Cnt; Counter ", "Cnt; Sayıcı "},
        {"Cnt; Preset", "Cnt; Preset"},
        {"Cnt; Pst-Counter", "Cnt; Pst-Sayıcı"},
        {"CntCmp; Preset", "CntCmp; Preset"},
        {"SmA; Timer", "SmA; Timer"},
        {"SmA; t.Set", "SmA; t.Set"},
        {"SmA; t.Set-Timer", "SmA; t.Set-Timer"},
        {"SmB; Timer", "SmB; Timer"},
        {"SmB; t.Set", "SmB; t.Set"},
        {"SmB; t.Set-Timer", "SmB; t.Set-Timer"},
        {"PTC; Reading", "PTC; Sıcaklık"},
        {"AnIn; Reading", "AnIn; Giriş"},
        {"AnCmp; Preset", "AnCmp; Preset"},
        {"Time; HR:MM:SC", "Saat; SA:DA:SN"},
        {"Date; DD/MM/YYYY", "Tarih; GG/AA/YYYY"},
    };
    return names;
}

const std::vector<BilingualText> &MenuItemTypeNames()
{
    // A position in this list is the menu item type that MenuNumberCount and MenuPlaceholder
    // switch on. 0..1 are timer presets, 4..5 are state set times, 6 is the comparator preset and
    // 7 its hysteresis, 9 is the PTC offset and 10 the analog input offset.
    static const std::vector<BilingualText> names = {
        {"Tmr; tA", "Tmr; tA"},
        {"Tmr; tB", "Tmr; tB"},
        {"Cnt; Preset", "Cnt; Preset"},
        {"CntCmp; Preset", "CntCmp; Preset"},
        {"SmA; t.Set", "SmA; t.Set"},
        {"SmB; t.Set", "SmB; t.Set"},
        {"AnCmp; Preset", "AnCmp; Preset"},
        {"AnCmp; Hysteresis", "AnCmp; Histeresiz"},
        {"CfgFlg", "CfgFlg"},
        {"PTC Offset", "PTC Offset"},
        {"AnIn Offset", "AnIn Offset"},
        {"Special Password", "Özel Şifre"},
    };
    return names;
}

int ScreenNumberCount(std::int32_t type)
{
    // Types 1..9 (timer and counter values) share a 32-entry list. Types 10..15, 19 and 20 have no
    // number and fall to 0.
    if (type >= 1 && type <= 9) {
        return 32;
    }
    switch (type) {
    case 16:
        return 2;
    case 17:
        return 4;
    case 18:
        return 16;
    default:
        return 0;
    }
}

int MenuNumberCount(std::int32_t type)
{
    // Type 9 has two entries, so MenuNumberName lists "PTC1 Offset" and "PTC2 Offset". Type 11
    // shares the four-entry count with 8 and 10.
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
        return 32;
    case 4:
    case 5:
        return 48;
    case 6:
    case 7:
        return 16;
    case 8:
    case 11:
        return 4;
    case 9:
        return 2;
    case 10:
        return 4;
    default:
        return 0;
    }
}

std::string MenuNumberName(std::int32_t type, std::int32_t no)
{
    // Only the two offset types get a prefixed name. For example, type 10 with number 3 gives
    // "AnIn3 Offset". Every other type shows the bare number.
    if (type == 9) {
        return "PTC" + std::to_string(no) + " Offset";
    }
    if (type == 10) {
        return "AnIn" + std::to_string(no) + " Offset";
    }
    return std::to_string(no);
}

std::string ScreenPlaceholder(const ProjectModel &model, std::int32_t type, std::int32_t no)
{
    // Types 1..5 are timer values, so the placeholder follows the chosen timer's TimeUnit. For
    // example, a timer with unit 1 gives "###.#".
    if (type >= 1 && type <= 5) {
        return UnitPlaceholder(TimerUnit(model, no));
    }
    switch (type) {
    case 0:
        // The empty type has no placeholder, so its length is 0 and CorrectedValueColumn leaves
        // its column alone.
        return {};
    case 16:
        return "###\xB0"
               "C";
    case 19:
        return "##:##:##";
    case 20:
        return "##/##/####";
    default:
        return "#####";
    }
}

std::string MenuPlaceholder(const ProjectModel &model, std::int32_t type, std::int32_t no)
{
    switch (type) {
    case 0:
    case 1:
        return UnitPlaceholder(TimerUnit(model, no));
    case 4:
    case 5: {
        // `type - 4` picks state table 0 for type 4 and table 1 for type 5. An out-of-range number
        // gives -1 and so "#####".
        const bool valid = no >= 1 && no <= kStateCount;
        return UnitPlaceholder(valid ? model.StateMachines.states(type - 4)[no - 1].Unit.get()
                                     : std::int32_t(-1));
    }
    case 6:
    case 7: {
        const bool valid = no >= 1 && no <= kAnalogComparatorCount;
        // `cmp` stays null for an out-of-range number, which then falls back to format 0. Type 6
        // reads the preset format; type 7 reads the hysteresis format and gets the shorter
        // hysteresis placeholders.
        const AnalogComparatorRecord *cmp = valid ? &model.AnalogComparators[no - 1] : nullptr;
        const std::int32_t format =
            cmp ? (type == 6 ? cmp->PresetLCDFormat.get() : cmp->HysLCDFormat.get())
                : std::int32_t(0);
        return FormatPlaceholder(format, type == 7);
    }
    case 8:
        return "###";
    case 10: {
        const bool valid = no >= 1 && no <= kAnalogInputCount;
        return FormatPlaceholder(
            valid ? model.AnalogInputs[no - 1].LCDFormat.get() : std::int32_t(0), false);
    }
    case 11:
        return "####";
    default:
        return "#####";
    }
}

std::int32_t CorrectedValueColumn(std::int32_t row, std::int32_t column, std::size_t length)
{
    // The sum is done in 64 bits so that a huge length cannot overflow. `last` is the 1-based
    // column of the value's final character.
    const std::int64_t last = std::int64_t(column) + std::int64_t(length) - 1;
    if (row != 2 || length == 0 || last <= kLcdColumns) {
        return column;
    }
    // For example, on 16 columns a 5-character value at column 14 would end at 18, so it moves to
    // 16 + 1 - 5 = 12.
    return kLcdColumns + 1 - std::int32_t(length);
}

} // namespace ziru
