// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/relay_compare.h"

#include "device/device_models.h"
#include "device/image/image_regions.h"
#include "device/memory_reads.h"
#include "messages/composed_messages.h"
#include "messages/relay_compare_messages.h"
#include "messages/user_prompt.h"

#include <algorithm>
#include <set>

namespace ziru {

namespace {

constexpr int kBlock = static_cast<int>(kBlockWords);
// Both read buffers are filled with this value first. Any word a read does not reach, such as
// parameter words before kCompareParamStart in Normal mode, keeps it.
constexpr std::uint16_t kErasedWord = 0xFFFF;

// Names the bytes of the words that differ, each name once, in memory order.
template <std::size_t N>
void NameDifferences(const std::array<std::uint16_t, N> &relay,
                     const std::array<std::uint16_t, N> &image, std::size_t first,
                     void (*name)(std::size_t, std::uint8_t, bool, std::vector<std::string> &),
                     bool english, std::vector<std::string> &names)
{
    // Example: word 5 differing by 0x0100 names byte offset 11 only, while a difference of 0x0001
    // names offset 10.
    for (std::size_t k = first; k < N; ++k) {
        const std::uint16_t bits = relay[k] ^ image[k];
        if ((bits & 0x00FF) != 0) {
            name(2 * k, static_cast<std::uint8_t>(bits & 0xFF), english, names);
        }
        if ((bits & 0xFF00) != 0) {
            name(2 * k + 1, static_cast<std::uint8_t>(bits >> 8), english, names);
        }
    }
}

std::vector<std::string> EachOnce(const std::vector<std::string> &names)
{
    std::vector<std::string> once;
    std::set<std::string> seen;
    for (const std::string &n : names) {
        // insert reports true only for a name's first appearance. The output keeps first-seen
        // order rather than the set's sorted order.
        if (seen.insert(n).second) {
            once.push_back(n);
        }
    }
    return once;
}

} // namespace

void RelayComparer::ProgressStep()
{
    // After kProgressMaximum the position wraps to 0, so long reads cycle the bar instead of
    // stopping at the end.
    position_ = position_ >= kProgressMaximum ? 0 : position_ + 1;
    progress_.SetPosition(position_);
}

bool RelayComparer::Identify(RelayCompareReport &report)
{
    CommLink &link = context_.link;
    // A failure here returns without touching report.outcome, so the report keeps its default
    // outcome.
    if (!SendAttentionRepeated(link, kDownloadAttentionResetFrom, kDownloadAttentionLimit)) {
        return false;
    }
    std::uint16_t model = 0;
    // Each attempt pairs a fresh key exchange with the read and is repeated up to kStepErrorLimit.
    if (!RepeatStep(link, kStepErrorLimit,
                    [&] { return link.KeyExchange() && link.ReadModel(model); })) {
        return false;
    }
    report.model = model;
    // The modem code is checked before the model table lookup, so it never reaches ModelRefused.
    if (model == kModemModelCode) {
        report.outcome = RelayCompareOutcome::Modem;
        return false;
    }
    const DeviceModel *known = FindDeviceModel(model);
    if (known == nullptr || !known->downloadable) {
        report.outcome = RelayCompareOutcome::ModelRefused;
        return false;
    }
    // The model name is added to the progress label only after the model has been accepted.
    progress_.AppendToLabel(known->name);
    std::uint16_t firmware = 0;
    if (!RepeatStep(link, kStepErrorLimit,
                    [&] { return link.KeyExchange() && link.ReadVersion(firmware); })) {
        return false;
    }
    report.firmware = firmware;
    // A firmware value of 0 is also reported as Modem, ahead of the version check.
    if (firmware == 0) {
        report.outcome = RelayCompareOutcome::Modem;
        return false;
    }
    if (firmware != kRequiredFirmware) {
        report.outcome = RelayCompareOutcome::FirmwareRefused;
        return false;
    }
    return true;
}

// Fast mode reads each memory as one stream of blocks: the read pointer is set once and
// advances with every block, so the line carries little besides the words themselves. A
// failed block sets the pointer again (after a key exchange) before it is read again.
bool RelayComparer::ReadBlocks(std::uint8_t memory, std::span<std::uint16_t> into)
{
    CommLink &link = context_.link;
    const bool program = memory == kProgramMemory;
    // `positioned` is shared across all blocks and retries. After the first success, later blocks
    // skip the key exchange and address because the pointer has moved on by itself.
    bool positioned = false;
    // Only whole 32-word blocks are read. Any remainder of `into` keeps the erased value.
    for (int index = 0; index + kBlock <= static_cast<int>(into.size()); index += kBlock) {
        const auto address = static_cast<std::uint16_t>(index);
        const bool read = RepeatStep(link, kStepErrorLimit, [&] {
            if (!positioned) {
                positioned = link.KeyExchange() && (program ? link.SetProgramReadAddress(address)
                                                            : link.SetParamReadAddress(address));
                if (!positioned) {
                    return false;
                }
            }
            BlockWords words{};
            if (!(program ? link.ReadProgramBlock(words) : link.ReadParamBlock(words))) {
                // Clearing `positioned` makes the retry exchange keys again and set the address to
                // this block's index.
                positioned = false;
                return false;
            }
            std::copy(words.begin(), words.end(), into.begin() + index);
            return true;
        });
        if (!read) {
            return false;
        }
        // Progress advances once per block that was read, not once per attempt.
        ProgressStep();
    }
    return true;
}

// Normal mode reads as the download's read-back does: 32-word steps of program memory and
// parameter memory word by word.
bool RelayComparer::ReadProgram()
{
    if (fast_) {
        return ReadBlocks(kProgramMemory, programRead_);
    }
    CommLink &link = context_.link;
    // Each 32-word step does its own key exchange and sets its own address, through
    // ReadProgramStep.
    for (int index = 0; index < static_cast<int>(kProgramWords); index += kBlock) {
        if (!RepeatStep(link, kStepErrorLimit,
                        [&] { return ReadProgramStep(link, false, index, programRead_); })) {
            return false;
        }
        ProgressStep();
    }
    return true;
}

bool RelayComparer::ReadParam()
{
    if (fast_) {
        return ReadBlocks(kParamMemory, paramRead_);
    }
    CommLink &link = context_.link;
    // Normal mode starts at kCompareParamStart. CompareRelayMemories also starts there, so the
    // words before it are never compared.
    for (int index = kCompareParamStart; index < static_cast<int>(kParamWords); ++index) {
        if (!RepeatStep(link, kStepErrorLimit,
                        [&] { return ReadParamPass(link, false, index, paramRead_); })) {
            return false;
        }
        ProgressStep();
    }
    return true;
}

RelayCompareReport RelayComparer::Compare(std::int32_t transferSpeed, const ProgramImage &program,
                                          const ParamImage &param)
{
    CommLink &link = context_.link;
    // Any speed value other than kTransferNormal selects Fast mode.
    fast_ = transferSpeed != kTransferNormal;
    position_ = 0;
    // Both buffers are refilled on every call, so nothing from an earlier compare carries over.
    programRead_.fill(kErasedWord);
    paramRead_.fill(kErasedWord);
    RelayCompareReport report;
    // A clean start, as the download makes one: base key, no errors, and 66 zero bytes to
    // flush a relay left in the middle of a block.
    link.BeginOperation();
    link.setSendBlock(Block{});
    link.WriteRaw(Block{});
    if (!Identify(report)) {
        return report;
    }
    // ReadParam runs only after ReadProgram has succeeded. Either failure is reported as NoAnswer.
    if (!ReadProgram() || !ReadParam()) {
        report.outcome = RelayCompareOutcome::NoAnswer;
        return report;
    }
    // The outcome and differences come from the memory compare. Model and firmware are copied over
    // from Identify's report.
    RelayCompareReport found =
        CompareRelayMemories(programRead_, paramRead_, program, param, context_.english);
    found.model = report.model;
    found.firmware = report.firmware;
    return found;
}

RelayCompareReport CompareRelayMemories(const ProgramImage &relayProgram,
                                        const ParamImage &relayParam, const ProgramImage &program,
                                        const ParamImage &param, bool english)
{
    RelayCompareReport report;
    const HeaderWords header = BuildHeader(relayProgram);
    // The relay's first header words are checked against the header BuildHeader derives from that
    // same memory. A mismatch gives NoProgram, and no differences are named.
    if (!std::equal(header.begin(), header.end(), relayProgram.begin())) {
        report.outcome = RelayCompareOutcome::NoProgram;
        return report;
    }
    std::vector<std::string> names;
    // The program compare starts after the header words. Byte offsets passed to the naming
    // callbacks are 2 * k within each memory.
    NameDifferences(relayProgram, program, kHeaderWords, NameProgramByte, english, names);
    NameDifferences(relayParam, param, kCompareParamStart, NameParamByte, english, names);
    report.differences = EachOnce(names);
    // The outcome is Equal only when no byte name was produced at all.
    report.outcome =
        report.differences.empty() ? RelayCompareOutcome::Equal : RelayCompareOutcome::Different;
    return report;
}

RelayCompareReport CompareWithDeviceAll(DeviceContext &context, DownloadProgress &progress,
                                        std::int32_t transferSpeed, const ProgramImage &program,
                                        const ParamImage &param)
{
    progress.Start(RelayCompareProgressLabel(context.english));
    RelayCompareReport report;
    {
        CommPortSession session(context);
        RelayComparer comparer(context, progress);
        report = comparer.Compare(transferSpeed, program, param);
    }
    progress.Finish();
    ShowRelayCompareReport(context, report);
    return report;
}

void ShowRelayCompareReport(DeviceContext &context, const RelayCompareReport &report)
{
    UserPrompt &prompt = context.prompt;
    const bool english = context.english;
    // Each outcome maps to exactly one message. Only ModelRefused uses a numbered message instead
    // of composed text.
    switch (report.outcome) {
    case RelayCompareOutcome::Equal:
        ShowMessageText(prompt, english, RelayHoldsProjectText(english), kIconInformation,
                        kButtonsOk, 0);
        break;
    case RelayCompareOutcome::Different:
        ShowMessageText(prompt, english, RelayDiffersText(report.differences, english),
                        kIconWarning, kButtonsOk, 0);
        break;
    case RelayCompareOutcome::NoProgram:
        ShowMessageText(prompt, english, RelayHoldsNoProgramText(english), kIconWarning,
                        kButtonsOk, 0);
        break;
    case RelayCompareOutcome::Modem:
        ShowMessageText(prompt, english, RelayModemText(english), kIconError, kButtonsOk, 0);
        break;
    case RelayCompareOutcome::ModelRefused:
        ShowMessageByNumber(prompt, english, MessageId::kDeviceNotSupported, kIconError,
                            kButtonsOk, 0);
        break;
    case RelayCompareOutcome::FirmwareRefused:
        ShowMessageText(prompt, english, FirmwareMismatchText(report.firmware, english),
                        kIconError, kButtonsOk, 0);
        break;
    case RelayCompareOutcome::NoAnswer:
        ShowMessageText(prompt, english, RelayNoAnswerText(english), kIconError, kButtonsOk, 0);
        break;
    }
}

} // namespace ziru
