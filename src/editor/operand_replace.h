// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"
#include "editor/operand_search.h"
#include "messages/composed_messages.h"
#include "model/operands.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Replacing an operand everywhere (Edit > Replace Operand, `ziru replace`): every place
// that names `from` (operand_search.h; the parameter uses only when asked) is made to name
// `to`, as one step of the edit history. A contact keeps its variant, a coil its type, a
// field its kind; the operands' own parameter records stay where they are.
//
// A replacement is planned first: the plan lists every place that will change, or says
// why none may. It is refused as a whole, nothing changed, when `to` could not stand in
// one of the places:
//   a contact        `to` must be a contact name and, for an edge contact, offer edges;
//   a coil           `to` must be a coil name the coil menu offers (no SmAInt) whose coils
//                    have the coil's type with the same meaning (DQ and Aux share theirs);
//   a field          `to` must be of the field's kind (a machine's inputs for a condition).
// It is refused as well when a name is no operand of the relay, when `from` is used
// nowhere, and when `to` is `from`.
namespace ziru {

struct Project;
struct ProjectModel;

enum class ReplaceRefusal {
    None,
    UnknownFrom, // the name of `from` is no operand of the LX7 relay
    UnknownTo,
    NotUsed,
    SameOperand,
    Conflict, // a place cannot take `to`: `conflictAt` and `conflict` say which and why
};

struct ReplacePlan
{
    OperandRef from;
    OperandRef to;
    bool withParameters = true;
    std::vector<OperandUse> places; // every place that names `from`, in use order
    ReplaceRefusal refusal = ReplaceRefusal::None;
    OperandUse conflictAt;
    ReplaceConflict conflict = ReplaceConflict::NotAContact;
    BilingualText detail; // the coil type's caption, or the prefix of the kind a field takes
    std::string badName;  // the name that is no operand, for UnknownFrom / UnknownTo

    bool allowed() const { return refusal == ReplaceRefusal::None; }
};

ReplacePlan PlanReplacement(const ProjectModel &model, const OperandRef &from,
                            const OperandRef &to, bool withParameters);
// The same from the names as typed ("DIn3", "smain2"; case does not matter).
ReplacePlan PlanReplacement(const ProjectModel &model, std::string_view from, std::string_view to,
                            bool withParameters);

// Why the plan is refused, in the language, UTF-8; empty for an allowed plan.
std::string ReplaceRefusalText(const ReplacePlan &plan, bool english);

// Carries out an allowed plan as one step "Replace operand" of the edit history, placed at
// the selection; returns false (nothing changed) for a refused plan or while simulating.
bool ReplaceOperand(Project &project, const EditorState &state, const ReplacePlan &plan);

// The operands that may replace `from`: every operand of the relay but `from` whose plan
// is allowed, in the order of AllOperands().
std::vector<OperandRef> ReplacementCandidates(const ProjectModel &model, const OperandRef &from,
                                              bool withParameters);

} // namespace ziru
