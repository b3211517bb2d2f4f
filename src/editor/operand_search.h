// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"
#include "model/operand_ref.h"
#include "model/operand_uses.h"

#include <optional>
#include <string>
#include <vector>

// The places that name one operand, as Replace Operand and the grid's tooltips ask for
// them: out of the project's operand uses (model/operand_uses.h), the ladder's cells and the
// parameter fields that store the operand's number. The units and the fields that name a
// state machine as a whole are left out, as nothing there can name another operand.
namespace ziru {

struct ProjectModel;

// Whether the use names `operand`: a contact cell its contact name, a coil cell its coil
// name, a parameter field the operand by its number.
bool UseNames(const OperandUse &use, const OperandRef &operand);

// Every place that names `operand`, in the order of the uses; the parameter fields only
// with `withParameters`.
std::vector<OperandUse> FindOperandUses(const ProjectModel &model, const OperandRef &operand,
                                        bool withParameters);

// The lines 1..256 whose contacts read `operand`, each once, in line order.
std::vector<int> LinesReading(const ProjectModel &model, const OperandRef &operand);

// The operand a grid cell names: its contact or its coil; nothing for another cell, an
// empty cell, a wire-through cell, an inverter or a value the relay does not have.
std::optional<OperandRef> OperandInCell(const ProjectModel &model, GridCell cell);

// Every operand the program names, in the order of AllOperands(), each once.
std::vector<OperandRef> OperandsInUse(const ProjectModel &model, bool withParameters);

// The place in words, UTF-8: "Line 5, contact 2", "CntCmp3, parameter A", "Scr4, page 2,
// value", "Menu 2, item 7, value", "SmA state 5, C1" (Turkish: "Satır 5, kontak 2" ...).
std::string UsePlaceText(const OperandUse &use, bool english);

} // namespace ziru
