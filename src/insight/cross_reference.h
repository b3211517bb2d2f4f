// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "insight/project_place.h"
#include "model/operand_uses.h"
#include "model/operands.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The cross-reference: for every operand, where the project uses it, told in the tables'
// and designers' words. The uses are those of model/operand_uses.h: the coil lines that write
// it (with the coil type), the contact cells that read it (with line, column and variant),
// and the parameters that name it (comparator parameters, screen and menu values, state
// machine conditions, the time units that count fast counter or timer tick events). With
// each operand its ladder comment and comment.
//
// Texts are UTF-8 in the language asked for; the window, `ziru xref` and the tests read
// the same list.
namespace ziru {

struct ProjectModel;

// Operands that only parameters name, beside the ladder's kinds.
constexpr std::int32_t kXrefAnalogInput = kAnalogInputOperand; // AnIn1 .. AnIn4
constexpr std::int32_t kXrefPtc = kPtcOperand;                 // PTC1, PTC2

struct XrefOperand
{
    std::int32_t kind = 0;  // an OperandKind, kXrefAnalogInput or kXrefPtc
    std::int32_t index = 0; // 1-based; 0 names state machine A or B (kinds 10, 11) as a whole
    // Kinds 10 and 11: the machine's coil input (SmARst .. SmAIn16) rather than its output
    // SmAQ; the two are numbered apart.
    bool machineCoil = false;

    friend auto operator<=>(const XrefOperand &, const XrefOperand &) = default;
};

// "Tmr3", "SmAIn2", "SmA", "AnIn1", "PTC2"; empty for kinds that name nothing.
std::string XrefOperandName(const XrefOperand &operand);
// The operand that `name` spells (case-insensitive), or kind 0 when it spells none.
XrefOperand FindXrefOperand(std::string_view name);

enum class XrefUseKind { Coil, Contact, Parameter };

struct XrefUse
{
    XrefUseKind kind = XrefUseKind::Contact;
    std::string where; // "line 12, column 3", "CntCmp4", "screen 5 page 2"
    std::string what;  // "NC", "SET, latch", "Parameter A: ...", "Tmr; tA"
    ProjectPlace place;
};

struct XrefEntry
{
    XrefOperand operand;
    std::string name;
    std::string ladderComment; // UTF-8
    bool lc = false;
    std::string comment; // UTF-8
    std::vector<XrefUse> uses;
    // A contact or parameter reads it, but no coil drives it: an output, auxiliary, timer,
    // counter, timer tick or state machine input that stays at rest.
    bool neverWritten = false;
    // A coil drives it, but nothing reads it: an auxiliary, timer, counter, timer tick or
    // state machine input whose value goes nowhere. (Outputs, screens and a machine's
    // control coils act by themselves.)
    bool neverRead = false;
};

// Every operand with a use, a ladder comment or a comment, in operand order (kind, index).
std::vector<XrefEntry> CrossReference(const ProjectModel &model, bool english);

// The caption of a use kind: "coil" / "bobin", "contact" / "kontak", "parameter" /
// "parametre".
std::string_view XrefUseKindText(XrefUseKind kind, bool english);

// The families the window's kind filter offers, in operand order: the kind's prefix as the
// filter's key ("Tmr", "SmAIn") and its caption ("Tmr - Timer").
struct XrefFamily
{
    std::string key;
    std::string caption;
};
std::vector<XrefFamily> XrefFamilies(bool english);
std::string XrefFamilyKey(const XrefOperand &operand);

// What the window and `ziru xref` show: rows of (entry, use), an entry without uses as one
// row of its own.
struct XrefFilter
{
    std::string family;        // a family key; empty for all
    std::string text;          // UTF-8, case-insensitive; empty for all
    std::string operand;       // an operand's name (case-insensitive); empty for all
    bool neverWritten = false; // only entries marked so (with neverRead: either mark)
    bool neverRead = false;
};

struct XrefRow
{
    const XrefEntry *entry = nullptr;
    const XrefUse *use = nullptr; // null for an entry without uses
};

// The rows that pass the filter. The text matches the operand's name, its comments, or the
// use's place and detail.
std::vector<XrefRow> FilterCrossReference(const std::vector<XrefEntry> &entries,
                                          const XrefFilter &filter);

// The list's column headers and the cells of a row, as the window and `ziru xref` show
// them: Operand, Use, Where, Detail, Ladder Comment, Comment, Note.
constexpr int kXrefColumns = 7;
std::string XrefHeader(int column, bool english);
std::string XrefCell(const XrefRow &row, int column, bool english);

} // namespace ziru
