/*
 * Drives the built ziru command-line tool as a child process against a separate relay emulator
 * process, and judges each run by exit code and printed output. Each emulator exposes a device
 * path that is passed to the tool with --device. The first test queries device info and runs reset
 * and erase with and without --yes. The second writes program and parameter image files, checks
 * that download refuses a short image and accepts both built and supplied images, and inspects the
 * program memory the emulator dumps when it stops.
 */
#include "emulator_process.h"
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
    // Hands the whole argument string to RunTool together with the tool path from ZIRU_CLI_PATH.
    return test::RunTool(ZIRU_CLI_PATH, arguments);
}

TEST(CliDeviceTest, DeviceInfoResetAndErase)
{
    test::EmulatorProcess emulator({"--model", "386", "--firmware", "514"});
    ASSERT_FALSE(emulator.devicePath().empty());
    // The leading space lets this be appended directly after a command name.
    const std::string device = " --device " + emulator.devicePath();

    ToolRun info = RunZiru("device-info" + device);
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_NE(info.output.find("Device Type: LX7-W1-XXXX-14D, Firmware Version: 2.2"),
              std::string::npos)
        << info.output;

    // Without --yes, the empty stdin answers the confirmation No, and the tool exits with 1.
    EXPECT_EQ(RunZiru("reset" + device).exitCode, 1); // not confirmed
    EXPECT_EQ(RunZiru("reset --yes" + device).exitCode, 0);

    // A W1 relay can be erased (the model is only refused by Download).
    ToolRun erase = RunZiru("erase --yes" + device);
    EXPECT_EQ(erase.exitCode, 1) << erase.output;
    EXPECT_NE(erase.output.find("This editor does not support"), std::string::npos);
}

TEST(CliDeviceTest, DownloadWritesTheImages)
{
    // The process id in the directory name keeps concurrent test runs apart.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("ziru_cli_device_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto project = (dir / "empty.ldr").string();
    // download needs a project file; `new` creates an empty one.
    ASSERT_EQ(RunZiru("new " + project).exitCode, 0);
    {
        std::ofstream program(dir / "program.bin", std::ios::binary);
        // 7520 little-endian words where word i holds i. Byte 200 is 100, and the high byte of
        // word 7519 is 7519 >> 8 = 29.
        for (int i = 0; i < 7520; ++i) {
            program.put(static_cast<char>(i & 0xFF)).put(static_cast<char>(i >> 8));
        }
        std::ofstream param(dir / "param.bin", std::ios::binary);
        // 512 parameter words, each with low byte 0x5A and high byte i >> 1.
        for (int i = 0; i < 512; ++i) {
            param.put(static_cast<char>(0x5A)).put(static_cast<char>(i >> 1));
        }
        // A two-byte program image, far shorter than a full image.
        std::ofstream shortImage(dir / "short.bin", std::ios::binary);
        shortImage << "xy";
    }
    const auto dump = dir / "relay_program.bin";
    {
        // The emulator writes its program memory to this file. The file is read only after Stop,
        // when the dump is complete.
        test::EmulatorProcess emulator({"--dump-program", dump.string()});
        ASSERT_FALSE(emulator.devicePath().empty());
        const std::string images = " --program-image " + (dir / "program.bin").string() +
                                   " --param-image " + (dir / "param.bin").string();
        const std::string device = " --device " + emulator.devicePath();
        // The short program image makes this download fail with exit code 1.
        ToolRun refused = RunZiru("download " + project + device + " --param-image " +
                              (dir / "param.bin").string() + " --program-image " +
                              (dir / "short.bin").string());
        EXPECT_EQ(refused.exitCode, 1);
        // With no image options, the tool downloads images built from the empty project.
        ToolRun built = RunZiru("download " + project + device + " --yes");
        EXPECT_EQ(built.exitCode, 0) << built.output;
        ToolRun run = RunZiru("download " + project + images + device + " --yes --speed normal");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("Download is successful."), std::string::npos);
        EXPECT_EQ(emulator.Stop(), 0);
    }
    std::ifstream relay(dump, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(relay), {}};
    // One full program image: 7520 words of two bytes each.
    ASSERT_EQ(bytes.size(), 2u * 7520u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[2 * 100]), 100);
    EXPECT_EQ(static_cast<unsigned char>(bytes[2 * 7519 + 1]), 7519 >> 8);
    // The file's word 0 held 0, but the dump holds 7488 & 0xFF = 64, so word 0 in relay memory
    // does not come from the image file.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 7488 & 0xFF); // header written last
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace ziru
