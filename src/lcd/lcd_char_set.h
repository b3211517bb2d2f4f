// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The relay's LCD character set: the Turkish letters sit at codes 0..7 of its
// character generator, the degree sign at 0xDF; everything else it shows is ASCII.
// Every LCD text of the model passes through this conversion on its way into the
// device image, so the editors preview texts through it too.
namespace ziru {

constexpr std::size_t kLcdLineLength = 16;
using LcdLine = std::array<std::uint8_t, kLcdLineLength>;

// The keyboard has no degree sign: a double quote typed into an LCD text stands for it.
constexpr char kDegreeSignKey = '"';
constexpr char kDegreeSignCp1254 = '\xB0';

// A typed LCD text (Windows-1254) with every degree sign key replaced by the degree sign.
std::string WithDegreeSigns(std::string_view cp1254);

// The LCD code of one Windows-1254 character. Codes below 0x20 and from 0x80 up that
// the LCD cannot show become a space.
std::uint8_t LcdCharCode(std::uint8_t cp1254);

// A Windows-1254 text converted character by character, cut or padded with spaces to
// exactly 16 bytes.
LcdLine ConvertLcdText(std::string_view cp1254);

// The Windows-1254 character whose glyph the relay shows for a character after the
// conversion: itself, or the character it shares a code with (Ö shows as ö, Ü as ü,
// İ as i), or a space for a character the LCD cannot show.
char LcdShownChar(char cp1254);

// True when the relay shows `cp1254` as some other character (see LcdShownChar).
inline bool LcdChangesChar(char cp1254)
{
    return LcdShownChar(cp1254) != cp1254;
}

} // namespace ziru
