// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/memory_map.h"
#include "device/image/operand_codes.h"
#include "image_test_support.h"
#include "model/operands.h"
#include "support/ladder_lines.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

using namespace ziru;
using namespace ziru::image_map;

namespace {

using ziru::test::Cell;

// One expected operand code for a cell of the given kind, index and variant.
struct CodeCase
{
    const char *name;
    std::int32_t kind;
    std::int32_t index;
    std::int32_t variant;
    std::uint16_t code;
};

// Every contact kind at its first and last operand, each block's first byte and the
// bit offsets of KeyFlt and Pswd, worked out by hand from the input bit memory map.
const CodeCase kContactCases[] = {
    {"DIn1", kDIn, 1, 0, 0x0101},
    {"DIn9", kDIn, 9, 0, 0x0102},
    {"DIn28", kDIn, 28, 0, 0x0804},
    {"DIn28 falling", kDIn, 28, 3, 0x0810},
    {"DIn1 closed", kDIn, 1, 1, 0x0105},
    {"DIn1 rising", kDIn, 1, 2, 0x0109},
    {"DInFlt1", kDInFlt, 1, 0, 0x0111},
    {"DInFlt28 closed", kDInFlt, 28, 1, 0x0818},
    {"DQ1", kDQ, 1, 0, 0x0121},
    {"DQ20", kDQ, 20, 0, 0x0823},
    {"DQ20 falling", kDQ, 20, 3, 0x082C},
    {"Aux1", kAux, 1, 0, 0x012D},
    {"Aux48", kAux, 48, 0, 0x8032},
    {"Aux48 falling", kAux, 48, 3, 0x8044},
    {"Tmr1", kTmr, 1, 0, 0x0145},
    {"Tmr32 closed", kTmr, 32, 1, 0x804C},
    {"Tmr32 falling", kTmr, 32, 3, 0x8054},
    {"Cnt1", kCnt, 1, 0, 0x0155},
    {"Cnt32 falling", kCnt, 32, 3, 0x8064},
    {"SmAQ1", kSmA, 1, 0, 0x0165},
    {"SmAQ16 falling", kSmA, 16, 3, 0x806C},
    {"SmBQ16", kSmB, 16, 0, 0x806E},
    {"SmBQ1 falling", kSmB, 1, 3, 0x0173},
    {"Key1", kKey, 1, 0, 0x0175},
    {"Key3 falling", kKey, 3, 3, 0x0478},
    {"KeyFlt1", kKeyFlt, 1, 0, 0x1075},
    {"KeyFlt3 closed", kKeyFlt, 3, 1, 0x4076},
    {"CntCmp1", kCntCmp, 1, 0, 0x0179},
    {"CntCmp32 falling", kCntCmp, 32, 3, 0x8088},
    {"FstCnt1", kFstCnt, 1, 0, 0x0189},
    {"FstCnt2 falling", kFstCnt, 2, 3, 0x028C},
    {"AnCmp1", kAnCmp, 1, 0, 0x018D},
    {"AnCmp16 falling", kAnCmp, 16, 3, 0x8094},
    {"PowerONRst", kSysFlag, 1, 0, 0x0195},
    {"ErrRTC closed", kSysFlag, 7, 1, 0x4097},
    {"ErrRTC falling", kSysFlag, 7, 3, 0x409B},
    {"CfgFlg1", kCfgFlg, 1, 0, 0x019D},
    {"CfgFlg2", kCfgFlg, 2, 0, 0x029D},
    {"CfgFlg4 closed", kCfgFlg, 4, 1, 0x089E},
    {"Pswd1", kPswd, 1, 0, 0x109D},
    {"Pswd2 closed", kPswd, 2, 1, 0x209E},
    {"Pswd4 closed", kPswd, 4, 1, 0x809E},
    {"RTCWA1", kRTCWA, 1, 0, 0x019F},
    {"RTCWA8 closed", kRTCWA, 8, 1, 0x80A0},
    {"RTCYA1", kRTCYA, 1, 0, 0x01A1},
    {"RTCYA8 closed", kRTCYA, 8, 1, 0x80A2},
    // Cells that are not operands use the two constant bits of byte 0.
    {"empty", kEmpty, 0, 0, 0x0100},
    {"wire", kWire, 0, 0, 0x0200},
    {"inverter", kInverter, 0, 0, 0x0200},
    {"Scr as contact", kScr, 1, 0, 0x0100},
    {"TmrTick as contact", kTmrTick, 1, 0, 0x0100},
    {"kind 23", 23, 1, 0, 0x0100},
    {"kind -1", -1, 1, 0, 0x0100},
    {"variant 4", kDIn, 1, 4, 0x0100},
    {"variant -1", kTmr, 1, -1, 0x0100},
};

TEST(ContactCodes, EveryKindAtItsFirstAndLastOperand)
{
    for (const CodeCase &c : kContactCases) {
        // For DIn 28: the byte is (28 − 1) / 8 = 3, so the low byte is 0x01 + 3 = 0x04, and the
        // bit is (28 − 1) mod 8 = 3, so the high byte is 0x08. Closed, rising and falling add 4, 8
        // and 12 to the low byte.
        const OperandCode code = EncodeContact(Cell(c.kind, c.index, c.variant));
        EXPECT_EQ(code.status, CodeStatus::Ok) << c.name;
        EXPECT_EQ(code.code, c.code) << c.name << " got 0x" << std::hex << code.code;
    }
}

TEST(ContactCodes, EdgeVariantsOfFlagsAndAlarmsAreRefused)
{
    for (std::int32_t kind : {kPswd, kCfgFlg, kRTCWA, kRTCYA}) {
        const OperandCode rising = EncodeContact(Cell(kind, 1, kRisingEdge));
        // A refused edge still yields the constant-off code, so the cell is written as constant
        // off.
        EXPECT_EQ(rising.status, CodeStatus::RisingEdgeRefused) << kind;
        EXPECT_EQ(rising.code, kConstantOff);
        const OperandCode falling = EncodeContact(Cell(kind, 1, kFallingEdge));
        EXPECT_EQ(falling.status, CodeStatus::FallingEdgeRefused) << kind;
        EXPECT_EQ(falling.code, kConstantOff);
    }
}

// An index outside the kind's block would address another operand's bit.
TEST(ContactCodes, IndexOutsideTheBlockIsReported)
{
    const struct
    {
        std::int32_t kind, index, high;
    } cases[] = {{kDIn, 0, 28}, {kDIn, 29, 28}, {kKeyFlt, 4, 3},    {kSysFlag, 17, 16},
                 {kPswd, 5, 4}, {kAux, -3, 48}, {kTmr, 1000000, 32}};
    for (const auto &c : cases) {
        const OperandCode code = EncodeContact(Cell(c.kind, c.index, 0));
        EXPECT_EQ(code.status, CodeStatus::IndexOutOfRange) << c.kind << " " << c.index;
        // highIndex carries the kind's upper bound, so a message can name the allowed range.
        EXPECT_EQ(code.highIndex, c.high);
    }
}

const CodeCase kCoilCases[] = {
    {"DQ1 level", kDQ, 1, 0, 0x0101},
    {"DQ20 reset latch", kDQ, 20, 3, 0x0806},
    {"DQ7 set pulse", kDQ, 7, 4, 0x4001},
    {"Aux1 set pulse", kAux, 1, 4, 0x0107},
    {"Aux10 reset latch", kAux, 10, 3, 0x020E},
    {"Aux48 reset pulse", kAux, 48, 5, 0x8012},
    {"Tmr1 START", kTmr, 1, 0, 0x0113},
    {"Tmr1 RESET", kTmr, 1, 1, 0x0117},
    {"Tmr32 GATE", kTmr, 32, 2, 0x801E},
    {"Cnt1 count", kCnt, 1, 0, 0x011F},
    {"Cnt32 reset", kCnt, 32, 1, 0x8026},
    {"Cnt5 direction", kCnt, 5, 2, 0x1027},
    {"Scr1 level", kScr, 1, 0, 0x012B},
    {"Scr32 reset pulse", kScr, 32, 5, 0x8032},
    {"Scr9 timed", kScr, 9, 1, 0x012C},
    {"SmARst", kSmA, 1, 0, 0x0133},
    {"SmAEn", kSmA, 4, 0, 0x0833},
    {"SmAIn1", kSmA, 5, 0, 0x0134},
    {"SmAIn5", kSmA, 9, 0, 0x1034},
    {"SmAIn16", kSmA, 20, 0, 0x8035},
    {"SmBRst", kSmB, 1, 0, 0x1033},
    {"SmBEn", kSmB, 4, 0, 0x8033},
    {"SmBIn1", kSmB, 5, 0, 0x0136},
    {"SmBIn16", kSmB, 20, 0, 0x8037},
    {"TmrTick1", kTmrTick, 1, 0, 0x0138},
    {"TmrTick2", kTmrTick, 2, 0, 0x0238},
    // No code: empty cells, contact-only kinds and types the kind does not have.
    {"empty", kEmpty, 0, 0, 0x0000},
    {"DIn as coil", kDIn, 1, 0, 0x0000},
    {"Tmr type 3", kTmr, 1, 3, 0x0000},
    {"Cnt type -1", kCnt, 1, -1, 0x0000},
    {"DQ type 6", kDQ, 1, 6, 0x0000},
    {"SmA type 1", kSmA, 1, 1, 0x0000},
    {"kind 40", 40, 1, 0, 0x0000},
};

TEST(CoilCodes, EveryKindAndTypeBlock)
{
    for (const CodeCase &c : kCoilCases) {
        const OperandCode code = EncodeCoil(Cell(c.kind, c.index, c.variant));
        EXPECT_EQ(code.status, CodeStatus::Ok) << c.name;
        EXPECT_EQ(code.code, c.code) << c.name << " got 0x" << std::hex << code.code;
    }
}

TEST(CoilCodes, IndexOutsideTheBlockIsReported)
{
    const struct
    {
        std::int32_t kind, index, high;
    } cases[] = {{kDQ, 21, 20},  {kAux, 0, 48},    {kScr, 33, 32}, {kSmA, 21, 20},
                 {kSmB, -1, 20}, {kTmrTick, 3, 2}, {kCnt, 33, 32}};
    for (const auto &c : cases) {
        const OperandCode code = EncodeCoil(Cell(c.kind, c.index, 0));
        EXPECT_EQ(code.status, CodeStatus::IndexOutOfRange) << c.kind << " " << c.index;
        EXPECT_EQ(code.highIndex, c.high);
    }
}

using LadderImage = test::ImageFixture;

TEST_F(LadderImage, EmptyLadderHasConstantOffContactsNoCoilsAndNoBits)
{
    Build();
    // One code word per contact cell. An untouched cell holds 0x0100, the constant-off code.
    for (std::size_t at = kContactCodes; at < kInverters; at += 2) {
        ASSERT_EQ(ProgramWordAt(at), 0x0100) << at;
    }
    for (std::size_t at = kLinkDown; at < kContactCodes; ++at) {
        ASSERT_EQ(ProgramByte(at), 0) << at;
    }
    for (std::size_t at = kInverters; at <= 3694; ++at) {
        ASSERT_EQ(ProgramByte(at), 0) << at; // inverters, coil codes, coil types, byte 3694
    }
    for (std::size_t at = 0; at < 64; ++at) {
        ASSERT_EQ(ProgramByte(at), 0) << at; // the header is written by the download
    }
}

TEST_F(LadderImage, WireLineWithADQCoil)
{
    for (int c = 1; c <= 5; ++c) {
        model().contact(c, 4) = Cell(kWire, 0, 0);
    }
    model().coil(4) = Cell(kDQ, 1, 0);
    Build();
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(ProgramWordAt(kContactCodes + (c - 1) * 512 + 3 * 2), 0x0200) << c;
    }
    EXPECT_EQ(ProgramWordAt(kCoilCodes + 3 * 2), 0x0101);
    // DQ 1 with type 0 sets bit 0 of the first coil-type byte.
    EXPECT_EQ(ProgramByte(3616), 0x01);
    EXPECT_EQ(ProgramWordAt(kCoilCodes + 4 * 2), 0x0000);
}

TEST_F(LadderImage, ContactCodeOfTheLastCellOfTheLastColumn)
{
    model().contact(5, 256) = Cell(kTmr, 32, 1);
    model().contact(1, 1) = Cell(kDIn, 9, 0);
    Build();
    EXPECT_EQ(ProgramWordAt(2942), 0x804C);
    EXPECT_EQ(ProgramWordAt(384), 0x0102);
    EXPECT_EQ(ProgramWordAt(2940), 0x0100);
}

// Line l is bit (l − 1) mod 8 of byte (l − 1) div 8: lines 1, 8, 9 and 256 hit the first
// and last bit of the first byte, the first bit of the second and the last bit of byte 31.
TEST_F(LadderImage, LineBitmapsOfLinksAndInverters)
{
    for (int line : {1, 8, 9, 256}) {
        model().link(2, line) = 7;  // cross: up and down
        model().link(1, line) = 2;  // branch down only
        model().link(5, line) = 11; // corner up and right: up only
        model().link(3, line) = 1;  // horizontal wire: neither
        model().contact(3, line) = Cell(kInverter, 0, 0);
    }
    Build();
    const struct
    {
        std::size_t block;
        bool set;
    } blocks[] = {{64 + 64, true},   {96 + 64, true},   {64, true},        {96, false},
                  {64 + 256, false}, {96 + 256, true},  {64 + 128, false}, {96 + 128, false},
                  {2944 + 64, true}, {2944 + 32, false}};
    // Down bitmaps start at 64 and up bitmaps at 96, each 32 bytes with 64 bytes per link column.
    // Inverter bitmaps start at 2944 with 32 bytes per column.
    for (const auto &b : blocks) {
        const std::uint8_t expected = b.set ? 0x81 : 0x00;
        EXPECT_EQ(ProgramByte(b.block), expected) << b.block;
        EXPECT_EQ(ProgramByte(b.block + 1), b.set ? 0x01 : 0x00) << b.block;
        EXPECT_EQ(ProgramByte(b.block + 31), b.set ? 0x80 : 0x00) << b.block;
        for (std::size_t k = 2; k < 31; ++k) {
            EXPECT_EQ(ProgramByte(b.block + k), 0) << b.block << "+" << k;
        }
    }
    // Link code 7 on line 9 of link column 2: bit 0 of bytes 129 and 161.
    EXPECT_TRUE(ProgramBit(129, 0));
    EXPECT_TRUE(ProgramBit(161, 0));
}

TEST_F(LadderImage, LinkCodesJoinUpAndDownByTheirSides)
{
    const bool down[12] = {false, false, true, false, true,  true,
                           true,  true,  true, true,  false, false};
    const bool up[12] = {false, false, false, true,  true, true,
                         true,  true,  false, false, true, true};
    for (int code = 0; code < 12; ++code) {
        model().link(4, code + 1) = code;
    }
    // Codes 12 and −1 would fall on bits 4 and 5 of byte 1, which is why that mask is checked
    // below.
    model().link(4, 13) = 12; // unknown codes join nothing
    model().link(4, 14) = -1;
    Build();
    for (int code = 0; code < 12; ++code) {
        EXPECT_EQ(ProgramBit(64 + 3 * 64 + code / 8, code % 8), down[code]) << code;
        EXPECT_EQ(ProgramBit(96 + 3 * 64 + code / 8, code % 8), up[code]) << code;
    }
    EXPECT_EQ(ProgramByte(64 + 3 * 64 + 1) & 0x30, 0);
    EXPECT_EQ(ProgramByte(96 + 3 * 64 + 1) & 0x30, 0);
}

// Groups in the order of types 0, 1, 2, 4, 3, 5; within a group DQ from byte 0, Aux from
// byte 3 and Scr from byte 9.
TEST_F(LadderImage, CoilTypeBitmaps)
{
    const struct
    {
        std::int32_t kind, index, type;
        std::size_t byte;
        int bit;
    } cases[] = {
        {kDQ, 1, 0, 3616, 0},      {kAux, 48, 1, 3629 + 3 + 5, 7}, {kScr, 1, 2, 3642 + 9, 0},
        {kDQ, 20, 4, 3655 + 2, 3}, {kAux, 10, 3, 3672, 1},         {kScr, 32, 5, 3681 + 9 + 3, 7},
        {kDQ, 9, 5, 3681 + 1, 0},  {kScr, 17, 0, 3616 + 9 + 2, 0},
    };
    int line = 1;
    for (const auto &c : cases) {
        // Every coil-type group is 13 bytes: 3 for DQ, 6 for Aux and 4 for Scr. Aux 48 type 1 is
        // therefore byte 3629 + 3 + (47 / 8 = 5), bit 7.
        model().coil(line++) = Cell(c.kind, c.index, c.type);
    }
    model().coil(line++) = Cell(kTmr, 1, 0); // other kinds set nothing
    model().coil(line++) = Cell(kSmA, 1, 0);
    Build();
    int setBits = 0;
    for (std::size_t at = 3616; at < 3694; ++at) {
        // __builtin_popcount is a GCC/Clang builtin. Requiring the total to equal the case count
        // shows that the Tmr and SmA lines set no bits.
        setBits += __builtin_popcount(ProgramByte(at));
    }
    EXPECT_EQ(setBits, int(std::size(cases)));
    for (const auto &c : cases) {
        EXPECT_TRUE(ProgramBit(c.byte, c.bit)) << c.kind << " " << c.index << " " << c.type;
    }
}

TEST_F(LadderImage, CoilCodesGoToTheirLines)
{
    model().coil(1) = Cell(kAux, 10, 3);
    model().coil(256) = Cell(kSmB, 20, 0);
    Build();
    EXPECT_EQ(ProgramWordAt(3104), 0x020E);
    EXPECT_EQ(ProgramWordAt(3104 + 510), 0x8037);
}

// Each refused cell shows its own message; the images are still complete and the
// caller does not download.
TEST_F(LadderImage, EdgeVariantsOnAlarmsShowMessages226And227)
{
    model().contact(1, 3) = Cell(kRTCWA, 2, kRisingEdge);
    model().contact(2, 7) = Cell(kRTCWA, 5, kRisingEdge);
    model().contact(4, 9) = Cell(kCfgFlg, 1, kFallingEdge);
    model().contact(5, 9) = Cell(kDIn, 9, 0);
    ScriptedPrompt prompt;
    EXPECT_FALSE(PrepareDownload(model(), program_, param_, prompt, true));
    // Each rising edge gives message 226 and the falling edge gives 227, one message per cell in
    // the order the cells are met.
    EXPECT_EQ(prompt.numbers(), (std::vector<int>{226, 226, 227}));
    for (const MessageRequest &shown : prompt.shown()) {
        EXPECT_EQ(shown.icon, kIconError);
        EXPECT_EQ(shown.buttons, kButtonsOk);
    }
    // The refused cells are written as constant off, while the valid DIn 9 cell beside them keeps
    // its code 0x0102.
    EXPECT_EQ(ProgramWordAt(384 + 2 * 2), 0x0100);
    EXPECT_EQ(ProgramWordAt(384 + 512 + 6 * 2), 0x0100);
    EXPECT_EQ(ProgramWordAt(384 + 4 * 512 + 8 * 2), 0x0102);
    // These bytes come from the last blocks written, which shows the build went on after the
    // refusals.
    EXPECT_EQ(ProgramByte(14995), 0x55); // built to the end
    EXPECT_EQ(param_[5], 0x6464);
}

TEST_F(LadderImage, PrepareDownloadShowsNothingForAGoodProgram)
{
    model().contact(1, 1) = Cell(kRTCYA, 1, kNormallyClosed);
    model().coil(1) = Cell(kDQ, 1, 0);
    ScriptedPrompt prompt;
    EXPECT_TRUE(PrepareDownload(model(), program_, param_, prompt, false));
    EXPECT_TRUE(prompt.shown().empty());
    // RTCYA 1 normally closed encodes as 0x01A2, the same as in the contact table.
    EXPECT_EQ(ProgramWordAt(384), 0x01A2);
}

} // namespace
