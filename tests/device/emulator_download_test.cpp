// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/download.h"
#include "device/posix_serial_port.h"
#include "emulator_process.h"
#include "support/file_bytes.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace ziru {
namespace {

// The process id in the name keeps test processes running at the same time on separate files.
std::filesystem::path TempFile(const std::string &name)
{
    return std::filesystem::temp_directory_path() /
           ("ziru_download_" + std::to_string(getpid()) + "_" + name);
}

using ::ziru::test::ReadFileWords;

// Holds one run's result and prompt numbers, the images sent, and the relay memories as the
// emulator dumped them.
struct Outcome
{
    int result = 0;
    std::vector<int> messages;
    ProgramImage program{};
    ParamImage param{};
    ProgramImage relayProgram{};
    ParamImage relayParam{};
};

// One download through the real emulator on a pseudo-terminal.
Outcome DownloadThroughEmulator(std::vector<std::string> args, std::int32_t speed,
                                DownloadMode mode = DownloadMode::Download)
{
    Outcome outcome;
    // Seed 11 gives the same images in every run.
    std::mt19937 random(11);
    for (std::size_t i = kHeaderWords; i < kProgramWords; ++i) {
        outcome.program[i] = static_cast<std::uint16_t>(random());
    }
    for (auto &w : outcome.param) {
        w = static_cast<std::uint16_t>(random());
    }
    const auto programDump = TempFile("program.bin");
    const auto paramDump = TempFile("param.bin");
    // The dump options are added to the caller's arguments, so every run also writes the
    // emulator's memories to the two temporary files.
    args.insert(args.end(),
                {"--dump-program", programDump.string(), "--dump-param", paramDump.string()});
    test::EmulatorProcess emulator(args);
    EXPECT_FALSE(emulator.devicePath().empty());

    PosixSerialPort port;
    SystemRandomBytes bytes;
    CommLink link(port, bytes);
    ScriptedPrompt prompt(0);
    DeviceContext context{link, prompt, emulator.devicePath(), true};
    NullDownloadProgress progress;
    DownloadSettings settings;
    settings.mode = mode;
    settings.transferSpeed = speed;
    outcome.result =
        HandleDownloadAll(context, progress, settings, outcome.program, outcome.param);
    outcome.messages = prompt.numbers();
    EXPECT_FALSE(port.IsOpen());
    // Stop must return exit status 0, and the dumps are read only after that.
    EXPECT_EQ(emulator.Stop(), 0);
    outcome.relayProgram = ReadFileWords<kProgramWords>(programDump);
    outcome.relayParam = ReadFileWords<kParamWords>(paramDump);
    std::filesystem::remove(programDump);
    std::filesystem::remove(paramDump);
    return outcome;
}

// Makes the same checks as the in-process fixture: the header built from the image, the body word
// for word, and the parameters from word 5 on.
bool HoldsImages(const Outcome &o)
{
    const auto header = BuildHeader(o.program);
    return std::equal(header.begin(), header.end(), o.relayProgram.begin()) &&
           std::equal(o.program.begin() + kHeaderWords, o.program.end(),
                      o.relayProgram.begin() + kHeaderWords) &&
           std::equal(o.param.begin() + 5, o.param.end(), o.relayParam.begin() + 5);
}

// Compares only the header, which a failed run must not leave in place.
bool HeaderValid(const Outcome &o)
{
    const auto header = BuildHeader(o.program);
    return std::equal(header.begin(), header.end(), o.relayProgram.begin());
}

TEST(EmulatorDownloadTest, FastDownloadOverThePseudoTerminal)
{
    const Outcome o = DownloadThroughEmulator({}, kTransferFast);
    EXPECT_EQ(o.result, kDownloadComplete);
    EXPECT_EQ(o.messages, std::vector<int>{61});
    EXPECT_TRUE(HoldsImages(o));
}

TEST(EmulatorDownloadTest, NormalDownloadOverThePseudoTerminal)
{
    const Outcome o = DownloadThroughEmulator({}, kTransferNormal);
    EXPECT_EQ(o.result, kDownloadComplete);
    EXPECT_TRUE(HoldsImages(o));
}

// Faults that cost real time-outs on a real line: each case stays within a few seconds.
TEST(EmulatorDownloadTest, FaultMatrix)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> args;
        std::vector<int> messages; // empty: either success or 34
    };
    // The cases with an empty list involve corruption or dropped frames and may end either way, so
    // for them only the outcome rule below applies.
    const Case cases[] = {
        {"relay late by three frames", {"--silent-first", "3"}, {61}},
        {"modem", {"--model", "1", "--firmware", "0"}, {170}},
        {"unsupported model", {"--model", "387"}, {62}},
        {"firmware 2.2", {"--firmware", "514"}, {-1}},
        {"sticky header", {"--sticky-header"}, {34}},
        {"corrupted answers", {"--corrupt-rate", "0.002", "--seed", "3"}, {}},
        {"dropped frames", {"--drop-rate", "0.001", "--seed", "5"}, {}},
        {"heavy corruption", {"--corrupt-rate", "0.2", "--seed", "9"}, {34}},
    };
    // Every case runs at the fast speed. Success must leave the images in the relay, and any other
    // result must leave no valid header.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = DownloadThroughEmulator(c.args, kTransferFast);
        if (!c.messages.empty()) {
            EXPECT_EQ(o.messages, c.messages);
        }
        if (o.result == kDownloadComplete) {
            EXPECT_TRUE(HoldsImages(o));
        } else {
            EXPECT_FALSE(HeaderValid(o));
        }
    }
}

TEST(EmulatorDownloadTest, PortThatCannotBeOpened)
{
    PosixSerialPort port;
    SystemRandomBytes bytes;
    CommLink link(port, bytes);
    ScriptedPrompt prompt(0);
    DeviceContext context{link, prompt, "/nonexistent/ziru-com1", true};
    NullDownloadProgress progress;
    ProgramImage program{};
    ParamImage param{};
    // Without a port no transaction waits for its time-out: twelve failed attention
    // frames would take at least twelve seconds if they did. The bound is generous
    // (this test runs serially) and still tells the two apart.
    const auto start = std::chrono::steady_clock::now();
    // Runs with default settings. The open failure must show messages 33 and 34, well inside the
    // time bound.
    EXPECT_EQ(HandleDownloadAll(context, progress, {}, program, param), kDownloadFailed);
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              kDownloadAttentionLimit * kLinkTimeout - std::chrono::seconds(2));
    EXPECT_EQ(prompt.numbers(), (std::vector<int>{33, 34}));
}

} // namespace
} // namespace ziru
