// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/download.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Compare with Device: reads the relay's program memory and parameter memory with the read
// transactions the download uses (in Fast mode as one stream of blocks per memory, the read
// pointer set once) and compares them with the images PrepareDownload builds
// for the project. It never writes a word and never sends a mode command, so the relay's
// program stays as it was. A relay whose header does not validate the program it holds
// holds no program. The differences are named by what they belong to ("ladder line 7",
// "Tmr3 preset", "screen 4 page 1 text").
namespace ziru {

enum class RelayCompareOutcome {
    Equal,        // the relay holds this project
    Different,    // it holds a valid program, not this one
    NoProgram,    // its header does not validate what it holds (erased, or never written)
    NoAnswer,     // no answer, or the error budget spent: never reported as equal
    Modem,        // model code 1 or firmware 0
    ModelRefused, // a model Download does not support
    FirmwareRefused,
};

struct RelayCompareReport
{
    RelayCompareOutcome outcome = RelayCompareOutcome::NoAnswer;
    std::uint16_t model = 0;
    std::uint16_t firmware = 0;
    std::vector<std::string> differences; // UTF-8, in memory order, each once
};

class RelayComparer
{
public:
    RelayComparer(DeviceContext &context, DownloadProgress &progress)
        : context_(context), progress_(progress)
    {
    }

    // The conversation on an already opened (or failed) port. `transferSpeed` as the
    // download takes it (Fast: blocks of 32 words).
    RelayCompareReport Compare(std::int32_t transferSpeed, const ProgramImage &program,
                               const ParamImage &param);

    const ProgramImage &programRead() const { return programRead_; }
    const ParamImage &paramRead() const { return paramRead_; }

private:
    bool Identify(RelayCompareReport &report);
    bool ReadProgram();
    bool ReadParam();
    bool ReadBlocks(std::uint8_t memory, std::span<std::uint16_t> into);
    void ProgressStep();

    DeviceContext &context_;
    DownloadProgress &progress_;
    bool fast_ = true;
    int position_ = 0;
    ProgramImage programRead_{};
    ParamImage paramRead_{};
};

// The words of parameter memory a compare looks at: from 10 on. Words 0..4 are the relay's
// own and 5..9 its calibration offsets, which a download may keep.
constexpr int kCompareParamStart = 10;

// Compares what a relay holds with the images: the outcome and the differences.
RelayCompareReport CompareRelayMemories(const ProgramImage &relayProgram,
                                        const ParamImage &relayParam, const ProgramImage &program,
                                        const ParamImage &param, bool english);

// Compare with Device from start to end: progress shown, port opened, the conversation,
// the outcome's message, port closed.
RelayCompareReport CompareWithDeviceAll(DeviceContext &context, DownloadProgress &progress,
                                        std::int32_t transferSpeed, const ProgramImage &program,
                                        const ParamImage &param);

// Shows the outcome's message (information for Equal, warning for Different and NoProgram,
// error otherwise).
void ShowRelayCompareReport(DeviceContext &context, const RelayCompareReport &report);

} // namespace ziru
