// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/link_codec.h"

namespace ziru {

Frame MakeFrame(std::uint8_t type, std::uint8_t data1, std::uint8_t data2)
{
    // Only the low four bits of `type` survive, so type 0x1A becomes 0x0A. The check byte starts
    // at 0 because EncodeFrame computes the real check.
    return Frame{static_cast<std::uint8_t>(type & 0x0F), data1, data2, 0};
}

Frame MakeWordFrame(std::uint8_t type, std::uint16_t word)
{
    // The word goes out low byte first: 0x1234 gives data byte 1 = 0x34 and data byte 2 = 0x12.
    return MakeFrame(type, static_cast<std::uint8_t>(word & 0xFF),
                     static_cast<std::uint8_t>(word >> 8));
}

std::uint8_t FrameTypeOf(const Frame &frame)
{
    return frame[0] & 0x0F;
}

std::uint16_t FrameWord(const Frame &frame)
{
    // This undoes MakeWordFrame: 0x12 * 256 + 0x34 = 0x1234.
    return static_cast<std::uint16_t>(frame[2] * 256 + frame[1]);
}

std::uint8_t FrameKey(std::uint8_t byte0, std::uint8_t linkKey)
{
    // Once the marker bit is set, a type 9 frame has byte 0 = 0x89, and 0x89 & 0x09 == 0x09
    // selects the base key. Among the defined FrameType values, only kKeyExchange (9) has both bit
    // 3 and bit 0 set.
    return (byte0 & 0x09) == 0x09 ? kBaseKey : linkKey;
}

void EncodeFrame(Frame &frame, std::uint8_t linkKey)
{
    // Bits 6..4 of byte 0 carry the scrambled high bits; they are cleared before the
    // check is taken so that the check matches what the receiver recomputes.
    frame[0] = static_cast<std::uint8_t>((frame[0] | 0x80) & 0x8F);
    // The check is taken over the plain bytes, with the marker set and bits 6..4 clear. Example:
    // type 2 with data 0x10 and 0x20 gives byte 0 = 0x82 and check 0x82 + 0x10 + 0x20 = 0xB2.
    const auto check = static_cast<std::uint8_t>(frame[0] + frame[1] + frame[2]);
    // The key is chosen from the normalised byte 0, as DecodeFrame does after clearing bits 6..4.
    // This way both sides pick the same key.
    const std::uint8_t k = FrameKey(frame[0], linkKey);
    frame[1] = static_cast<std::uint8_t>(frame[1] ^ k);
    // Data byte 2 is also XORed with kSecondByteMask. DecodeFrame applies the same XOR, which
    // cancels it.
    frame[2] = static_cast<std::uint8_t>(frame[2] ^ k ^ kSecondByteMask);
    frame[3] = static_cast<std::uint8_t>(check ^ k);
    // Bit 7 of each scrambled byte is moved into bits 6, 5 and 4 of byte 0. Afterwards only byte 0
    // of the wire frame has bit 7 set.
    if (frame[1] & 0x80) {
        frame[0] |= 0x40;
    }
    if (frame[2] & 0x80) {
        frame[0] |= 0x20;
    }
    if (frame[3] & 0x80) {
        frame[0] |= 0x10;
    }
    frame[1] &= 0x7F;
    frame[2] &= 0x7F;
    frame[3] &= 0x7F;
}

std::uint8_t DecodeFrame(Frame &frame, std::uint8_t linkKey)
{
    // The high bits must be put back before the XOR. Otherwise bytes 1..3 would be unscrambled
    // with bit 7 missing.
    if (frame[0] & 0x40) {
        frame[1] |= 0x80;
    }
    if (frame[0] & 0x20) {
        frame[2] |= 0x80;
    }
    if (frame[0] & 0x10) {
        frame[3] |= 0x80;
    }
    // Clearing bits 6..4 returns byte 0 to the value the sender took its check and key from.
    frame[0] &= 0x8F;
    const std::uint8_t k = FrameKey(frame[0], linkKey);
    frame[1] = static_cast<std::uint8_t>(frame[1] ^ k);
    frame[2] = static_cast<std::uint8_t>(frame[2] ^ k ^ kSecondByteMask);
    frame[3] = static_cast<std::uint8_t>(frame[3] ^ k);
    // Frame[3] now holds the unscrambled received check. The caller compares it with this
    // recomputed sum.
    return static_cast<std::uint8_t>(frame[0] + frame[1] + frame[2]);
}

bool DecodeFrameChecked(Frame &frame, std::uint8_t linkKey)
{
    return DecodeFrame(frame, linkKey) == frame[3];
}

std::uint8_t NextBlockKey(std::uint8_t key)
{
    // Example: key 0x4B + 0x5C = 0xA7, and 256 - 0xA7 = 0x59. For key 0xA4 the sum is 0 modulo
    // 256, so the result 256 is cast to 0.
    return static_cast<std::uint8_t>(256 - ((key + kRollStep) % 256));
}

void ScrambleBlock(std::span<std::uint8_t> bytes, std::uint8_t &key)
{
    for (auto &b : bytes) {
        b = static_cast<std::uint8_t>(b ^ key);
        // The key advances once per byte, and the caller's variable keeps the advanced key for the
        // next block. Both ends must therefore process the same number of bytes.
        key = NextBlockKey(key);
    }
}

Block BuildBlock(std::span<const std::uint16_t, kBlockWords> words)
{
    Block block{};
    for (std::size_t i = 0; i < kBlockWords; ++i) {
        block[2 * i] = static_cast<std::uint8_t>(words[i] & 0xFF);
        block[2 * i + 1] = static_cast<std::uint8_t>(words[i] >> 8);
    }
    // The sum covers only the 64 plain data bytes. It is stored low byte first in bytes 64 and 65.
    const std::uint16_t sum = BlockSum(block);
    block[64] = static_cast<std::uint8_t>(sum & 0xFF);
    block[65] = static_cast<std::uint8_t>(sum >> 8);
    return block;
}

std::uint16_t BlockSum(const Block &block)
{
    unsigned sum = 0;
    for (std::size_t i = 0; i < 64; ++i) {
        sum += block[i];
    }
    // The largest possible sum is 64 * 255 = 16320. That fits in 16 bits, so the mask never cuts
    // it.
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

bool BlockSumMatches(const Block &block)
{
    // The stored sum is read low byte first, mirroring BuildBlock.
    return BlockSum(block) == static_cast<std::uint16_t>(block[64] | (block[65] << 8));
}

BlockWords WordsOfBlock(const Block &block)
{
    BlockWords words{};
    for (std::size_t i = 0; i < kBlockWords; ++i) {
        words[i] = static_cast<std::uint16_t>(block[2 * i] | (block[2 * i + 1] << 8));
    }
    return words;
}

std::uint8_t LinkBcd(int value)
{
    // Example: 47 gives 4 * 16 + 7 = 0x47, so each decimal digit lands in its own nibble.
    return static_cast<std::uint8_t>((value / 10) * 16 + value % 10);
}

} // namespace ziru
