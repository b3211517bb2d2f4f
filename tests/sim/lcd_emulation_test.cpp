// SPDX-License-Identifier: GPL-3.0-or-later
#include "lcd/lcd_value_format.h"
#include "sim/lcd_emulation.h"
#include "sim/simulation_panel.h"
#include "sim_test_support.h"

namespace ziru {
namespace {

using test::AddLine;
using test::Cell;
using test::NewModel;

// The cases show how FormatLcdTime reads each unit: unit 0 as hundredths (5 gives " 0.05"), unit 1
// as tenths (50 gives "  5.0"), units 2 and 3 as two two-digit fields (125 gives "02:05", that is
// 2 and 5), and units 4 and up as a plain right-aligned number. A negative value such as -3 in
// unit 1 prints as zero.
TEST(LcdValueFormat, LeadingZerosAreBlankedByUnit)
{
    struct Case
    {
        std::int32_t unit, value;
        const char *text;
    } cases[] = {
        {0, 5, " 0.05"},   {0, 1234, "12.34"},  {1, 50, "  5.0"}, {1, 0, "  0.0"},
        {2, 125, "02:05"}, {3, 0, "00:00"},     {4, 7, "   7"},   {4, 0, "   0"},
        {5, 7, "    7"},   {8, 65535, "65535"}, {1, -3, "  0.0"},
    };
    for (const Case &c : cases) {
        // Streaming the unit and value names the failing case in the test's message.
        EXPECT_EQ(FormatLcdTime(c.unit, c.value), c.text) << c.unit << " " << c.value;
    }
    EXPECT_EQ(FormatLcdCount(7), "    7");
    EXPECT_EQ(FormatLcdCount(65535), "65535");
    // FormatLcdAnalog takes the decimal count first, so 2 with -25 gives "-0.25"; every result
    // here is five characters wide, with the sign taking one of them.
    EXPECT_EQ(FormatLcdAnalog(2, -25), "-0.25");
    EXPECT_EQ(FormatLcdAnalog(1, 5), "  0.5");
    EXPECT_EQ(FormatLcdAnalog(0, -999), " -999");
    EXPECT_EQ(FormatLcdAnalog(2, 1000), "10.00");
    EXPECT_EQ(FormatLcdAnalog(7, 12), " 0.12") << "an unknown format reads as 2 decimals";
    // The literal is split after the \xB0 escape because a hex escape takes every hex digit that
    // follows it, and C is one.
    EXPECT_EQ(FormatLcdTemperature(-5), " -5\xB0"
                                        "C");
}

TEST(LcdEmulation, WelcomeScreenThenIoStates)
{
    auto m = NewModel();
    // Turning on page 2 of screen 0 lengthens the welcome cycle. The script shows the screen still
    // there after 4.9 s and gone one tick later, a tick being a tenth of a second.
    m->page(0, 2).Active = 1;
    m->page(0, 2).Duration = 2;
    AddLine(*m, 1, {Cell(kDIn, 3)}, Cell(kDQ, 2));
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect screen 0
        expect lcd "   ZIRU - LX7   " "www.ziru-lx7.tr "
        expect backlight on
        wait 4.9
        expect screen 0
        tick
        expect screen -1
        set DIn3 on
        expect lcd "I00X00000000000 " "Q0X00000000 run*"
        tick 5
        expect lcd "I00X00000000000*" "Q0X00000000 run "
    )");
}

// Guards against the emulated LCD showing the typed text instead of the characters the
// relay shows after the device image's character conversion.
TEST(LcdEmulation, ShowsEachCharacterAsTheRelayDoes)
{
    auto m = NewModel();
    // Escapes keep each character one byte whatever the source encoding; the expected line shows
    // the capitals in lowercase and the last character as a blank, padded to 16 columns.
    m->page(0, 1).Line1 = "\xD6l\xE7\xFC \xDDnce \x80"; // Ölçü İnce €
    EXPECT_SCRIPT_PASSES(*m, R"(
        expect lcd "ölçü ince       " "www.ziru-lx7.tr "
    )");
}

TEST(LcdEmulation, HighestActiveScreenIsDisplayed)
{
    auto m = NewModel();
    // Screens 5 and 12 are both switched on by their coils. The display follows the higher number,
    // falls back to 5 when DIn2 drops, and falls back to the I/O states screen when neither is on.
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kScr, 5));
    AddLine(*m, 2, {Cell(kDIn, 2)}, Cell(kScr, 12));
    // The Scr12 coil is on after one tick, but the screen waits for the welcome screen to finish,
    // hence the 3 s wait.
    EXPECT_SCRIPT_PASSES(*m, R"(
        set DIn1 on
        set DIn2 on
        tick
        expect screen 0      # the welcome screen completes its cycle first
        expect Scr12 on
        wait 3
        expect screen 12
        expect lcd "12. Ekran       " "12. Screen      "
        set DIn2 off
        tick
        expect screen 5
        set DIn1 off
        tick
        expect screen -1
    )");
}

TEST(LcdEmulation, TimedScreenRunsItsLoopsThenDisappears)
{
    auto m = NewModel();
    // One loop is page 1 for 3 s and then page 2 for 2 s, which is 50 ticks, so two loops make
    // 100: the starting tick, 29 more (page two appears at 3 s), 6.9 s, and a last tick.
    m->page(3, 1).Loops = 2;
    m->page(3, 1).Duration = 3;
    m->page(3, 2).Active = 1;
    m->page(3, 2).Duration = 2;
    m->page(3, 2).Line1 = "page two";
    // As a toggled coil, Scr3 is switched on by the press and off again when the screen ends its
    // loops, as the last expectation checks.
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kScr, 3, kCoilToggle));
    EXPECT_SCRIPT_PASSES(*m, R"(
        wait 3
        expect screen -1
        press DIn1
        tick
        expect screen 3
        expect Scr3 on
        tick 29
        expect lcd "page two        " "                "
        wait 6.9
        expect screen 3
        tick
        expect screen -1
        expect Scr3 off
    )");
}

TEST(LcdEmulation, FlashingAndAux48Backlight)
{
    auto m = NewModel();
    // Page backlight 2 flashes, and 3 stays dark unless the Aux48 coil is on. With this model's
    // flash times, the light is on for four ticks and off for five.
    m->page(1, 1).Backlight = 2;
    m->page(2, 1).Backlight = 3;
    // A backlight of 0 keeps the I/O states screen dark, which the first expectation checks.
    m->Display.IOScreenBacklight = 0;
    AddLine(*m, 1, {Cell(kDIn, 1)}, Cell(kScr, 1));
    AddLine(*m, 2, {Cell(kDIn, 2)}, Cell(kScr, 2));
    AddLine(*m, 3, {Cell(kDIn, 3)}, Cell(kAux, 48));
    EXPECT_SCRIPT_PASSES(*m, R"(
        wait 3
        expect backlight off     # the I/O states screen, backlight OFF
        set DIn1 on
        tick
        expect screen 1
        expect backlight on
        tick 3
        expect backlight on     # the flash restarted with the screen's rising edge
        tick
        expect backlight off
        tick 4
        expect backlight off
        tick
        expect backlight on
        set DIn2 on
        tick
        expect screen 2
        expect backlight off
        set DIn3 on
        expect backlight on
    )");
}

TEST(LcdEmulation, EmbeddedValuesAreWrittenWithinTheDisplay)
{
    auto m = NewModel();
    // Row and column place the value: with TA 50 in unit 1, the text "  5.0" fills columns 12 to
    // 16 of row 1.
    ScreenPage &page = m->page(4, 1);
    page.Line1 = "Remaining";
    page.Line2 = "Count";
    page.ParamType = 1; // timer remaining
    page.ParamNo = 2;
    page.Row = 1;
    page.Column = 12;
    m->Timers[1].TA = 50;
    m->Timers[1].TimeUnit = 1;
    AddLine(*m, 1, {}, Cell(kScr, 4));
    Simulator sim(*m);
    SimulationPanel panel(sim);
    panel.Start();
    // Setting the displayed screen on the state lets ComposeLcd draw screen 4 without running
    // scans to reach it.
    sim.mutableState().display.displayed = 4;
    // A fixed wall clock makes the time and date fields reproducible: 14:05:07 and 09/03/2024.
    const WallClockTime now{2024, 3, 9, 14, 5, 7};
    EXPECT_EQ(ComposeLcd(sim.state(), *m, now).line(1), "Remaining    5.0");

    struct Case
    {
        std::int32_t type, no, row, column;
        const char *line1, *line2;
    } cases[] = {
        {6, 1, 2, 1, "Remaining       ", "    0           "},
        {7, 1, 2, 12, "Remaining       ", "Count         10"},
        {19, 0, 2, 9, "Remaining       ", "Count   14:05:07"},
        {20, 0, 1, 14, "Remaining    09/", "03/2024         "},
        {20, 0, 2, 14, "Remaining       ", "Count        09/"},
        {16, 3, 1, 1, "###aining       ", "Count           "},
        {16, 1, 2, 6, "Remaining       ",
         "Count 25\xB0"
         "C      "},
        {9, 99, 1, 1, "#####ning       ", "Count           "},
        {1, 2, 0, -200, "Remaining       ", "Count           "},
        {1, 2, 5, 1, "Remaining       ", "Count           "},
    };
    // As the cases show, a field is cut at column 16, except that a date on row 1 runs on into row
    // 2. A value that cannot be shown writes a run of # marks, and a row outside 1 and 2 writes
    // nothing, whatever the column.
    for (const Case &c : cases) {
        page.ParamType = c.type;
        page.ParamNo = c.no;
        page.Row = c.row;
        page.Column = c.column;
        const LcdImage image = ComposeLcd(sim.state(), *m, now);
        EXPECT_EQ(image.line(1), c.line1) << c.type;
        EXPECT_EQ(image.line(2), c.line2) << c.type;
    }
}

TEST(LcdEmulation, Captions)
{
    // Screen -1 is the I/O states screen and 0 is the welcome screen; other numbers are named by
    // their number.
    EXPECT_EQ(LcdCaption(-1, true), "I/O States Screen");
    EXPECT_EQ(LcdCaption(0, true), "Welcome Screen");
    EXPECT_EQ(LcdCaption(7, true), "Active Screen No: 7");
}

} // namespace
} // namespace ziru
