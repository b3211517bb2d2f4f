// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/lcd_preview.h"

#include "lcd/lcd_char_set.h"
#include "model/text_codec.h"

#include <algorithm>

namespace ziru {

// Cells the two lines do not reach stay blank. Each line is cut to one row's width, so line1
// cannot spill into row two, and line2 starts at the first cell of row two. The value is written
// last, so it overwrites line text in the cells it covers.
LcdPreview PreviewLcd(std::string_view line1, std::string_view line2, std::int64_t position,
                      std::string_view value)
{
    LcdPreview preview;
    LcdImage typed;
    typed.text.fill(' ');
    PutLcdText(typed, 1, line1.substr(0, std::min<std::size_t>(line1.size(), kLcdColumns)));
    PutLcdText(typed, 1 + kLcdColumns,
               line2.substr(0, std::min<std::size_t>(line2.size(), kLcdColumns)));
    PutLcdText(typed, position, value);
    for (std::int64_t p = position; p < position + std::int64_t(value.size()); ++p) {
        // Value cells before position 1 or past the last cell get no mark. A value running off the
        // display marks only its visible part.
        if (p >= 1 && p <= kLcdCharacters) {
            preview.marks[std::size_t(p - 1)] = LcdCellMark::Value;
        }
    }
    for (int i = 0; i < kLcdCharacters; ++i) {
        const char c = typed.text[std::size_t(i)];
        const char shown = LcdShownChar(c);
        preview.image.text[std::size_t(i)] = shown;
        // Cells covered by the value are never reported as losses, even when their character is
        // converted. Losses come in increasing cell order, each with a 1-based position.
        if (shown != c && preview.marks[std::size_t(i)] == LcdCellMark::None) {
            preview.marks[std::size_t(i)] = LcdCellMark::Changed;
            preview.losses.push_back({i + 1, c, shown});
        }
    }
    return preview;
}

std::string LcdLossText(const LcdCharacterLoss &loss, bool english)
{
    const std::string typed = Cp1254ToUtf8(std::string(1, loss.typed));
    const std::string shown = loss.shown == ' ' ? std::string(english ? "a blank" : "boşluk")
                                                : Cp1254ToUtf8(std::string(1, loss.shown));
    // Row and column come from the 1-based position. With a row width of 16, position 18 gives row
    // 2, column 2.
    const std::string row = std::to_string((loss.position - 1) / kLcdColumns + 1);
    const std::string column = std::to_string((loss.position - 1) % kLcdColumns + 1);
    return english ? typed + " as " + shown + " (row " + row + ", column " + column + ")"
                   : typed + " → " + shown + " (satır " + row + ", kolon " + column + ")";
}

} // namespace ziru
