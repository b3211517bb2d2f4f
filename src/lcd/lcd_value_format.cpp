// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/lcd_value_format.h"

#include "model/ladder_procedures.h"

#include <algorithm>
#include <cstdlib>

namespace ziru {

namespace {

// Replaces up to `limit` leading zeros by blanks.
std::string BlankLeadingZeros(std::string text, int limit)
{
    // The loop stops at the first non-zero, so inner zeros stay. With limit 4, "00050" becomes "
    // 50" and "00000" becomes "    0".
    for (int i = 0; i < limit && i < int(text.size()) && text[std::size_t(i)] == '0'; ++i) {
        text[std::size_t(i)] = ' ';
    }
    return text;
}

std::string RightAligned(const std::string &text, std::size_t width)
{
    // Text as long as width, or longer, comes back whole and is never cut.
    std::string aligned(text.size() < width ? width - text.size() : 0, ' ');
    aligned += text;
    return aligned;
}

} // namespace

std::string FormatLcdTime(std::int32_t unit, std::int32_t value)
{
    // A unit outside 0..8 is treated as unit 1, and a negative value is shown as 0.
    const std::int32_t code = unit >= 0 && unit <= 8 ? unit : 1;
    const std::string text = FormatValue(code, std::max(value, 0));
    switch (code) {
    case 0:
        return BlankLeadingZeros(text, 1);
    case 1:
        return BlankLeadingZeros(text, 2);
    case 2:
    // Units 2 and 3 keep every zero that FormatValue gives.
    case 3:
        return text;
    case 4:
        return BlankLeadingZeros(text, 3);
    default:
        return BlankLeadingZeros(text, 4);
    }
}

std::string FormatLcdCount(std::int32_t value)
{
    // Negative counts bypass FormatValue. For example, -12 becomes "  -12".
    if (value < 0) {
        return RightAligned(std::to_string(value), 5);
    }
    return BlankLeadingZeros(FormatValue(5, value), 4);
}

std::string FormatLcdAnalog(std::int32_t decimals, std::int32_t value)
{
    // Decimals outside 0..2 are clamped. llabs works on the 64-bit value, so the magnitude of the
    // most negative int32 fits.
    const std::size_t f = std::size_t(std::clamp(decimals, 0, 2));
    const std::string digits = std::to_string(std::llabs(std::int64_t(value)));
    // Zeros pad the digits to at least decimals+1, so one digit always stands before the point.
    // With decimals 2 and value -5, padded is "005" and the text is "-0.05"; with decimals 1 and
    // value 1234 it is "123.4".
    std::string padded(digits.size() < f + 1 ? f + 1 - digits.size() : 0, '0');
    padded += digits;
    std::string text(value < 0 ? "-" : "");
    text.append(padded, 0, padded.size() - f);
    if (f > 0) {
        text += '.';
        text.append(padded, padded.size() - f, f);
    }
    return RightAligned(text, 5);
}

std::string FormatLcdTemperature(std::int32_t degrees)
{
    // The literal is split in two so that the "C" is not read as a further digit of the hex
    // escape.
    return RightAligned(std::to_string(degrees), 3) + "\xB0"
                                                      "C";
}

} // namespace ziru
