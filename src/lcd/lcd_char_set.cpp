// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/lcd_char_set.h"

#include <array>

namespace ziru {

namespace {

struct LcdMapping
{
    std::uint8_t cp1254;
    std::uint8_t lcd;
};

// Characters the LCD shows from its own character generator (codes 0..7) or at a code
// of its own; Ö and ö share one glyph, as do Ü and ü.
constexpr std::array<LcdMapping, 13> kLcdMappings{{
    {0xB0, 0xDF}, // °
    {0xC7, 0x04}, // Ç
    {0xD0, 0x00}, // Ğ
    {0xD6, 0xEF}, // Ö
    {0xF6, 0xEF}, // ö
    {0xDC, 0x07}, // Ü
    {0xFC, 0x07}, // ü
    {0xDD, 0x69}, // İ shows as i
    {0xDE, 0x02}, // Ş
    {0xE7, 0x05}, // ç
    {0xF0, 0x01}, // ğ
    {0xFD, 0x06}, // ı
    {0xFE, 0x03}, // ş
}};

// The glyph of an LCD code as a Windows-1254 character. Ö and ö share the character
// generator's ö; Ü and ü share the one custom glyph, drawn as ü.
char GlyphOfCode(std::uint8_t code)
{
    for (const LcdMapping &mapping : kLcdMappings) {
        if (mapping.lcd == code && mapping.cp1254 != 0xD6 && mapping.cp1254 != 0xDC &&
            mapping.cp1254 != 0xDD) {
            return char(mapping.cp1254);
        }
    }
    return char(code);
}

} // namespace

std::uint8_t LcdCharCode(std::uint8_t c)
{
    for (const LcdMapping &mapping : kLcdMappings) {
        if (mapping.cp1254 == c) {
            return mapping.lcd;
        }
    }
    if (c < 0x20 || c >= 0x80) {
        return 0x20;
    }
    return c;
}

LcdLine ConvertLcdText(std::string_view text)
{
    LcdLine line;
    line.fill(0x20);
    const std::size_t n = text.size() < kLcdLineLength ? text.size() : kLcdLineLength;
    for (std::size_t i = 0; i < n; ++i) {
        line[i] = LcdCharCode(static_cast<std::uint8_t>(text[i]));
    }
    return line;
}

char LcdShownChar(char c)
{
    return GlyphOfCode(LcdCharCode(static_cast<std::uint8_t>(c)));
}

std::string WithDegreeSigns(std::string_view cp1254)
{
    std::string text(cp1254);
    for (char &c : text) {
        if (c == kDegreeSignKey) {
            c = kDegreeSignCp1254;
        }
    }
    return text;
}

} // namespace ziru
