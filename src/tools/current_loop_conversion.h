// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/bilingual_text.h"

#include <array>
#include <optional>
#include <string_view>

// The 4-20 mA conversion calculator: a 4-20 mA sensor read by a 0-10 V input through an
// external shunt resistor. Given the shunt and the engineering values the sensor stands
// for at 4 mA and at 20 mA, it gives the 0 V and 10 V readings to enter for the analog
// input, so that the input shows the engineering value.
//
// The window sets the inputs digit by digit on twelve scroll bars:
//   bars 0..3   the shunt in tenths of an ohm: thousands (4..5), hundreds, tens, units
//   bars 4..7   the value at 4 mA: sign digit, hundreds, tens, units
//   bars 8..11  the value at 20 mA, as the value at 4 mA
// The sign digit 0 shows "-" and makes the value negative, 1 shows "0", 2 shows "1" and
// adds 1000, so each value lies in -999..1999.
namespace ziru {

constexpr int kConversionBarCount = 12;
using ConversionBars = std::array<int, kConversionBarCount>;

struct ConversionInputs
{
    int shuntTenths = 5000; // 500.0 ohm
    int at4mA = -100;
    int at20mA = 500;
};

constexpr int kShuntTenthsMin = 4000;
constexpr int kShuntTenthsMax = 5999;
constexpr int kConversionValueMin = -999;
constexpr int kConversionValueMax = 1999;
// A reading the relay takes: -999..1000.
constexpr int kReadingMin = -999;
constexpr int kReadingMax = 1000;
// The input's own resistance, parallel to the shunt.
constexpr double kInputResistanceOhms = 20330.0;

// The bars' ranges and the window's defaults (500.0 ohm, -100, 500).
int ConversionBarMin(int bar);
int ConversionBarMax(int bar);
ConversionBars DefaultConversionBars();

// The value the bars stand for; a bar outside its range counts as its nearest end.
ConversionInputs InputsOfBars(const ConversionBars &bars);
// The bars that show `inputs`; nothing when a value is outside what the bars can show.
std::optional<ConversionBars> BarsOfInputs(const ConversionInputs &inputs);
// The text of a bar's digit label ("-", "0" or "1" for a sign digit).
char ConversionBarDigit(int bar, int position);

struct ConversionResult
{
    double shuntOhms = 0;
    double effectiveOhms = 0; // the shunt parallel to the input
    double slope = 0;         // A: engineering units per volt
    double offset = 0;        // B: the engineering value at 0 V
    double exact10V = 0;      // the 10 V reading before rounding
    long reading0V = 0;       // both rounded half away from zero
    long reading10V = 0;
    bool limit0V = false; // the reading is outside -999..1000 (shown in red)
    bool limit10V = false;
    bool limitViolation() const { return limit0V || limit10V; }
};

// What the calculator's 200 ms tick computes from the inputs. Equal values at 4 mA and
// 20 mA give a flat characteristic (slope 0): both readings are that value.
ConversionResult Convert4To20mA(const ConversionInputs &inputs);

} // namespace ziru

namespace ziru {

// The calculator's result captions and limit warning: the window shows both languages
// side by side ("0V Çevrim Değeri   /   0V Reading Value:"); the command line prints the
// half of its language.
struct ConversionCaption
{
    BilingualText text;
    std::string_view window; // both languages side by side
};

inline constexpr ConversionCaption kReading0VCaption{{"0V Reading Value:", "0V Çevrim Değeri:"},
                                                     "0V Çevrim Değeri   /   0V Reading Value:"};
inline constexpr ConversionCaption kReading10VCaption{{"10V Reading Value:", "10V Çevrim Değeri:"},
                                                      "10V Çevrim Değeri / 10V Reading Value:"};
inline constexpr ConversionCaption kLimitWarning{
    {"Limit violation (-999...1000)", "Limit aşımı (-999...1000)"},
    "Limit aşımı / Limit violation (-999...1000)"};

} // namespace ziru
