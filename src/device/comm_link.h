// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/link_codec.h"
#include "device/random_bytes.h"
#include "device/serial_port.h"

#include <cstdint>
#include <span>

// The link to the relay: the three blocking transactions over a serial port, the count
// of failed transactions and one operation per message the editor sends. No transaction
// retries by itself; device operations repeat their steps within an error budget.
namespace ziru {

class CommLink
{
public:
    CommLink(SerialPort &port, RandomBytes &random) : port_(port), random_(random) {}

    SerialPort &port() { return port_; }

    // Start of every device operation: fresh random source, no errors, base key.
    void BeginOperation();

    std::uint8_t key() const { return key_; }
    void setKey(std::uint8_t key) { key_ = key; }
    int CommErrorCount() const { return errorCount_; }
    void ResetErrorCount() { errorCount_ = 0; }

    // Transactions. Each failure adds 1 to CommErrorCount.
    //
    // Frame for frame: success when 4 bytes were written, exactly 4 read and the
    // response's check matches.
    bool ExchangeFrame();
    // Frame for block: success when 4 bytes were written, exactly 66 read and the
    // unscrambled block's sum matches. The key rolls only once all 66 bytes are in.
    bool ReadBlock();
    // Frame and block for frame: success when 4, 66 and 4 bytes moved and the
    // response's check matches. The key rolls only once the frame was written.
    bool WriteBlock();

    void setCommandFrame(const Frame &plain) { commandFrame_ = plain; }
    const Frame &responseFrame() const { return responseFrame_; }
    std::uint16_t responseWord() const { return FrameWord(responseFrame_); }
    const Block &receivedBlock() const { return receivedBlock_; }
    void setSendBlock(const Block &plain) { sendBlock_ = plain; }

    // Message builders: fill the command frame, run the transaction, return success.
    // Values are written to the out-parameters only on success.
    bool SendAttention();
    bool ReadVersion(std::uint16_t &version);
    bool ReadModel(std::uint16_t &model);
    bool SetMode(std::uint8_t mode);
    bool ReadAnalogRaw(std::uint8_t channel, std::uint16_t &value);
    bool ReadAnalogValue(std::uint8_t channel, std::uint16_t &value);
    bool CalibrationUp(std::uint8_t channel);
    bool CalibrationDown(std::uint8_t channel);
    bool Reboot();
    // Commands 11..16 with the BCD of `value` (the hour masked with 0x3F), and 17.
    bool SendClockField(DeviceCommand code, int value);
    bool CommitClock();
    // Two random bytes; the link key becomes their XOR before the frame goes out.
    bool KeyExchange();
    // 0xFF and 0xFF XOR base key: brings both sides back to the base key.
    bool KeyReset();
    bool SetProgramReadAddress(std::uint16_t address);
    bool SetProgramWriteAddress(std::uint16_t address);
    bool ReadProgramWord(std::uint16_t address, std::uint16_t &word);
    bool WriteProgramWord(std::uint16_t word);
    bool SetParamReadAddress(std::uint16_t address);
    bool SetParamWriteAddress(std::uint16_t address);
    bool ReadParamWord(std::uint16_t address, std::uint16_t &word);
    bool WriteParamWord(std::uint16_t word);
    bool ReadProgramBlock(BlockWords &words);
    bool ReadParamBlock(BlockWords &words);
    bool WriteProgramBlock(std::span<const std::uint16_t, kBlockWords> words);

    // Purges the receive side and writes `bytes` as they are (no frame, no answer).
    void WriteRaw(std::span<const std::uint8_t> bytes);

private:
    bool Fail();
    bool ExchangeCommand(std::uint8_t code, std::uint8_t argument);
    bool ExchangeWordFrame(std::uint8_t type, std::uint16_t word);
    bool ReadMemoryBlock(std::uint8_t memory, BlockWords &words);

    SerialPort &port_;
    RandomBytes &random_;
    Frame commandFrame_{};
    Frame responseFrame_{};
    Block receivedBlock_{};
    Block sendBlock_{};
    std::uint8_t key_ = kBaseKey;
    int errorCount_ = 0;
};

} // namespace ziru
