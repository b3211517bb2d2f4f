// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/download.h"

#include "device/device_models.h"
#include "device/memory_reads.h"
#include "messages/composed_messages.h"
#include "messages/message_table.h"
#include "messages/user_prompt.h"

#include <algorithm>

namespace ziru {

namespace {

// Inclusive last indexes, because ProgramSteps and ParamPasses keep looping while the cursor index
// is at most the end.
constexpr int kLastProgramWord = static_cast<int>(kProgramWords) - 1; // 7519
constexpr int kLastParamWord = static_cast<int>(kParamWords) - 1;     // 511
constexpr int kLastHeaderWord = static_cast<int>(kHeaderWords) - 1;   // 31
constexpr int kBlock = static_cast<int>(kBlockWords);
// In Fast mode, each parameter block written moves the progress bar ten steps instead of one.
constexpr int kParamProgressPerBlock = 10;
// Parameter words 5..9 are read one by one in CheckOffsets and handed to DescribeOffsets as
// words[0..4].
constexpr int kOffsetWordFirst = 5;
constexpr int kOffsetWordLast = 9;
// Values of paramStart_: with 5, the parameter write, read back and Verify start at word 5, so the
// offsets are overwritten from param_; with 10, words 5..9 keep what the relay holds. Words below
// paramStart_ are never written or compared.
constexpr int kParamStartResetOffsets = 5;
constexpr int kParamStartKeepOffsets = 10;
// The read-back buffers start at this value, and the pre-write header check accepts only words
// equal to it.
constexpr std::uint16_t kErasedWord = 0xFFFF;
constexpr int kInvalidateAttempts = 3;

} // namespace

// Adds body words 32..7519 in an unsigned 32-bit sum that wraps, then splits it: a sum of
// 0x00012345 gives header[6] = 0x2345 and header[7] = 0x0001. Words 8..30 stay zero.
HeaderWords BuildHeader(const ProgramImage &image)
{
    std::uint32_t sum = 0;
    for (std::size_t i = kHeaderWords; i < kProgramWords; ++i) {
        sum += image[i];
    }
    HeaderWords header{};
    header[0] = kBodyWords;
    header[1] = 0xAAAA;
    header[2] = 0x5555;
    header[3] = 0x3377;
    header[4] = 0xCCEE;
    header[5] = kBodyWords;
    header[6] = static_cast<std::uint16_t>(sum & 0xFFFF);
    header[7] = static_cast<std::uint16_t>(sum >> 16);
    header[31] = 0x8888;
    return header;
}

// Word 0 packs PTC1 in its low byte and PTC2 in its high byte, each biased by 100; words 1..4 are
// AnIn1..4, biased by 2000. For example words[0] = 0x6967 gives PTC1 103 → "PTC1 Offset=3" and
// PTC2 105 → "PTC2 Offset=5", and words[2] = 1990 gives "AnIn2 Offset=-10".
std::string DescribeOffsets(const std::array<std::uint16_t, 5> &words)
{
    std::string text;
    // Puts ", " only between entries, so the text stays empty when no value differs from its bias.
    auto append = [&text](const std::string &entry) {
        if (!text.empty()) {
            text += ", ";
        }
        text += entry;
    };
    const int ptc1 = words[0] & 0xFF;
    const int ptc2 = words[0] >> 8;
    if (ptc1 != 100) {
        append("PTC1 Offset=" + std::to_string(ptc1 - 100));
    }
    if (ptc2 != 100) {
        append("PTC2 Offset=" + std::to_string(ptc2 - 100));
    }
    for (int input = 1; input <= 4; ++input) {
        const int word = words[static_cast<std::size_t>(input)];
        if (word != 2000) {
            append("AnIn" + std::to_string(input) + " Offset=" + std::to_string(word - 2000));
        }
    }
    return text;
}

// Wraps instead of clamping: 199 → 200, then 200 → 0. The bar cycles when there are more steps
// than 201 positions.
void Downloader::ProgressStep()
{
    position_ = position_ >= kProgressMaximum ? 0 : position_ + 1;
    progress_.SetPosition(position_);
}

// Works on member copies of both images, so the header can be placed into program_ without
// changing the caller's image. Any early return leaves the relay's header as it was before the
// failing step.
int Downloader::HandleDownload(const DownloadSettings &settings, const ProgramImage &program,
                               const ParamImage &param)
{
    CommLink &link = context_.link;
    program_ = program;
    param_ = param;
    // The header words of the copy are zeroed here; before they are ever written, they are
    // replaced by BuildHeader's output.
    std::fill(program_.begin(), program_.begin() + kHeaderWords, std::uint16_t{0});
    programReadBack_.fill(kErasedWord);
    paramReadBack_.fill(kErasedWord);
    transferSpeed_ = settings.transferSpeed;
    position_ = 0;
    clockConflict_ = false;
    rangeError_ = false;
    // Default is to write from word 5. CheckOffsets may change this to 10.
    paramStart_ = kParamStartResetOffsets;

    // 1. A clean start: base key, no errors, and 66 zero bytes to flush a relay that was
    // left in the middle of a block.
    link.BeginOperation();
    // Cleared so that DeviceFirmwareVersion reports 0 when identification stops before the version
    // is read.
    model_ = 0;
    firmware_ = 0;
    link.setSendBlock(Block{});
    link.WriteRaw(Block{});

    // 2..4. Attention, model, firmware.
    if (const int refused = Identify(settings); refused != kDownloadComplete) {
        // A model refusal, a firmware refusal, a modem or a failure becomes the operation's result
        // as it stands.
        return refused;
    }

    // 5. A program that needs a clock, on a relay that has none.
    if (clockConflict_ &&
        ShowMessageByNumber(context_.prompt, context_.english, MessageId::kNoRtcHardwareQuestion,
                            kIconWarning, kButtonsYesNo, 0) != 1) {
        // Any answer other than 1 cancels. Nothing has been written to the relay at this point.
        return kDownloadCancelled;
    }

    // 6..7. Calibration offsets kept in parameter words 5..9.
    bool offsetsAsked = false;
    // Tells a user cancel apart from a read failure, since CheckOffsets returns false for both.
    bool cancelled = false;
    if (!CheckOffsets(offsetsAsked, cancelled)) {
        return cancelled ? kDownloadCancelled : kDownloadFailed;
    }

    // 8..10. Invalidate the stored program and point at its start.
    Cursor paramWrite, paramRead, programWrite, programRead;
    // Both parameter cursors start at paramStart_ as CheckOffsets left it.
    paramWrite.Set(paramStart_);
    paramRead.Set(paramStart_);
    // Each retry repeats the key exchange together with the command, so a failed command is always
    // sent again after a fresh exchange.
    if (!Repeat([&] { return link.KeyExchange() && link.SetMode(5); })) {
        return kDownloadFailed;
    }
    programWrite.Set(0);
    if (!Repeat([&] { return link.KeyExchange() && link.SetProgramWriteAddress(0); })) {
        return kDownloadFailed;
    }

    // 11. Nothing is written unless the header reads back erased.
    std::fill(programReadBack_.begin(), programReadBack_.begin() + kHeaderWords, std::uint16_t{0});
    programRead.Set(0);
    // End 31 reads exactly one 32-word step, covering words 0..31, without moving the progress
    // bar.
    if (!ProgramSteps(programRead, false, kLastHeaderWord, false)) {
        return kDownloadFailed;
    }
    if (!std::all_of(programReadBack_.begin(), programReadBack_.begin() + kHeaderWords,
                     [](std::uint16_t w) { return w == kErasedWord; })) {
        return kDownloadFailed;
    }

    // 12. Erase ends here: the relay holds no valid program.
    if (settings.mode == DownloadMode::Erase) {
        return kEraseComplete;
    }

    // 13..17. Both memories written, then read back.
    programWrite.Set(static_cast<int>(kHeaderWords));
    programRead.Set(static_cast<int>(kHeaderWords));
    // The body is words 32..7519, which is 7488 words or 234 steps of 32. The order is program
    // write, program read, parameter write, parameter read, and || skips the later stages after
    // the first failure.
    if (!ProgramSteps(programWrite, true, kLastProgramWord, true) ||
        !ProgramSteps(programRead, false, kLastProgramWord, true) ||
        !ParamPasses(paramWrite, true) || !ParamPasses(paramRead, false)) {
        return kDownloadFailed;
    }

    // 18. Any difference fails the download before the header makes it valid.
    if (!Verify()) {
        return kDownloadFailed;
    }

    // 19..20. The header, written last and read back.
    const HeaderWords header = BuildHeader(program_);
    std::copy(header.begin(), header.end(), program_.begin());
    programWrite.Set(0);
    // The area is refilled with 0xFFFF. Header words 8..30 are zero, so a header word left unread
    // cannot match in the comparison below.
    std::fill(programReadBack_.begin(), programReadBack_.begin() + kHeaderWords, kErasedWord);
    programRead.Set(0);
    if (!ProgramSteps(programWrite, true, kLastHeaderWord, false) ||
        !ProgramSteps(programRead, false, kLastHeaderWord, false) ||
        !std::equal(header.begin(), header.end(), programReadBack_.begin())) {
        // The write or its read back may have reached the relay even though this side failed, so
        // the program is invalidated again.
        InvalidateAfterFailedHeader();
        return kDownloadFailed;
    }

    // 21.
    ShowClosingMessages(clockConflict_, offsetsAsked);
    return kDownloadComplete;
}

// Returns kDownloadComplete only as a sign to go on. A model code equal to kModemModelCode, or
// firmware 0, is reported as a modem. The model is checked before the firmware, so a refused model
// never has its version read.
int Downloader::Identify(const DownloadSettings &settings)
{
    CommLink &link = context_.link;
    if (!SendAttentionRepeated(link, kDownloadAttentionResetFrom, kDownloadAttentionLimit)) {
        return kDownloadFailed;
    }
    std::uint16_t model = 0;
    if (!Repeat([&] { return link.KeyExchange() && link.ReadModel(model); })) {
        return kDownloadFailed;
    }
    model_ = model;
    if (model_ == kModemModelCode) {
        return kDownloadModem;
    }
    const DeviceModel *known = FindDeviceModel(model_);
    if (known == nullptr || !known->downloadable) {
        return kDownloadModelRefused;
    }
    // A conflict needs both a model without a clock and at least one clock use set in the
    // project's rtcUsage.
    clockConflict_ = !DeviceHasClock(model_) && settings.rtcUsage.any();
    progress_.AppendToLabel(known->name);

    std::uint16_t firmware = 0;
    if (!Repeat([&] { return link.KeyExchange() && link.ReadVersion(firmware); })) {
        return kDownloadFailed;
    }
    firmware_ = firmware;
    if (firmware_ == 0) {
        return kDownloadModem;
    }
    if (firmware_ != kRequiredFirmware) {
        return kDownloadFirmwareRefused;
    }
    return kDownloadComplete;
}

// Each of words 5..9 gets its own address set and single-word read inside one retry. A read
// failure returns false with cancelled still false.
bool Downloader::CheckOffsets(bool &offsetsAsked, bool &cancelled)
{
    CommLink &link = context_.link;
    std::array<std::uint16_t, 5> words{};
    for (int w = kOffsetWordFirst; w <= kOffsetWordLast; ++w) {
        std::uint16_t word = 0;
        const bool read = Repeat([&] {
            return link.KeyExchange() && link.SetParamReadAddress(static_cast<std::uint16_t>(w)) &&
                   link.ReadParamWord(0, word);
        });
        if (!read) {
            return false;
        }
        words[static_cast<std::size_t>(w - kOffsetWordFirst)] = word;
    }
    // Answers lead to these outcomes. No offsets means start 5. First answer other than 1 means
    // start 10, keeping the offsets. Two answers of 1 mean start 5, resetting them. A first 1
    // followed by any other second answer cancels.
    paramStart_ = kParamStartResetOffsets;
    const std::string offsets = DescribeOffsets(words);
    offsetsAsked = !offsets.empty();
    if (!offsetsAsked) {
        return true;
    }
    const std::string question = ResetOffsetsQuestionText(offsets, context_.english);
    if (ShowMessageText(context_.prompt, context_.english, question, kIconWarning, kButtonsYesNo,
                        0) != 1) {
        paramStart_ = kParamStartKeepOffsets;
        return true;
    }
    if (ShowMessageByNumber(context_.prompt, context_.english, MessageId::kConfirmResetOffsets,
                            kIconWarning, kButtonsYesNo, 0) != 1) {
        cancelled = true;
        return false;
    }
    return true;
}

// Every step moves 32 words. The step's start index is saved in mark, and the retry lambda rewinds
// to it, so a retried step resends the same block even after a word-by-word attempt moved the
// index part way.
bool Downloader::ProgramSteps(Cursor &cursor, bool write, int end, bool withProgress)
{
    while (cursor.index <= end) {
        cursor.mark = cursor.index;
        const bool done = Repeat([&] {
            cursor.index = cursor.mark;
            return write ? ProgramWriteStep(cursor) : ProgramReadStep(cursor);
        });
        if (!done) {
            return false;
        }
        // The bar moves only when another step follows, not after the last one.
        if (withProgress && cursor.index <= end) {
            ProgressStep();
        }
    }
    return true;
}

// A range failure sets rangeError_, which makes Repeat stop instead of retrying.
bool Downloader::ProgramWriteStep(Cursor &cursor)
{
    CommLink &link = context_.link;
    if (!InRange(cursor.index, kBlock, kProgramWords)) {
        return false;
    }
    if (!link.KeyExchange() || !link.SetProgramWriteAddress(Address(cursor.index))) {
        return false;
    }
    if (Fast()) {
        const auto first = program_.begin() + cursor.index;
        if (!link.WriteProgramBlock(
                std::span<const std::uint16_t, kBlockWords>(first, kBlockWords))) {
            return false;
        }
        // In Fast mode the index moves only after the whole block is accepted.
        cursor.index += kBlock;
        return true;
    }
    // In Normal mode the index moves before each word is sent, so after a failure it points past
    // the failed word until ProgramSteps rewinds it.
    for (int i = 0; i < kBlock; ++i) {
        const std::uint16_t word = program_[static_cast<std::size_t>(cursor.index)];
        ++cursor.index;
        if (!link.WriteProgramWord(word)) {
            return false;
        }
    }
    return true;
}

// Reads into programReadBack_ at the same index and moves the index only when the whole step
// succeeded.
bool Downloader::ProgramReadStep(Cursor &cursor)
{
    if (!InRange(cursor.index, kBlock, kProgramWords) ||
        !ReadProgramStep(context_.link, Fast(), cursor.index, programReadBack_)) {
        return false;
    }
    cursor.index += kBlock;
    return true;
}

// Unlike ProgramSteps, a failed pass is retried here: the index is rewound to mark, and the bar
// moves after every pass, including failed ones. The loop ends after word 511, on a range error,
// or when the error budget is spent.
bool Downloader::ParamPasses(Cursor &cursor, bool write)
{
    bool failed = false;
    for (;;) {
        if (failed) {
            cursor.index = cursor.mark;
        }
        cursor.mark = cursor.index;
        const bool ok = write ? ParamWritePass(cursor) : ParamReadPass(cursor);
        failed = !ok;
        if (ok && cursor.index > kLastParamWord) {
            return true;
        }
        if (!ok && (rangeError_ || context_.link.CommErrorCount() >= kStepErrorLimit)) {
            return false;
        }
        ProgressStep();
    }
}

bool Downloader::ParamWritePass(Cursor &cursor)
{
    CommLink &link = context_.link;
    // Blocks are used only in Fast mode below kParamBlockLimit; otherwise one word per pass.
    // Starting at 5, a block covers words 5..36.
    const bool block = Fast() && cursor.index < kParamBlockLimit;
    if (!InRange(cursor.index, block ? kBlock : 1, kParamWords)) {
        return false;
    }
    bool ok = link.KeyExchange() && link.SetParamWriteAddress(Address(cursor.index));
    const int words = block ? kBlock : 1;
    // Stops at the first rejected word. If the key exchange or the address fails, nothing is sent
    // and the index stays put.
    for (int i = 0; ok && i < words; ++i) {
        const std::uint16_t word = param_[static_cast<std::size_t>(cursor.index)];
        ++cursor.index;
        ok = link.WriteParamWord(word);
    }
    // These ten progress steps happen even when the block pass failed.
    if (block) {
        for (int i = 0; i < kParamProgressPerBlock; ++i) {
            ProgressStep();
        }
    }
    return ok;
}

bool Downloader::ParamReadPass(Cursor &cursor)
{
    const bool block = Fast() && cursor.index < kParamBlockLimit;
    if (!InRange(cursor.index, block ? kBlock : 1, kParamWords) ||
        !ReadParamPass(context_.link, block, cursor.index, paramReadBack_)) {
        return false;
    }
    // The index moves only after the whole pass was read.
    cursor.index += block ? kBlock : 1;
    return true;
}

void Downloader::InvalidateAfterFailedHeader()
{
    // The relay may have stored the header although its answer was lost. A download
    // reported as failed must not leave a program the relay takes as valid, so it is
    // invalidated again, with a few attempts beyond the spent budget.
    CommLink &link = context_.link;
    // Stops at the first success. This loop ignores the error budget, and its outcome does not
    // change the kDownloadFailed result.
    for (int attempt = 0; attempt < kInvalidateAttempts; ++attempt) {
        if (link.KeyExchange() && link.SetMode(5)) {
            return;
        }
    }
}

// The program is compared from word 32, because its header has not been written yet. Parameters
// are compared from paramStart_, so kept offsets and lower words are not compared.
bool Downloader::Verify() const
{
    return std::equal(program_.begin() + kHeaderWords, program_.end(),
                      programReadBack_.begin() + kHeaderWords) &&
           std::equal(param_.begin() + paramStart_, param_.end(),
                      paramReadBack_.begin() + paramStart_);
}

bool Downloader::InRange(int index, int count, std::size_t size)
{
    // Example: index 7504 with count 32 reaches 7536, which is more than 7520 and fails.
    // rangeError_ stays set until the next HandleDownload.
    if (index < 0 || static_cast<std::size_t>(index + count) > size) {
        rangeError_ = true;
        return false;
    }
    return true;
}

void Downloader::ShowClosingMessages(bool clockConflict, bool offsetsAsked)
{
    if (clockConflict) {
        ShowMessageByNumber(context_.prompt, context_.english, MessageId::kNoRtcHardware,
                            kIconWarning, kButtonsOk, 0);
    }
    if (offsetsAsked) {
        // The final paramStart_ decides the message: 5 means the offsets were overwritten, 10
        // means they were kept.
        const MessageId number = paramStart_ == kParamStartResetOffsets
                                     ? MessageId::kOffsetsReset
                                     : MessageId::kOffsetsUnchanged;
        ShowMessageByNumber(context_.prompt, context_.english, number, kIconWarning, kButtonsOk,
                            0);
    }
}

void ShowDownloadResult(DeviceContext &context, int result, std::uint16_t firmware)
{
    static constexpr ResultMessage kMessages[] = {
        {kDownloadComplete, MessageId::kDownloadSuccessful, kIconInformation},
        {kDownloadModelRefused, MessageId::kDeviceNotSupported, kIconError},
        {kEraseComplete, MessageId::kEraseSuccessful, kIconInformation},
        {kDownloadModem, MessageId::kModemConnected, kIconError},
        {kDownloadCancelled, MessageId::kDownloadCancelled, kIconWarning},
    };
    // This code is handled apart from the table because its text includes the version that was
    // read.
    if (result == kDownloadFirmwareRefused) { // the message names the relay's firmware
        ShowMessageText(context.prompt, context.english,
                        FirmwareMismatchText(firmware, context.english), kIconError, kButtonsOk,
                        0);
        return;
    }
    ShowResultMessage(context, kMessages, result);
}

int HandleDownloadAll(DeviceContext &context, DownloadProgress &progress,
                      const DownloadSettings &settings, const ProgramImage &program,
                      const ParamImage &param)
{
    // Progress starts before the port session exists. Finish runs before the result message, and
    // the session lives until the function returns.
    progress.Start(MessageText(MessageId::kDownloadingToDevice, context.english));
    CommPortSession session(context);
    Downloader downloader(context, progress);
    const int result = downloader.HandleDownload(settings, program, param);
    progress.Finish();
    ShowDownloadResult(context, result, downloader.DeviceFirmwareVersion());
    return result;
}

} // namespace ziru
