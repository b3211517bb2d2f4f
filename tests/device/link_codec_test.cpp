// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/link_codec.h"

#include <gtest/gtest.h>

#include <numeric>

namespace ziru {
namespace {

struct GoldenFrame
{
    const char *name;
    Frame plain;
    std::uint8_t linkKey;
    Frame wire;
};

// Wire forms worked out by hand from the frame rules.
const GoldenFrame kGoldenFrames[] = {
    // check 0x08; b1' = 0xCB (high bit -> byte 0 bit 6), b2' = 0xED (-> bit 5), c' = 0x43
    {"command 0x80 0x00, base key", {8, 0x80, 0x00, 0}, kBaseKey, {0xE8, 0x4B, 0x6D, 0x43}},
    // attention: check 0xDF; b1' 0x49, b2' 0xB8, c' 0x94
    {"attention, base key", {8, 0x02, 0x55, 0}, kBaseKey, {0xB8, 0x49, 0x38, 0x14}},
    // the same command under link key 0x10: b1' 0x90, b2' 0xB6, c' 0x18
    {"command 0x80 0x00, key 0x10", {8, 0x80, 0x00, 0}, 0x10, {0xE8, 0x10, 0x36, 0x18}},
    // key exchange ignores the link key: check 0xCF; b1' 0x59, b2' 0xD9, c' 0x84
    {"key exchange under key 0x77", {9, 0x12, 0x34, 0}, 0x77, {0xB9, 0x59, 0x59, 0x04}},
    // set read address 0: check 0x80; b1' = 0x4B, b2' = 0xED, c' = 0xCB
    {"set read address 0", {0, 0x00, 0x00, 0}, kBaseKey, {0xB0, 0x4B, 0x6D, 0x4B}},
};

TEST(LinkCodecTest, EncodesAndDecodesGoldenFrames)
{
    for (const auto &g : kGoldenFrames) {
        SCOPED_TRACE(g.name);
        Frame frame = g.plain;
        EncodeFrame(frame, g.linkKey);
        EXPECT_EQ(frame, g.wire);
        for (int i = 1; i < 4; ++i) {
            EXPECT_EQ(frame[i] & 0x80, 0) << "byte " << i << " must go out 7-bit";
        }
        const std::uint8_t check = DecodeFrame(frame, g.linkKey);
        EXPECT_EQ(check, frame[3]);
        EXPECT_EQ(frame[0], 0x80 | g.plain[0]);
        EXPECT_EQ(frame[1], g.plain[1]);
        EXPECT_EQ(frame[2], g.plain[2]);
    }
}

TEST(LinkCodecTest, KeyExchangeUsesBaseKeyAndOtherTypesTheLinkKey)
{
    EXPECT_EQ(FrameKey(0x89, 0x77), kBaseKey);
    EXPECT_EQ(FrameKey(0x88, 0x77), 0x77);
    EXPECT_EQ(FrameKey(0x80, 0x77), 0x77);
    EXPECT_EQ(FrameKey(0x81, 0x77), 0x77);
    for (std::uint8_t type = 0; type <= 9; ++type) {
        Frame a = MakeFrame(type, 0x21, 0x43);
        Frame b = a;
        EncodeFrame(a, 0x10);
        EncodeFrame(b, 0x20);
        EXPECT_EQ(a == b, type == kKeyExchange) << "type " << int(type);
    }
}

TEST(LinkCodecTest, EveryValueRoundTripsUnderEveryKey)
{
    for (int key = 0; key < 256; key += 7) {
        for (std::uint8_t type = 0; type <= 9; ++type) {
            for (int word = 0; word < 65536; word += 251) {
                Frame frame = MakeWordFrame(type, static_cast<std::uint16_t>(word));
                EncodeFrame(frame, static_cast<std::uint8_t>(key));
                ASSERT_TRUE(DecodeFrameChecked(frame, static_cast<std::uint8_t>(key)));
                ASSERT_EQ(FrameWord(frame), word);
                ASSERT_EQ(FrameTypeOf(frame), type);
            }
        }
    }
}

TEST(LinkCodecTest, DamagedOrWrongKeyFramesFailTheCheck)
{
    Frame wire = MakeFrame(kCommand, kCmdModel, 0);
    EncodeFrame(wire, 0x3C);
    Frame damaged = wire;
    damaged[3] ^= 0x01;
    EXPECT_FALSE(DecodeFrameChecked(damaged, 0x3C));
    Frame wrongKey = wire;
    EXPECT_FALSE(DecodeFrameChecked(wrongKey, 0x3D));
}

TEST(LinkCodecTest, BlockKeyAlternatesBetweenTwoValues)
{
    EXPECT_EQ(NextBlockKey(0x4B), 0x59); // -(0x4B + 0x5C) = -0xA7
    EXPECT_EQ(NextBlockKey(0x59), 0x4B);
    EXPECT_EQ(NextBlockKey(0x00), 0xA4);
    EXPECT_EQ(NextBlockKey(0xA4), 0x00);
    EXPECT_EQ(NextBlockKey(0xA4 + 1), 0xFF);
}

TEST(LinkCodecTest, AllOnesBlockCarriesItsSumAndScramblesWithRollingKey)
{
    BlockWords words;
    words.fill(0xFFFF);
    Block block = BuildBlock(words);
    EXPECT_EQ(block[64], 0xC0);
    EXPECT_EQ(block[65], 0x3F);
    EXPECT_TRUE(BlockSumMatches(block));

    std::uint8_t key = kBaseKey;
    Block wire = block;
    ScrambleBlock(wire, key);
    EXPECT_EQ(wire[0], 0xFF ^ 0x4B);
    EXPECT_EQ(wire[1], 0xFF ^ 0x59);
    EXPECT_EQ(wire[64], 0xC0 ^ 0x4B);
    EXPECT_EQ(wire[65], 0x3F ^ 0x59);
    // 66 steps of a two-value cycle end where they began.
    EXPECT_EQ(key, kBaseKey);

    std::uint8_t back = kBaseKey;
    ScrambleBlock(wire, back);
    EXPECT_EQ(wire, block);
}

TEST(LinkCodecTest, BlockWordsAreLowByteFirstAndSumWraps)
{
    BlockWords words;
    std::iota(words.begin(), words.end(), std::uint16_t{0x1201});
    const Block block = BuildBlock(words);
    EXPECT_EQ(block[0], 0x01);
    EXPECT_EQ(block[1], 0x12);
    EXPECT_EQ(WordsOfBlock(block), words);
    Block bad = block;
    bad[10] ^= 0x04;
    EXPECT_FALSE(BlockSumMatches(bad));
}

TEST(LinkCodecTest, BcdOfClockFields)
{
    EXPECT_EQ(LinkBcd(24), 0x24);
    EXPECT_EQ(LinkBcd(15), 0x15);
    EXPECT_EQ(LinkBcd(0), 0x00);
    EXPECT_EQ(LinkBcd(59), 0x59);
}

} // namespace
} // namespace ziru
