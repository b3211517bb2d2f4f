// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"
#include "model/operand_ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where an operand is named: in the ladder (a contact cell, a line's coil) and in the
// parameter fields that name an operand by its number (a parameter use):
//
//   counter comparator A/B   Cnt n and CntPrst n name counter n, CntCmpPrst n comparator n
//   analog comparator A/B    AnCmpPrst n names analog comparator n; so does the hysteresis
//                            AnCmpHys n while the operator is (+) Hys or (-) Hys
//   screen page value        Tmr; .. timer n, Cnt; .. counter n, CntCmp; Preset and
//                            AnCmp; Preset the comparator n
//   menu item value          Tmr; tA / tB, Cnt; Preset, CntCmp; Preset, AnCmp; Preset /
//                            Hysteresis, CfgFlg n, Special Password n (Pswd n)
//   state condition C1/C2    In k of a machine names its coil SmAIn k / SmBIn k
//
// A field names the operand of the field's own kind only: a counter field takes counters,
// machine A's conditions machine A's inputs. So that a new project's records name nothing
// (every comparator of a new project compares Cnt1 with Cnt1), a comparator's fields count
// only while the comparator is in use (the ladder reads it) or set up (its record is not a
// new project's), a screen page's only while the page is active, a menu item's only before
// its level's end mark.
// Uses come in a fixed order: the ladder line by
// line (contacts left to right, then the coil), then the parameter uses in the order above.
namespace ziru {

struct ProjectModel;

enum class UseKind {
    Contact,           // `number` the line, `item` the contact column 1..5
    Coil,              // `number` the line
    CounterComparator, // `number` the comparator, `item` 0 parameter A, 1 parameter B
    AnalogComparator,  // `number` the comparator, `item` 0 A, 1 B, 2 the hysteresis
    ScreenValue,       // `number` the screen 0..32, `item` the page 1..4
    MenuValue,         // `number` the menu level 1..3, `item` the item 1..32
    StateCondition,    // `number` the machine 0 (A) or 1 (B), `item` the state, `part` C1 / C2
};

struct OperandUse
{
    UseKind kind = UseKind::Contact;
    int number = 0;
    int item = 0;
    int part = 0;
    friend bool operator==(const OperandUse &, const OperandUse &) = default;

    bool inLadder() const { return kind == UseKind::Contact || kind == UseKind::Coil; }
};

// Every place that names `operand`; the parameter uses only with `withParameters`.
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
