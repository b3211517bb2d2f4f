// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/device_operation.h"
#include "device/rtc_usage.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Download and Erase: identify the relay, settle clock and offset questions with the
// user, write both memories, read them back and compare, and only then write and verify
// the header that makes the new program valid. Erase stops once the header reads back
// erased. Every step repeats within one error budget for the whole operation.
namespace ziru {

constexpr std::size_t kProgramWords = 7520;
constexpr std::size_t kParamWords = 512;
constexpr std::size_t kHeaderWords = 32;
constexpr std::uint16_t kBodyWords = kProgramWords - kHeaderWords; // 7488

using ProgramImage = std::array<std::uint16_t, kProgramWords>;
using ParamImage = std::array<std::uint16_t, kParamWords>;
using HeaderWords = std::array<std::uint16_t, kHeaderWords>;

enum class DownloadMode { Download = 0, Erase = 1 };

// Result codes of HandleDownload.
enum DownloadResult : int {
    kDownloadFailed = -1, // no answer, budget spent or a verification mismatch
    kDownloadComplete = 0,
    kDownloadModelRefused = 1, // a model Download does not support
    kDownloadFirmwareRefused = 2,
    kEraseComplete = 3,
    kDownloadModem = 4, // model code 1 or firmware 0: not a relay
    kDownloadCancelled = 5,
};

// Fast moves program memory in 32-word blocks, Normal word by word.
constexpr std::int32_t kTransferFast = 1;
constexpr std::int32_t kTransferNormal = 2;

// The main window's progress bar and label. Start and Finish also disable and enable
// the window; SetPosition lets the window process pending messages.
class DownloadProgress
{
public:
    virtual ~DownloadProgress() = default;
    virtual void Start(std::string_view label) = 0; // position 0, bar and label visible
    virtual void AppendToLabel(std::string_view text) = 0;
    virtual void SetPosition(int position) = 0; // 0..kProgressMaximum
    virtual void Finish() = 0;                  // bar and label hidden
};

class NullDownloadProgress : public DownloadProgress
{
public:
    void Start(std::string_view) override {}
    void AppendToLabel(std::string_view) override {}
    void SetPosition(int) override {}
    void Finish() override {}
};

constexpr int kProgressMaximum = 200;

struct DownloadSettings
{
    DownloadMode mode = DownloadMode::Download;
    std::int32_t transferSpeed = kTransferFast; // any value but 2 is Fast
    RtcUsage rtcUsage;                          // CheckRTCUsage of the project
};

// The 32 header words for a program image: body length, signature words, the 32-bit sum
// of body words 32..7519 and the end mark.
HeaderWords BuildHeader(const ProgramImage &image);

// "PTC1 Offset=3, AnIn2 Offset=-10" for parameter words 5..9 as the relay holds them;
// empty when every offset is zero.
std::string DescribeOffsets(const std::array<std::uint16_t, 5> &words);

class Downloader
{
public:
    Downloader(DeviceContext &context, DownloadProgress &progress)
        : context_(context), progress_(progress)
    {
    }

    // The device conversation on an already opened (or failed) port.
    int HandleDownload(const DownloadSettings &settings, const ProgramImage &program,
                       const ParamImage &param);

    std::uint16_t DeviceModelCode() const { return model_; }
    std::uint16_t DeviceFirmwareVersion() const { return firmware_; }
    const ProgramImage &programReadBack() const { return programReadBack_; }
    const ParamImage &paramReadBack() const { return paramReadBack_; }
    int parameterStart() const { return paramStart_; }

private:
    struct Cursor
    {
        int index = 0;
        int mark = 0;
        void Set(int value) { index = mark = value; }
    };

    int Identify(const DownloadSettings &settings);
    bool CheckOffsets(bool &offsetsAsked, bool &cancelled);
    bool ProgramSteps(Cursor &cursor, bool write, int end, bool withProgress);
    bool ProgramWriteStep(Cursor &cursor);
    bool ProgramReadStep(Cursor &cursor);
    bool ParamPasses(Cursor &cursor, bool write);
    bool ParamWritePass(Cursor &cursor);
    bool ParamReadPass(Cursor &cursor);
    bool Verify() const;
    void InvalidateAfterFailedHeader();
    // Repeats `step` until it succeeds; false once the operation's budget is spent.
    template <typename Step> bool Repeat(Step step)
    {
        for (;;) {
            if (step()) {
                return true;
            }
            if (rangeError_ || context_.link.CommErrorCount() >= kStepErrorLimit) {
                return false;
            }
        }
    }
    // An index outside its memory stops the operation instead of being sent.
    bool InRange(int index, int count, std::size_t size);
    static std::uint16_t Address(int index) { return static_cast<std::uint16_t>(index); }
    void ProgressStep();
    bool Fast() const { return transferSpeed_ != kTransferNormal; }
    void ShowClosingMessages(bool clockConflict, bool offsetsAsked);

    DeviceContext &context_;
    DownloadProgress &progress_;
    ProgramImage program_{};
    ParamImage param_{};
    ProgramImage programReadBack_{};
    ParamImage paramReadBack_{};
    std::uint16_t model_ = 0;
    std::uint16_t firmware_ = 0;
    std::int32_t transferSpeed_ = kTransferFast;
    int paramStart_ = 5;
    int position_ = 0;
    bool clockConflict_ = false;
    bool rangeError_ = false;
};

// Download (or Erase) from start to end: progress shown, port opened, the conversation,
// the result's message, port closed. The images come from PrepareDownload. Returns the
// result code.
int HandleDownloadAll(DeviceContext &context, DownloadProgress &progress,
                      const DownloadSettings &settings, const ProgramImage &program,
                      const ParamImage &param);

// Shows the message that belongs to a result code (firmware shown for code 2).
void ShowDownloadResult(DeviceContext &context, int result, std::uint16_t firmware);

} // namespace ziru
