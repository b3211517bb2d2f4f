// SPDX-License-Identifier: GPL-3.0-or-later
// The download's fault matrix end to end: `ziru download` against the lx7-emulator
// process with one fault per row. Every row must end with its result message and exit
// code; a download reported as successful must leave the relay's memories equal to what
// `ziru image` builds from the same project, and a failed one must never leave a header
// that validates a program the relay did not hold before.
#include "device/download.h"
#include "device/emulator_process.h"
#include "support/file_bytes.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace ziru {
namespace {

namespace fs = std::filesystem;

using test::ToolRun;

// stdin is empty: every question is answered No (a project with warnings still goes on).
ToolRun RunZiru(const std::string &arguments)
{
    return test::RunTool(ZIRU_CLI_PATH, arguments);
}

using ::ziru::test::ReadFileWords;

// The program the emulator holds before anything is written: an empty body and the
// header that validates it.
ProgramImage OldRelayProgram()
{
    ProgramImage program{};
    const HeaderWords header = BuildHeader(program);
    std::copy(header.begin(), header.end(), program.begin());
    return program;
}

// Whether the header words validate the body words the relay holds.
bool HeaderValidatesBody(const ProgramImage &relay)
{
    const HeaderWords header = BuildHeader(relay);
    return std::equal(header.begin(), header.end(), relay.begin());
}

class DownloadFaultMatrixTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir_ = fs::temp_directory_path() / ("ziru_fault_matrix_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        project_ = (dir_ / "motor.ldr").string();
        const ToolRun imported = RunZiru("import " + std::string(ZIRU_EXAMPLES_DIR) +
                                         "/motor_start_stop.json -o " + project_);
        ASSERT_EQ(imported.exitCode, 0) << imported.output;
        const ToolRun image =
            RunZiru("image " + project_ + " --program " + (dir_ / "program.bin").string() +
                    " --param " + (dir_ / "param.bin").string());
        ASSERT_EQ(image.exitCode, 0) << image.output;
        program_ = ReadFileWords<kProgramWords>(dir_ / "program.bin");
        param_ = ReadFileWords<kParamWords>(dir_ / "param.bin");
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    struct Relay
    {
        ToolRun run;
        ProgramImage program{};
        ParamImage param{};
    };

    // One `ziru <command>` against a fresh emulator started with `emulatorArgs`.
    static Relay RunAgainstEmulator(std::vector<std::string> emulatorArgs,
                                    const std::string &command)
    {
        const fs::path programDump = dir_ / "relay_program.bin";
        const fs::path paramDump = dir_ / "relay_param.bin";
        emulatorArgs.insert(emulatorArgs.end(), {"--dump-program", programDump.string(),
                                                 "--dump-param", paramDump.string()});
        Relay relay;
        {
            test::EmulatorProcess emulator(emulatorArgs);
            EXPECT_FALSE(emulator.devicePath().empty());
            relay.run = RunZiru(command + " --port " + emulator.devicePath());
            EXPECT_EQ(emulator.Stop(), 0);
        }
        relay.program = ReadFileWords<kProgramWords>(programDump);
        relay.param = ReadFileWords<kParamWords>(paramDump);
        fs::remove(programDump);
        fs::remove(paramDump);
        return relay;
    }

    // The relay holds the images `ziru image` built, the header written last included.
    static bool HoldsTheImages(const Relay &relay)
    {
        const HeaderWords header = BuildHeader(program_);
        return std::equal(header.begin(), header.end(), relay.program.begin()) &&
               std::equal(program_.begin() + kHeaderWords, program_.end(),
                          relay.program.begin() + kHeaderWords) &&
               std::equal(param_.begin() + 5, param_.end(), relay.param.begin() + 5);
    }

    // A failure leaves either the relay's old program untouched or no valid header.
    static void ExpectNoFalseValidProgram(const Relay &relay)
    {
        if (relay.program != OldRelayProgram()) {
            EXPECT_FALSE(HeaderValidatesBody(relay.program));
        }
    }

    // Download takes the project; Erase takes none.
    static std::string CommandLine(const std::string &command)
    {
        return command.starts_with("download") ? command + " " + project_ : command;
    }

    static inline fs::path dir_;
    static inline std::string project_;
    static inline ProgramImage program_{};
    static inline ParamImage param_{};
};

constexpr const char *kSuccess = "Download is successful. Please first power off";
constexpr const char *kNoAnswer = "Device does not respond or COM port error.";
constexpr const char *kModem = "Possibly a dial-up modem is connected";
constexpr const char *kModelRefused = "This editor does not support the device you would like";
constexpr const char *kFirmware514 =
    "Device firmware version is 2.2 .Device firmware version mismatch. Editor version and "
    "device firmware version should be the same.";
constexpr const char *kErased = "Device erased successfully. Power off your device.";

struct FaultCase
{
    const char *name;
    std::vector<std::string> emulatorArgs;
    const char *command; // "download ..." (the project follows) or "erase --yes"
    const char *message; // the result's message; nullptr: success or no answer
    bool relayUntouched; // refused before anything was written
};

// Rows whose outcome is fixed by the fault.
TEST_F(DownloadFaultMatrixTest, EachFaultEndsWithItsMessage)
{
    const FaultCase cases[] = {
        {"no fault, fast", {}, "download --speed fast", kSuccess, false},
        {"no fault, normal", {}, "download --speed normal", kSuccess, false},
        {"late relay", {"--silent-first", "2"}, "download", kSuccess, false},
        {"no answer", {"--silent-first", "100000"}, "download", kNoAnswer, true},
        {"modem: model 1, version 0",
         {"--model", "1", "--firmware", "0"},
         "download",
         kModem,
         true},
        {"version 0 on a relay model", {"--firmware", "0"}, "download", kModem, true},
        {"W1 model", {"--model", "386"}, "download", kModelRefused, true},
        {"unlisted model", {"--model", "999"}, "download", kModelRefused, true},
        {"firmware 514", {"--firmware", "514"}, "download", kFirmware514, true},
        {"header that does not erase", {"--sticky-header"}, "download", kNoAnswer, true},
        {"erase", {}, "erase --yes", kErased, false},
        {"erase, header that does not erase", {"--sticky-header"}, "erase --yes", kNoAnswer, true},
        {"corruption beyond the budget",
         {"--corrupt-rate", "0.3", "--seed", "2"},
         "download",
         kNoAnswer,
         false},
    };
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Relay relay = RunAgainstEmulator(c.emulatorArgs, CommandLine(c.command));
        const bool success = c.message == kSuccess || c.message == kErased;
        EXPECT_EQ(relay.run.exitCode, success ? 0 : 1) << relay.run.output;
        EXPECT_NE(relay.run.output.find(c.message), std::string::npos) << relay.run.output;
        if (c.message == kSuccess) {
            EXPECT_TRUE(HoldsTheImages(relay));
        } else if (!success) {
            ExpectNoFalseValidProgram(relay);
        }
        if (c.relayUntouched) {
            EXPECT_EQ(relay.program, OldRelayProgram());
        }
        if (c.message == kErased) {
            EXPECT_TRUE(std::all_of(relay.program.begin(), relay.program.begin() + kHeaderWords,
                                    [](std::uint16_t w) { return w == 0xFFFF; }));
            EXPECT_TRUE(std::all_of(relay.program.begin() + kHeaderWords, relay.program.end(),
                                    [](std::uint16_t w) { return w == 0; }));
        }
    }
}

// Lost and damaged answers at several rates: the transfer either succeeds with the images
// in the relay, or fails with message 34 and no valid header.
TEST_F(DownloadFaultMatrixTest, LossyLinesSucceedExactlyOrFailSafely)
{
    const FaultCase cases[] = {
        {"corrupt 0.2%, fast",
         {"--corrupt-rate", "0.002", "--seed", "4"},
         "download",
         nullptr,
         false},
        {"corrupt 2%, fast",
         {"--corrupt-rate", "0.02", "--seed", "6"},
         "download",
         nullptr,
         false},
        {"corrupt 8%, fast",
         {"--corrupt-rate", "0.08", "--seed", "8"},
         "download",
         nullptr,
         false},
        {"corrupt 0.1%, normal",
         {"--corrupt-rate", "0.001", "--seed", "10"},
         "download --speed normal",
         nullptr,
         false},
        {"drop 0.05%, fast",
         {"--drop-rate", "0.0005", "--seed", "12"},
         "download",
         nullptr,
         false},
        {"drop 0.3%, fast", {"--drop-rate", "0.003", "--seed", "14"}, "download", nullptr, false},
        {"drop and corrupt, erase",
         {"--drop-rate", "0.05", "--corrupt-rate", "0.05", "--seed", "16"},
         "erase --yes",
         nullptr,
         false},
    };
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(c.name);
        const Relay relay = RunAgainstEmulator(c.emulatorArgs, CommandLine(c.command));
        const bool erase = std::string(c.command).starts_with("erase");
        if (relay.run.exitCode == 0) {
            EXPECT_NE(relay.run.output.find(erase ? kErased : kSuccess), std::string::npos)
                << relay.run.output;
            if (!erase) {
                EXPECT_TRUE(HoldsTheImages(relay));
            }
        } else {
            EXPECT_EQ(relay.run.exitCode, 1);
            EXPECT_NE(relay.run.output.find(kNoAnswer), std::string::npos) << relay.run.output;
            ExpectNoFalseValidProgram(relay);
        }
    }
}

TEST_F(DownloadFaultMatrixTest, PortThatCannotBeOpened)
{
    const ToolRun run = RunZiru("download " + project_ + " --port /nonexistent/ziru-com1");
    EXPECT_EQ(run.exitCode, 1);
    const std::size_t cannotOpen = run.output.find("Can not open COM port...");
    ASSERT_NE(cannotOpen, std::string::npos) << run.output;
    EXPECT_NE(run.output.find(kNoAnswer, cannotOpen), std::string::npos) << run.output;
}

// The command line cannot show the warnings window: warnings are printed and the
// download goes on, with or without --yes.
TEST_F(DownloadFaultMatrixTest, WarningsArePrintedAndTheDownloadGoesOn)
{
    const fs::path json = dir_ / "warned.json";
    std::ofstream(json) << R"({"format": "ziru-ladder-project", "formatVersion": 1,
        "ladder": [{"line": 1, "contacts": ["DIn1", "wire", "wire", "wire", "wire"],
                    "links": ["LR", "LR", "LR", "LR", "LR"], "coil": "Tmr1"}]})";
    const std::string project = (dir_ / "warned.ldr").string();
    ASSERT_EQ(RunZiru("import " + json.string() + " -o " + project).exitCode, 0);
    for (const char *answer : {"", " --yes"}) {
        SCOPED_TRACE(answer);
        test::EmulatorProcess emulator({});
        const ToolRun run =
            RunZiru("download " + project + answer + " --port " + emulator.devicePath());
        EXPECT_EQ(emulator.Stop(), 0);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("1. Timer (Tmr1) is used in"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(kSuccess), std::string::npos) << run.output;
    }
}

} // namespace
} // namespace ziru
