// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/current_loop_conversion.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

TEST(Convert4To20mA, ReadingsOfTheCasesTheWindowShows)
{
    struct Case
    {
        const char *name;
        ConversionInputs in;
        long reading0V;
        long reading10V;
        bool limit0V;
        bool limit10V;
    };
    // Inputs are shunt in tenths of an ohm, reading at 4 mA, and reading at 20 mA. For the
    // defaults, the effective resistance is about 488.0 ohm, so 4 mA gives 1.952 V and 20 mA gives
    // 9.760 V. That makes the slope 600/7.808 ≈ 76.84 per volt and the offset -100 − 150 = -250.
    // At 10 V the reading is 768.4 − 250 = 518.4, which rounds to 518.
    const Case cases[] = {
        {"the defaults: 500.0 ohm, -100 at 4 mA, 500 at 20 mA",
         {5000, -100, 500},
         -250,
         518,
         false,
         false},
        {"a 10 V reading above 1000 is a limit violation",
         {5999, 0, 1999},
         -500,
         1644,
         false,
         true},
        {"a half rounds away from zero (-1748.5), and below -999 is a limit violation",
         {5000, -999, 1999},
         -1749,
         2091,
         true,
         true},
        {"a falling characteristic", {5000, 500, -100}, 650, -118, false, false},
        {"equal values give a flat characteristic", {4000, 300, 300}, 300, 300, false, false},
        {"1000 is the largest reading the relay takes",
         {5000, 1000, 1000},
         1000,
         1000,
         false,
         false},
        {"1001 is beyond it", {5000, 1001, 1001}, 1001, 1001, true, true},
    };
    for (const Case &c : cases) {
        const ConversionResult r = Convert4To20mA(c.in);
        EXPECT_EQ(r.reading0V, c.reading0V) << c.name;
        EXPECT_EQ(r.reading10V, c.reading10V) << c.name;
        EXPECT_EQ(r.limit0V, c.limit0V) << c.name;
        EXPECT_EQ(r.limit10V, c.limit10V) << c.name;
        // limitViolation() must be true exactly when either end is out of range: above 1000 or
        // below -999.
        EXPECT_EQ(r.limitViolation(), c.limit0V || c.limit10V) << c.name;
    }
}

TEST(Convert4To20mA, TheShuntIsParallelToTheInputsResistance)
{
    const ConversionResult r = Convert4To20mA({5000, -100, 500});
    EXPECT_DOUBLE_EQ(r.shuntOhms, 500.0);
    // The 500 ohm shunt in parallel with the input's 20330 ohm gives 500·20330/20830.
    EXPECT_NEAR(r.effectiveOhms, 500.0 * 20330.0 / 20830.0, 1e-9);
    EXPECT_NEAR(r.offset, -250.0, 0.5);
    // exact10V is the unrounded reading at 10 V, from which reading10V is rounded.
    EXPECT_NEAR(r.exact10V, r.slope * 10 + r.offset, 1e-9);
}

TEST(ConversionBars, TheSignDigitNegatesOrAddsAThousand)
{
    ConversionBars bars = DefaultConversionBars();
    // Bars 5 to 7 are set to spell 100, so only the sign bar changes across the cases below.
    bars[5] = 1, bars[6] = 0, bars[7] = 0;
    const struct
    {
        int sign;
        int value;
        char digit;
    } cases[] = {{0, -100, '-'}, {1, 100, '0'}, {2, 1100, '1'}};
    for (const auto &c : cases) {
        bars[4] = c.sign;
        EXPECT_EQ(InputsOfBars(bars).at4mA, c.value) << c.sign;
        EXPECT_EQ(ConversionBarDigit(4, c.sign), c.digit) << c.sign;
    }
}

TEST(ConversionBars, DefaultsAndRoundTripsWithinTheBarsRanges)
{
    // The default bars decode to the same defaults the first conversion case uses.
    const ConversionInputs defaults = InputsOfBars(DefaultConversionBars());
    EXPECT_EQ(defaults.shuntTenths, 5000);
    EXPECT_EQ(defaults.at4mA, -100);
    EXPECT_EQ(defaults.at20mA, 500);
    for (const ConversionInputs in :
         {ConversionInputs{4000, -999, 1999}, ConversionInputs{5999, 0, 1000},
          ConversionInputs{4321, -5, 999}}) {
        const auto bars = BarsOfInputs(in);
        ASSERT_TRUE(bars);
        const ConversionInputs back = InputsOfBars(*bars);
        EXPECT_EQ(back.shuntTenths, in.shuntTenths);
        EXPECT_EQ(back.at4mA, in.at4mA);
        EXPECT_EQ(back.at20mA, in.at20mA);
    }
    // These lie just outside the bars' ranges: shunt 4000..5999 tenths, at4mA down to -999, and
    // at20mA up to 1999. BarsOfInputs must give nothing for them.
    for (const ConversionInputs in :
         {ConversionInputs{3999, 0, 0}, ConversionInputs{6000, 0, 0},
          ConversionInputs{5000, -1000, 0}, ConversionInputs{5000, 0, 2000}}) {
        EXPECT_FALSE(BarsOfInputs(in)) << in.shuntTenths << ' ' << in.at4mA << ' ' << in.at20mA;
    }
    // A bar beyond its range (a scroll bar cannot be, a caller might) counts as its end.
    ConversionBars wild = DefaultConversionBars();
    // With bar 0 at 9 and the sign bar at -3, the results must still equal the defaults: shunt
    // 5000, and -100 from a sign that negates.
    wild[0] = 9;
    wild[4] = -3;
    EXPECT_EQ(InputsOfBars(wild).shuntTenths, 5000);
    EXPECT_EQ(InputsOfBars(wild).at4mA, -100);
}

} // namespace
} // namespace ziru
