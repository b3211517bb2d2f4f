#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The relay's LCD character set: the Turkish letters sit at codes 0..7 of its
// character generator, the degree sign at 0xDF; everything else it shows is ASCII.
namespace ziru {

constexpr std::size_t kLcdLineLength = 16;
using LcdLine = std::array<std::uint8_t, kLcdLineLength>;

// The LCD code of one Windows-1254 character. Codes below 0x20 and from 0x80 up that
// the LCD cannot show become a space.
std::uint8_t LcdCharCode(std::uint8_t cp1254);

// A Windows-1254 text converted character by character, cut or padded with spaces to
// exactly 16 bytes.
LcdLine ConvertLcdText(std::string_view cp1254);

} // namespace ziru
