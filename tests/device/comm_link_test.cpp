// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/comm_link.h"

#include "emulator/relay_emulator.h"
#include "fake_serial_port.h"

#include <gtest/gtest.h>

#include <functional>

namespace ziru {
namespace {

using test::FakeSerialPort;
using test::ScriptedRandomBytes;

// A link over an in-memory port whose far end is the relay emulator.
struct LinkFixture
{
    // Members are declared so that relay, port and random are built before link, which is
    // constructed from port and random. The constructor body then wires the responder and opens
    // the port.
    explicit LinkFixture(RelayOptions options = {}, std::vector<std::uint8_t> random = {})
        : relay(options), random(std::move(random))
    {
        // The responder captures `this`, so every frame written to the port is answered by this
        // fixture's relay.
        port.setResponder(
            [this](std::span<const std::uint8_t> bytes) { return relay.Receive(bytes); });
        port.Open("fake");
    }
    RelayEmulator relay;
    FakeSerialPort port;
    ScriptedRandomBytes random;
    CommLink link{port, random};
};

// The plain frame that the link wrote last, decoded with `key`.
Frame LastCommand(const FakeSerialPort &port, std::size_t fromEnd, std::uint8_t key)
{
    // Counts back from the newest write, takes its first four bytes as a frame and decodes them in
    // place with key. A failed check is recorded, but the frame is still returned.
    const auto &w = port.writes[port.writes.size() - 1 - fromEnd];
    Frame frame{w.at(0), w.at(1), w.at(2), w.at(3)};
    EXPECT_TRUE(DecodeFrameChecked(frame, key));
    return frame;
}

TEST(CommLinkTest, ExchangeSucceedsAgainstRelayAndReadsIdentification)
{
    LinkFixture f(RelayOptions{.model = 291, .firmware = 514});
    std::uint16_t model = 0, version = 0;
    EXPECT_TRUE(f.link.SendAttention());
    EXPECT_TRUE(f.link.ReadModel(model));
    EXPECT_TRUE(f.link.ReadVersion(version));
    EXPECT_EQ(model, 291);
    EXPECT_EQ(version, 514);
    EXPECT_EQ(f.link.CommErrorCount(), 0);
    // The relay saw exactly one attention command, so the three successful exchanges needed no
    // retries.
    EXPECT_EQ(f.relay.summary().commands[kCmdAttention], 1);
}

// Each kind of broken answer costs exactly one error and no retry.
TEST(CommLinkTest, BrokenAnswersFailOnceEach)
{
    // Each row damages the relay's answer before the link sees it: one check-byte bit flipped, the
    // last byte dropped, or nothing at all.
    struct Case
    {
        const char *name;
        std::function<std::vector<std::uint8_t>(std::vector<std::uint8_t>)> damage;
    };
    const Case cases[] = {
        {"wrong check byte",
         [](auto a) {
             a[3] ^= 0x01;
             return a;
         }},
        {"three of four bytes",
         [](auto a) {
             a.pop_back();
             return a;
         }},
        {"no answer", [](auto) { return std::vector<std::uint8_t>{}; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LinkFixture f;
        f.port.setResponder(
            [&](std::span<const std::uint8_t> bytes) { return c.damage(f.relay.Receive(bytes)); });
        // Counting writes proves the link sent one frame and did not retry after the bad answer.
        const std::size_t writesBefore = f.port.writes.size();
        std::uint16_t model = 0xBEEF;
        EXPECT_FALSE(f.link.ReadModel(model));
        // A failed read leaves the output argument untouched.
        EXPECT_EQ(model, 0xBEEF);
        EXPECT_EQ(f.link.CommErrorCount(), 1);
        EXPECT_EQ(f.port.writes.size(), writesBefore + 1);
    }
}

TEST(CommLinkTest, ShortWriteAndClosedPortFail)
{
    LinkFixture f;
    // A three-byte limit truncates the four-byte frame, and that alone counts as one error.
    f.port.writeLimit = 3;
    EXPECT_FALSE(f.link.SendAttention());
    EXPECT_EQ(f.link.CommErrorCount(), 1);
    f.port.Close();
    // The limit is lifted so the closed port is the only cause of the next three failures. Each
    // costs one error, for four in total.
    f.port.writeLimit = SIZE_MAX;
    EXPECT_FALSE(f.link.SendAttention());
    EXPECT_FALSE(f.link.WriteProgramBlock(BlockWords{}));
    BlockWords words;
    EXPECT_FALSE(f.link.ReadProgramBlock(words));
    EXPECT_EQ(f.link.CommErrorCount(), 4);
}

// The expected key is 0x12 ^ 0x34 = 0x26. The ReadVersion after the exchange succeeds only because
// link and relay now agree on that key.
TEST(CommLinkTest, KeyExchangeSetsXorOfRandomBytesOnBothSides)
{
    LinkFixture f({}, {0x12, 0x34});
    EXPECT_TRUE(f.link.KeyExchange());
    EXPECT_EQ(f.link.key(), 0x12 ^ 0x34);
    EXPECT_EQ(f.relay.key(), 0x12 ^ 0x34);
    // The exchange frame itself went out under the base key.
    const Frame sent = LastCommand(f.port, 0, kBaseKey);
    // The command code sits in the low nibble of byte 0, and the two random bytes travel in bytes
    // 1 and 2.
    EXPECT_EQ(sent[0] & 0x0F, kKeyExchange);
    EXPECT_EQ(sent[1], 0x12);
    EXPECT_EQ(sent[2], 0x34);
    std::uint16_t version = 0;
    EXPECT_TRUE(f.link.ReadVersion(version)); // both sides now use the new key

    EXPECT_TRUE(f.link.KeyReset());
    EXPECT_EQ(f.link.key(), kBaseKey);
    EXPECT_EQ(f.relay.key(), kBaseKey);
    const Frame reset = LastCommand(f.port, 0, kBaseKey);
    // The reset frame carries 0xFF and 0xFF ^ kBaseKey in place of random bytes.
    EXPECT_EQ(reset[1], 0xFF);
    EXPECT_EQ(reset[2], 0xFF ^ kBaseKey);
}

// The link adopts 0x0F ^ 0xF0 = 0xFF even though the relay never answered, so from then on the two
// sides hold different keys.
TEST(CommLinkTest, KeyExchangeThatFailsStillMovesTheEditorsKey)
{
    LinkFixture f({}, {0x0F, 0xF0});
    f.port.setResponder([](std::span<const std::uint8_t>) { return std::vector<std::uint8_t>{}; });
    EXPECT_FALSE(f.link.KeyExchange());
    EXPECT_EQ(f.link.key(), 0xFF);
    EXPECT_EQ(f.link.CommErrorCount(), 1);
}

// Byte 0 is the command group with 0x80 set, and group 8 carries a subcommand in byte 1 and an
// argument in byte 2. Addresses and words go out low byte first: 7519 = 0x1D5F gives 0x5F, 0x1D.
// Clock values keep their decimal digits as hex digits, so 24 becomes 0x24. Hour 45 reaches the
// frame as 0x05.
TEST(CommLinkTest, BuildersSendTheirFrames)
{
    struct Case
    {
        const char *name;
        std::function<bool(CommLink &)> send;
        Frame expected; // plain, check byte ignored
    };
    std::uint16_t word = 0;
    const Case cases[] = {
        {"attention", [](CommLink &l) { return l.SendAttention(); }, {8, 2, 0x55, 0}},
        {"version", [&](CommLink &l) { return l.ReadVersion(word); }, {8, 0, 0, 0}},
        {"model", [&](CommLink &l) { return l.ReadModel(word); }, {8, 1, 0, 0}},
        {"mode 5", [](CommLink &l) { return l.SetMode(5); }, {8, 3, 5, 0}},
        {"raw 4", [&](CommLink &l) { return l.ReadAnalogRaw(4, word); }, {8, 4, 4, 0}},
        {"value 3", [&](CommLink &l) { return l.ReadAnalogValue(3, word); }, {8, 5, 3, 0}},
        {"cal up 1", [](CommLink &l) { return l.CalibrationUp(1); }, {8, 6, 1, 0}},
        {"cal down 2", [](CommLink &l) { return l.CalibrationDown(2); }, {8, 7, 2, 0}},
        {"reboot", [](CommLink &l) { return l.Reboot(); }, {8, 8, 0, 0}},
        {"year 2024",
         [](CommLink &l) { return l.SendClockField(kCmdYear, 24); },
         {8, 11, 0x24, 0}},
        {"hour 15", [](CommLink &l) { return l.SendClockField(kCmdHour, 15); }, {8, 14, 0x15, 0}},
        {"hour masked",
         [](CommLink &l) { return l.SendClockField(kCmdHour, 45); },
         {8, 14, 0x05, 0}},
        {"second 59",
         [](CommLink &l) { return l.SendClockField(kCmdSecond, 59); },
         {8, 16, 0x59, 0}},
        {"clock commit", [](CommLink &l) { return l.CommitClock(); }, {8, 17, 0, 0}},
        {"program read address",
         [](CommLink &l) { return l.SetProgramReadAddress(0x1234); },
         {0, 0x34, 0x12, 0}},
        {"program write address",
         [](CommLink &l) { return l.SetProgramWriteAddress(7519); },
         {1, 0x5F, 0x1D, 0}},
        {"read word", [&](CommLink &l) { return l.ReadProgramWord(40, word); }, {2, 40, 0, 0}},
        {"write word", [](CommLink &l) { return l.WriteProgramWord(0xABCD); }, {3, 0xCD, 0xAB, 0}},
        {"param read address", [](CommLink &l) { return l.SetParamReadAddress(5); }, {4, 5, 0, 0}},
        {"param write address",
         [](CommLink &l) { return l.SetParamWriteAddress(511); },
         {5, 0xFF, 0x01, 0}},
        {"read param word", [&](CommLink &l) { return l.ReadParamWord(0, word); }, {6, 0, 0, 0}},
        {"write param word", [](CommLink &l) { return l.WriteParamWord(7); }, {7, 7, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        LinkFixture f;
        ASSERT_TRUE(f.link.KeyExchange()); // scripted random bytes are zeros: key 0
        ASSERT_TRUE(c.send(f.link));
        const Frame sent = LastCommand(f.port, 0, f.link.key());
        // Byte 3, the check byte, is not compared, so only the first three bytes are checked.
        EXPECT_EQ(sent[0], 0x80 | c.expected[0]);
        EXPECT_EQ(sent[1], c.expected[1]);
        EXPECT_EQ(sent[2], c.expected[2]);
        EXPECT_EQ(f.link.CommErrorCount(), 0);
    }
}

TEST(CommLinkTest, BlocksMoveMemoryBothWays)
{
    // The key becomes 0x5A ^ 0x00 = 0x5A, so the block bytes below travel scrambled under a
    // nonzero key.
    LinkFixture f({}, {0x5A, 0x00});
    ASSERT_TRUE(f.link.KeyExchange());
    BlockWords words;
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = static_cast<std::uint16_t>(0x8000 + 3 * i);
    }
    ASSERT_TRUE(f.link.SetProgramWriteAddress(64));
    ASSERT_TRUE(f.link.WriteProgramBlock(words));
    // The frame came first and alone, then the 66 scrambled bytes.
    ASSERT_GE(f.port.writes.size(), 2u);
    // The command frame must be its own write, followed by the block as a separate write.
    EXPECT_EQ(f.port.writes[f.port.writes.size() - 2].size(), kFrameBytes);
    EXPECT_EQ(f.port.writes.back().size(), kBlockBytes);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Words land in relay memory starting at address 64, the write address set before the
        // block.
        EXPECT_EQ(f.relay.programMemory()[64 + i], words[i]);
    }

    ASSERT_TRUE(f.link.SetProgramReadAddress(64));
    BlockWords back{};
    ASSERT_TRUE(f.link.ReadProgramBlock(back));
    EXPECT_EQ(back, words);
    const Frame sent = LastCommand(f.port, 0, f.link.key());
    EXPECT_EQ(sent[1], kCmdReadBlock);
    EXPECT_EQ(sent[2], kProgramMemory);

    ASSERT_TRUE(f.link.SetParamReadAddress(5));
    ASSERT_TRUE(f.link.ReadParamBlock(back));
    // A parameter block read from address 5 returns the relay's defaults: word 0 is 0x6464 and
    // word 1 is 2000.
    EXPECT_EQ(back[0], 100 | (100 << 8)); // neutral PTC offsets
    EXPECT_EQ(back[1], 2000);
    EXPECT_EQ(f.link.CommErrorCount(), 0);
}

TEST(CommLinkTest, ShortOrDamagedBlocksFailOnce)
{
    LinkFixture f;
    f.port.setResponder([&](std::span<const std::uint8_t> bytes) {
        auto answer = f.relay.Receive(bytes);
        if (answer.size() == kBlockBytes) {
            // Block answers are cut to 40 bytes. The read fails with one error and leaves the key
            // at the base key.
            answer.resize(40);
        }
        return answer;
    });
    BlockWords words{};
    EXPECT_FALSE(f.link.ReadProgramBlock(words));
    EXPECT_EQ(f.link.CommErrorCount(), 1);
    EXPECT_EQ(f.link.key(), kBaseKey);

    f.port.setResponder([&](std::span<const std::uint8_t> bytes) {
        auto answer = f.relay.Receive(bytes);
        if (answer.size() == kBlockBytes) {
            // Next, one bit in byte 7 of a full block answer is flipped, and that costs a second
            // error.
            answer[7] ^= 0x10;
        }
        return answer;
    });
    EXPECT_FALSE(f.link.ReadProgramBlock(words));
    EXPECT_EQ(f.link.CommErrorCount(), 2);
}

TEST(CommLinkTest, RelayRefusesADamagedWrittenBlock)
{
    LinkFixture f;
    // This time the damage hits the outgoing block before the relay receives it. The relay rejects
    // the block, counts it as bad, and memory at address 100 stays 0.
    f.port.setResponder([&](std::span<const std::uint8_t> bytes) {
        std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
        if (copy.size() == kBlockBytes) {
            copy[3] ^= 0x01;
        }
        return f.relay.Receive(copy);
    });
    ASSERT_TRUE(f.link.SetProgramWriteAddress(100));
    BlockWords words;
    words.fill(0x1111);
    EXPECT_FALSE(f.link.WriteProgramBlock(words));
    EXPECT_EQ(f.link.CommErrorCount(), 1);
    EXPECT_EQ(f.relay.programMemory()[100], 0);
    EXPECT_EQ(f.relay.summary().badBlocks, 1);
}

TEST(CommLinkTest, BeginOperationResetsKeyCountAndSeed)
{
    LinkFixture f({}, {1, 2});
    // The key, the error count and the seed are disturbed first, so BeginOperation can be seen to
    // clear all three: count 0, base key, and exactly one reseed.
    f.link.setKey(0x99);
    f.port.Close();
    f.link.SendAttention();
    ASSERT_EQ(f.link.CommErrorCount(), 1);
    f.link.BeginOperation();
    EXPECT_EQ(f.link.CommErrorCount(), 0);
    EXPECT_EQ(f.link.key(), kBaseKey);
    EXPECT_EQ(f.random.reseeds, 1);
}

} // namespace
} // namespace ziru
