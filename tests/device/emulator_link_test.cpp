// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/comm_link.h"
#include "device/posix_serial_port.h"
#include "emulator_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace ziru {
namespace {

// The process id in the name keeps concurrent runs on separate files.
std::filesystem::path TempFile(const std::string &name)
{
    return std::filesystem::temp_directory_path() /
           ("ziru_link_" + std::to_string(getpid()) + "_" + name);
}

// Reads the file as 16-bit words, low byte first, until end of file.
std::vector<std::uint16_t> ReadWords(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint16_t> words;
    int lo;
    while ((lo = file.get()) != EOF) {
        const int hi = file.get();
        words.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
    return words;
}

TEST(EmulatorLinkTest, TransactionsOverThePseudoTerminal)
{
    const auto programDump = TempFile("program.bin");
    const auto summaryPath = TempFile("summary.json");
    // The model and firmware given here are checked when read back below. The program dump and the
    // JSON summary are read after Stop.
    test::EmulatorProcess emulator({"--model", "323", "--firmware", "515", "--dump-program",
                                    programDump.string(), "--summary", summaryPath.string()});
    ASSERT_FALSE(emulator.devicePath().empty());

    PosixSerialPort port;
    ASSERT_TRUE(port.Open(emulator.devicePath())) << port.LastError();
    ASSERT_TRUE(port.Configure()) << port.LastError();
    SystemRandomBytes random;
    CommLink link(port, random);
    // BeginOperation is called before the first transaction.
    link.BeginOperation();

    std::uint16_t model = 0, version = 0;
    // The relay is woken and keys are exchanged before model and version are read.
    EXPECT_TRUE(link.SendAttention());
    EXPECT_TRUE(link.KeyExchange());
    EXPECT_TRUE(link.ReadModel(model));
    EXPECT_TRUE(link.ReadVersion(version));
    EXPECT_EQ(model, 323);
    EXPECT_EQ(version, 515);

    BlockWords words;
    // Words 0xA500 to 0xA51F fill one block of 32.
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = static_cast<std::uint16_t>(0xA500 + i);
    }
    // A second key exchange comes before the block write, and the summary counts both.
    EXPECT_TRUE(link.KeyExchange());
    EXPECT_TRUE(link.SetProgramWriteAddress(32));
    EXPECT_TRUE(link.WriteProgramBlock(words));
    EXPECT_TRUE(link.SetProgramReadAddress(32));
    BlockWords back{};
    EXPECT_TRUE(link.ReadProgramBlock(back));
    EXPECT_EQ(back, words);
    EXPECT_EQ(link.CommErrorCount(), 0);
    port.Close();

    EXPECT_EQ(emulator.Stop(), 0);
    const auto program = ReadWords(programDump);
    // The dump holds 7520 words, and the block written at address 32 covers words 32 to 63.
    ASSERT_EQ(program.size(), 7520u);
    EXPECT_EQ(program[32], 0xA500);
    EXPECT_EQ(program[63], 0xA51F);
    std::ifstream summaryFile(summaryPath);
    const auto summary = nlohmann::json::parse(summaryFile);
    EXPECT_EQ(summary["blocksWritten"], 1);
    EXPECT_EQ(summary["blocksRead"], 1);
    EXPECT_EQ(summary["keyExchanges"], 2);
    std::filesystem::remove(programDump);
    std::filesystem::remove(summaryPath);
}

TEST(EmulatorLinkTest, SilentRelayTimesOutWithinTheLinkTimeout)
{
    // Only the first frame goes unanswered.
    test::EmulatorProcess emulator({"--silent-first", "1"});
    ASSERT_FALSE(emulator.devicePath().empty());
    PosixSerialPort port;
    ASSERT_TRUE(port.Open(emulator.devicePath()));
    ASSERT_TRUE(port.Configure());
    SystemRandomBytes random;
    CommLink link(port, random);
    // The read waits out the link time-out, and is bounded: a generous upper limit
    // (this test runs serially) still tells a bounded wait from a hang.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(link.SendAttention());
    const auto took = std::chrono::steady_clock::now() - start;
    // The unanswered attention takes at least 900 ms and costs one communication error. The next
    // attention is answered.
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(30));
    EXPECT_EQ(link.CommErrorCount(), 1);
    EXPECT_TRUE(link.SendAttention());
}

TEST(EmulatorLinkTest, PortThatCannotBeOpenedReportsWhy)
{
    PosixSerialPort port;
    EXPECT_FALSE(port.Open("/nonexistent/ziru-port"));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_FALSE(port.LastError().empty());
    EXPECT_FALSE(port.Open("/dev/null")); // not a terminal
    std::uint8_t byte = 0;
    // A read on a port that never opened returns 0 bytes.
    EXPECT_EQ(port.Read({&byte, 1}, std::chrono::milliseconds(10)), 0u);
}

TEST(EmulatorLinkTest, PacedEmulatorAnswersAndReportsOffsets)
{
    test::EmulatorProcess emulator({"--pace", "--offsets", "3,0,0,-10,0,0"});
    ASSERT_FALSE(emulator.devicePath().empty());
    PosixSerialPort port;
    ASSERT_TRUE(port.Open(emulator.devicePath()));
    ASSERT_TRUE(port.Configure());
    SystemRandomBytes random;
    CommLink link(port, random);
    std::uint16_t word = 0;
    // Each ReadParamWord returns the next word after the address set here. An offset of 3 puts 103
    // in the low byte of word 5, word 6 stays 2000, and -10 makes word 7 1990.
    EXPECT_TRUE(link.SetParamReadAddress(5));
    EXPECT_TRUE(link.ReadParamWord(0, word));
    EXPECT_EQ(word, 103 | (100 << 8));
    EXPECT_TRUE(link.ReadParamWord(0, word));
    EXPECT_EQ(word, 2000);
    EXPECT_TRUE(link.ReadParamWord(0, word));
    EXPECT_EQ(word, 1990);
}

TEST(EmulatorLinkTest, EmulatorRefusesMalformedOffsets)
{
    // Two values instead of six make the emulator exit with status 2 without printing a device
    // path.
    test::EmulatorProcess emulator({"--offsets", "1,2"});
    EXPECT_TRUE(emulator.devicePath().empty());
    EXPECT_EQ(emulator.Stop(), 2);
}

// The emulator must leave by itself: no signal is sent before it has exited. (The
// limit only ends a broken run; a working one leaves after 0.2 idle seconds.)
TEST(EmulatorLinkTest, EmulatorExitsAfterIdleTime)
{
    test::EmulatorProcess emulator({"--exit-after-idle", "0.2"});
    ASSERT_FALSE(emulator.devicePath().empty());
    // WaitForExit sends no signal, so status 0 shows that the emulator left on its own after 0.2
    // idle seconds.
    EXPECT_EQ(emulator.WaitForExit(std::chrono::seconds(60)), 0)
        << "still running 60 s after an idle limit of 0.2 s";
}

} // namespace
} // namespace ziru
