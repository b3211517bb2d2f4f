// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/relay_emulator.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Builds a request frame from its type and two data bytes, encodes it under the given key and
// returns its bytes as the relay would receive them.
std::vector<std::uint8_t> Wire(std::uint8_t type, std::uint8_t d1, std::uint8_t d2,
                               std::uint8_t key)
{
    Frame frame = MakeFrame(type, d1, d2);
    EncodeFrame(frame, key);
    return {frame.begin(), frame.end()};
}

// Decodes one answer frame; fails the test when its check is wrong.
Frame Answer(const std::vector<std::uint8_t> &bytes, std::uint8_t key)
{
    // A short or long answer fails here, and copying at most kFrameBytes keeps the copy inside the
    // frame whatever the relay returned.
    EXPECT_EQ(bytes.size(), kFrameBytes);
    Frame frame{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kFrameBytes), frame.begin());
    EXPECT_TRUE(DecodeFrameChecked(frame, key));
    return frame;
}

// Identification commands answer with the configured model and firmware words. The expected values
// show how the offsets are kept: the first two as 100 plus the offset in the low and high byte of
// word 5 (103 and 98), and the other four as 2000 plus the offset in words 6 to 9 (2000, 1990,
// 2025, 2000).
TEST(RelayEmulatorTest, AnswersIdentificationAndKeepsOffsets)
{
    RelayOptions options;
    options.model = 386;
    options.firmware = 514;
    options.offsets = {3, -2, 0, -10, 25, 0};
    RelayEmulator relay(options);
    EXPECT_EQ(FrameWord(Answer(relay.Receive(Wire(8, kCmdModel, 0, kBaseKey)), kBaseKey)), 386);
    EXPECT_EQ(FrameWord(Answer(relay.Receive(Wire(8, kCmdVersion, 0, kBaseKey)), kBaseKey)), 514);
    EXPECT_EQ(relay.paramMemory()[5], 103 | (98 << 8));
    EXPECT_EQ(relay.paramMemory()[6], 2000);
    EXPECT_EQ(relay.paramMemory()[7], 1990);
    EXPECT_EQ(relay.paramMemory()[8], 2025);
    EXPECT_EQ(relay.paramMemory()[9], 2000);
}

// Each write or read moves its pointer on by one word. The two data bytes form a word low byte
// first, so 0x11 then 0x22 is stored as 0x2211.
TEST(RelayEmulatorTest, PointersAdvanceWithEveryWord)
{
    RelayEmulator relay({});
    relay.Receive(Wire(kSetWriteAddress, 10, 0, kBaseKey));
    relay.Receive(Wire(kWriteWord, 0x11, 0x22, kBaseKey));
    relay.Receive(Wire(kWriteWord, 0x33, 0x44, kBaseKey));
    EXPECT_EQ(relay.programMemory()[10], 0x2211);
    EXPECT_EQ(relay.programMemory()[11], 0x4433);
    relay.Receive(Wire(kSetReadAddress, 11, 0, kBaseKey));
    // The address in a read frame is not used: the relay answers from its pointer.
    EXPECT_EQ(FrameWord(Answer(relay.Receive(Wire(kReadWord, 99, 0, kBaseKey)), kBaseKey)),
              0x4433);
    // 0xFF low and 0x01 high set the parameter write pointer to 511, the last word, so the second
    // write falls past the end.
    relay.Receive(Wire(kSetParamWriteAddress, 0xFF, 0x01, kBaseKey));
    relay.Receive(Wire(kWriteParamWord, 7, 0, kBaseKey));
    relay.Receive(Wire(kWriteParamWord, 8, 0, kBaseKey)); // past the end: ignored
    EXPECT_EQ(relay.paramMemory()[511], 7);
    relay.Receive(Wire(kSetParamReadAddress, 0xFF, 0x01, kBaseKey));
    EXPECT_EQ(FrameWord(Answer(relay.Receive(Wire(kReadParamWord, 0, 0, kBaseKey)), kBaseKey)), 7);
    // A read past the last parameter word answers 0xFFFF.
    EXPECT_EQ(FrameWord(Answer(relay.Receive(Wire(kReadParamWord, 0, 0, kBaseKey)), kBaseKey)),
              0xFFFF);
}

// Mode 5 fills every header word with 0xFFFF unless stickyHeader is set, leaves word 32 at 0
// either way, and is recorded in the summary's mode list.
TEST(RelayEmulatorTest, ModeFiveErasesHeaderUnlessSticky)
{
    for (const bool sticky : {false, true}) {
        SCOPED_TRACE(sticky);
        RelayOptions options;
        options.stickyHeader = sticky;
        RelayEmulator relay(options);
        ASSERT_EQ(relay.programMemory()[0], 7488);
        relay.Receive(Wire(8, kCmdMode, 5, kBaseKey));
        for (std::size_t i = 0; i < kRelayHeaderWords; ++i) {
            EXPECT_EQ(relay.programMemory()[i] == 0xFFFF, !sticky) << i;
        }
        EXPECT_EQ(relay.programMemory()[32], 0);
        EXPECT_EQ(relay.summary().modes, std::vector<int>{5});
    }
}

// After the exchange the key is 0x22. A request still under kBaseKey is counted as a bad frame and
// gets no answer, while one under 0x22 is answered; byte 1 holds the low byte of 322, the model
// the default options are expected to report.
TEST(RelayEmulatorTest, KeyExchangeChangesKeyForLaterFrames)
{
    RelayEmulator relay({});
    const auto answer = relay.Receive(Wire(kKeyExchange, 0x21, 0x03, 0x00));
    Answer(answer, 0x77); // a key exchange answer is under the base key whatever the key
    EXPECT_EQ(relay.key(), 0x22);
    // A frame under the old key no longer decodes: no answer.
    EXPECT_TRUE(relay.Receive(Wire(8, kCmdModel, 0, kBaseKey)).empty());
    EXPECT_EQ(relay.summary().badFrames, 1);
    EXPECT_EQ(Answer(relay.Receive(Wire(8, kCmdModel, 0, 0x22)), 0x22)[1], 322 & 0xFF);
}

// 66 zero bytes hold no frame and get no answer. A frame cut after two bytes is answered once its
// rest arrives, and 515 is the version expected from the default options.
TEST(RelayEmulatorTest, FramesSplitAcrossReadsAndStrayBytesAreTolerated)
{
    RelayEmulator relay({});
    const auto frame = Wire(8, kCmdVersion, 0, kBaseKey);
    std::vector<std::uint8_t> zeros(66, 0);
    EXPECT_TRUE(relay.Receive(zeros).empty());
    const auto now = RelayEmulator::Clock::now();
    EXPECT_TRUE(relay.Receive(std::span(frame).first(2), now).empty());
    EXPECT_EQ(FrameWord(Answer(relay.Receive(std::span(frame).subspan(2), now), kBaseKey)), 515);
    // A torn frame followed by a whole one: the marker byte restarts the frame.
    std::vector<std::uint8_t> torn(frame.begin(), frame.begin() + 2);
    torn.insert(torn.end(), frame.begin(), frame.end());
    EXPECT_EQ(FrameWord(Answer(relay.Receive(torn, now), kBaseKey)), 515);
    // A partial frame left alone too long is forgotten.
    relay.Receive(std::span(frame).first(3), now);
    // One millisecond past kStaleUnit the three waiting bytes are dropped, so the whole frame that
    // follows decodes on its own.
    const auto later = now + RelayEmulator::kStaleUnit + std::chrono::milliseconds(1);
    EXPECT_EQ(FrameWord(Answer(relay.Receive(frame, later), kBaseKey)), 515);
}

// With silentFirst at 2, the first two frames get no answer and change nothing, the key exchange
// included, so the key stays kBaseKey. The third frame is answered.
TEST(RelayEmulatorTest, SilentFirstFramesAreNotActedOn)
{
    RelayOptions options;
    options.silentFirst = 2;
    RelayEmulator relay(options);
    EXPECT_TRUE(relay.Receive(Wire(kKeyExchange, 1, 2, 0)).empty());
    EXPECT_TRUE(relay.Receive(Wire(8, kCmdAttention, 0x55, kBaseKey)).empty());
    EXPECT_EQ(relay.key(), kBaseKey);
    EXPECT_FALSE(relay.Receive(Wire(8, kCmdAttention, 0x55, kBaseKey)).empty());
    EXPECT_EQ(relay.summary().silenced, 2);
}

// Two relays built from the same options and seed give the same bytes and drop counts over 200
// requests. A drop rate of 0.2 puts the expected 40 drops well inside 20 to 70.
TEST(RelayEmulatorTest, FaultRatesAreReproducibleFromTheSeed)
{
    RelayOptions options;
    options.corruptRate = 0.3;
    options.dropRate = 0.2;
    options.seed = 42;
    auto run = [&] {
        RelayEmulator relay(options);
        std::vector<std::uint8_t> all;
        for (int i = 0; i < 200; ++i) {
            const auto out = relay.Receive(Wire(8, kCmdVersion, 0, kBaseKey));
            all.insert(all.end(), out.begin(), out.end());
        }
        return std::make_pair(all, relay.summary());
    };
    const auto [bytesA, summaryA] = run();
    const auto [bytesB, summaryB] = run();
    EXPECT_EQ(bytesA, bytesB);
    EXPECT_GT(summaryA.dropped, 20);
    EXPECT_LT(summaryA.dropped, 70);
    EXPECT_GT(summaryA.corrupted, 25);
    EXPECT_EQ(summaryA.dropped, summaryB.dropped);
}

} // namespace
} // namespace ziru
