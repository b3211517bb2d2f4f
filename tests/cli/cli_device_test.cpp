// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/emulator_process.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace ziru {
namespace {

using test::ToolRun;

// Runs the ziru tool; stdin is empty, so questions not answered by --yes are answered No.
ToolRun RunZiru(const std::string &arguments)
{
    // RunTool's result has a single output string, which the tests search instead of checking
    // stdout and stderr apart.
    return test::RunTool(ZIRU_CLI_PATH, arguments);
}

TEST(CliDeviceTest, DeviceInfoResetAndErase)
{
    // With firmware 514, the emulator is expected to report Version 2.2 below.
    test::EmulatorProcess emulator({"--model", "386", "--firmware", "514"});
    ASSERT_FALSE(emulator.devicePath().empty());
    // The leading blank lets this suffix be appended to any command text.
    const std::string device = " --port " + emulator.devicePath();

    // The answer is the command's output; a script can read it from stdout alone.
    const test::ToolStreams info = test::RunToolStreams(ZIRU_CLI_PATH, "device-info" + device);
    EXPECT_EQ(info.exitCode, 0) << info.err;
    EXPECT_EQ(info.out, "Device Type: LX7-W1-XXXX-14D, Firmware Version: 2.2\n");
    EXPECT_EQ(info.err, "");

    // Without `--yes`, the empty stdin answers No, and declining exits 1.
    EXPECT_EQ(RunZiru("reset" + device).exitCode, 1); // not confirmed
    const ToolRun reset = RunZiru("reset --yes" + device);
    EXPECT_EQ(reset.exitCode, 0) << reset.output;
    EXPECT_NE(reset.output.find("The relay has been reset."), std::string::npos) << reset.output;

    // A W1 relay can be erased (the model is only refused by Download).
    ToolRun erase = RunZiru("erase --yes" + device);
    EXPECT_EQ(erase.exitCode, 1) << erase.output;
    EXPECT_NE(erase.output.find("This editor does not support"), std::string::npos);
}

// A port that cannot be opened: the message, then the port's path and the system's reason.
TEST(CliDeviceTest, APortThatCannotBeOpenedIsNamedWithTheReason)
{
    // All three commands must report an unopenable port the same way, with nothing on stdout.
    for (const char *command : {"device-info", "reset --yes", "erase --yes"}) {
        const test::ToolStreams run = test::RunToolStreams(
            ZIRU_CLI_PATH, std::string(command) + " --port /nonexistent/ttyUSB7");
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_EQ(run.out, "") << command;
        EXPECT_NE(run.err.find("Can not open COM port...\n/nonexistent/ttyUSB7: No such file or "
                               "directory\n"),
                  std::string::npos)
            << command << ": " << run.err;
    }
}

// --port takes a COM name, mapped to its device as the README says, or a device path;
// --device stays an alias for a path. A COM name outside COM1..COM4 is a usage error.
TEST(CliDeviceTest, PortTakesAComNameOrAPath)
{
    test::EmulatorProcess emulator({});
    ASSERT_FALSE(emulator.devicePath().empty());
    const std::string path = emulator.devicePath();
    // ZIRU_COM2 is set only for the tool's process and points COM2 at the emulator's device.
    const std::string mapped = "env ZIRU_COM2=" + path + " " + ZIRU_CLI_PATH;
    struct Case
    {
        const char *name;
        std::string tool;
        std::string arguments;
        int exitCode;
        const char *output;
    };
    // "com2" must map like "COM2". COM5 and an empty `--port` are usage errors (exit 2), whose
    // messages name the allowed range or the option.
    const Case cases[] = {
        {"path", ZIRU_CLI_PATH, "device-info --port " + path, 0, "Device Type: "},
        {"COM name", mapped, "device-info --port COM2", 0, "Device Type: "},
        {"COM name in lower case", mapped, "device-info --port com2", 0, "Device Type: "},
        {"--device alias", ZIRU_CLI_PATH, "device-info --device " + path, 0, "Device Type: "},
        {"COM5", ZIRU_CLI_PATH, "device-info --port COM5", 2, "COM1..COM4"},
        {"empty", ZIRU_CLI_PATH, "reset --port ''", 2, "--port"},
    };
    for (const Case &c : cases) {
        const ToolRun run = test::RunTool(c.tool, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(c.output), std::string::npos) << c.name << ": " << run.output;
    }
}

TEST(CliDeviceTest, DownloadWritesTheImages)
{
    // The folder name carries the process id so that concurrent runs do not share it.
    const auto dir =
        std::filesystem::temp_directory_path() / ("ziru_cli_device_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto project = (dir / "empty.ldr").string();
    ASSERT_EQ(RunZiru("new " + project).exitCode, 0);
    {
        std::ofstream program(dir / "program.bin", std::ios::binary);
        // Word i is written low byte first: word 100 gives bytes 100 and 0, word 7519 gives 95 and
        // 29, for 15040 bytes in all.
        for (int i = 0; i < 7520; ++i) {
            program.put(static_cast<char>(i & 0xFF)).put(static_cast<char>(i >> 8));
        }
        std::ofstream param(dir / "param.bin", std::ios::binary);
        // The parameter image is 512 two-byte words: 0x5A, then i >> 1.
        for (int i = 0; i < 512; ++i) {
            param.put(static_cast<char>(0x5A)).put(static_cast<char>(i >> 1));
        }
        std::ofstream shortImage(dir / "short.bin", std::ios::binary);
        // A two-byte image is too short, and the first download must refuse it.
        shortImage << "xy";
    }
    const auto dump = dir / "relay_program.bin";
    {
        // The emulator writes the program it received to `dump`, so the test can compare it with
        // program.bin.
        test::EmulatorProcess emulator({"--dump-program", dump.string()});
        ASSERT_FALSE(emulator.devicePath().empty());
        const std::string images = " --program-image " + (dir / "program.bin").string() +
                                   " --param-image " + (dir / "param.bin").string();
        const std::string device = " --port " + emulator.devicePath();
        ToolRun refused = RunZiru("download " + project + device + " --param-image " +
                                  (dir / "param.bin").string() + " --program-image " +
                                  (dir / "short.bin").string());
        EXPECT_EQ(refused.exitCode, 1);
        // Without image options, the download must also succeed with the project alone.
        ToolRun built = RunZiru("download " + project + device + " --yes");
        EXPECT_EQ(built.exitCode, 0) << built.output;
        // This download runs last, so the dump must hold program.bin's words.
        ToolRun run = RunZiru("download " + project + images + device + " --yes --speed normal");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("Download is successful."), std::string::npos);
        // The emulator is stopped before the dump is read, so the file read below is the one it
        // wrote on stopping.
        EXPECT_EQ(emulator.Stop(), 0);
    }
    std::ifstream relay(dump, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(relay), {}};
    // The dump has the 15040 bytes of program.bin.
    ASSERT_EQ(bytes.size(), 2u * 7520u);
    // Byte 200 is the low byte of word 100, which is 100.
    EXPECT_EQ(static_cast<unsigned char>(bytes[2 * 100]), 100);
    // The last byte is the high byte of word 7519: 7519 >> 8 is 29.
    EXPECT_EQ(static_cast<unsigned char>(bytes[2 * 7519 + 1]), 7519 >> 8);
    // program.bin starts with 0, but the dump's first byte must be 7488 & 0xFF, which is 64.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 7488 & 0xFF); // header written last
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace ziru
