// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/image/image_writer.h"
#include "messages/message_id.h"
#include "model/ladder_declarations.h"

#include <vector>

// The builders of the program memory blocks and the parameter record, in the order the
// image is built. Each stores through the writer, which stops at the first value that
// does not fit its field.
namespace ziru {

// A contact of kind Pswd, CfgFlg, RTCWA or RTCYA with an edge variant, reported as
// kRisingEdgeNotValid or kFallingEdgeNotValid. The cell is encoded as the constant off bit.
struct EdgeVariantError
{
    int column = 0; // contact column 1..5
    int line = 0;   // 1..256
    MessageId message = MessageId::kNone;
};

namespace image_blocks {

// Links, contact codes, inverters, coil codes and coil-type bitmaps (bytes 64..3693).
void BuildLadder(const ProjectModel &model, ImageWriter &out,
                 std::vector<EdgeVariantError> &edgeErrors);

// Input filters, counter directions, timer units and functions (bytes 3695..3820).
void BuildIoAndTimerSettings(const ProjectModel &model, ImageWriter &out);

// Screen flags, durations, loops, settings, texts and value descriptors (3822..8988).
void BuildScreens(const ProjectModel &model, ImageWriter &out);

// Menu level passwords, items, item counts and item texts (8989..12561).
void BuildMenus(const ProjectModel &model, ImageWriter &out);

// State machines, keys, comparators, limits, analog inputs, retentive bits, passwords,
// clock alarm flags, time zone and the closing bytes (12562..14998).
void BuildFunctionBlocks(const ProjectModel &model, ImageWriter &out);

// The 725-byte record at the start of parameter memory.
void BuildParamRecord(const ProjectModel &model, ImageWriter &out);

// Line1 then Line2 of a screen, menu item or password prompt, converted to the LCD's
// character codes, 16 bytes each.
void StoreLcdLines(ImageWriter &out, std::size_t offset, const LcdText &line1,
                   const LcdText &line2);

// pos(row, column) = (row − 1) × 16 + column − 1, the place of a field on the 2 × 16 LCD.
std::int64_t LcdPosition(std::int32_t row, std::int32_t column);

// The four hexadecimal digits of a password as their values, digit 4 first; a missing
// or invalid character counts 0.
void StoreHexDigits(ImageWriter &out, std::size_t offset, std::string_view password);

// Value 0..15 of a hexadecimal digit character "0".."9", "A".."F"; 0 for any other.
std::uint8_t HexDigitValue(char c);

// The relay's format code of a time unit 0..8 (0 → 1 … 4 → 5, 5..8 → 6); -1 outside.
int UnitFormatCode(std::int32_t unit);

// The format code of timer `number`'s time unit, for a value embedded in a screen page or
// a menu item; -1 after a range error on the number (named `numberField`) or the unit.
int TimerFormatCode(const ProjectModel &model, std::int32_t number, const FieldName &numberField,
                    ImageWriter &out);

enum class AnalogFormatField { InputLcd, ComparatorPreset, ComparatorHysteresis };

// The LCD format 0..2 that analog input (1..4) or analog comparator (1..16) `number`
// keeps for the value; -1 after a range error on the number or the format.
int AnalogLcdFormat(const ProjectModel &model, AnalogFormatField field, std::int32_t number,
                    const FieldName &numberField, ImageWriter &out);

} // namespace image_blocks
} // namespace ziru
