// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/current_loop_conversion.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

constexpr int kShuntThousandsBar = 0;
constexpr int k4mASignBar = 4;
constexpr int k20mASignBar = 8;

bool IsSignBar(int bar)
{
    return bar == k4mASignBar || bar == k20mASignBar;
}

// A stray value reads as the nearest end of its bar's range: 7 on bar 0 reads as 5, and -3 on bar
// 5 reads as 0.
int Bar(const ConversionBars &bars, int bar)
{
    return std::clamp(bars[std::size_t(bar)], ConversionBarMin(bar), ConversionBarMax(bar));
}

// A value from its sign digit and three digits: 0 "-" negates, 2 "1" adds 1000.
int SignedValue(const ConversionBars &bars, int signBar)
{
    // Bars 0, 1, 0, 0 give -100; bars 2, 0, 5, 0 give 1050; bars 1, 5, 0, 0 give 500.
    const int digits =
        100 * Bar(bars, signBar + 1) + 10 * Bar(bars, signBar + 2) + Bar(bars, signBar + 3);
    switch (Bar(bars, signBar)) {
    case 0:
        return -digits;
    case 2:
        return digits + 1000;
    default:
        return digits;
    }
}

bool SetSignedValue(ConversionBars &bars, int signBar, int value)
{
    if (value < kConversionValueMin || value > kConversionValueMax) {
        return false;
    }
    // Values of 1000 and above keep the thousand in the sign digit: 1234 gives sign 2 and digits
    // 2, 3, 4; -100 gives sign 0 and 1, 0, 0; 0 gives sign 1.
    const int digits = value >= 1000 ? value - 1000 : std::abs(value);
    bars[std::size_t(signBar)] = value < 0 ? 0 : value >= 1000 ? 2 : 1;
    bars[std::size_t(signBar + 1)] = digits / 100;
    bars[std::size_t(signBar + 2)] = digits / 10 % 10;
    bars[std::size_t(signBar + 3)] = digits % 10;
    return true;
}

// Rounds half away from zero, in the widest floating type.
long RoundHalfAway(long double v)
{
    return long(std::roundl(v));
}

} // namespace

int ConversionBarMin(int bar)
{
    return bar == kShuntThousandsBar ? 4 : 0;
}

int ConversionBarMax(int bar)
{
    return bar == kShuntThousandsBar ? 5 : IsSignBar(bar) ? 2 : 9;
}

ConversionBars DefaultConversionBars()
{
    // The default inputs (5000 tenths, -100, 500) are all within range, so the optional holds
    // bars.
    return *BarsOfInputs(ConversionInputs{});
}

ConversionInputs InputsOfBars(const ConversionBars &bars)
{
    ConversionInputs in;
    // Bars 5, 0, 0, 0 give 5000 tenths, which is 500.0 ohm.
    in.shuntTenths = 1000 * Bar(bars, 0) + 100 * Bar(bars, 1) + 10 * Bar(bars, 2) + Bar(bars, 3);
    in.at4mA = SignedValue(bars, k4mASignBar);
    in.at20mA = SignedValue(bars, k20mASignBar);
    return in;
}

std::optional<ConversionBars> BarsOfInputs(const ConversionInputs &inputs)
{
    if (inputs.shuntTenths < kShuntTenthsMin || inputs.shuntTenths > kShuntTenthsMax) {
        return std::nullopt;
    }
    ConversionBars bars{};
    bars[0] = inputs.shuntTenths / 1000;
    bars[1] = inputs.shuntTenths / 100 % 10;
    bars[2] = inputs.shuntTenths / 10 % 10;
    bars[3] = inputs.shuntTenths % 10;
    if (!SetSignedValue(bars, k4mASignBar, inputs.at4mA) ||
        !SetSignedValue(bars, k20mASignBar, inputs.at20mA)) {
        return std::nullopt;
    }
    return bars;
}

char ConversionBarDigit(int bar, int position)
{
    // A position is clamped the same way the bar is. A sign bar labels 0, 1 and 2 as "-", "0" and
    // "1"; any other bar labels its digit.
    const int p = std::clamp(position, ConversionBarMin(bar), ConversionBarMax(bar));
    if (IsSignBar(bar)) {
        return p == 0 ? '-' : p == 1 ? '0' : '1';
    }
    return char('0' + p);
}

ConversionResult Convert4To20mA(const ConversionInputs &inputs)
{
    const long double r = (long double)(inputs.shuntTenths) / 10;
    // The input's 20330 ohm lies parallel to the shunt: 500 ohm gives about 488.0 ohm, so 4 mA is
    // about 1.952 V and 20 mA about 9.760 V.
    const long double re = r * kInputResistanceOhms / (r + kInputResistanceOhms);
    const long double v4 = inputs.at4mA;
    const long double v20 = inputs.at20mA;
    const long double u4 = re * 0.004L;
    const long double u20 = re * 0.02L;
    // This is the line through (u4, v4) and (u20, v20). With the defaults, a = -600 / -7.808 ≈
    // 76.84 units per volt, b ≈ -250.0 and the 10 V value ≈ 518.4. Equal values give a = 0 and b =
    // v4.
    const long double a = (v4 - v20) / (u4 - u20);
    const long double b = v4 - u4 * a;
    const long double at10V = a * 10 + b;

    ConversionResult result;
    result.shuntOhms = double(r);
    result.effectiveOhms = double(re);
    result.slope = double(a);
    result.offset = double(b);
    result.exact10V = double(at10V);
    // roundl rounds halves away from zero: -2.5 gives -3 and 518.5 gives 519. The defaults give
    // -250 and 518.
    result.reading0V = RoundHalfAway(b);
    result.reading10V = RoundHalfAway(at10V);
    // Readings outside -999..1000 only set the flags; the readings themselves are not clamped.
    const auto outside = [](long v) { return v > kReadingMax || v < kReadingMin; };
    result.limit0V = outside(result.reading0V);
    result.limit10V = outside(result.reading10V);
    return result;
}

} // namespace ziru
