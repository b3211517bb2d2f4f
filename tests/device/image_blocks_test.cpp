// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/image_blocks.h"
#include "device/image/memory_map.h"
#include "image_test_support.h"
#include "lcd/lcd_char_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ziru;
using namespace ziru::image_map;

namespace {

// Each int is truncated to a byte, so the expected tables can be written as plain ints, including
// negatives cast from model fields.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> bytes;
    for (int v : values) {
        bytes.push_back(std::uint8_t(v));
    }
    return bytes;
}

// 16 LCD bytes: the given codes, then spaces.
std::vector<std::uint8_t> Padded(std::vector<std::uint8_t> bytes)
{
    // resize both pads a short line with spaces (0x20) and cuts a longer one to 16 bytes.
    bytes.resize(16, 0x20);
    return bytes;
}

// The text's bytes are used as they are, with no LCD mapping. This is valid only for ASCII text,
// which LcdCharCode leaves unchanged per the table below.
std::vector<std::uint8_t> Ascii16(const std::string &text)
{
    return Padded(std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(LcdText, TurkishLettersAndSymbolsMapToTheRelaysCharacterSet)
{
    // Each pair is a CP1254 input byte and the LCD code expected for it. The pairs 0xD6/0xF6 and
    // 0xDC/0xFC each map to a single code (0xEF and 0x07).
    const struct
    {
        int cp1254, lcd;
    } cases[] = {
        {0xB0, 0xDF},
        {0xC7, 0x04},
        {0xD0, 0x00},
        {0xD6, 0xEF},
        {0xF6, 0xEF},
        {0xDC, 0x07},
        {0xFC, 0x07},
        {0xDD, 0x69},
        {0xDE, 0x02},
        {0xE7, 0x05},
        {0xF0, 0x01},
        {0xFD, 0x06},
        {0xFE, 0x03},
        // Other codes below 0x20 or from 0x80 up have no glyph and show as a space.
        {0x00, 0x20},
        {0x1F, 0x20},
        {0x80, 0x20},
        {0xA9, 0x20},
        {0xFF, 0x20},
        {0xC4, 0x20},
        // Everything else stays.
        {0x20, 0x20},
        {'A', 'A'},
        {'I', 'I'},
        {'i', 'i'},
        {'~', '~'},
        {0x7F, 0x7F},
        {'"', '"'},
    };
    for (const auto &c : cases) {
        // The failing input code is printed in hex so it can be matched against the table.
        EXPECT_EQ(LcdCharCode(std::uint8_t(c.cp1254)), c.lcd) << std::hex << c.cp1254;
    }
}

TEST(LcdText, LinesArePaddedOrCutToSixteenBytes)
{
    // The literal is split so that the escape stops at \xB0. Written as one literal, "\xB0C" would
    // be read as the single escape 0xB0C.
    const LcdLine degrees = ConvertLcdText("12\xB0"
                                           "C");
    // 0x31 and 0x32 are '1' and '2', 0xDF is the mapped 0xB0, and 0x43 is 'C'; the rest is space
    // padding.
    EXPECT_EQ(std::vector<std::uint8_t>(degrees.begin(), degrees.end()),
              Padded(Bytes({0x31, 0x32, 0xDF, 0x43})));
    const LcdLine sik = ConvertLcdText("\xDEIK");
    EXPECT_EQ(std::vector<std::uint8_t>(sik.begin(), sik.end()),
              Padded(Bytes({0x02, 0x49, 0x4B})));
    const LcdLine empty = ConvertLcdText("");
    EXPECT_EQ(std::vector<std::uint8_t>(empty.begin(), empty.end()), Padded({}));
    // A 20-character line keeps only its first 16 characters.
    const LcdLine longer = ConvertLcdText("ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(std::vector<std::uint8_t>(longer.begin(), longer.end()),
              Ascii16("ABCDEFGHIJKLMNOP"));
}

class ImageBlocks : public test::ImageFixture
{
protected:
    // Both helpers gather count consecutive bytes starting at offset, one ProgramByte or ParamByte
    // call per byte, so they can be compared against Bytes tables.
    std::vector<std::uint8_t> ProgramBytes(std::size_t offset, std::size_t count) const
    {
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < count; ++i) {
            bytes.push_back(ProgramByte(offset + i));
        }
        return bytes;
    }
    std::vector<std::uint8_t> ParamBytes(std::size_t offset, std::size_t count) const
    {
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < count; ++i) {
            bytes.push_back(ParamByte(offset + i));
        }
        return bytes;
    }
};

// A new project's image at the offsets the relay reads, each value worked out by hand
// from the new-project defaults.
TEST_F(ImageBlocks, NewProjectProgramMemory)
{
    // Build runs on the fixture's untouched model, so every value checked here is a new-project
    // default.
    Build();
    EXPECT_EQ(ProgramBytes(3695, 56), std::vector<std::uint8_t>(56, 0)); // DIn filters
    EXPECT_EQ(ProgramBytes(3751, 6), std::vector<std::uint8_t>(6, 0));   // no down counter
    EXPECT_EQ(ProgramBytes(3757, 4), Bytes({1, 0, 1, 0}));               // unit 1, function A
    EXPECT_EQ(ProgramBytes(3819, 3), Bytes({1, 0, 0}));                  // timer 32, separator
    EXPECT_EQ(ProgramBytes(3822, 10), Bytes({1, 0, 0, 0, 0, 3, 3, 3, 3, 0}));
    EXPECT_EQ(ProgramBytes(3832, 8), Bytes({1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(ProgramBytes(3956, 6), Bytes({1, 0, 0, 0, 0, 3})); // screen 32 page 4, sep
    EXPECT_EQ(ProgramBytes(4085, 5), Bytes({3, 3, 3, 3, 10}));   // screen 32 durations
    EXPECT_EQ(ProgramByte(4120), 10);                            // screen 32 loops
    EXPECT_EQ(ProgramBytes(4121, 4), Bytes({5, 5, 1, 0}));
    EXPECT_EQ(ProgramBytes(4125, 16), Ascii16("   ZIRU - LX7"));
    EXPECT_EQ(ProgramBytes(4141, 16), Ascii16(kMakerWebAddress));
    EXPECT_EQ(ProgramBytes(4157, 32), std::vector<std::uint8_t>(32, 0x20)); // welcome p2
    EXPECT_EQ(ProgramBytes(4253, 16), Ascii16("1. Ekran"));
    EXPECT_EQ(ProgramBytes(4269, 16), Ascii16("1. Screen"));
    // Screen names are 32 bytes apart, so screen 32 starts at 4253 + 31 × 32 = 5245.
    EXPECT_EQ(ProgramBytes(4253 + 31 * 32, 16), Ascii16("32. Ekran"));
    EXPECT_EQ(ProgramBytes(5277, 32), std::vector<std::uint8_t>(32, 0x20)); // page 2
    // Screen 1 page 1: backlight ON, no value, number 1 − 1, pos(1, 12) = 11, code 0.
    EXPECT_EQ(ProgramBytes(8349, 5), Bytes({1, 0, 0, 11, 0}));
    // The page records are 5 bytes per screen and 160 bytes per page. Page 4 starts at 8349 + 3 ×
    // 160 = 8829, and screen 32 is at 31 × 5 = 155 into that page.
    EXPECT_EQ(ProgramBytes(8829 + 155, 5), Bytes({1, 0, 0, 11, 0})); // screen 32 page 4
    // Menu levels: active (level 3 only), pos(2, 7) = 22, digits of 8361 last first.
    EXPECT_EQ(ProgramBytes(8989, 18),
              Bytes({0, 22, 1, 6, 3, 8, 0, 22, 1, 6, 3, 8, 1, 22, 1, 6, 3, 8}));
    // The first byte, 0x02, is the LCD code of CP1254 0xDE per the LcdText table; the rest is
    // plain ASCII.
    EXPECT_EQ(ProgramBytes(9007, 16), Bytes({0x02, 'i', 'f', 'r', 'e', ' ', '/', ' ', 'P', 'a',
                                             's', 's', 'w', 'o', 'r', 'd'}));
    EXPECT_EQ(ProgramBytes(9023 + 64, 16), Ascii16("L3:"));
    // Item 1 of level 1: type tA, timer 1 − 1, pos(2, 6) = 21, unit 1 shows as code 2.
    EXPECT_EQ(ProgramBytes(9103, 4), Bytes({0, 0, 21, 2}));
    EXPECT_EQ(ProgramBytes(9483, 4), Bytes({0, 0, 21, 2}));
    // One item count per level. Each new-project level is end-marked at its first item, so each
    // count is 0 (compare MenuItemCountsAndPasswords).
    EXPECT_EQ(ProgramBytes(9487, 3), Bytes({0, 0, 0})); // every item end-marked
    EXPECT_EQ(ProgramBytes(9490, 16), Ascii16("  Parameter 1"));
    EXPECT_EQ(ProgramBytes(9506, 16), Ascii16("L1"));
    // Each parameter entry is a 16-byte name followed by a 16-byte level label. 11538 = 9490 + 64
    // × 32 is item 1 of level 3, so adding 31 × 32 reaches level 3 item 32.
    EXPECT_EQ(ProgramBytes(11538 + 31 * 32, 32), [] {
        auto b = Ascii16("  Parameter 32");
        auto l = Ascii16("L3");
        b.insert(b.end(), l.begin(), l.end());
        return b;
    }());
    // State 1 of each machine: no conditions, next state 2 − 1, no outputs, unit 1.
    EXPECT_EQ(ProgramBytes(12562, 9), Bytes({0, 0, 1, 0, 0, 1, 0, 0, 1}));
    // State 48 stores next 0, that is state 1 − 1, so the chain of new states wraps back to the
    // start.
    EXPECT_EQ(ProgramBytes(12562 + 47 * 9, 9), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 1}));
    // Machine B's states begin 48 × 9 = 432 bytes after machine A's (12562 + 432 = 12994).
    EXPECT_EQ(ProgramBytes(12994, 9), Bytes({0, 0, 1, 0, 0, 1, 0, 0, 1}));
    // Unit codes of machine A's states. Unit 1 is stored as code 2 (see UnitCodesOfStateMachines).
    EXPECT_EQ(ProgramBytes(13426, 2), Bytes({2, 2}));
    EXPECT_EQ(ProgramBytes(13521, 3), Bytes({2, 0, 0})); // SmB state 48 unit, keys
    // Counter comparator records are 7 bytes, and the word at +5 is the offset plus 10000. A zero
    // offset is therefore 0x2710, stored low byte first.
    EXPECT_EQ(ProgramBytes(13528, 7), Bytes({0, 0, 0, 0, 0, 0x10, 0x27})); // offset 0+10000
    EXPECT_EQ(ProgramBytes(13752, 2), Bytes({15, 15}));
    // 0x270F is 9999 stored low byte first.
    EXPECT_EQ(ProgramBytes(13754, 4), Bytes({0, 0, 0x0F, 0x27})); // tA 0..9999
    EXPECT_EQ(ProgramBytes(13882, 4), Bytes({0, 0, 0x0F, 0x27}));
    EXPECT_EQ(ProgramBytes(14010, 4), Bytes({0, 0, 0xFF, 0xFF}));
    EXPECT_EQ(ProgramBytes(14138, 4), Bytes({0, 0, 0xFF, 0xFF}));
    EXPECT_EQ(ProgramBytes(14266, 4), Bytes({0, 0, 0x0F, 0x27}));
    EXPECT_EQ(ProgramBytes(14458 + 188, 4), Bytes({0, 0, 0x0F, 0x27}));
    EXPECT_EQ(ProgramBytes(14650, 4), Bytes({0xD0, 0x07, 0xB8, 0x0B})); // 2000, 3000
    EXPECT_EQ(ProgramBytes(14714, 4), Bytes({1, 0, 250, 0}));
    // Analog input records are 6 bytes: the 0 V and 10 V readings, each with 2000 added, then the
    // sample count and LCD format (see ComparatorsAnalogInputsAndBiases).
    EXPECT_EQ(ProgramBytes(14778, 6), Bytes({0xD0, 0x07, 0xB8, 0x0B, 3, 0}));
    EXPECT_EQ(ProgramBytes(14802, 6), Bytes({0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ProgramBytes(14898, 48), std::vector<std::uint8_t>(48, 0)); // filters..SmB
    EXPECT_EQ(ProgramBytes(14946, 16),
              Bytes({10, 1, 4, 13, 13, 9, 12, 2, 1, 11, 6, 14, 7, 15, 5, 10}));
    EXPECT_EQ(ProgramBytes(14962, 32), std::vector<std::uint8_t>(32, 0)); // alarm flags
    EXPECT_EQ(ProgramBytes(14994, 5), Bytes({0x83, 0x55, 0xAA, 0x88, 0xE2}));
    EXPECT_EQ(ProgramBytes(14999, 41), std::vector<std::uint8_t>(41, 0));
}

TEST_F(ImageBlocks, NewProjectParameterMemory)
{
    Build();
    const std::vector<std::uint16_t> fixed(param_.begin(), param_.begin() + 10);
    EXPECT_EQ(fixed, (std::vector<std::uint16_t>{3376, 10230, 10230, 22000, 0, 0x6464, 2000, 2000,
                                                 2000, 2000}));
    EXPECT_EQ(ParamWordAt(20), 10); // TA of timer 1
    EXPECT_EQ(ParamWordAt(22), 0);  // TB
    EXPECT_EQ(ParamWordAt(146), 0); // TB of timer 32
    EXPECT_EQ(ParamWordAt(148), 10);
    EXPECT_EQ(ParamWordAt(212), 10);
    EXPECT_EQ(ParamWordAt(276), 10);
    EXPECT_EQ(ParamWordAt(466), 10); // SmB state 48
    EXPECT_EQ(ParamWordAt(468), 2100);
    EXPECT_EQ(ParamBytes(500, 17),
              Bytes({10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0}));
    EXPECT_EQ(ParamBytes(517, 160), std::vector<std::uint8_t>(160, 0));
    // Yearly dates: open day and month are 0, the open year choice 0 is BCD(0 + 8).
    EXPECT_EQ(ParamBytes(677, 6), Bytes({0, 0, 8, 0, 0, 8}));
    EXPECT_EQ(ParamBytes(719, 6), Bytes({0, 0, 8, 0, 0, 8}));
    EXPECT_EQ(ParamBytes(725, 299), std::vector<std::uint8_t>(299, 0));
}

TEST_F(ImageBlocks, ScreenFormatCodes)
{
    // Format codes depend on the settings of the operand a page shows, so these settings give some
    // cases a code other than their default.
    model().Timers[1].TimeUnit = 0;
    model().Timers[2].TimeUnit = 4;
    model().Timers[3].TimeUnit = 7;
    model().AnalogInputs[1].LCDFormat = 2;
    model().AnalogComparators[15].PresetLCDFormat = 1;
    const struct
    {
        std::int32_t type, number;
        int code;
    } cases[] = {
        {0, 1, 0},    {1, 2, 1},   {2, 1, 2},   {3, 3, 5},  {5, 4, 6},  {4, 32, 2},
        {6, 1, 7},    {9, 32, 7},  {10, 1, 0},  {15, 1, 0}, {16, 2, 8}, {17, 2, 11},
        {18, 16, 10}, {19, 1, 12}, {20, 1, 13}, {11, 7, 0},
    };
    int screen = 1;
    for (const auto &c : cases) {
        // Each case gets its own screen on page 3. Row 2, column 16 gives position 16 × (2 − 1) +
        // 16 − 1 = 31.
        ScreenPage &page = model().page(screen++, 3);
        page.ParamType = c.type;
        page.ParamNo = c.number;
        page.Row = 2;
        page.Column = 16;
    }
    Build();
    screen = 1;
    for (const auto &c : cases) {
        // Page 3 records start at 8349 + 2 × 160 = 8669, with 5 bytes per screen.
        const std::size_t at = 8669 + std::size_t(screen - 1) * 5;
        // Each record holds 1, the parameter type, the number − 1, the position and the format
        // code.
        EXPECT_EQ(ProgramBytes(at, 5), Bytes({1, c.type, c.number - 1, 31, c.code}))
            << "type " << c.type << " screen " << screen;
        ++screen;
    }
}

TEST_F(ImageBlocks, MenuFormatCodes)
{
    model().Timers[4].TimeUnit = 2;
    model().Timers[5].TimeUnit = 8;
    model().AnalogComparators[0].PresetLCDFormat = 2;
    model().AnalogComparators[1].HysLCDFormat = 1;
    model().AnalogInputs[3].LCDFormat = 1;
    const struct
    {
        std::int32_t type, number;
        int code;
    } cases[] = {
        {0, 5, 3},  {1, 6, 6},  {2, 32, 7}, {3, 1, 7}, {4, 48, 0}, {5, 1, 0},
        {6, 1, 10}, {7, 2, 12}, {8, 4, 14}, {9, 2, 8}, {10, 4, 9}, {11, 4, 15},
    };
    int item = 1;
    for (const auto &c : cases) {
        // MenuItems[1] is level 2, whose records start at 9103 + 32 × 4 = 9231. Row 1, column 1 is
        // position 0.
        MenuItem &m = model().MenuItems[1][item - 1];
        m.ItemType = c.type;
        m.ParamNo = c.number;
        m.Row = 1;
        m.Column = 1;
        ++item;
    }
    Build();
    item = 1;
    for (const auto &c : cases) {
        EXPECT_EQ(ProgramBytes(9231 + std::size_t(item - 1) * 4, 4),
                  Bytes({c.type, c.number - 1, 0, c.code}))
            << "type " << c.type;
        ++item;
    }
}

TEST_F(ImageBlocks, ScreenTextsAndFlagsLandAtTheirScreenAndPage)
{
    model().page(32, 4).Line2 = "\xDE"
                                "IK \xFD\xFE\xF0\xFC\xF6\xE7 \xDC\xD6\xC7\xD0\xDD";
    model().page(32, 4).Active = 1;
    model().page(32, 4).Duration = 240;
    model().page(32, 1).Loops = 250;
    model().page(0, 4).Line1 = "12\xB0"
                               "C";
    Build();
    EXPECT_EQ(ProgramBytes(7325 + 31 * 32 + 16, 16),
              Bytes({0x02, 'I', 'K', ' ', 0x06, 0x03, 0x01, 0x07, 0xEF, 0x05, ' ', 0x07, 0xEF,
                     0x04, 0x00, 0x69}));
    EXPECT_EQ(ProgramByte(3959), 1);   // 3827 + 4 × 32 + 4
    EXPECT_EQ(ProgramByte(4088), 240); // 3956 + 4 × 32 + 4
    EXPECT_EQ(ProgramByte(4120), 250);
    EXPECT_EQ(ProgramBytes(4125 + 96, 16), Padded(Bytes({0x31, 0x32, 0xDF, 0x43})));
}

TEST_F(ImageBlocks, MenuItemCountsAndPasswords)
{
    for (int i = 0; i < 32; ++i) {
        // An item count is the number of items before the first end mark.
        model().MenuItems[0][i].EndMark = 0; // level 1: no mark, 32 items
    }
    for (int i = 0; i < 4; ++i) {
        model().MenuItems[1][i].EndMark = 0; // level 2: item 5 marked, 4 items
    }
    model().MenuPasswords[1].Password = "8G1z"; // invalid characters count 0
    model().MenuPasswords[2].Password = "AB";   // missing digits count 0
    model().MenuPasswords[0].PasswordActive = 1;
    model().MenuPasswords[0].Row = 1;
    model().MenuPasswords[0].Column = 13;
    Build();
    // Level 1 has no mark, so its count is 32. Level 2 has its first mark at item 5, so its count
    // is 4. Level 3 keeps its mark on item 1, so its count is 0.
    EXPECT_EQ(ProgramBytes(9487, 3), Bytes({32, 4, 0}));
    // Level 1 active at pos(1, 13) = 12 keeps the default digits 8361, stored last first.
    EXPECT_EQ(ProgramBytes(8989, 6), Bytes({1, 12, 1, 6, 3, 8}));
    // For "8G1z" read last first, z and G are invalid and count 0, which gives 0, 1, 0, 8.
    EXPECT_EQ(ProgramBytes(8995 + 2, 4), Bytes({0, 1, 0, 8}));
    // For "AB", the two missing trailing digits count 0, so last first it reads 0, 0, then B = 11
    // and A = 10.
    EXPECT_EQ(ProgramBytes(9001 + 2, 4), Bytes({0, 0, 11, 10}));
}

TEST_F(ImageBlocks, StateMachineRecords)
{
    StateRecord &state = model().StateMachines.StatesB[6];
    state.C1Operand = 17;
    state.C1Status = 3;
    state.C1Next = 48;
    state.C2Operand = 1;
    state.C2Status = 0;
    state.C2Next = 1;
    state.Q[0] = 1; // ON
    state.Q[1] = 2; // PLS
    // Both ON (1) and PLS (2) set an output bit and other values do not. Q[0], Q[1] and Q[15] give
    // the mask 0x8003, stored as 0x03, 0x80.
    state.Q[15] = 1;
    state.Q[2] = 5; // neither ON nor PLS
    state.Unit = 3;
    state.TSet = 5999;
    state.TMin = 60;
    state.TMax = 5999;
    model().StateMachines.RetentiveA = 1;
    Build();
    // Next states are stored minus one (48 becomes 47 and 1 becomes 0). State 7 of machine B is at
    // 12994 + 6 × 9.
    EXPECT_EQ(ProgramBytes(12994 + 6 * 9, 9), Bytes({17, 3, 47, 1, 0, 0, 0x03, 0x80, 3}));
    EXPECT_EQ(ProgramByte(13474 + 6), 4); // unit 3 shows as code 4
    // The minimum is 60 and the maximum 5999 = 0x176F, both low byte first, in machine B's 4-byte
    // limit records.
    EXPECT_EQ(ProgramBytes(14458 + 6 * 4, 4), Bytes({60, 0, 0x6F, 0x17}));
    EXPECT_EQ(ParamWordAt(372 + 6 * 2), 5999);
    // RetentiveA and RetentiveB are one byte each, and only machine A was set.
    EXPECT_EQ(ProgramBytes(14944, 2), Bytes({1, 0}));
}

TEST_F(ImageBlocks, UnitCodesOfStateMachines)
{
    for (int unit = 0; unit <= 8; ++unit) {
        model().StateMachines.StatesA[unit].Unit = unit;
    }
    Build();
    // Units 0 to 5 map to codes 1 to 6. Units 6, 7 and 8 all give code 6.
    EXPECT_EQ(ProgramBytes(13426, 9), Bytes({1, 2, 3, 4, 5, 6, 6, 6, 6}));
}

TEST_F(ImageBlocks, ComparatorsAnalogInputsAndBiases)
{
    CounterComparatorRecord &cc = model().CounterComparators[31];
    cc.ParamAType = 2;
    cc.ParamANo = 32;
    cc.Operator = 5;
    cc.ParamBType = 1;
    cc.ParamBNo = 7;
    cc.Offset = -9999;
    model().CounterComparators[0].Offset = 9999;
    AnalogInputRecord &in = model().AnalogInputs[3];
    in.Reading0V = -999;
    in.Reading10V = 1000;
    in.Samples = 4;
    in.LCDFormat = 2;
    AnalogComparatorRecord &ac = model().AnalogComparators[15];
    ac.ParamAType = 1;
    ac.ParamANo = 4;
    ac.Operator = 7;
    ac.ParamBType = 2;
    ac.ParamBNo = 16;
    ac.HysNo = 16;
    ac.FilterOn = 250;
    ac.FilterOff = 5;
    ac.MinSet = -999;
    ac.MaxSet = 1000;
    ac.Preset = -999;
    ac.Hys = 250;
    ac.HysMinSet = 1;
    ac.HysMaxSet = 250;
    Build();
    // Types are stored as they are and numbers minus one. The offset −9999 + 10000 = 1 gives the
    // bytes 1, 0.
    EXPECT_EQ(ProgramBytes(13528 + 31 * 7, 7), Bytes({2, 31, 5, 1, 6, 1, 0}));
    // Comparator 1's offset 9999 is stored as 9999 + 10000 = 19999.
    EXPECT_EQ(ProgramWordAt(13528 + 5), 19999);
    // Input 4 is at 3 × 6 = 18. The readings become −999 + 2000 = 1001 (0x03E9) and 1000 + 2000 =
    // 3000 (0x0BB8), followed by Samples 4 and LCDFormat 2.
    EXPECT_EQ(ProgramBytes(14778 + 18, 6), Bytes({0xE9, 0x03, 0xB8, 0x0B, 4, 2})); // 1001
    // Comparator 16 is at 15 × 6 = 90. ParamANo 4, ParamBNo 16 and HysNo 16 are each stored minus
    // one.
    EXPECT_EQ(ProgramBytes(14802 + 90, 6), Bytes({1, 3, 7, 2, 15, 15}));
    EXPECT_EQ(ProgramBytes(14898 + 30, 2), Bytes({250, 5}));
    // The preset limits carry the same +2000 bias as the readings: −999 becomes 1001 and 1000
    // becomes 3000.
    EXPECT_EQ(ProgramBytes(14650 + 60, 4), Bytes({0xE9, 0x03, 0xB8, 0x0B}));
    EXPECT_EQ(ProgramBytes(14714 + 60, 4), Bytes({1, 0, 250, 0}));
    // The preset −999 is stored as −999 + 2000 = 1001 in comparator 16's parameter word.
    EXPECT_EQ(ParamWordAt(468 + 30), 1001);
    EXPECT_EQ(ParamByte(515), 250);
}

TEST_F(ImageBlocks, BitSetsOfCountersRetentionAndConfigurationFlags)
{
    model().Counters[31].CounterType = 1;
    model().Counters[0].CounterType = 2; // only 1 means down
    model().Counters[8].Retentive = 1;
    model().Auxiliaries[47].Retentive = 1;
    model().Auxiliaries[0].Retentive = 7;
    model().Timers[15].Retentive = 1;
    model().ConfigFlags[0].PowerOnValue = 1;
    model().ConfigFlags[3].PowerOnValue = 1;
    model().ConfigFlags[1].PowerOnValue = 2;
    Build();
    // Down-counter bits, one per counter. Only counter 32 (type 1) sets a bit, namely bit 31,
    // which is 0x80 in byte 3.
    EXPECT_EQ(ProgramBytes(3752, 4), Bytes({0, 0, 0, 0x80}));
    // Auxiliary retention bits. Aux 1 with value 7 sets bit 0, and Aux 48 sets bit 47, which is
    // 0x80 in byte 5.
    EXPECT_EQ(ProgramBytes(14930, 6), Bytes({0x01, 0, 0, 0, 0, 0x80}));
    // Timer retention: timer 16 is bit 15, that is 0x80 in byte 1.
    EXPECT_EQ(ProgramBytes(14936, 4), Bytes({0, 0x80, 0, 0}));
    // Counter retention: counter 9 is bit 8, that is 0x01 in byte 1.
    EXPECT_EQ(ProgramBytes(14940, 4), Bytes({0, 0x01, 0, 0}));
    // Flags 1 and 4 set bits 0 and 3 (0x09). Flag 2 holds 2 rather than 1 and sets nothing.
    EXPECT_EQ(ParamByte(516), 0x09);
}

TEST_F(ImageBlocks, ClockAlarmsInBcdAndTheirFlags)
{
    WeeklyAlarmRecord &weekly = model().WeeklyAlarms[7];
    weekly.Channels[1].LCDProg = 1;
    weekly.Channels[1].OnEnabled = 1;
    weekly.Channels[1].OnTime = 450; // 07:30
    weekly.Channels[1].OffTime = 1439;
    weekly.Channels[1].Days[0] = 1;
    weekly.Channels[1].Days[6] = 1;
    weekly.Channels[2].LCDProg = 1; // nothing used: not offered on the panel
    weekly.Channels[3].OffEnabled = 1;
    weekly.Channels[3].OffTime = 725; // 12:05
    YearlyAlarmChannel &yearly = model().YearlyAlarms[0].Channels[0];
    yearly.LCDProg = 1;
    yearly.OnDay = 31;
    yearly.OnMonth = 12;
    yearly.OnYear = 91;
    yearly.OffYear = 1;
    model().YearlyAlarms[1].Channels[0].LCDProg = 1; // no part set: bit 7 stays clear
    model().YearlyAlarms[2].Channels[0].OffMonth = 2;
    model().TimeZone = 4;
    model().DaylightSaving = 0;
    Build();
    // Times are BCD hours and minutes. 450 min = 07:30 and 1439 min = 23:59. Days[0] and Days[6]
    // set bits 0 and 6, giving 0x41.
    EXPECT_EQ(ParamBytes(492 + 20 * 8 + 5 * 2, 5), Bytes({0x07, 0x30, 0x23, 0x59, 0x41}));
    // The on-time is not enabled, so it stays 00:00. The off-time 725 min = 12:05.
    EXPECT_EQ(ParamBytes(492 + 20 * 8 + 5 * 4, 5), Bytes({0x00, 0x00, 0x12, 0x05, 0x00}));
    // The weekly flags are 3 bytes per alarm for channels 1 to 3, so weekly alarm index 7 is at
    // 21. The 24 weekly bytes end where the yearly flags begin, at 14986.
    EXPECT_EQ(ProgramBytes(14962 + 21, 3), Bytes({0x82, 0x02, 0x08}));
    // Day and month are stored as BCD of their values. Years are BCD of the choice + 8: 91 gives
    // 0x99 and 1 gives 0x09.
    EXPECT_EQ(ParamBytes(677, 6), Bytes({0x31, 0x12, 0x99, 0x00, 0x00, 0x09}));
    EXPECT_EQ(ProgramBytes(14986, 3), Bytes({0x97, 0x00, 0x20}));
    // The byte holds zone + 1, so zone 4 gives 0x05. Daylight saving 0 leaves bit 7 clear.
    EXPECT_EQ(ProgramByte(14994), 0x05);
}

TEST_F(ImageBlocks, TimeZoneByte)
{
    const struct
    {
        std::int32_t zone, daylight;
        int byte;
    } cases[] = {{0, 0, 0x01}, {0, 1, 0x81}, {4, 1, 0x85}, {2, 2, 0x03}};
    for (const auto &c : cases) {
        model().TimeZone = c.zone;
        model().DaylightSaving = c.daylight;
        // Each case rebuilds the same model, so the byte reflects only that case's two fields.
        Build();
        EXPECT_EQ(ProgramByte(14994), c.byte) << c.zone << " " << c.daylight;
    }
}

TEST_F(ImageBlocks, TimersCountersAndFiltersAtTheirRecords)
{
    TimerRecord &timer = model().Timers[31];
    timer.TimeUnit = 8;
    timer.TimerFunction = 11;
    timer.TA = 65535;
    timer.TB = 1;
    timer.TAMin = 2;
    timer.TAMax = 65535;
    timer.TBMin = 1;
    timer.TBMax = 300;
    model().Counters[31].Preset = 65535;
    model().Counters[31].MinSet = 7;
    model().DiscreteInputs[27].FilterOn = 250;
    model().DiscreteInputs[27].FilterOff = 1;
    model().Keys[2].FilterOn = 9;
    model().FastCounters[1].Preset = 250;
    model().PasswordFlags[3].Password = "09FA";
    Build();
    // Timer settings are 2 bytes per timer (unit, function), so timer 32 is at 31 × 2 = 62.
    EXPECT_EQ(ProgramBytes(3757 + 62, 2), Bytes({8, 11}));
    // The limit records are 4 bytes, so timer 32 is at + 124. This one holds TAMin 2 and TAMax
    // 65535.
    EXPECT_EQ(ProgramBytes(13754 + 124, 4), Bytes({2, 0, 0xFF, 0xFF}));
    // TBMin 1 and TBMax 300 = 0x012C.
    EXPECT_EQ(ProgramBytes(13882 + 124, 4), Bytes({1, 0, 0x2C, 0x01}));
    EXPECT_EQ(ProgramBytes(14010 + 124, 4), Bytes({7, 0, 0xFF, 0xFF}));
    // The timer parameter records are TA then TB, each a low-byte-first word.
    EXPECT_EQ(ParamBytes(20 + 124, 4), Bytes({0xFF, 0xFF, 1, 0}));
    EXPECT_EQ(ParamWordAt(148 + 62), 65535);
    // Input filters are 2 bytes each (on, off), so input 28 is at 27 × 2 = 54.
    EXPECT_EQ(ProgramBytes(3695 + 54, 2), Bytes({250, 1}));
    EXPECT_EQ(ProgramBytes(13522 + 4, 2), Bytes({9, 0}));
    EXPECT_EQ(ProgramByte(13753), 250);
    // Password flag 4 is at 3 × 4 = 12. "09FA" read last first gives A = 10, F = 15, 9, 0.
    EXPECT_EQ(ProgramBytes(14946 + 12, 4), Bytes({10, 15, 9, 0}));
}

} // namespace
