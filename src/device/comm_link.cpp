// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/comm_link.h"

namespace ziru {

// Call this before an operation's first transaction: otherwise a key left by an earlier
// KeyExchange would encode the first frame, and the error budgets of RepeatStep and
// SendAttentionRepeated would start from an earlier operation's count.
void CommLink::BeginOperation()
{
    random_.Reseed();
    errorCount_ = 0;
    key_ = kBaseKey;
}

// Every failing path of the three transactions returns through here. Each failed transaction
// therefore adds exactly one to the count the retry budgets compare against, and callers can write
// `return Fail();`.
bool CommLink::Fail()
{
    ++errorCount_;
    return false;
}

bool CommLink::ExchangeFrame()
{
    // Cleared first, so the previous transaction's response is not left in place for responseWord.
    responseFrame_ = Frame{};
    // Only a copy is encoded, so commandFrame_ stays plain. A repeated step re-encodes it with
    // whatever key_ holds at that moment.
    Frame wire = commandFrame_;
    EncodeFrame(wire, key_);
    // Bytes already waiting on the receive side are dropped, so the read below starts with this
    // frame's answer.
    port_.PurgeReceive();
    const std::size_t written = port_.Write(wire, kLinkTimeout);
    // A short write fails the transaction without attempting the read.
    if (written != kFrameBytes) {
        return Fail();
    }
    const std::size_t read = port_.Read(responseFrame_, kLinkTimeout);
    if (read != kFrameBytes) {
        return Fail();
    }
    // The response is checked with the same key_ that encoded the command.
    if (!DecodeFrameChecked(responseFrame_, key_)) {
        return Fail();
    }
    return true;
}

bool CommLink::ReadBlock()
{
    receivedBlock_ = Block{};
    Frame wire = commandFrame_;
    EncodeFrame(wire, key_);
    port_.PurgeReceive();
    if (port_.Write(wire, kLinkTimeout) != kFrameBytes) {
        return Fail();
    }
    if (port_.Read(receivedBlock_, kLinkTimeout) != kBlockBytes) {
        return Fail();
    }
    // The received bytes are unscrambled with the link key before the sum check, so receivedBlock_
    // holds the plain block afterwards.
    ScrambleBlock(receivedBlock_, key_);
    if (!BlockSumMatches(receivedBlock_)) {
        return Fail();
    }
    return true;
}

// The block is written straight after the command frame, without waiting for an answer; only one
// response frame comes back, after both writes.
bool CommLink::WriteBlock()
{
    responseFrame_ = Frame{};
    Frame wire = commandFrame_;
    EncodeFrame(wire, key_);
    port_.PurgeReceive();
    if (port_.Write(wire, kLinkTimeout) != kFrameBytes) {
        return Fail();
    }
    // sendBlock_ is scrambled in place, so after this call it no longer holds the plain block. A
    // repeat must set it again, as WriteProgramBlock does on each call.
    ScrambleBlock(sendBlock_, key_);
    if (port_.Write(sendBlock_, kLinkTimeout) != kBlockBytes) {
        return Fail();
    }
    if (port_.Read(responseFrame_, kLinkTimeout) != kFrameBytes) {
        return Fail();
    }
    if (!DecodeFrameChecked(responseFrame_, key_)) {
        return Fail();
    }
    return true;
}

// Command messages carry a one-byte code and a one-byte argument; word messages below carry a
// 16-bit value instead.
bool CommLink::ExchangeCommand(std::uint8_t code, std::uint8_t argument)
{
    commandFrame_ = MakeFrame(kCommand, code, argument);
    return ExchangeFrame();
}

bool CommLink::ExchangeWordFrame(std::uint8_t type, std::uint16_t word)
{
    commandFrame_ = MakeWordFrame(type, word);
    return ExchangeFrame();
}

bool CommLink::SendAttention()
{
    return ExchangeCommand(kCmdAttention, kAttentionArgument);
}

bool CommLink::ReadVersion(std::uint16_t &version)
{
    if (!ExchangeCommand(kCmdVersion, 0)) {
        return false;
    }
    version = responseWord();
    return true;
}

bool CommLink::ReadModel(std::uint16_t &model)
{
    if (!ExchangeCommand(kCmdModel, 0)) {
        return false;
    }
    model = responseWord();
    return true;
}

bool CommLink::SetMode(std::uint8_t mode)
{
    return ExchangeCommand(kCmdMode, mode);
}

bool CommLink::ReadAnalogRaw(std::uint8_t channel, std::uint16_t &value)
{
    if (!ExchangeCommand(kCmdAnalogRaw, channel)) {
        return false;
    }
    value = responseWord();
    return true;
}

bool CommLink::ReadAnalogValue(std::uint8_t channel, std::uint16_t &value)
{
    if (!ExchangeCommand(kCmdAnalogValue, channel)) {
        return false;
    }
    value = responseWord();
    return true;
}

bool CommLink::CalibrationUp(std::uint8_t channel)
{
    return ExchangeCommand(kCmdCalUp, channel);
}

bool CommLink::CalibrationDown(std::uint8_t channel)
{
    return ExchangeCommand(kCmdCalDown, channel);
}

bool CommLink::Reboot()
{
    return ExchangeCommand(kCmdReboot, 0);
}

bool CommLink::SendClockField(DeviceCommand code, int value)
{
    // For the hour, a value of 23 becomes 0x23. The mask clears only bits 6 and 7, so hours 0 to
    // 23 pass unchanged.
    std::uint8_t bcd = LinkBcd(value);
    if (code == kCmdHour) {
        bcd &= 0x3F;
    }
    return ExchangeCommand(code, bcd);
}

bool CommLink::CommitClock()
{
    return ExchangeCommand(kCmdSetClock, 0);
}

bool CommLink::KeyExchange()
{
    // key_ keeps the new value even if the exchange fails. The next attempt draws a fresh pair,
    // and KeyReset can force a known key. Example: bytes 0x5A and 0x3C give key 0x66.
    const std::uint8_t r1 = random_.Next();
    const std::uint8_t r2 = random_.Next();
    key_ = static_cast<std::uint8_t>(r1 ^ r2);
    commandFrame_ = MakeFrame(kKeyExchange, r1, r2);
    return ExchangeFrame();
}

bool CommLink::KeyReset()
{
    // key_ works out to 0xFF ^ (0xFF ^ kBaseKey), which is kBaseKey. The frame therefore goes out
    // under the base key, whatever an earlier KeyExchange left.
    const std::uint8_t r1 = 0xFF;
    const std::uint8_t r2 = 0xFF ^ kBaseKey;
    key_ = static_cast<std::uint8_t>(r1 ^ r2);
    commandFrame_ = MakeFrame(kKeyExchange, r1, r2);
    return ExchangeFrame();
}

bool CommLink::SetProgramReadAddress(std::uint16_t address)
{
    return ExchangeWordFrame(kSetReadAddress, address);
}

bool CommLink::SetProgramWriteAddress(std::uint16_t address)
{
    return ExchangeWordFrame(kSetWriteAddress, address);
}

bool CommLink::ReadProgramWord(std::uint16_t address, std::uint16_t &word)
{
    if (!ExchangeWordFrame(kReadWord, address)) {
        return false;
    }
    word = responseWord();
    return true;
}

bool CommLink::WriteProgramWord(std::uint16_t word)
{
    return ExchangeWordFrame(kWriteWord, word);
}

bool CommLink::SetParamReadAddress(std::uint16_t address)
{
    return ExchangeWordFrame(kSetParamReadAddress, address);
}

bool CommLink::SetParamWriteAddress(std::uint16_t address)
{
    return ExchangeWordFrame(kSetParamWriteAddress, address);
}

bool CommLink::ReadParamWord(std::uint16_t address, std::uint16_t &word)
{
    if (!ExchangeWordFrame(kReadParamWord, address)) {
        return false;
    }
    word = responseWord();
    return true;
}

bool CommLink::WriteParamWord(std::uint16_t word)
{
    return ExchangeWordFrame(kWriteParamWord, word);
}

bool CommLink::ReadMemoryBlock(std::uint8_t memory, BlockWords &words)
{
    // The memory selector is the command's argument; `words` is written only when the block
    // arrived with a matching sum.
    commandFrame_ = MakeFrame(kCommand, kCmdReadBlock, memory);
    if (!ReadBlock()) {
        return false;
    }
    words = WordsOfBlock(receivedBlock_);
    return true;
}

bool CommLink::ReadProgramBlock(BlockWords &words)
{
    return ReadMemoryBlock(kProgramMemory, words);
}

bool CommLink::ReadParamBlock(BlockWords &words)
{
    return ReadMemoryBlock(kParamMemory, words);
}

bool CommLink::WriteProgramBlock(std::span<const std::uint16_t, kBlockWords> words)
{
    // The block is rebuilt from the plain words on every call, which repeats need because
    // WriteBlock scrambles sendBlock_ in place.
    commandFrame_ = MakeFrame(kCommand, kCmdWriteBlock, 0);
    sendBlock_ = BuildBlock(words);
    return WriteBlock();
}

void CommLink::WriteRaw(std::span<const std::uint8_t> bytes)
{
    // The write count is ignored and no error is counted; nothing is read back.
    port_.PurgeReceive();
    port_.Write(bytes, kLinkTimeout);
}

} // namespace ziru
