// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lcd/lcd_composition.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A designer's preview of the LCD: the two lines as the relay shows them after the
// device image's character conversion, the cells that an embedded value's placeholder
// covers, and the characters that the relay cannot show as typed.
namespace ziru {

enum class LcdCellMark : std::uint8_t {
    None,
    Value,   // covered by the embedded value (its placeholder or its value)
    Changed, // typed as another character than the relay shows
};

// A typed character that the relay shows differently.
struct LcdCharacterLoss
{
    int position = 0; // 1..32
    char typed = ' '; // Windows-1254
    char shown = ' '; // Windows-1254; a space when the relay cannot show it
};

struct LcdPreview
{
    LcdImage image; // the characters the relay shows (backlight off)
    std::array<LcdCellMark, kLcdCharacters> marks{};
    std::vector<LcdCharacterLoss> losses;
};

// The preview of two lines with `value` (placeholder or value text) written from
// `position` (1..32) on; no value when `value` is empty.
LcdPreview PreviewLcd(std::string_view line1, std::string_view line2, std::int64_t position,
                      std::string_view value);

// One loss as the designers list it (UTF-8): "Ö as ö (row 1, column 3)", "€ as a blank
// (row 2, column 5)"; in Turkish "Ö → ö (satır 1, kolon 3)", "€ → boşluk (...)".
std::string LcdLossText(const LcdCharacterLoss &loss, bool english);

} // namespace ziru
