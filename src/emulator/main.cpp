// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/pty_loop.h"
#include "emulator/relay_emulator.h"
#include "ziru_version.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Writes each word low byte first, the layout ReadWords expects; a file that cannot be opened
// shows up as a failed stream in the result.
template <std::size_t N>
bool WriteWords(const std::string &path, const std::array<std::uint16_t, N> &words)
{
    std::ofstream file(path, std::ios::binary);
    for (const std::uint16_t w : words) {
        file.put(static_cast<char>(w & 0xFF));
        file.put(static_cast<char>(w >> 8));
    }
    return static_cast<bool>(file);
}

// Copies each RelaySummary counter under its own name for the --summary file.
nlohmann::json SummaryJson(const ziru::RelaySummary &s)
{
    nlohmann::json j;
    j["framesByType"] = s.framesByType;
    j["commands"] = s.commands;
    j["modes"] = s.modes;
    j["keyExchanges"] = s.keyExchanges;
    j["keyResets"] = s.keyResets;
    j["blocksRead"] = s.blocksRead;
    j["blocksWritten"] = s.blocksWritten;
    j["badFrames"] = s.badFrames;
    j["badBlocks"] = s.badBlocks;
    j["silenced"] = s.silenced;
    j["dropped"] = s.dropped;
    j["corrupted"] = s.corrupted;
    j["strayBytes"] = s.strayBytes;
    j["reboots"] = s.reboots;
    j["clockCommits"] = s.clockCommits;
    j["clockFields"] = s.clockFields;
    j["calibrationSteps"] = s.calibrationSteps;
    return j;
}

// Reads a memory as --dump-* writes it; false unless the file holds exactly N words.
template <std::size_t N>
bool ReadWords(const std::string &path, std::array<std::uint16_t, N> &words)
{
    std::ifstream file(path, std::ios::binary);
    // The one spare byte catches an oversized file: reading 2*N+1 bytes then succeeds, gcount
    // differs from 2*N, and the load is refused. For example, N = 512 needs exactly 1024 bytes.
    std::array<char, 2 * N + 1> bytes{};
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.gcount() != static_cast<std::streamsize>(2 * N)) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        // Little-endian: the bytes 0x34, 0x12 give the word 0x1234. Words are written only after
        // the size check, so a refused file leaves the memory unchanged.
        words[i] = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                              static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    }
    return true;
}

bool ParseOffsets(const std::string &text, std::array<int, 6> &offsets)
{
    std::stringstream stream(text);
    std::string item;
    std::size_t count = 0;
    // A seventh field is refused at once, and fewer than six fail the final count. "1,2,3,4,5,6"
    // fills all six; "1,x,3,4,5,6" throws in stoi; "1,2,3 ,4,5,6" fails because the trailing space
    // is not consumed.
    while (std::getline(stream, item, ',')) {
        if (count == offsets.size()) {
            return false;
        }
        try {
            std::size_t used = 0;
            offsets[count++] = std::stoi(item, &used);
            if (used != item.size()) {
                return false;
            }
        } catch (const std::exception &) {
            return false;
        }
    }
    return count == offsets.size();
}

} // namespace

int main(int argc, char **argv)
{
    CLI::App app{"LX7 relay emulator on a pseudo-terminal; prints the device path first",
                 "lx7-emulator"};
    app.set_version_flag("--version", std::string("lx7-emulator ") + ziru::kVersion);
    ziru::RelayOptions relay;
    std::string offsets;
    double idleSeconds = 0;
    bool pace = false;
    std::string dumpProgram, dumpParam, summaryPath, loadProgram, loadParam;
    app.add_option("--model", relay.model, "Device model code")->capture_default_str();
    app.add_option("--firmware", relay.firmware, "Firmware version word (515 is 2.3)")
        ->capture_default_str();
    app.add_option("--offsets", offsets,
                   "Calibration offsets PTC1,PTC2,AnIn1,AnIn2,AnIn3,AnIn4 (parameter words 5..9)");
    app.add_option("--silent-first", relay.silentFirst, "Ignore the first N frames");
    app.add_option("--corrupt-rate", relay.corruptRate, "Chance of a wrong check in an answer")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--drop-rate", relay.dropRate, "Chance that a frame is lost")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--seed", relay.seed, "Seed of the fault generator");
    app.add_flag("--sticky-header", relay.stickyHeader, "Mode 5 does not erase the header");
    app.add_flag("--pace", pace, "Answer at the pace of 56000 baud");
    app.add_option("--load-program", loadProgram,
                   "Start with this program memory (7520 little-endian words)");
    app.add_option("--load-param", loadParam,
                   "Start with this parameter memory (512 little-endian words)");
    app.add_option("--dump-program", dumpProgram, "Write program memory (little-endian words)");
    app.add_option("--dump-param", dumpParam, "Write parameter memory (little-endian words)");
    app.add_option("--summary", summaryPath, "Write what was received (JSON)");
    app.add_option("--exit-after-idle", idleSeconds, "Exit after this many idle seconds")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);
    // An empty --offsets keeps the RelayOptions defaults; a malformed one exits with 2 before any
    // terminal is created.
    if (!offsets.empty() && !ParseOffsets(offsets, relay.offsets)) {
        std::cerr << "lx7-emulator: --offsets needs six integers separated by commas\n";
        return 2;
    }

    ziru::RelayEmulator emulator(relay);
    // The files are read into the emulator's own arrays after it is built, so the loaded words are
    // in place before any frame arrives.
    if ((!loadProgram.empty() && !ReadWords(loadProgram, emulator.programMemory())) ||
        (!loadParam.empty() && !ReadWords(loadParam, emulator.paramMemory()))) {
        std::cerr << "lx7-emulator: a memory file is missing or has the wrong size\n";
        return 2;
    }
    ziru::PtyLoop loop;
    std::string error;
    if (!loop.Create(error)) {
        std::cerr << "lx7-emulator: " << error << '\n';
        return 1;
    }
    // std::endl flushes, so a script that waits on the pipe sees the path before Run blocks.
    std::cout << loop.devicePath() << std::endl;

    ziru::PtyLoopOptions options;
    options.pace = pace;
    // Seconds become whole milliseconds, truncated: 0.0005 gives 0, which turns the idle exit off.
    options.exitAfterIdle =
        std::chrono::milliseconds(static_cast<long long>(idleSeconds * 1000.0));
    // Run returns on SIGINT or SIGTERM, on a poll failure or at the idle limit, and the dumps
    // below are written in every one of these cases.
    loop.Run(emulator, options);

    bool ok = true;
    // Each write is attempted even after an earlier one failed; `&& ok` keeps any failure already
    // recorded.
    if (!dumpProgram.empty()) {
        ok = WriteWords(dumpProgram, emulator.programMemory()) && ok;
    }
    if (!dumpParam.empty()) {
        ok = WriteWords(dumpParam, emulator.paramMemory()) && ok;
    }
    if (!summaryPath.empty()) {
        std::ofstream file(summaryPath);
        file << SummaryJson(emulator.summary()).dump(2) << '\n';
        ok = static_cast<bool>(file) && ok;
    }
    if (!ok) {
        std::cerr << "lx7-emulator: cannot write the dump or summary files\n";
        return 1;
    }
    return 0;
}
