// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/port_names.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace ziru {
namespace {

// Builds sources from a fixed map and list, so port names are resolved without reading the real
// environment or device directory. The lambdas capture copies, so they stay valid after the
// arguments are gone.
PortNameSources Sources(std::map<std::string, std::string> env, std::vector<std::string> devices)
{
    PortNameSources s;
    s.environment = [env](const std::string &name) -> std::optional<std::string> {
        const auto it = env.find(name);
        // A name missing from the map reads as an unset variable.
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    s.listDevices = [devices] { return devices; };
    return s;
}

TEST(PortNamesTest, SettingOutsideOneToFourIsComOne)
{
    // Settings 0, negatives and anything above 4 all fall back to COM1.
    EXPECT_EQ(CommPortName(7), "COM1");
    EXPECT_EQ(CommPortName(0), "COM1");
    EXPECT_EQ(CommPortName(-3), "COM1");
    EXPECT_EQ(CommPortName(4), "COM4");
    const auto s = Sources({}, {"/dev/ttyUSB0", "/dev/ttyS0"});
    EXPECT_EQ(CommPortPath(7, s), CommPortPath(1, s));
}

TEST(PortNamesTest, EnvironmentThenListedDevicesThenFixedNames)
{
    const auto s = Sources({{"ZIRU_COM2", "/tmp/pty7"}},
                           {"/dev/ttyUSB0", "/dev/ttyS10", "/dev/ttyACM0", "/dev/ttyS9"});
    // An environment variable for the port wins over the listed devices.
    EXPECT_EQ(CommPortPath(2, s), "/tmp/pty7");
    // Listed devices are ordered ttyS by number (S9 before S10), then USB, then ACM, and port n
    // takes the nth one: 1 gets ttyS9 and 3 gets ttyUSB0. The override for port 2 does not shift
    // the others.
    EXPECT_EQ(CommPortPath(1, s), "/dev/ttyS9");
    EXPECT_EQ(CommPortPath(3, s), "/dev/ttyUSB0");
    EXPECT_EQ(CommPortPath(4, s), "/dev/ttyACM0");
    const auto none = Sources({}, {});
    // With no devices listed, port n falls back to /dev/ttyS(n-1).
    EXPECT_EQ(CommPortPath(1, none), "/dev/ttyS0");
    EXPECT_EQ(CommPortPath(4, none), "/dev/ttyS3");
}

TEST(PortNamesTest, ListsOnlySerialDeviceNamesInNumericOrder)
{
    const auto dir = std::filesystem::temp_directory_path() / "ziru_port_names_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // tty0, a bare ttyS and null are present so their exclusion is checked.
    for (const char *name : {"ttyS2", "ttyS10", "ttyUSB1", "ttyACM0", "tty0", "ttyS", "null"}) {
        std::ofstream(dir / name).put('x');
    }
    const auto listed = ListSerialDevices(dir.string());
    std::vector<std::string> names;
    for (const auto &p : listed) {
        names.push_back(std::filesystem::path(p).filename().string());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ttyS2", "ttyS10", "ttyUSB1", "ttyACM0"}));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace ziru
