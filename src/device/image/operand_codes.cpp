// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/image/operand_codes.h"

#include "model/operands.h"

#include <array>

namespace ziru {

namespace {

// One kind's blocks in input bit memory: the first byte of the block of each variant
// (0 where the variant is refused), the bit of the block where operand 1 sits and the
// number of operands the block holds.
struct ContactBlocks
{
    std::array<std::uint8_t, 4> firstByte;
    int firstBit;
    int count;
};

constexpr ContactBlocks kNoBlocks{{0, 0, 0, 0}, 0, 0};

// clang-format off
constexpr std::array<ContactBlocks, kKindCount> kContactBlocks{{
    kNoBlocks,                               // 0 empty
    kNoBlocks,                               // 1 wire
    {{0x01, 0x05, 0x09, 0x0D}, 0, 28},       // 2 DIn
    {{0x21, 0x24, 0x27, 0x2A}, 0, 20},       // 3 DQ
    {{0x2D, 0x33, 0x39, 0x3F}, 0, 48},       // 4 Aux
    {{0x45, 0x49, 0x4D, 0x51}, 0, 32},       // 5 Tmr
    {{0x55, 0x59, 0x5D, 0x61}, 0, 32},       // 6 Cnt
    kNoBlocks,                               // 7 inverter
    {{0x11, 0x15, 0x19, 0x1D}, 0, 28},       // 8 DInFlt
    kNoBlocks,                               // 9 Scr: never a contact
    {{0x65, 0x67, 0x69, 0x6B}, 0, 16},       // 10 SmAQ
    {{0x6D, 0x6F, 0x71, 0x73}, 0, 16},       // 11 SmBQ
    {{0x75, 0x76, 0x77, 0x78}, 0, 3},        // 12 Key
    {{0x75, 0x76, 0x77, 0x78}, 4, 3},        // 13 KeyFlt
    {{0x79, 0x7D, 0x81, 0x85}, 0, 32},       // 14 CntCmp
    {{0x89, 0x8A, 0x8B, 0x8C}, 0, 2},        // 15 FstCnt
    {{0x95, 0x97, 0x99, 0x9B}, 0, 16},       // 16 system flags (1..7 used)
    kNoBlocks,                               // 17 TmrTick: never a contact
    {{0x8D, 0x8F, 0x91, 0x93}, 0, 16},       // 18 AnCmp
    {{0x9D, 0x9E, 0, 0}, 4, 4},              // 19 Pswd
    {{0x9D, 0x9E, 0, 0}, 0, 4},              // 20 CfgFlg
    {{0x9F, 0xA0, 0, 0}, 0, 8},              // 21 RTCWA
    {{0xA1, 0xA2, 0, 0}, 0, 8},              // 22 RTCYA
}};
// clang-format on

// Operand i of a block at (first byte, first bit): p = first bit + i − 1.
std::uint16_t BitCode(int firstByte, int firstBit, int operand)
{
    const int p = firstBit + operand - 1;
    const int byte = firstByte + p / 8;
    const int mask = 1 << (p % 8);
    return std::uint16_t(mask * 256 + byte);
}

OperandCode OutOfRange(std::uint16_t code, int count)
{
    return OperandCode{code, CodeStatus::IndexOutOfRange, 1, count};
}

// Output bit memory block of a coil: first byte, first bit, operands in the block and
// the operand number of the coil within it.
struct CoilBlock
{
    int firstByte = 0; // 0: the coil has no code
    int firstBit = 0;
    int operand = 0;
    int count = 0; // operands the kind has as a coil (index range 1..count)
};

// DQ, Aux and Scr: types 0, 1, 2 and 4 share the set block, 3 and 5 the reset block.
CoilBlock OutputCoilBlock(std::int32_t type, int setByte, int resetByte, int count,
                          std::int32_t index)
{
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 4:
        return {setByte, 0, index, count};
    case 3:
    case 5:
        return {resetByte, 0, index, count};
    default:
        return {};
    }
}

// Tmr and Cnt: one block per coil type 0..2.
CoilBlock TypedCoilBlock(std::int32_t type, int firstByte, std::int32_t index)
{
    if (type < 0 || type > 2) {
        return {};
    }
    return {firstByte + 4 * type, 0, index, 32};
}

// SmA and SmB: coils 1..4 (Rst, Jmp, Int, En) share byte 0x33, A in bits 0..3 and B in
// bits 4..7; the inputs In1..16 have a block of two bytes per machine.
CoilBlock StateMachineCoilBlock(bool machineB, std::int32_t index)
{
    if (index >= 1 && index <= 4) {
        return {0x33, machineB ? 4 : 0, index, 20};
    }
    return {machineB ? 0x36 : 0x34, 0, index - 4, 20};
}

CoilBlock FindCoilBlock(const LadderCell &cell)
{
    const std::int32_t type = cell.Variant;
    const std::int32_t index = cell.Index;
    switch (cell.Kind.get()) {
    case kDQ:
        return OutputCoilBlock(type, 0x01, 0x04, 20, index);
    case kAux:
        return OutputCoilBlock(type, 0x07, 0x0D, 48, index);
    case kScr:
        return OutputCoilBlock(type, 0x2B, 0x2F, 32, index);
    case kTmr:
        return TypedCoilBlock(type, 0x13, index);
    case kCnt:
        return TypedCoilBlock(type, 0x1F, index);
    case kSmA:
    case kSmB:
        if (type != 0) {
            return {};
        }
        return StateMachineCoilBlock(cell.Kind == kSmB, index);
    case kTmrTick:
        if (type != 0) {
            return {};
        }
        return {0x38, 0, index, 2};
    default:
        return {};
    }
}

} // namespace

OperandCode EncodeContact(const LadderCell &cell)
{
    const std::int32_t kind = cell.Kind;
    if (kind == kWire || kind == kInverter) {
        return {kConstantOn};
    }
    if (kind < 0 || kind >= kKindCount) {
        return {kConstantOff};
    }
    const ContactBlocks &blocks = kContactBlocks[std::size_t(kind)];
    const std::int32_t variant = cell.Variant;
    if (blocks.count == 0 || variant < 0 || variant > 3) {
        return {kConstantOff};
    }
    const int firstByte = blocks.firstByte[std::size_t(variant)];
    if (firstByte == 0) {
        return {kConstantOff, variant == kRisingEdge ? CodeStatus::RisingEdgeRefused
                                                     : CodeStatus::FallingEdgeRefused};
    }
    const std::int32_t index = cell.Index;
    if (index < 1 || index > blocks.count) {
        return OutOfRange(kConstantOff, blocks.count);
    }
    return {BitCode(firstByte, blocks.firstBit, index)};
}

OperandCode EncodeCoil(const LadderCell &cell)
{
    const CoilBlock block = FindCoilBlock(cell);
    if (block.firstByte == 0) {
        return {kNoCoil};
    }
    const std::int32_t index = cell.Index;
    if (index < 1 || index > block.count) {
        return OutOfRange(kNoCoil, block.count);
    }
    return {BitCode(block.firstByte, block.firstBit, block.operand)};
}

int CoilTypeGroupOffset(std::int32_t type)
{
    switch (type) {
    case 0:
        return 3616;
    case 1:
        return 3629;
    case 2:
        return 3642;
    case 4:
        return 3655;
    case 3:
        return 3668;
    case 5:
        return 3681;
    default:
        return -1;
    }
}

} // namespace ziru
