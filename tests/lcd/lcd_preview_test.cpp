// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/lcd_char_set.h"
#include "lcd/lcd_composition.h"
#include "lcd/lcd_preview.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// For each character, LcdChangesChar must be true exactly when LcdShownChar gives back a different
// character.
TEST(LcdShownChar, TheRelayShowsSharedGlyphsAndBlanks)
{
    const struct
    {
        const char *name;
        char typed, shown;
    } cases[] = {
        {"plain letter", 'A', 'A'},
        {"dotless i keeps its own glyph", '\xFD', '\xFD'},
        {"O umlaut shares the small o umlaut", '\xD6', '\xF6'},
        {"small o umlaut", '\xF6', '\xF6'},
        {"U umlaut shares the small u umlaut", '\xDC', '\xFC'},
        {"dotted capital I shows as i", '\xDD', 'i'},
        {"degree sign", '\xB0', '\xB0'},
        {"S cedilla", '\xDE', '\xDE'},
        {"euro sign has no glyph", '\x80', ' '},
        {"A umlaut has no glyph", '\xC4', ' '},
        {"control code", '\x07', ' '},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LcdShownChar(c.typed), c.shown) << c.name;
        EXPECT_EQ(LcdChangesChar(c.typed), c.typed != c.shown) << c.name;
    }
}

// Positions run from 1 across both 16-character rows, so row 2, column 12 is position 16 + 12 =
// 28, and the five-character value fills 28 to 32.
TEST(PreviewLcd, MarksTheValueCellsAndListsTheLosses)
{
    // "Ölçü İ€" on line 1, a five-character value at row 2, column 12.
    const LcdPreview preview =
        PreviewLcd("\xD6l\xE7\xFC \xDD\x80", "Seviye", LcdValuePosition(2, 12), "#####");
    // Ö and İ show as their small forms and € as a blank; the rest of the line is padded with
    // spaces.
    EXPECT_EQ(preview.image.line(1), std::string("\xF6l\xE7\xFC i          "));
    EXPECT_EQ(preview.image.line(2), std::string("Seviye     #####"));
    ASSERT_EQ(preview.losses.size(), 3u);
    EXPECT_EQ(preview.losses[0].position, 1);
    EXPECT_EQ(preview.losses[0].shown, '\xF6');
    EXPECT_EQ(preview.losses[1].typed, '\xDD');
    EXPECT_EQ(preview.losses[2].shown, ' ');
    // The second argument picks the language: false gives Turkish and true gives English.
    EXPECT_EQ(LcdLossText(preview.losses[0], false), "Ö → ö (satır 1, kolon 1)");
    EXPECT_EQ(LcdLossText(preview.losses[2], true), "€ as a blank (row 1, column 7)");
    for (int p = 1; p <= kLcdCharacters; ++p) {
        const bool value = p >= 28;
        const bool lost = p == 1 || p == 6 || p == 7;
        const LcdCellMark expected =
            value ? LcdCellMark::Value : (lost ? LcdCellMark::Changed : LcdCellMark::None);
        EXPECT_EQ(preview.marks[std::size_t(p - 1)], expected) << "position " << p;
    }
}

TEST(PreviewLcd, AValueCoversTheTextAndNeverPassesTheLastCell)
{
    // A ten-character value at column 15 is cut to the two cells left in the row.
    const LcdPreview preview = PreviewLcd("\x80\x80", "", LcdValuePosition(2, 15), "##/##/####");
    EXPECT_EQ(preview.image.line(2), std::string(14, ' ') + "##");
    EXPECT_EQ(preview.losses.size(), 2u) << "text outside the value still counts";
    // A value at row 1, column 1 covers both euro signs, so neither counts as a loss.
    const LcdPreview covered = PreviewLcd("\x80\x80", "", LcdValuePosition(1, 1), "##");
    EXPECT_TRUE(covered.losses.empty()) << "the value hides the text under it";
}

} // namespace
} // namespace ziru
