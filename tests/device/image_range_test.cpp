// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_test_support.h"
#include "model/operands.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ziru;

namespace {

// One row of the range table: the field name the build's range error must carry, a change applied
// to a fresh project's model, and the value and limits the error must report. The reported value
// need not be the one the change writes: the Row/Column row sets Row to 20 yet expects 315.
struct RangeCase
{
    // Compared exactly with the error's field, so it must match the build's spelling, including
    // the operand kind in parentheses for contact and coil indexes.
    const char *field; // as the error names it
    // Some changes set more than one field, such as ParamType before ParamNo, because the limits
    // reported for one field depend on what another selects.
    std::function<void(ProjectModel &)> change;
    // Held as 64-bit so that values such as 100000, 70000 and -2001, which lie outside the 16-bit
    // fields, can be stated as given.
    std::int64_t value, low, high;
};

// Column comes before line, so SetContact(m, 2, 17, ...) yields the name "Line17.Contact2".
void SetContact(ProjectModel &m, int column, int line, std::int32_t kind, std::int32_t index)
{
    m.contact(column, line).Kind = kind;
    m.contact(column, line).Index = index;
}

// Model values a file may carry (it is taken unchecked) that do not fit the image field
// they go to, or that select no record of a table the builder reads.
const RangeCase kCases[] = {
    {"Line17.Contact2.Index (DIn)", [](ProjectModel &m) { SetContact(m, 2, 17, kDIn, 29); }, 29, 1,
     28},
    {"Line3.Coil.Index (Aux)",
     [](ProjectModel &m) { m.coil(3).Kind = kAux, m.coil(3).Index = 49; }, 49, 1, 48},
    {"Tmr1.TimeUnit", [](ProjectModel &m) { m.Timers[0].TimeUnit = 256; }, 256, 0, 255},
    {"Tmr5.TimerFunction", [](ProjectModel &m) { m.Timers[4].TimerFunction = -1; }, -1, 0, 255},
    {"Scr0.Page2.Duration", [](ProjectModel &m) { m.page(0, 2).Duration = 300; }, 300, 0, 255},
    {"Scr7.Page1.Loops", [](ProjectModel &m) { m.page(7, 1).Loops = 1000; }, 1000, 0, 255},
    {"Display.FlashOnTime", [](ProjectModel &m) { m.Display.FlashOnTime = 256; }, 256, 0, 255},
    {"Scr3.Page2.ParamNo",
     [](ProjectModel &m) { m.page(3, 2).ParamType = 1, m.page(3, 2).ParamNo = 40; }, 40, 1, 32},
    {"Scr4.Page1.ParamNo",
     [](ProjectModel &m) { m.page(4, 1).ParamType = 17, m.page(4, 1).ParamNo = 5; }, 5, 1, 4},
    {"Scr1.Page1.ParamType", [](ProjectModel &m) { m.page(1, 1).ParamType = 21; }, 21, 0, 20},
    {"Scr2.Page3.ParamNo", [](ProjectModel &m) { m.page(2, 3).ParamNo = 0; }, 0, 1, 256},
    {"Scr2.Page1.Row/Column", [](ProjectModel &m) { m.page(2, 1).Row = 20; }, 315, 0, 255},
    {"Tmr9.TimeUnit",
     [](ProjectModel &m) {
         // The page is set to ParamType 2 with ParamNo 9 alongside the timer, and the error then
         // reports 0 ... 8 for TimeUnit, unlike the 0 ... 255 of the Tmr1.TimeUnit row, which sets
         // no page.
         m.page(5, 1).ParamType = 2, m.page(5, 1).ParamNo = 9, m.Timers[8].TimeUnit = 9;
     },
     9, 0, 8},
    {"An10VIn2.LCDFormat",
     [](ProjectModel &m) {
         // Page 6.1 is given ParamType 17 and ParamNo 2, the pair under which the error names the
         // input "An10VIn2" and reports 0 ... 2 for its format.
         m.page(6, 1).ParamType = 17, m.page(6, 1).ParamNo = 2, m.AnalogInputs[1].LCDFormat = 3;
     },
     3, 0, 2},
    {"Menu.Level2.Item4.ItemType", [](ProjectModel &m) { m.MenuItems[1][3].ItemType = 12; }, 12, 0,
     11},
    {"Menu.Level1.Item1.ParamNo", [](ProjectModel &m) { m.MenuItems[0][0].ParamNo = 33; }, 33, 1,
     32},
    {"AnCmp3.HysLCDFormat",
     [](ProjectModel &m) {
         // Menu item ItemType 7 with ParamNo 3 is the setting under which comparator 3's
         // HysLCDFormat is reported against 0 ... 2.
         m.MenuItems[2][0].ItemType = 7, m.MenuItems[2][0].ParamNo = 3;
         m.AnalogComparators[2].HysLCDFormat = -1;
     },
     -1, 0, 2},
    {"Menu.Level3.Password.PasswordActive",
     [](ProjectModel &m) { m.MenuPasswords[2].PasswordActive = 256; }, 256, 0, 255},
    {"SmA.State2.C1Next", [](ProjectModel &m) { m.StateMachines.StatesA[1].C1Next = 0; }, 0, 1,
     256},
    {"SmB.State3.Unit", [](ProjectModel &m) { m.StateMachines.StatesB[2].Unit = 9; }, 9, 0, 8},
    {"CntCmp2.Offset", [](ProjectModel &m) { m.CounterComparators[1].Offset = 60000; }, 60000,
     -10000, 55535},
    {"CntCmp32.ParamBNo", [](ProjectModel &m) { m.CounterComparators[31].ParamBNo = 300; }, 300, 1,
     256},
    {"FstCnt1.Preset", [](ProjectModel &m) { m.FastCounters[0].Preset = 256; }, 256, 0, 255},
    {"Tmr5.TAMax", [](ProjectModel &m) { m.Timers[4].TAMax = 70000; }, 70000, 0, 65535},
    {"Cnt3.MinSet", [](ProjectModel &m) { m.Counters[2].MinSet = -1; }, -1, 0, 65535},
    {"SmB.State48.TMax", [](ProjectModel &m) { m.StateMachines.StatesB[47].TMax = 65536; }, 65536,
     0, 65535},
    {"AnCmpPrst1.MinSet", [](ProjectModel &m) { m.AnalogComparators[0].MinSet = -2001; }, -2001,
     -2000, 63535},
    {"An10VIn1.Reading0V", [](ProjectModel &m) { m.AnalogInputs[0].Reading0V = 63536; }, 63536,
     -2000, 63535},
    {"AnCmp4.FilterOff", [](ProjectModel &m) { m.AnalogComparators[3].FilterOff = 251 + 5; }, 256,
     0, 255},
    {"SmB.Retentive", [](ProjectModel &m) { m.StateMachines.RetentiveB = -1; }, -1, 0, 255},
    {"TimeZone", [](ProjectModel &m) { m.TimeZone = 5; }, 5, 0, 4},
    {"Tmr2.TA", [](ProjectModel &m) { m.Timers[1].TA = 65536; }, 65536, 0, 65535},
    {"Cnt32.Preset", [](ProjectModel &m) { m.Counters[31].Preset = -5; }, -5, 0, 65535},
    {"SmA.State1.TSet", [](ProjectModel &m) { m.StateMachines.StatesA[0].TSet = 100000; }, 100000,
     0, 65535},
    {"AnCmpPrst16.Preset", [](ProjectModel &m) { m.AnalogComparators[15].Preset = 70000; }, 70000,
     -2000, 63535},
    {"AnCmpHys3.Hys", [](ProjectModel &m) { m.AnalogComparators[2].Hys = 300; }, 300, 0, 255},
    {"RTCWA2.Channel3.OnTime",
     [](ProjectModel &m) { m.WeeklyAlarms[1].Channels[2].OnTime = 1440; }, 1440, 0, 1439},
    {"RTCWA8.Channel4.OffTime",
     [](ProjectModel &m) { m.WeeklyAlarms[7].Channels[3].OffTime = -1; }, -1, 0, 1439},
    {"RTCYA1.OnMonth", [](ProjectModel &m) { m.YearlyAlarms[0].Channels[0].OnMonth = 13; }, 13, 0,
     12},
    {"RTCYA8.OffYear", [](ProjectModel &m) { m.YearlyAlarms[7].Channels[0].OffYear = 92; }, 92, 0,
     91},
    {"RTCYA5.OffDay", [](ProjectModel &m) { m.YearlyAlarms[4].Channels[0].OffDay = 32; }, 32, 0,
     31},
};

using RangeErrors = test::ImageFixture;

// Guards against a value being cut to its field and sent: the build stops, names the
// field and its value, and leaves both images empty.
TEST_F(RangeErrors, ValueThatDoesNotFitStopsTheBuild)
{
    // Each row starts from a new project, so the changes of earlier rows never add up.
    for (const RangeCase &c : kCases) {
        // Labels any failure with the row's field name.
        SCOPED_TRACE(c.field);
        auto project = MakeProject();
        c.change(project->model);
        // Both images are filled with a non-zero word first, so the zero checks below prove the
        // build cleared them rather than leaving them as they were.
        program_.fill(0x1234);
        param_.fill(0x1234);
        const ImageBuildResult result = BuildDeviceImages(project->model, program_, param_);
        // ASSERT rather than EXPECT, because the lines after it dereference rangeError.
        ASSERT_TRUE(result.rangeError.has_value());
        EXPECT_EQ(result.rangeError->field, c.field);
        EXPECT_EQ(result.rangeError->value, c.value);
        EXPECT_EQ(result.rangeError->low, c.low);
        EXPECT_EQ(result.rangeError->high, c.high);
        EXPECT_FALSE(result.ok());
        // No partial image may survive a stopped build; every word must be zero.
        EXPECT_TRUE(std::all_of(program_.begin(), program_.end(), [](auto w) { return w == 0; }));
        EXPECT_TRUE(std::all_of(param_.begin(), param_.end(), [](auto w) { return w == 0; }));
    }
}

// Two bad values are set; only the first one met is reported. The last argument true gives the
// English text and false the Turkish one, as the two checks show.
TEST_F(RangeErrors, PrepareDownloadShowsOneErrorNamingFieldAndValue)
{
    model().Timers[4].TAMax = 70000;
    model().Counters[0].Preset = -3; // a later error is not reported as well
    ScriptedPrompt prompt;
    // The call reports failure when the build stops on a range error.
    EXPECT_FALSE(PrepareDownload(model(), program_, param_, prompt, true));
    ASSERT_EQ(prompt.shown().size(), 1u);
    const MessageRequest &shown = prompt.shown()[0];
    EXPECT_EQ(shown.icon, kIconError);
    EXPECT_EQ(shown.buttons, kButtonsOk);
    EXPECT_EQ(shown.text, "Range error: Tmr5.TAMax = 70000 does not fit its field in the device "
                          "memory (0 ... 65535). The device image was not built; nothing will "
                          "be sent.");

    // Clears the recorded messages so the count of the second call starts at zero.
    prompt.clear();
    EXPECT_FALSE(PrepareDownload(model(), program_, param_, prompt, false));
    ASSERT_EQ(prompt.shown().size(), 1u);
    // Only the start of the Turkish message is matched, by substring.
    EXPECT_NE(prompt.shown()[0].text.find("Aralık hatası: Tmr5.TAMax = 70000"), std::string::npos);
}

// Edge-variant messages of the cells before the bad value are still shown.
TEST_F(RangeErrors, EdgeMessagesComeBeforeTheRangeError)
{
    model().contact(1, 1).Kind = kPswd;
    model().contact(1, 1).Index = 1;
    model().contact(1, 1).Variant = kRisingEdge;
    model().contact(1, 2).Kind = kCnt;
    model().contact(1, 2).Index = 33;
    ScriptedPrompt prompt;
    EXPECT_FALSE(PrepareDownload(model(), program_, param_, prompt, true));
    ASSERT_EQ(prompt.shown().size(), 2u);
    // The first message is the edge one, picked out by its number.
    EXPECT_EQ(prompt.shown()[0].number, 226);
    EXPECT_NE(prompt.shown()[1].text.find("Line2.Contact1.Index (Cnt) = 33"), std::string::npos);
}

// Values at the edges of their fields still fit.
TEST_F(RangeErrors, LimitsOfEveryFieldKindAreAccepted)
{
    // Each value sits at one end of a range reported in the table above, such as 65535 for TAMax
    // and -10000 and 55535 for Offset.
    model().Timers[0].TAMax = 65535;
    model().Timers[0].TimeUnit = 8;
    model().CounterComparators[0].Offset = -10000;
    model().CounterComparators[1].Offset = 55535;
    model().AnalogComparators[0].Preset = -2000;
    model().AnalogComparators[0].Hys = 255;
    model().page(1, 1).ParamNo = 256;
    model().page(1, 1).Row = 16;
    model().page(1, 1).Column = 16; // position 255
    model().WeeklyAlarms[0].Channels[0].OnTime = 1439;
    model().YearlyAlarms[0].Channels[0].OnYear = 91;
    // Build asserts success, so a range error here fails the test with the field's name.
    Build();
    // Reads values back from the images by byte offset; the word helpers join two bytes, low byte
    // first.
    EXPECT_EQ(ProgramWordAt(13528 + 5), 0);
    EXPECT_EQ(ProgramWordAt(13528 + 7 + 5), 65535);
    EXPECT_EQ(ProgramByte(8349 + 2), 255);
    EXPECT_EQ(ProgramByte(8349 + 3), 255);
    EXPECT_EQ(ParamWordAt(468), 0);
}

} // namespace

namespace {

// Any model contents (a file is taken unchecked): the build ends with images or with a
// range error, never reading or writing outside a table (the sanitizer build checks).
// Rounds change a few random bytes of a new project, so the build runs deep into the
// blocks before it meets a bad value, or finishes.
TEST(RangeErrorsOnGarbage, DamagedModelsBuildOrStopCleanly)
{
    // A linear congruential generator with a fixed seed, so every run changes the same bytes and a
    // failure can be repeated.
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits discards the bits with the shortest cycles in a power-of-two
        // generator.
        return seed >> 8;
    };
    // Both counts must end above zero, so the 200 rounds exercise the stopping path and the
    // building path alike.
    int stopped = 0, built = 0;
    for (int round = 0; round < 200; ++round) {
        auto project = MakeProject();
        auto bytes = ModelBytes(project->model);
        for (int k = 0; k < 4; ++k) {
            // Four bytes per round get a new value at a pseudo-random position.
            bytes[next() % bytes.size()] = std::uint8_t(next());
        }
        // Fresh zeroed images each round; the fixture's images are not used in this test.
        ProgramImage program{};
        ParamImage param{};
        const ImageBuildResult result = BuildDeviceImages(project->model, program, param);
        if (result.rangeError) {
            ++stopped;
            // A stop must still name a field, even for damaged input.
            EXPECT_FALSE(result.rangeError->field.empty());
        } else {
            ++built;
        }
    }
    EXPECT_GT(stopped, 0);
    EXPECT_GT(built, 0);
}

} // namespace
