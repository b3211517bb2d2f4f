// SPDX-License-Identifier: GPL-3.0-or-later
// Compare with the relay end to end: `ziru verify` against the lx7-emulator process. After a
// download the relay holds the project; a changed timer preset is exactly that difference;
// an erased relay holds no program; and under the link faults of the download's fault
// matrix the compare never reports a relay as equal that is not. It never writes.
#include "device/download.h"
#include "device/image/image_regions.h"
#include "device/relay_compare.h"
#include "emulator_process.h"
#include "support/file_bytes.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace ziru {
namespace {

namespace fs = std::filesystem;

using test::RunToolStreams;
using test::ToolStreams;

// Message fragments found by substring in the tool's error stream.
constexpr const char *kHolds = "The relay holds this project.";
constexpr const char *kDiffers = "The relay holds a different program. Differences:";
constexpr const char *kNoProgram = "The relay holds no program";
constexpr const char *kNoAnswer = "Device does not respond or COM port error.";
constexpr const char *kModem = "Possibly a dial-up modem is connected";
constexpr const char *kModelRefused = "This editor does not support the device you would like";
constexpr const char *kFirmware514 = "Device firmware version is 2.2 .";

// Runs the command-line tool with the given arguments and returns its exit code and streams.
ToolStreams Ziru(const std::string &arguments)
{
    return RunToolStreams(ZIRU_CLI_PATH, arguments);
}

// Writes each word as two bytes, low byte first.
template <std::size_t N>
void WriteWords(const fs::path &path, const std::array<std::uint16_t, N> &w)
{
    std::ofstream file(path, std::ios::binary);
    for (const std::uint16_t word : w) {
        file.put(char(word & 0xFF));
        file.put(char(word >> 8));
    }
}

class RelayCompareTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps concurrent test runs out of each other's directory.
        dir_ = fs::temp_directory_path() / ("ziru_relay_compare_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        project_ = (dir_ / "stairs.ldr").string();
        ASSERT_EQ(Ziru("import " + std::string(ZIRU_EXAMPLES_DIR) + "/staircase_light.json -o " +
                       project_)
                      .exitCode,
                  0);
        changed_ = (dir_ / "stairs_changed.ldr").string();
        // The changed project differs from the original only in Tmr1's tA preset.
        ASSERT_EQ(Ziru("set " + project_ + " -o " + changed_ + " Tmr1/tA=03:00").exitCode, 0);
        const fs::path program = dir_ / "program.bin", param = dir_ / "param.bin";
        ASSERT_EQ(Ziru("image " + project_ + " --program " + program.string() + " --param " +
                       param.string())
                      .exitCode,
                  0);
        // The relay after a download of the project: the images and the header last.
        ProgramImage relay = test::ReadFileWords<kProgramWords>(program);
        // The header is computed from the built image and written over its leading words, giving
        // the memory a relay shows after a completed download.
        const HeaderWords header = BuildHeader(relay);
        std::copy(header.begin(), header.end(), relay.begin());
        WriteWords(dir_ / "relay_program.bin", relay);
        fs::copy_file(param, dir_ / "relay_param.bin");
        // An erased relay: the header reads 0xFFFF, the body is empty.
        ProgramImage erased{};
        // Only the header words are set; the rest stays zero.
        std::fill(erased.begin(), erased.begin() + kHeaderWords, std::uint16_t(0xFFFF));
        WriteWords(dir_ / "erased_program.bin", erased);
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Emulator options that load "<program>_program.bin" with the shared parameter file, so
    // "relay" and "erased" pick the two program memories prepared above.
    static std::vector<std::string> Holding(const std::string &program)
    {
        return {"--load-program", (dir_ / (program + "_program.bin")).string(), "--load-param",
                (dir_ / "relay_param.bin").string()};
    }

    // The tool's streams together with the emulator's summary of the traffic it saw.
    struct Run
    {
        ToolStreams verify;
        nlohmann::json summary;
    };

    // `ziru verify <project> <options>` against a fresh emulator started with `args`.
    static Run Verify(std::vector<std::string> args, const std::string &project,
                      const std::string &options = {})
    {
        // The emulator is told where to write its summary; the inner scope stops and ends the
        // emulator before that file is read.
        const fs::path summary = dir_ / "summary.json";
        args.insert(args.end(), {"--summary", summary.string()});
        Run run;
        {
            test::EmulatorProcess emulator(args);
            EXPECT_FALSE(emulator.devicePath().empty());
            run.verify = Ziru("verify " + project + " --port " + emulator.devicePath() + options);
            EXPECT_EQ(emulator.Stop(), 0);
        }
        // Parsing without exceptions yields a discarded value on bad JSON, which ExpectNoWrites
        // then rejects through is_object.
        run.summary = nlohmann::json::parse(test::ReadFileText(summary), nullptr, false);
        fs::remove(summary);
        return run;
    }

    // Nothing but reads: no write frame, no written block, no mode command.
    static void ExpectNoWrites(const nlohmann::json &summary)
    {
        ASSERT_TRUE(summary.is_object());
        for (const int type :
             {kSetWriteAddress, kWriteWord, kSetParamWriteAddress, kWriteParamWord}) {
            // Every write frame type must have a count of zero.
            EXPECT_EQ(summary["framesByType"][std::size_t(type)].get<int>(), 0) << type;
        }
        EXPECT_EQ(summary["blocksWritten"].get<int>(), 0);
        EXPECT_EQ(summary["commands"][std::size_t(kCmdWriteBlock)].get<int>(), 0);
        EXPECT_TRUE(summary["modes"].empty());
    }

    static inline fs::path dir_;
    static inline std::string project_;
    static inline std::string changed_;
};

// One emulator session, as a user would go: download, compare, change a preset in the
// project, compare, erase, compare.
TEST_F(RelayCompareTest, AfterADownloadAPresetChangeAndAnErase)
{
    // One emulator for all the commands, so what the download writes is what the later compares
    // and the erase see.
    test::EmulatorProcess emulator({});
    ASSERT_FALSE(emulator.devicePath().empty());
    const std::string port = " --port " + emulator.devicePath();
    ASSERT_EQ(Ziru("download " + project_ + port + " --yes").exitCode, 0);

    const ToolStreams equal = Ziru("verify " + project_ + port);
    EXPECT_EQ(equal.exitCode, 0) << equal.err;
    EXPECT_NE(equal.err.find(kHolds), std::string::npos) << equal.err;
    EXPECT_EQ(equal.out, "");

    // The Turkish run prints the differing item on the output stream, and the exit code 1 marks a
    // difference.
    const ToolStreams changed = Ziru("verify " + changed_ + port + " --lang tr");
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_EQ(changed.out, "Tmr1 ön değeri\n");
    EXPECT_NE(changed.err.find("Cihazdaki program bu projeden farklı."), std::string::npos);

    // After an erase, verify reports no program and prints nothing on the output stream.
    ASSERT_EQ(Ziru("erase" + port + " --yes").exitCode, 0);
    const ToolStreams erased = Ziru("verify " + project_ + port);
    EXPECT_EQ(erased.exitCode, 1);
    EXPECT_NE(erased.err.find(kNoProgram), std::string::npos) << erased.err;
    EXPECT_EQ(erased.out, "");
    EXPECT_EQ(emulator.Stop(), 0);
}

struct Row
{
    const char *name;
    // Empty when the emulator runs without any fault.
    std::vector<std::string> fault; // emulator options beside the memories it starts with
    const char *relay;              // "relay": holds the project; "erased"; "": the old program
    // "changed" is a marker that selects the changed project, not an option passed to the tool.
    const char *options;
    // With a null message the run may end either with the row's outcome or with no answer.
    const char *message; // nullptr: lossy, either the outcome or no answer
};

TEST_F(RelayCompareTest, NeverAFalseEqualUnderTheFaultMatrix)
{
    const Row rows[] = {
        {"holds it, fast", {}, "relay", "", kHolds},
        {"holds it, normal", {}, "relay", " --speed normal", kHolds},
        {"late relay", {"--silent-first", "2"}, "relay", "", kHolds},
        {"changed preset", {}, "relay", "changed", kDiffers},
        {"old program", {}, "", "", kDiffers},
        {"erased", {}, "erased", "", kNoProgram},
        {"no answer", {"--silent-first", "100000"}, "relay", "", kNoAnswer},
        {"modem", {"--model", "1", "--firmware", "0"}, "relay", "", kModem},
        {"W1 model", {"--model", "386"}, "relay", "", kModelRefused},
        {"firmware 514", {"--firmware", "514"}, "relay", "", kFirmware514},
        {"corruption beyond the budget",
         {"--corrupt-rate", "0.3", "--seed", "2"},
         "relay",
         "",
         kNoAnswer},
        {"corrupt 2%", {"--corrupt-rate", "0.02", "--seed", "6"}, "relay", "", nullptr},
        {"corrupt 8%, normal",
         {"--corrupt-rate", "0.08", "--seed", "8"},
         "relay",
         " --speed normal",
         nullptr},
        {"drop 0.3%", {"--drop-rate", "0.003", "--seed", "14"}, "relay", "", nullptr},
        {"corrupt 8%, old program", {"--corrupt-rate", "0.08", "--seed", "9"}, "", "", nullptr},
        {"drop and corrupt, changed",
         {"--drop-rate", "0.02", "--corrupt-rate", "0.02", "--seed", "16"},
         "relay",
         "changed",
         nullptr},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> args = r.fault;
        // An empty relay string adds no memories, so the emulator keeps the program it starts
        // with.
        if (*r.relay != 0) {
            const auto memories = Holding(r.relay);
            args.insert(args.end(), memories.begin(), memories.end());
        }
        const bool changed = std::string(r.options) == "changed";
        const Run run = Verify(args, changed ? changed_ : project_, changed ? "" : r.options);
        ExpectNoWrites(run.summary);
        // Equal only where the relay holds exactly this project.
        const bool holds = std::string(r.relay) == "relay" && !changed;
        // Exit code 0 must mean an equal result that is justified; any other result must be exit
        // code 1 and must never contain the equal message.
        if (run.verify.exitCode == 0) {
            EXPECT_TRUE(holds);
            EXPECT_NE(run.verify.err.find(kHolds), std::string::npos);
        } else {
            EXPECT_EQ(run.verify.exitCode, 1);
            EXPECT_EQ(run.verify.err.find(kHolds), std::string::npos) << run.verify.err;
        }
        if (r.message != nullptr) {
            EXPECT_NE(run.verify.err.find(r.message), std::string::npos) << run.verify.err;
        } else if (run.verify.exitCode != 0) {
            // A lossy run may fail to get an answer, or may report a difference, but only where
            // the relay does not hold the project.
            const bool expected = run.verify.err.find(kNoAnswer) != std::string::npos ||
                                  (!holds && run.verify.err.find(kDiffers) != std::string::npos);
            EXPECT_TRUE(expected) << run.verify.err;
        }
    }
}

// The in-process compare names what a difference belongs to through the memory map.
TEST(RelayMemoriesTest, NamesDifferencesByWhatTheyBelongTo)
{
    ProgramImage program{};
    ParamImage param{};
    // Patterned values give the body words and parameter words distinct contents to compare.
    for (std::size_t i = kHeaderWords; i < kProgramWords; ++i) {
        program[i] = std::uint16_t(i * 7);
    }
    for (std::size_t i = 0; i < kParamWords; ++i) {
        param[i] = std::uint16_t(i * 3);
    }
    ProgramImage relay = program;
    const HeaderWords header = BuildHeader(program);
    std::copy(header.begin(), header.end(), relay.begin());
    ParamImage relayParam = param;
    EXPECT_EQ(CompareRelayMemories(relay, relayParam, program, param, true).outcome,
              RelayCompareOutcome::Equal);

    // Rebuilds the header after a body change, so the change is reported as a difference rather
    // than as a damaged header.
    const auto withHeader = [](ProgramImage p) {
        const HeaderWords h = BuildHeader(p);
        std::copy(h.begin(), h.end(), p.begin());
        return p;
    };
    struct Case
    {
        const char *name;
        // 0 can mean no change, because byte 0 lies in the header and is never a test target.
        std::size_t programByte; // 0: none
        std::uint8_t bits;
        std::size_t paramByte; // 0: none
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"a contact code", 384 + 512 * 2 + 2 * 6, 0x01, 0, {"ladder line 7"}},
        {"a link bit", 64 + 64 + 1, 0x04, 0, {"ladder line 11"}},
        {"two coil type bits", 3616 + 13 * 2 + 3, 0x05, 0, {"Aux1 coil type", "Aux3 coil type"}},
        {"a screen text", 4253 + 1024 * 1 + 32 * 3 + 5, 0xFF, 0, {"screen 4 page 2 text"}},
        {"a menu item", 9103 + 128 + 4 * 6, 0x10, 0, {"menu level 2 item 7 value"}},
        {"a state", 12562 + 9 * 4 + 2, 0x02, 0, {"SmA state 5"}},
        {"a timer preset", 0, 0, 20 + 4 * 2, {"Tmr3 preset"}},
        {"a counter preset", 0, 0, 148 + 2 * 31 + 1, {"Cnt32 preset"}},
        {"a weekly channel", 0, 0, 492 + 20 * 2 + 5 * 3 + 4, {"RTCWA2.3"}},
        {"a configuration flag", 0, 0, 516, {"CfgFlg3 value"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramImage p = program;
        ParamImage q = param;
        if (c.programByte != 0) {
            // XORs the bits into the correct half of the word: even offsets are the low byte, odd
            // offsets the high byte.
            p[c.programByte / 2] ^= std::uint16_t(c.bits << (8 * (c.programByte % 2)));
        }
        if (c.paramByte != 0) {
            // Offset 516 flips one bit (0x04); every other parameter offset flips a whole byte.
            q[c.paramByte / 2] ^=
                std::uint16_t((c.paramByte == 516 ? 0x04 : 0xFF) << (8 * (c.paramByte % 2)));
        }
        const RelayCompareReport report =
            CompareRelayMemories(withHeader(p), q, program, param, true);
        EXPECT_EQ(report.outcome, RelayCompareOutcome::Different);
        // The names must match exactly and in order; the coil case flips two bits and expects two
        // names.
        EXPECT_EQ(report.differences, c.names);
    }
    ProgramImage badHeader = relay;
    // A header word changed without rebuilding the header makes the relay count as holding no
    // program.
    badHeader[6] ^= 1;
    EXPECT_EQ(CompareRelayMemories(badHeader, relayParam, program, param, true).outcome,
              RelayCompareOutcome::NoProgram);
    // Calibration offsets and the relay's own words are not the project's.
    relayParam[5] ^= 0x0101;
    relayParam[2] ^= 0xFFFF;
    EXPECT_EQ(CompareRelayMemories(relay, relayParam, program, param, true).outcome,
              RelayCompareOutcome::Equal);
}

} // namespace
} // namespace ziru
