// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <span>

// The relay's wire units and their scrambling. Pure functions over byte buffers; the
// link key is passed in and, for blocks, carried on.
//
// Frame (4 bytes): byte 0 = 1, b1', b2', c' (bits 6..4: the high bits of the three
// scrambled bytes), type (bits 3..0); bytes 1..3 carry bits 6..0 of the scrambled data
// byte 1, data byte 2 and check byte. Check = byte 0 (marker set, bits 6..4 clear) +
// data 1 + data 2, modulo 256.
//
// Block (66 bytes): 32 words low byte first, then their byte sum modulo 65536 low
// byte first; every byte XORed with the rolling block key.
namespace ziru {

constexpr std::uint8_t kBaseKey = 0x4B;
constexpr std::uint8_t kSecondByteMask = 0xA6;
constexpr std::uint8_t kRollStep = 0x5C;

constexpr std::size_t kFrameBytes = 4;
constexpr std::size_t kBlockBytes = 66;
constexpr std::size_t kBlockWords = 32;

using Frame = std::array<std::uint8_t, kFrameBytes>;
using Block = std::array<std::uint8_t, kBlockBytes>;
using BlockWords = std::array<std::uint16_t, kBlockWords>;

enum FrameType : std::uint8_t {
    kSetReadAddress = 0,
    kSetWriteAddress = 1,
    kReadWord = 2,
    kWriteWord = 3,
    kSetParamReadAddress = 4,
    kSetParamWriteAddress = 5,
    kReadParamWord = 6,
    kWriteParamWord = 7,
    kCommand = 8,
    kKeyExchange = 9,
};

enum DeviceCommand : std::uint8_t {
    kCmdVersion = 0,
    kCmdModel = 1,
    kCmdAttention = 2,
    kCmdMode = 3,
    kCmdAnalogRaw = 4,
    kCmdAnalogValue = 5,
    kCmdCalUp = 6,
    kCmdCalDown = 7,
    kCmdReboot = 8,
    kCmdReadBlock = 9,
    kCmdWriteBlock = 10,
    kCmdYear = 11,
    kCmdMonth = 12,
    kCmdDay = 13,
    kCmdHour = 14,
    kCmdMinute = 15,
    kCmdSecond = 16,
    kCmdSetClock = 17,
};

constexpr std::uint8_t kAttentionArgument = 0x55;
constexpr std::uint8_t kProgramMemory = 0;
constexpr std::uint8_t kParamMemory = 1;

// A plain frame: type in bits 3..0 of byte 0, the two data bytes, check byte 0.
Frame MakeFrame(std::uint8_t type, std::uint8_t data1, std::uint8_t data2);
Frame MakeWordFrame(std::uint8_t type, std::uint16_t word);

// The frame's type bits (bits 3..0 of byte 0).
std::uint8_t FrameTypeOf(const Frame &frame);

// Data byte 2 * 256 + data byte 1 of a plain frame.
std::uint16_t FrameWord(const Frame &frame);

// The key of a frame whose byte 0 is `byte0`: the base key when bits 3 and 0 are both
// set (key exchange frames), else the link key.
std::uint8_t FrameKey(std::uint8_t byte0, std::uint8_t linkKey);

// Plain frame to wire form, in place.
void EncodeFrame(Frame &frame, std::uint8_t linkKey);

// Wire form to plain form, in place; returns the check computed from the plain bytes.
// The frame is good when the result equals byte 3.
std::uint8_t DecodeFrame(Frame &frame, std::uint8_t linkKey);

// Decodes in place; true when the check matches.
bool DecodeFrameChecked(Frame &frame, std::uint8_t linkKey);

// The block key after one byte: the two's complement of (key + roll step).
std::uint8_t NextBlockKey(std::uint8_t key);

// XORs every byte with the rolling key, advancing `key` once per byte. Scrambling and
// unscrambling are the same operation.
void ScrambleBlock(std::span<std::uint8_t> bytes, std::uint8_t &key);

// The plain block for 32 words, sum included.
Block BuildBlock(std::span<const std::uint16_t, kBlockWords> words);

// Sum of bytes 0..63 modulo 65536.
std::uint16_t BlockSum(const Block &block);

// True when the word at offset 64 equals the sum of bytes 0..63.
bool BlockSumMatches(const Block &block);

BlockWords WordsOfBlock(const Block &block);

// (value div 10) * 16 + value mod 10, kept to one byte.
std::uint8_t LinkBcd(int value);

} // namespace ziru
