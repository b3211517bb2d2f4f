// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/image_blocks.h"
#include "device/image/memory_map.h"

namespace ziru::image_blocks {

namespace {

using namespace image_map;

// Builds the menu part of the program image: six-byte password records and their texts, four-byte
// item records, one item count per level, and the item texts, each table placed from its own
// image_map base. BuildMenus runs the four stores in a fixed order on one ImageWriter, and range
// errors are reported through that writer. An item's format byte depends on other records in the
// model, because MenuFormatCode reads the timer or analog record that the item's number points to.
// The hex-digit, unit-code, timer and analog format helpers at the end are also used by the screen
// blocks.
FieldName ItemField(int level, int item, std::string_view field)
{
    return {"Menu.Level", level, "Item", item, field};
}

// Has the same shape as ItemField but puts -1 where the item number goes, because each level has a
// single password record.
FieldName PasswordField(int level, std::string_view field)
{
    return {"Menu.Level", level, "Password", -1, field};
}

// The format code by which the relay shows and edits a menu item's value; -1 after a
// range error.
int MenuFormatCode(const ProjectModel &model, const MenuItem &item, int level, int itemNo,
                   ImageWriter &out)
{
    const std::int32_t type = item.ItemType;
    const std::int32_t number = item.ParamNo;
    const FieldName numberField = ItemField(level, itemNo, "ParamNo");
    // The type is checked before any lookup, so an out-of-range type writes nothing further and
    // returns -1, and the caller then leaves the format byte unwritten.
    if (!out.Check(type, field_range::kMenuItemType, ItemField(level, itemNo, "ItemType"))) {
        return -1;
    }
    switch (type) {
    case 0:
    case 1:
        // Types 0 and 1 take their code from the time unit of the timer they name, so unit 3 gives
        // 4 and unit 7 gives 6.
        return TimerFormatCode(model, number, numberField, out);
    case 2:
    case 3:
        return 7;
    case 6:
    case 7: {
        const int format = AnalogLcdFormat(model,
                                           type == 6 ? AnalogFormatField::ComparatorPreset
                                                     : AnalogFormatField::ComparatorHysteresis,
                                           number, numberField, out);
        // Presets start at base 8 and hysteresis at base 11, so a hysteresis format of 2 gives 13;
        // a failed lookup passes -1 through unchanged.
        return format < 0 ? -1 : (type == 6 ? 8 : 11) + format;
    }
    case 8:
        return 14;
    case 9:
        return 8;
    case 10: {
        const int format =
            AnalogLcdFormat(model, AnalogFormatField::InputLcd, number, numberField, out);
        // An input format of 0 gives 8, which is the same code that type 9 returns.
        return format < 0 ? -1 : 8 + format;
    }
    case 11:
        return 15;
    default:
        return 0; // 4, 5: state machine t.Set
    }
}

void StoreLevelPasswords(const ProjectModel &model, ImageWriter &out)
{
    // Each level's record is six bytes: the active flag, the packed row/column, then four hex
    // digit bytes; level 3 starts at kMenuPasswords + 12.
    for (int l = 1; l <= kMenuLevels; ++l) {
        const MenuLevelPassword &level = model.MenuPasswords[l - 1];
        const std::size_t at = kMenuPasswords + std::size_t(l - 1) * 6;
        out.Byte(at, level.PasswordActive, PasswordField(l, "PasswordActive"));
        out.Byte(at + 1, LcdPosition(level.Row, level.Column), PasswordField(l, "Row/Column"));
        StoreHexDigits(out, at + 2, level.Password.view());
    }
    // The password texts sit in a separate table of 32 bytes per level, holding both LCD lines.
    for (int l = 1; l <= kMenuLevels; ++l) {
        const MenuLevelPassword &level = model.MenuPasswords[l - 1];
        StoreLcdLines(out, kMenuPasswordTexts + std::size_t(l - 1) * 32, level.Line1, level.Line2);
    }
}

void StoreItems(const ProjectModel &model, ImageWriter &out)
{
    for (int l = 1; l <= kMenuLevels; ++l) {
        // Once the writer has failed, each level's inner loop stops at once, so no further item
        // records are written.
        for (int i = 1; i <= kMenuItemsPerLevel && !out.failed(); ++i) {
            const MenuItem &item = model.MenuItems[l - 1][i - 1];
            // Each level takes 128 bytes and each item 4, so level 2, item 3 lands at kMenuItems +
            // 136.
            const std::size_t at = kMenuItems + std::size_t(l - 1) * 128 + std::size_t(i - 1) * 4;
            out.Byte(at, item.ItemType, ItemField(l, i, "ItemType"));
            // The trailing -1 stores the item number minus one.
            out.Byte(at + 1, item.ParamNo, ItemField(l, i, "ParamNo"), -1);
            out.Byte(at + 2, LcdPosition(item.Row, item.Column), ItemField(l, i, "Row/Column"));
            // The format is computed after the first three bytes; on a range error it is -1 and
            // byte at + 3 keeps its earlier value.
            const int format = MenuFormatCode(model, item, l, i, out);
            if (format >= 0) {
                out.Raw(at + 3, std::uint8_t(format));
            }
        }
    }
}

// The relay shows the items before the first one that carries the end mark.
void StoreItemCounts(const ProjectModel &model, ImageWriter &out)
{
    for (int l = 1; l <= kMenuLevels; ++l) {
        int count = 0;
        // The count stops at the first item whose EndMark is 1; if that is the fourth item (index
        // 3), the count is 3, and with no mark it is kMenuItemsPerLevel.
        while (count < kMenuItemsPerLevel && model.MenuItems[l - 1][count].EndMark != 1) {
            ++count;
        }
        out.Raw(kMenuItemCounts + std::size_t(l - 1), std::uint8_t(count));
    }
}

void StoreItemTexts(const ProjectModel &model, ImageWriter &out)
{
    for (int l = 1; l <= kMenuLevels; ++l) {
        for (int i = 1; i <= kMenuItemsPerLevel; ++i) {
            const MenuItem &item = model.MenuItems[l - 1][i - 1];
            // Each level has 1024 bytes of text and each item 32, holding two lines.
            StoreLcdLines(out,
                          kMenuItemTexts + std::size_t(l - 1) * 1024 + std::size_t(i - 1) * 32,
                          item.Line1, item.Line2);
        }
    }
}

} // namespace

void BuildMenus(const ProjectModel &model, ImageWriter &out)
{
    // All four stores run even after an earlier one hits a range error; callers read the failure
    // from the writer.
    StoreLevelPasswords(model, out);
    StoreItems(model, out);
    StoreItemCounts(model, out);
    StoreItemTexts(model, out);
}

void StoreHexDigits(ImageWriter &out, std::size_t offset, std::string_view password)
{
    // Characters are written in reverse, so image byte 0 holds the fourth character: "12AB"
    // becomes 0x0B, 0x0A, 2, 1.
    for (std::size_t k = 0; k < 4; ++k) {
        const std::size_t digit = 3 - k; // digit 4 first
        // A short password reads as '\0' where characters are missing, which maps to 0, so "7"
        // becomes 0, 0, 0, 7.
        const char c = digit < password.size() ? password[digit] : '\0';
        out.Raw(offset + k, HexDigitValue(c));
    }
}

std::uint8_t HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') {
        return std::uint8_t(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return std::uint8_t(c - 'A' + 10);
    }
    // Lowercase letters and any other character also give 0.
    return 0;
}

int UnitFormatCode(std::int32_t unit)
{
    if (unit < 0 || unit > 8) {
        return -1;
    }
    // Units 0..4 map to codes 1..5, units 5..8 all map to 6, and anything else gives -1.
    return unit <= 4 ? unit + 1 : 6;
}

int TimerFormatCode(const ProjectModel &model, std::int32_t number, const FieldName &numberField,
                    ImageWriter &out)
{
    // The number is checked against 1..kTimerCount before it is used as an index into Timers.
    if (!out.Check(number, 1, kTimerCount, numberField)) {
        return -1;
    }
    const std::int32_t unit = model.Timers[number - 1].TimeUnit;
    // The error names the timer's own TimeUnit field, not the item's field.
    if (!out.Check(unit, field_range::kTimeUnit, {"Tmr", number, "TimeUnit"})) {
        return -1;
    }
    return UnitFormatCode(unit);
}

int AnalogLcdFormat(const ProjectModel &model, AnalogFormatField field, std::int32_t number,
                    const FieldName &numberField, ImageWriter &out)
{
    // InputLcd reads AnalogInputs; both comparator fields read AnalogComparators and use their own
    // number range.
    if (field == AnalogFormatField::InputLcd) {
        if (!out.Check(number, 1, kAnalogInputCount, numberField)) {
            return -1;
        }
        const std::int32_t format = model.AnalogInputs[number - 1].LCDFormat;
        return out.Check(format, field_range::kLcdFormat, {"An10VIn", number, "LCDFormat"})
                   ? format
                   : -1;
    }
    if (!out.Check(number, 1, kAnalogComparatorCount, numberField)) {
        return -1;
    }
    const AnalogComparatorRecord &cmp = model.AnalogComparators[number - 1];
    const bool preset = field == AnalogFormatField::ComparatorPreset;
    // Preset and hysteresis share one range check and differ only in which field is read and
    // named.
    const std::int32_t format = preset ? cmp.PresetLCDFormat : cmp.HysLCDFormat;
    return out.Check(format, field_range::kLcdFormat,
                     {"AnCmp", number, preset ? "PresetLCDFormat" : "HysLCDFormat"})
               ? format
               : -1;
}

} // namespace ziru::image_blocks
