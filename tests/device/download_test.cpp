// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/download.h"

#include "fake_serial_port.h"
#include "messages/message_table.h"
#include "messages/user_prompt.h"
#include "relay_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace ziru {
namespace {

using test::FakeSerialPort;

// Holds the program image and the parameter image that one download sends.
struct Images
{
    ProgramImage program{};
    ParamImage param{};
};

// Fills every program word after the header, and every parameter word, from a Mersenne Twister
// seeded with seed, so the same seed gives the same images in each run. Each 32-bit draw is cut to
// its low 16 bits. The header words stay zero because BuildHeader ignores them.
Images MakeImages(unsigned seed)
{
    Images images;
    std::mt19937 random(seed);
    for (std::size_t i = kHeaderWords; i < kProgramWords; ++i) {
        images.program[i] = static_cast<std::uint16_t>(random());
    }
    for (auto &w : images.param) {
        w = static_cast<std::uint16_t>(random());
    }
    return images;
}

// Records what the progress bar was told.
class RecordingProgress : public DownloadProgress
{
public:
    void Start(std::string_view text) override { label = std::string(text); }
    void AppendToLabel(std::string_view text) override { label += text; }
    // Counts every call and keeps the largest and smallest position seen. minPosition starts at 0,
    // so it changes only for positions below zero.
    void SetPosition(int position) override
    {
        ++steps;
        maxPosition = std::max(maxPosition, position);
        minPosition = std::min(minPosition, position);
    }
    void Finish() override { finished = true; }
    std::string label;
    int steps = 0;
    int maxPosition = 0;
    int minPosition = 0;
    bool finished = false;
};

// A download against the in-process relay emulator through an in-memory port.
struct DownloadFixture : test::RelayFixture
{
    // Answers are queued in order, and each question the download asks takes the next one.
    explicit DownloadFixture(RelayOptions options = {}, std::vector<int> answers = {})
        : RelayFixture(options)
    {
        for (int a : answers) {
            prompt.queueAnswer(a);
        }
    }

    // Stores mode, speed and clock usage in settings, then runs the whole download with the
    // fixture's context, progress and seed-7 images, and returns the download's result code.
    int Run(DownloadMode mode = DownloadMode::Download, std::int32_t speed = kTransferFast,
            RtcUsage rtc = {})
    {
        settings.mode = mode;
        settings.transferSpeed = speed;
        settings.rtcUsage = rtc;
        return HandleDownloadAll(context, progress, settings, images.program, images.param);
    }

    // True when the relay's program memory starts with the header built from the image, its body
    // matches word for word, and its parameter memory matches from paramStart on. Parameter words
    // below paramStart are not compared, so a caller that expects the relay to keep its own words
    // there passes a higher start.
    bool RelayHoldsImages(int paramStart = 5) const
    {
        const auto header = BuildHeader(images.program);
        const auto &program = relay.programMemory();
        const auto &param = relay.paramMemory();
        return std::equal(header.begin(), header.end(), program.begin()) &&
               std::equal(images.program.begin() + kHeaderWords, images.program.end(),
                          program.begin() + kHeaderWords) &&
               std::equal(images.param.begin() + paramStart, images.param.end(),
                          param.begin() + paramStart);
    }

    // Compares only the header, so after a failed download this is false unless the relay still
    // holds the header built for these images.
    bool RelayHeaderValid() const
    {
        const auto header = BuildHeader(images.program);
        return std::equal(header.begin(), header.end(), relay.programMemory().begin());
    }

    RecordingProgress progress;
    DownloadSettings settings;
    Images images = MakeImages(7);
};

// The body runs from word 32 to word 7519, so both count words read 7520 - 32 = 7488. The sum
// 0xFFFF + 0xFFFF + 2 = 0x20000 shows up as 0x0000 in word 6 and 0x0002 in word 7, low half first.
// The remaining words are fixed values or zero.
TEST(DownloadTest, HeaderCountsBodyAndSumsIt)
{
    ProgramImage image{};
    image[0] = 0x1234; // the old header does not count
    image[32] = 0xFFFF;
    image[33] = 0xFFFF;
    image[7519] = 2;
    const HeaderWords header = BuildHeader(image);
    const HeaderWords expected = {
        7488, 0xAAAA, 0x5555, 0x3377, 0xCCEE, 7488, 0x0000, 0x0002, 0, 0, 0, 0, 0, 0, 0, 0,
        0,    0,      0,      0,      0,      0,    0,      0,      0, 0, 0, 0, 0, 0, 0, 0x8888};
    EXPECT_EQ(header, expected);
}

// Word 0 packs two values, low byte first, each measured against 100. The next four words are
// measured against 2000. So 103 gives PTC1 Offset=3, a high byte of 90 gives PTC2 Offset=-10, 1990
// gives AnIn2 Offset=-10, and 0 gives AnIn4 Offset=-2000. Zero offsets are left out, and if all
// are zero the result is an empty string.
TEST(DownloadTest, OffsetDescriptions)
{
    EXPECT_EQ(DescribeOffsets({100 | (100 << 8), 2000, 2000, 2000, 2000}), "");
    EXPECT_EQ(DescribeOffsets({103 | (100 << 8), 2000, 1990, 2000, 2000}),
              "PTC1 Offset=3, AnIn2 Offset=-10");
    EXPECT_EQ(DescribeOffsets({100 | (90 << 8), 2001, 2000, 2000, 0}),
              "PTC2 Offset=-10, AnIn1 Offset=1, AnIn4 Offset=-2000");
}

// Both speeds must end with message 61 and the images in the relay. The fake port must have been
// opened at /dev/fake and closed again, with no communication errors and a single mode request of
// 5.
TEST(DownloadTest, FastAndNormalDownloadsLeaveTheImagesInTheRelay)
{
    for (const std::int32_t speed : {kTransferFast, kTransferNormal}) {
        SCOPED_TRACE(speed);
        DownloadFixture f;
        EXPECT_EQ(f.Run(DownloadMode::Download, speed), kDownloadComplete);
        EXPECT_EQ(f.prompt.numbers(), std::vector<int>{61});
        EXPECT_TRUE(f.RelayHoldsImages());
        EXPECT_FALSE(f.port.IsOpen());
        EXPECT_EQ(f.port.openedPath, "/dev/fake");
        EXPECT_EQ(f.link.CommErrorCount(), 0);
        EXPECT_EQ(f.relay.summary().modes, std::vector<int>{5});
        const auto &commands = f.relay.summary().commands;
        // The normal speed sends no block commands at all.
        if (speed == kTransferNormal) {
            EXPECT_EQ(commands[kCmdReadBlock], 0);
            EXPECT_EQ(commands[kCmdWriteBlock], 0);
        } else {
            // 234 is the 7488 body words divided into blocks of 32 words.
            EXPECT_EQ(commands[kCmdWriteBlock], 234 + 1);         // body and header
            EXPECT_EQ(commands[kCmdReadBlock], 1 + 234 + 15 + 1); // header, body, param, header
        }
        // The label names the device type the relay reports. The bar gets more than 200 updates,
        // none beyond kProgressMaximum.
        EXPECT_EQ(f.progress.label, "Downloading to device : LX7-K-XXXX-14D-RTC");
        EXPECT_TRUE(f.progress.finished);
        EXPECT_GT(f.progress.steps, 200);
        EXPECT_LE(f.progress.maxPosition, kProgressMaximum);
        EXPECT_EQ(f.progress.minPosition, 0); // the bar wrapped
    }
}

// Erase ends with message 65 and every header word at 0xFFFF, while no block and no single program
// or parameter word is written.
TEST(DownloadTest, EraseInvalidatesHeaderAndWritesNothing)
{
    DownloadFixture f;
    EXPECT_EQ(f.Run(DownloadMode::Erase), kEraseComplete);
    EXPECT_EQ(f.prompt.numbers(), std::vector<int>{65});
    for (std::size_t i = 0; i < kHeaderWords; ++i) {
        EXPECT_EQ(f.relay.programMemory()[i], 0xFFFF);
    }
    EXPECT_EQ(f.relay.summary().blocksWritten, 0);
    EXPECT_EQ(f.relay.summary().framesByType[kWriteWord], 0);
    EXPECT_EQ(f.relay.summary().framesByType[kWriteParamWord], 0);
}

// stickyHeader makes the relay keep its header when asked to erase it. Both modes must then stop
// with message 34 before writing any block or word.
TEST(DownloadTest, HeaderThatDoesNotEraseStopsDownloadAndErase)
{
    for (const auto mode : {DownloadMode::Download, DownloadMode::Erase}) {
        RelayOptions options;
        options.stickyHeader = true;
        DownloadFixture f(options);
        EXPECT_EQ(f.Run(mode), kDownloadFailed);
        EXPECT_EQ(f.prompt.numbers(), std::vector<int>{34});
        EXPECT_EQ(f.relay.summary().blocksWritten, 0);
        EXPECT_EQ(f.relay.summary().framesByType[kWriteWord], 0);
        EXPECT_EQ(f.relay.summary().framesByType[kWriteParamWord], 0);
    }
}

// Refusals happen during identification, so no mode is ever requested of the relay and its memory
// is untouched, and the port is closed again. Unlike the device check, model 386 is refused here
// with message 62. Firmware 514 and 516 are refused, while 515 passes in the other tests.
TEST(DownloadTest, IdentificationRefusals)
{
    struct Case
    {
        const char *name;
        std::uint16_t model;
        std::uint16_t firmware;
        int result;
        int message;
    };
    const Case cases[] = {
        {"modem model", 1, 515, kDownloadModem, 170},
        {"modem firmware", 322, 0, kDownloadModem, 170},
        {"W1 model", 386, 515, kDownloadModelRefused, 62},
        {"unknown model", 999, 515, kDownloadModelRefused, 62},
        {"firmware 2.2", 322, 514, kDownloadFirmwareRefused, -1},
        {"firmware 2.4", 258, 516, kDownloadFirmwareRefused, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RelayOptions options;
        options.model = c.model;
        options.firmware = c.firmware;
        DownloadFixture f(options);
        EXPECT_EQ(f.Run(), c.result);
        EXPECT_EQ(f.prompt.numbers(), std::vector<int>{c.message});
        EXPECT_TRUE(f.relay.summary().modes.empty()) << "nothing may be erased";
        EXPECT_FALSE(f.port.IsOpen());
    }
    // The default model with firmware 514 is refused with an error prompt whose composed text
    // gives the version as 2.2.
    RelayOptions options;
    options.firmware = 514;
    DownloadFixture f(options);
    f.Run();
    EXPECT_EQ(f.prompt.shown().at(0).text,
              "Device firmware version is 2.2 .Device firmware version mismatch. Editor "
              "version and device firmware version should be the same.");
    EXPECT_EQ(f.prompt.shown().at(0).icon, kIconError);
}

// A relay silent for 1000 frames never answers, so the download spends its whole budget of 12
// communication errors and reports message 34.
TEST(DownloadTest, SilentRelayGivesUpWithinTheAttentionBudget)
{
    RelayOptions options;
    options.silentFirst = 1000;
    DownloadFixture f(options);
    EXPECT_EQ(f.Run(), kDownloadFailed);
    EXPECT_EQ(f.prompt.numbers(), std::vector<int>{34});
    EXPECT_EQ(f.link.CommErrorCount(), 12);
    // The raw flush, then five attention frames and, from the fifth failure on, a key
    // reset after each further attention: 8 attention frames and 4 key resets.
    ASSERT_EQ(f.port.writes.size(), 1u + 12u);
    EXPECT_EQ(f.port.writes[0], std::vector<std::uint8_t>(66, 0));
    EXPECT_EQ(f.relay.summary().silenced, 12);
    int resets = 0;
    for (std::size_t i = 1; i < f.port.writes.size(); ++i) {
        // Each later write starts with a four-byte frame that must decode under kBaseKey, so every
        // retry, key resets included, goes out under the base key.
        Frame frame{};
        std::copy_n(f.port.writes[i].begin(), 4, frame.begin());
        ASSERT_TRUE(DecodeFrameChecked(frame, kBaseKey));
        resets += FrameTypeOf(frame) == kKeyExchange ? 1 : 0;
    }
    EXPECT_EQ(resets, 4);
}

TEST(DownloadTest, RelayThatWakesUpAfterKeyResetsIsServed)
{
    RelayOptions options;
    options.silentFirst = 6; // five attentions and a key reset unanswered
    DownloadFixture f(options);
    // Six errors are spent before the relay answers, and the download still finishes with the full
    // images in place.
    EXPECT_EQ(f.Run(), kDownloadComplete);
    EXPECT_EQ(f.link.CommErrorCount(), 6);
    EXPECT_TRUE(f.RelayHoldsImages());
}

TEST(DownloadTest, ClockConflictIsAskedBeforeAnyWrite)
{
    // Model 258 has no clock while the settings ask for a weekly alarm, so message 247 is asked
    // before anything is written.
    RtcUsage rtc;
    rtc.weeklyAlarm = true;
    RelayOptions noClock;
    noClock.model = 258;
    {
        // Answer 0 cancels with message 250 before any mode is requested. The relay keeps its old
        // header, whose first word is the body count 7488.
        DownloadFixture f(noClock, {0});
        EXPECT_EQ(f.Run(DownloadMode::Download, kTransferFast, rtc), kDownloadCancelled);
        EXPECT_EQ(f.prompt.numbers(), (std::vector<int>{247, 250}));
        EXPECT_TRUE(f.relay.summary().modes.empty());
        EXPECT_EQ(f.relay.programMemory()[0], 7488); // the old program stays valid
    }
    {
        // Answer 1 continues past message 253, and the download completes.
        DownloadFixture f(noClock, {1});
        EXPECT_EQ(f.Run(DownloadMode::Download, kTransferFast, rtc), kDownloadComplete);
        EXPECT_EQ(f.prompt.numbers(), (std::vector<int>{247, 253, 61}));
        EXPECT_TRUE(f.RelayHoldsImages());
    }
    {
        DownloadFixture f({}, {}); // model 322 has a clock: nothing to ask
        EXPECT_EQ(f.Run(DownloadMode::Download, kTransferFast, rtc), kDownloadComplete);
        EXPECT_EQ(f.prompt.numbers(), std::vector<int>{61});
    }
}

TEST(DownloadTest, DeviceOffsetsAreKeptOrResetAsTheUserChooses)
{
    RelayOptions options;
    // In order these are PTC1, PTC2 and AnIn1 to AnIn4, held in parameter words 5 to 9. The first
    // prompt lists the nonzero ones ahead of the text of message 248.
    options.offsets = {3, 0, 0, -10, 0, 0};
    const std::string list = "PTC1 Offset=3, AnIn2 Offset=-10";
    {
        // Answer 0 keeps the offsets: words 5 to 9 stay as they were, so the comparison starts at
        // word 10, and message 252 comes before 61.
        DownloadFixture f(options, {0});
        const auto before = f.relay.paramMemory();
        EXPECT_EQ(f.Run(DownloadMode::Download, kTransferNormal), kDownloadComplete);
        EXPECT_EQ(f.prompt.numbers(), (std::vector<int>{-1, 252, 61}));
        EXPECT_EQ(f.prompt.shown()[0].text, list + std::string(MessageText(248, true)));
        EXPECT_TRUE(f.RelayHoldsImages(10));
        for (int w = 5; w <= 9; ++w) {
            EXPECT_EQ(f.relay.paramMemory()[w], before[w]) << w;
        }
    }
    {
        // Answers 1 and 1 reset the offsets: messages 249 and 251 follow, and the images must
        // match from word 5 on.
        DownloadFixture f(options, {1, 1});
        EXPECT_EQ(f.Run(), kDownloadComplete);
        EXPECT_EQ(f.prompt.numbers(), (std::vector<int>{-1, 249, 251, 61}));
        EXPECT_TRUE(f.RelayHoldsImages(5));
    }
    {
        // Answers 1 then 0 cancel after 249 with message 250, before any mode is requested.
        DownloadFixture f(options, {1, 0});
        EXPECT_EQ(f.Run(), kDownloadCancelled);
        EXPECT_EQ(f.prompt.numbers(), (std::vector<int>{-1, 249, 250}));
        EXPECT_TRUE(f.relay.summary().modes.empty());
    }
}

// Without a port every attention fails, so the whole budget of 12 errors is spent, messages 33 and
// 34 are shown, and the port stays closed.
TEST(DownloadTest, PortThatCannotBeOpenedEndsWithNoAnswer)
{
    DownloadFixture f;
    f.port.canOpen = false;
    EXPECT_EQ(f.Run(), kDownloadFailed);
    EXPECT_EQ(f.prompt.numbers(), (std::vector<int>{33, 34}));
    EXPECT_FALSE(f.port.IsOpen());
    EXPECT_EQ(f.link.CommErrorCount(), 12);
}

// The relay stored the header but its answers were lost until the budget was spent: the
// download fails, so the header must not stay valid.
TEST(DownloadTest, UnconfirmedHeaderIsInvalidatedAgain)
{
    DownloadFixture f;
    int lost = 0;
    // Passes each frame to the relay emulator, then drops its answer once more than 234 blocks
    // have been written, that is, after the header block, up to seven times.
    f.port.setResponder([&](std::span<const std::uint8_t> bytes) {
        auto answer = f.relay.Receive(bytes);
        if (f.relay.summary().blocksWritten > 234 && lost < 7) {
            ++lost;
            answer.clear();
        }
        return answer;
    });
    // The download must fail with message 34 and leave header word 0 at 0xFFFF. Mode 5 is
    // requested twice, where a completed download requests it once.
    EXPECT_EQ(f.Run(), kDownloadFailed);
    EXPECT_EQ(f.prompt.numbers(), std::vector<int>{34});
    EXPECT_EQ(f.relay.programMemory()[0], 0xFFFF);
    EXPECT_FALSE(f.RelayHeaderValid());
    EXPECT_EQ(f.relay.summary().modes, (std::vector<int>{5, 5}));
}

// Whatever the line does, success means the relay holds the images, and anything else
// leaves no valid header behind.
TEST(DownloadTest, FaultyLineNeverLeavesAHalfValidProgram)
{
    // Five corruption rates times five drop rates, two speeds and two seeds give 100 runs. Each
    // run must either succeed with the images in place or fail with message 34 alone and no valid
    // header. No run may exceed kDownloadAttentionLimit errors or leave the port open.
    int successes = 0;
    int failures = 0;
    for (const double corrupt : {0.0, 0.0005, 0.002, 0.01, 0.05}) {
        for (const double drop : {0.0, 0.0005, 0.002, 0.01, 0.05}) {
            for (const std::int32_t speed : {kTransferFast, kTransferNormal}) {
                for (std::uint32_t seed = 1; seed <= 2; ++seed) {
                    RelayOptions options;
                    options.corruptRate = corrupt;
                    options.dropRate = drop;
                    options.seed = seed;
                    DownloadFixture f(options);
                    const int result = f.Run(DownloadMode::Download, speed);
                    SCOPED_TRACE(testing::Message() << "corrupt " << corrupt << " drop " << drop
                                                    << " speed " << speed << " seed " << seed);
                    if (result == kDownloadComplete) {
                        ++successes;
                        EXPECT_TRUE(f.RelayHoldsImages());
                    } else {
                        ++failures;
                        EXPECT_EQ(result, kDownloadFailed);
                        EXPECT_FALSE(f.RelayHeaderValid());
                        EXPECT_EQ(f.prompt.numbers(), std::vector<int>{34});
                    }
                    EXPECT_LE(f.link.CommErrorCount(), kDownloadAttentionLimit);
                    EXPECT_FALSE(f.port.IsOpen());
                }
            }
        }
    }
    // Both outcomes must occur across the matrix, so the rates reach the failure path as well as
    // success.
    EXPECT_GT(successes, 0);
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace ziru
