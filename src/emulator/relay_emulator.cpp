// SPDX-License-Identifier: GPL-3.0-or-later
#include "emulator/relay_emulator.h"

#include <algorithm>

namespace ziru {

namespace {

// Returned for any read past the end of either memory; the read pointer still advances, so a long
// read keeps yielding this word.
constexpr std::uint16_t kErasedWord = 0xFFFF;

// An old, valid program: an empty body and the header that validates it.
void FillOldProgram(RelayEmulator::ProgramMemory &program)
{
    // Zeroing first leaves every word the header does not set as part of the empty body.
    program.fill(0);
    program[0] = 7488;
    program[1] = 0xAAAA;
    program[2] = 0x5555;
    program[3] = 0x3377;
    program[4] = 0xCCEE;
    program[5] = 7488;
    program[31] = 0x8888;
}

// Plausible readings for the analog commands: supply 24.00 V, inputs 5.00 V, PTC 100 Ohm.
std::uint16_t AnalogRaw(std::uint8_t channel)
{
    // Grows by 37 per channel from 512, e.g. channel 2 gives 586, so each channel reads back a
    // distinct raw value; no channel is rejected.
    return static_cast<std::uint16_t>(512 + 37 * channel);
}

std::uint16_t AnalogValue(std::uint8_t channel)
{
    // Channels 0 to 3 return fixed readings, the supply at 2400 and both inputs at 500; any other
    // channel reads 0.
    switch (channel) {
    case 0:
        return 2400;
    case 1:
    case 2:
        return 500;
    case 3:
        return 1000;
    default:
        return 0;
    }
}

} // namespace

RelayEmulator::RelayEmulator(const RelayOptions &options)
    : options_(options), random_(options.seed)
{
    // Program memory starts as the old valid program and parameter memory as zeros, except for the
    // calibration words set below.
    FillOldProgram(program_);
    param_.fill(0);
    // Each PTC offset is biased by 100 and kept to one byte: -3 gives 97, 0 gives 100, and an
    // offset outside -100..155 wraps.
    const auto ptc = [](int offset) { return static_cast<std::uint16_t>((offset + 100) & 0xFF); };
    // PTC1 goes in the low byte of word 5 and PTC2 in the high byte; offsets 2 and -1 give 102 |
    // (99 << 8) = 25446.
    param_[5] =
        static_cast<std::uint16_t>(ptc(options.offsets[0]) | (ptc(options.offsets[1]) << 8));
    for (int i = 0; i < 4; ++i) {
        // Analog offsets land unmasked in words 6..9, e.g. an offset of -15 is stored as 1985.
        param_[6 + i] = static_cast<std::uint16_t>(options.offsets[2 + i] + 2000);
    }
}

bool RelayEmulator::Chance(double rate)
{
    // A rate of zero or below returns without drawing, so runs with no faults configured leave the
    // generator untouched; a rate of 1 or more always fires because every draw is below 1.
    if (rate <= 0.0) {
        return false;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < rate;
}

std::vector<std::uint8_t> RelayEmulator::Receive(std::span<const std::uint8_t> bytes,
                                                 Clock::time_point now)
{
    std::vector<std::uint8_t> out;
    // A partial unit whose last byte came more than kStaleUnit before this batch is counted as
    // stray and dropped, and any pending block or swallow is abandoned, so the next byte is read
    // as a frame start. All bytes of one call share `now`.
    if (!unit_.empty() && now - lastByte_ > kStaleUnit) {
        summary_.strayBytes += static_cast<int>(unit_.size());
        unit_.clear();
        expect_ = Expect::Frame;
    }
    for (const std::uint8_t b : bytes) {
        lastByte_ = now;
        // While a block is awaited, bytes are taken whole, bit 7 or not, until kBlockBytes have
        // arrived; a swallowed block is collected the same way and then thrown away.
        if (expect_ != Expect::Frame) {
            unit_.push_back(b);
            if (unit_.size() == kBlockBytes) {
                if (expect_ == Expect::Block) {
                    HandleBlock(out);
                }
                unit_.clear();
                expect_ = Expect::Frame;
            }
            continue;
        }
        // Only the first byte of a frame has bit 7 set: it starts a frame wherever it
        // comes, so a torn frame costs one answer, not the line's alignment.
        if (b & 0x80) {
            // A start byte arriving mid-frame abandons the partial one: with two bytes pending,
            // 0x85 adds 2 to strayBytes and starts a new frame.
            summary_.strayBytes += static_cast<int>(unit_.size());
            unit_.assign(1, b);
        } else if (!unit_.empty()) {
            unit_.push_back(b);
        } else {
            // A byte without bit 7 and no frame under way belongs to nothing and is counted alone.
            ++summary_.strayBytes;
        }
        if (unit_.size() == kFrameBytes) {
            HandleFrame(out);
            // After a write-block command HandleFrame has switched to block mode, so the following
            // bytes fill the block instead of a frame.
            if (expect_ == Expect::Frame) {
                unit_.clear();
            }
        }
    }
    return out;
}

void RelayEmulator::HandleFrame(std::vector<std::uint8_t> &out)
{
    // The unit is cleared before any early return, so silenced, dropped and bad frames leave no
    // bytes behind.
    Frame plain{unit_[0], unit_[1], unit_[2], unit_[3]};
    unit_.clear();
    ++framesSeen_;
    // Frames are counted toward silentFirst before decoding, so undecodable frames use up the
    // silent count too.
    if (framesSeen_ <= options_.silentFirst) {
        ++summary_.silenced;
        return;
    }
    // Validity is learnt before the drop check so that a dropped write-block can be recognised; a
    // bad frame may therefore be counted as dropped rather than bad.
    const bool good = DecodeFrameChecked(plain, key_);
    if (Chance(options_.dropRate)) {
        ++summary_.dropped;
        // A lost block command loses its block with it.
        if (good && FrameTypeOf(plain) == kCommand && plain[1] == kCmdWriteBlock) {
            expect_ = Expect::SwallowBlock;
        }
        return;
    }
    if (!good) {
        ++summary_.badFrames;
        return;
    }
    const std::uint8_t type = FrameTypeOf(plain);
    const std::uint16_t word = FrameWord(plain);
    // Types beyond the summary's ten counters are not tallied but still get the default echo
    // below.
    if (type < summary_.framesByType.size()) {
        ++summary_.framesByType[type];
    }
    switch (type) {
    case kSetReadAddress:
        programRead_ = word;
        Respond(type, word, out);
        break;
    case kSetWriteAddress:
        programWrite_ = word;
        Respond(type, word, out);
        break;
    case kReadWord: {
        // Reading past the end yields kErasedWord and still advances the pointer; writes past the
        // end are discarded but advance their pointer in the same way.
        const std::uint16_t value =
            programRead_ < kRelayProgramWords ? program_[programRead_] : kErasedWord;
        ++programRead_;
        Respond(type, value, out);
        break;
    }
    case kWriteWord:
        if (programWrite_ < kRelayProgramWords) {
            program_[programWrite_] = word;
        }
        ++programWrite_;
        Respond(type, 0, out);
        break;
    case kSetParamReadAddress:
        paramRead_ = word;
        Respond(type, word, out);
        break;
    case kSetParamWriteAddress:
        paramWrite_ = word;
        Respond(type, word, out);
        break;
    case kReadParamWord: {
        const std::uint16_t value =
            paramRead_ < kRelayParamWords ? param_[paramRead_] : kErasedWord;
        ++paramRead_;
        Respond(type, value, out);
        break;
    }
    case kWriteParamWord:
        if (paramWrite_ < kRelayParamWords) {
            param_[paramWrite_] = word;
        }
        ++paramWrite_;
        Respond(type, 0, out);
        break;
    case kCommand:
        HandleCommand(plain, out);
        break;
    case kKeyExchange:
        // The new key is byte 1 XOR byte 2 and takes effect at once, so the answer below is
        // already encoded with it. Byte 1 of 0xFF with a result equal to kBaseKey counts as a
        // reset, anything else as an exchange.
        key_ = static_cast<std::uint8_t>(plain[1] ^ plain[2]);
        if (plain[1] == 0xFF && key_ == kBaseKey) {
            ++summary_.keyResets;
        } else {
            ++summary_.keyExchanges;
        }
        Respond(type, 0, out);
        break;
    default:
        Respond(type, 0, out);
        break;
    }
}

void RelayEmulator::HandleCommand(const Frame &plain, std::vector<std::uint8_t> &out)
{
    const std::uint8_t code = plain[1];
    const std::uint8_t argument = plain[2];
    // Codes past the summary's 18 counters still run; they are only not counted.
    if (code < summary_.commands.size()) {
        ++summary_.commands[code];
    }
    // Commands that carry no value of their own answer 0.
    std::uint16_t answer = 0;
    switch (code) {
    case kCmdVersion:
        answer = options_.firmware;
        break;
    case kCmdModel:
        answer = options_.model;
        break;
    case kCmdMode:
        summary_.modes.push_back(argument);
        // Mode 5 overwrites the kRelayHeaderWords header words with kErasedWord unless
        // stickyHeader is set; the body is kept.
        if (argument == 5 && !options_.stickyHeader) {
            std::fill_n(program_.begin(), kRelayHeaderWords, kErasedWord);
        }
        break;
    case kCmdAnalogRaw:
        answer = AnalogRaw(argument);
        break;
    case kCmdAnalogValue:
        answer = AnalogValue(argument);
        break;
    case kCmdCalUp:
    case kCmdCalDown:
        // Only channels 0..3 are tallied; each up adds 1 and each down subtracts 1, so two ups and
        // one down leave 1.
        if (argument < summary_.calibrationSteps.size()) {
            summary_.calibrationSteps[argument] += code == kCmdCalUp ? 1 : -1;
        }
        break;
    case kCmdReboot:
        ++summary_.reboots;
        break;
    case kCmdReadBlock:
        // The block itself is the answer; no command frame precedes it.
        RespondBlock(argument, out);
        return;
    case kCmdWriteBlock:
        // The memory is remembered for HandleBlock, which stores the block through that memory's
        // write pointer.
        blockMemory_ = argument;
        expect_ = Expect::Block;
        return; // the answer follows the block
    case kCmdYear:
    case kCmdMonth:
    case kCmdDay:
    case kCmdHour:
    case kCmdMinute:
    case kCmdSecond:
        // The index is the code's distance from kCmdYear; only the last value sent for each field
        // is kept.
        summary_.clockFields[code - kCmdYear] = argument;
        break;
    case kCmdSetClock:
        ++summary_.clockCommits;
        break;
    default:
        break;
    }
    Respond(kCommand, answer, out);
}

void RelayEmulator::HandleBlock(std::vector<std::uint8_t> &out)
{
    Block block{};
    std::copy_n(unit_.begin(), kBlockBytes, block.begin());
    // The block goes through the same ScrambleBlock call that RespondBlock uses on the way out,
    // with the current key, before its sum is checked.
    ScrambleBlock(block, key_);
    if (!BlockSumMatches(block)) {
        // A damaged block is not stored; the answer's wrong check tells the editor.
        ++summary_.badBlocks;
        // The rejection is an ordinary command answer whose last byte has bit 0 flipped after
        // encoding, so its check fails; neither write pointer moves.
        Frame nak = MakeFrame(kCommand, 0, 0);
        EncodeFrame(nak, key_);
        nak[3] ^= 0x01;
        out.insert(out.end(), nak.begin(), nak.end());
        return;
    }
    ++summary_.blocksWritten;
    const BlockWords words = WordsOfBlock(block);
    for (const std::uint16_t w : words) {
        // Any memory code other than kParamMemory writes to program memory; words past the end are
        // discarded but the pointer still advances.
        if (blockMemory_ == kParamMemory) {
            if (paramWrite_ < kRelayParamWords) {
                param_[paramWrite_] = w;
            }
            ++paramWrite_;
        } else {
            if (programWrite_ < kRelayProgramWords) {
                program_[programWrite_] = w;
            }
            ++programWrite_;
        }
    }
    Respond(kCommand, 0, out);
}

void RelayEmulator::Respond(std::uint8_t type, std::uint16_t word, std::vector<std::uint8_t> &out)
{
    Frame frame = MakeWordFrame(type, word);
    EncodeFrame(frame, key_);
    // Corruption is applied after encoding, so the frame's check no longer matches what the editor
    // computes.
    if (Chance(options_.corruptRate)) {
        ++summary_.corrupted;
        frame[3] ^= 0x01;
    }
    out.insert(out.end(), frame.begin(), frame.end());
}

void RelayEmulator::RespondBlock(std::uint8_t memory, std::vector<std::uint8_t> &out)
{
    ++summary_.blocksRead;
    BlockWords words{};
    for (auto &w : words) {
        if (memory == kParamMemory) {
            w = paramRead_ < kRelayParamWords ? param_[paramRead_] : kErasedWord;
            ++paramRead_;
        } else {
            w = programRead_ < kRelayProgramWords ? program_[programRead_] : kErasedWord;
            ++programRead_;
        }
    }
    Block block = BuildBlock(words);
    // Byte 64 is flipped before scrambling, so the block's sum fails on the editor's side.
    if (Chance(options_.corruptRate)) {
        ++summary_.corrupted;
        block[64] ^= 0x01;
    }
    ScrambleBlock(block, key_);
    out.insert(out.end(), block.begin(), block.end());
}

} // namespace ziru
