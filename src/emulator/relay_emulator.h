// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/link_codec.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

// Stands in for an LX7 relay at the other end of the line: both memories with their
// read and write pointers, every frame type and command, the key rules and a few
// faults to provoke the editor's retries. Bytes in, bytes out; the caller owns the line.
namespace ziru {

constexpr std::size_t kRelayProgramWords = 7520;
constexpr std::size_t kRelayParamWords = 512;
constexpr std::size_t kRelayHeaderWords = 32;

struct RelayOptions
{
    std::uint16_t model = 322;
    std::uint16_t firmware = 515;
    // Calibration offsets kept in parameter words 5..9: PTC1, PTC2 (bytes of word 5,
    // biased by 100), then analog inputs 1..4 (words 6..9, biased by 2000).
    std::array<int, 6> offsets{};
    int silentFirst = 0;      // the first N frames get no answer and are not acted on
    double corruptRate = 0.0; // chance that an answer carries a wrong check
    double dropRate = 0.0;    // chance that a frame is lost (no action, no answer)
    std::uint32_t seed = 1;
    bool stickyHeader = false; // mode 5 leaves the header as it was
};

// What the relay received, for tests and the emulator's summary file.
struct RelaySummary
{
    std::array<int, 10> framesByType{};
    std::array<int, 18> commands{};
    std::vector<int> modes;
    int keyExchanges = 0;
    int keyResets = 0;
    int blocksRead = 0;
    int blocksWritten = 0;
    int badFrames = 0;
    int badBlocks = 0;
    int silenced = 0;
    int dropped = 0;
    int corrupted = 0;
    int strayBytes = 0;
    int reboots = 0;
    int clockCommits = 0;
    std::array<int, 6> clockFields{};      // last BCD of year, month, day, hour, minute, second
    std::array<int, 4> calibrationSteps{}; // up minus down per channel
};

class RelayEmulator
{
public:
    using Clock = std::chrono::steady_clock;
    using ProgramMemory = std::array<std::uint16_t, kRelayProgramWords>;
    using ParamMemory = std::array<std::uint16_t, kRelayParamWords>;

    explicit RelayEmulator(const RelayOptions &options);

    // Bytes that arrived at `now`; returns what the relay sends back.
    std::vector<std::uint8_t> Receive(std::span<const std::uint8_t> bytes,
                                      Clock::time_point now = Clock::now());

    const ProgramMemory &programMemory() const { return program_; }
    const ParamMemory &paramMemory() const { return param_; }
    ProgramMemory &programMemory() { return program_; }
    ParamMemory &paramMemory() { return param_; }
    const RelaySummary &summary() const { return summary_; }
    std::uint8_t key() const { return key_; }

    // A partial frame or block older than this is thrown away.
    static constexpr std::chrono::milliseconds kStaleUnit{500};

private:
    enum class Expect { Frame, Block, SwallowBlock };

    void HandleFrame(std::vector<std::uint8_t> &out);
    void HandleBlock(std::vector<std::uint8_t> &out);
    void HandleCommand(const Frame &plain, std::vector<std::uint8_t> &out);
    void Respond(std::uint8_t type, std::uint16_t word, std::vector<std::uint8_t> &out);
    void RespondBlock(std::uint8_t memory, std::vector<std::uint8_t> &out);
    bool Chance(double rate);

    RelayOptions options_;
    ProgramMemory program_{};
    ParamMemory param_{};
    std::uint32_t programRead_ = 0;
    std::uint32_t programWrite_ = 0;
    std::uint32_t paramRead_ = 0;
    std::uint32_t paramWrite_ = 0;
    std::uint8_t key_ = kBaseKey;
    std::uint8_t blockMemory_ = 0;
    Expect expect_ = Expect::Frame;
    std::vector<std::uint8_t> unit_;
    Clock::time_point lastByte_{};
    int framesSeen_ = 0;
    std::mt19937 random_;
    RelaySummary summary_;
};

} // namespace ziru
