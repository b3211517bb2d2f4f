// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"

#include <cstdint>

// Contacts and coils as the relay's ladder tables hold them: a 16-bit code whose high
// byte is a one-bit mask and whose low byte is a byte number in the relay's input bit
// memory (contacts) or output bit memory (coils).
namespace ziru {

// Byte 0 of input bit memory: bit 0 is always off, bit 1 always on.
constexpr std::uint16_t kConstantOff = 0x0100;
constexpr std::uint16_t kConstantOn = 0x0200;
constexpr std::uint16_t kNoCoil = 0x0000;

enum class CodeStatus {
    Ok,
    RisingEdgeRefused,  // rising edge on Pswd, CfgFlg, RTCWA or RTCYA (message 226)
    FallingEdgeRefused, // falling edge on those kinds (message 227)
    IndexOutOfRange,    // the operand has no bit in the relay's block of its kind
};

struct OperandCode
{
    std::uint16_t code = 0;
    CodeStatus status = CodeStatus::Ok;
    std::int32_t lowIndex = 0; // the block's index range, for IndexOutOfRange
    std::int32_t highIndex = 0;
};

// Empty cells, kinds 9 and 17, unknown kinds and variants outside 0..3 give 0x0100;
// wire-through and inverter cells 0x0200. A refused cell's code is 0x0100.
OperandCode EncodeContact(const LadderCell &cell);

// Empty cells, other kinds and coil types the kind does not have give 0x0000.
OperandCode EncodeCoil(const LadderCell &cell);

// Offset of the coil-type bitmap byte group for a DQ, Aux or Scr coil type 0..5; -1
// for other types. Groups lie in the order of types 0, 1, 2, 4, 3, 5.
int CoilTypeGroupOffset(std::int32_t type);

} // namespace ziru
