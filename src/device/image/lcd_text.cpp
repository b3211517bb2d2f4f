/*
 * Maps single Windows-1254 bytes to LCD codes, and ConvertLcdText applies that mapping to a text's
 * first 16 bytes, padding the rest with spaces.
 */
#include "device/image/lcd_text.h"

namespace ziru {

std::uint8_t LcdCharCode(std::uint8_t c)
{
    switch (c) {
    case 0xB0: return 0xDF; // °
    case 0xC7: return 0x04; // Ç
    case 0xD0: return 0x00; // Ğ
    case 0xD6:              // Ö
    case 0xF6: return 0xEF; // ö
    case 0xDC:              // Ü
    case 0xFC: return 0x07; // ü
    case 0xDD: return 0x69; // İ shows as i
    case 0xDE: return 0x02; // Ş
    case 0xE7: return 0x05; // ç
    case 0xF0: return 0x01; // ğ
    case 0xFD: return 0x06; // ı
    case 0xFE: return 0x03; // ş
    default: break;
    }
    // This is reached only after the switch, so the mapped Turkish letters above 0x7F are not
    // blanked.
    if (c < 0x20 || c >= 0x80) {
        return 0x20;
    }
    return c;
}

LcdLine ConvertLcdText(std::string_view text)
{
    LcdLine line;
    line.fill(0x20);
    // Longer texts are cut at 16.
    const std::size_t n = text.size() < kLcdLineLength ? text.size() : kLcdLineLength;
    for (std::size_t i = 0; i < n; ++i) {
        line[i] = LcdCharCode(static_cast<std::uint8_t>(text[i]));
    }
    return line;
}

} // namespace ziru
