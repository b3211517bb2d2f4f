// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ladder_procedures.h"

#include "model/records_timers.h"
#include "model/timer_function.h"

namespace ziru {

std::int32_t FormatMaximum(std::int32_t code)
{
    // The maxima: codes 0, 1 and 4 fill four digits (9999), codes 5..8 fill five digits (65535),
    // and codes 2 and 3 hold seconds, where 5999 s is shown as "99:59", the most that four digits
    // can show.
    if (code >= 0 && code <= 1) {
        return 9999;
    }
    if (code == 2 || code == 3) {
        return 5999;
    }
    if (code == 4) {
        return 9999;
    }
    if (code >= 5 && code <= 8) {
        return 65535;
    }
    return 0;
}

namespace {

std::string PadLeft(std::string digits, std::size_t width)
{
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

// Inserts the separator of a format code into a padded digit text.
std::string WithSeparator(std::int32_t code, std::string text)
{
    // With a padded text of "1234", code 0 gives "12.34" and code 1 gives "123.4". For codes 2 and
    // 3, "0205" gives "02:05". Other codes get no separator.
    switch (code) {
    case 0:
        text.insert(2, ".");
        break;
    case 1:
        text.insert(3, ".");
        break;
    case 2:
    case 3:
        text.insert(2, ":");
        break;
    default:
        break;
    }
    return text;
}

std::size_t DigitsOf(std::int32_t code)
{
    return code >= 5 && code <= 8 ? 5 : 4;
}

} // namespace

std::string FormatValue(std::int32_t code, std::int32_t value)
{
    // Code 2 with 125 s becomes 205, is padded to "0205" and is shown as "02:05". Padding never
    // cuts off extra digits.
    if (code == 2 || code == 3) {
        value = SecondsToMinSec(value);
    }
    return WithSeparator(code, PadLeft(std::to_string(value), DigitsOf(code)));
}

std::string FormatTimerPreset(const TimerRecord &timer, std::int32_t value, bool isSecondPreset)
{
    const std::int32_t code = timer.TimeUnit;
    const std::optional<TimerFunction> function = TimerFunctionOf(timer.TimerFunction);
    // With code 0 this gives "--.--". A timer function code that TimerFunctionOf does not know
    // still shows the value.
    if (isSecondPreset && function && !TraitsOf(*function).usesTb) {
        return WithSeparator(code, std::string(DigitsOf(code), '-'));
    }
    return FormatValue(code, value);
}

std::int32_t SecondsToMinSec(std::int32_t seconds)
{
    // 125 s gives 2 min 5 s, which is 205. MinSecToSeconds turns 205 back into 125.
    return (seconds / 60) * 100 + seconds % 60;
}

std::int32_t MinSecToSeconds(std::int32_t minSec)
{
    return (minSec / 100) * 60 + minSec % 100;
}

std::uint8_t ToBcd(std::int32_t b)
{
    // 42 gives 0x42. Only 0..99 fit in the two nibbles.
    return std::uint8_t((b / 10) * 16 + b % 10);
}

} // namespace ziru
