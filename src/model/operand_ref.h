// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Operands by the name the diagram writes them ("DIn3", "SmAQ4", "PowerONRst", "SmARst").
// A name stands for one operand: DQ, Aux, Tmr and Cnt are contacts and coils under the same
// name; Scr, TmrTick and the state machine inputs (SmARst .. SmAIn16) are coil names; the
// state machine outputs (SmAQ1 ..) and every other kind are contact names.
namespace ziru {

struct OperandRef
{
    std::int32_t kind = 0;
    std::int32_t index = 0;
    bool coil = false; // a coil-only name: Scr, TmrTick, the state machine inputs
    friend bool operator==(const OperandRef &, const OperandRef &) = default;
};

// Parses an operand name (prefixes are matched without regard to case). Returns
// nothing for an unknown name or an index outside the kind's range.
std::optional<OperandRef> ParseOperand(std::string_view text);

// The name as the diagram writes it.
std::string OperandName(const OperandRef &operand);

// Whether a contact cell / a coil cell of the ladder names the operand.
bool ContactNames(const OperandRef &operand, std::int32_t kind, std::int32_t index);
bool CoilNames(const OperandRef &operand, std::int32_t kind, std::int32_t index);

// Every operand of the relay, each once, in kind and index order (contact names first
// within a state machine's kind).
const std::vector<OperandRef> &AllOperands();

} // namespace ziru
