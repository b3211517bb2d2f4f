// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/operand_replace.h"

#include "editor/edit_labels.h"
#include "editor/project_edits.h"
#include "messages/composed_messages.h"
#include "model/project.h"

namespace ziru {

namespace {

bool IsMachine(std::int32_t kind)
{
    return kind == kSmA || kind == kSmB;
}

bool CanBeContact(const OperandRef &operand)
{
    // A contact name never carries the coil flag, and its index must not exceed the kind's contact
    // limit.
    return !operand.coil && ContactIndexLimit(operand.kind) >= operand.index;
}

// What the coil menu offers: DQ, Aux, Tmr, Cnt, Scr, TmrTick and the machines' coils but
// their Int.
bool CanBeCoil(const OperandRef &operand)
{
    // For a machine kind the coil flag decides: any of its coil names but Int is offered, and none
    // of its input names is.
    if (IsMachine(operand.kind)) {
        return operand.coil && operand.index != kSmInt;
    }
    // Any other kind must be a coil kind, with an index within that kind's coil limit.
    return IsCoilKind(operand.kind) && CoilIndexLimit(operand.kind) >= operand.index;
}

// Why a place cannot take the replacement, with the text the message shows beside it (empty for
// contact conflicts).
struct Conflict
{
    ReplaceConflict why;
    BilingualText detail;
};

std::optional<Conflict> ContactConflict(const LadderCell &cell, const OperandRef &to)
{
    if (!CanBeContact(to)) {
        return Conflict{ReplaceConflict::NotAContact, {}};
    }
    // The contact keeps its variant, so the new kind must offer at least that many variants; a
    // cell with variant 2 is refused for a kind that has only 2 variants (0 and 1).
    if (cell.Variant >= ContactVariantCount(to.kind)) {
        return Conflict{ReplaceConflict::NoEdge, {}};
    }
    return std::nullopt;
}

std::optional<Conflict> CoilConflict(const LadderCell &cell, const OperandRef &to)
{
    if (!CanBeCoil(to)) {
        return Conflict{ReplaceConflict::NotACoil, {}};
    }
    // The coil keeps its variant, so the caption that variant has under the old kind is compared
    // with its caption under the new kind to see whether the coil type keeps its meaning.
    const BilingualText before = CoilTypeCaption(cell.Kind, cell.Variant);
    const BilingualText after = CoilTypeCaption(to.kind, cell.Variant);
    const bool sameKind = cell.Kind == to.kind;
    // Within one kind the variant stays valid as it is. Across kinds the English captions must
    // match and the variant must exist under the new kind; the old caption goes out as the detail.
    if (!sameKind && (before.english != after.english || cell.Variant >= CoilTypeCount(to.kind))) {
        return Conflict{ReplaceConflict::CoilType, before};
    }
    return std::nullopt;
}

// A parameter field takes operands of the kind it names now: a counter field counters, a
// state condition its own machine's inputs.
bool FieldTakes(const OperandUse &use, const OperandRef &to)
{
    // Uses the kind and the machine flag that the use itself carries, and needs an input index for
    // a state condition.
    return to.kind == use.operandKind && to.coil == use.machineCoil &&
           (!use.machineCoil || to.index >= kSmIn1);
}

// The number a field stores for `to`: a state condition stores In k as k + 1.
std::int32_t FieldNumber(const OperandUse &use, const OperandRef &to)
{
    // A state condition stores the index kSmIn1 as 2 and kSmIn1 + 3 as 5; every other field stores
    // the index as it is.
    return use.machineCoil ? to.index - kSmIn1 + 2 : to.index;
}

std::optional<Conflict> FieldConflict(const OperandUse &use, const OperandRef &to)
{
    if (FieldTakes(use, to)) {
        return std::nullopt;
    }
    // The detail names what the field takes: the kind's prefix, or the machine's input name for a
    // state condition. Both languages share this text.
    const std::string_view name = !use.machineCoil          ? KindPrefix(use.operandKind)
                                  : use.operandKind == kSmA ? std::string_view("SmAIn")
                                                            : std::string_view("SmBIn");
    return Conflict{ReplaceConflict::FieldKind, BilingualText{name, name}};
}

std::optional<Conflict> ConflictAt(const ProjectModel &model, const OperandUse &use,
                                   const OperandRef &to)
{
    switch (use.kind) {
    case UseKind::Contact:
        // A contact use keeps its column in `item` and its line in `number`, the reverse of the
        // order that contact() takes them.
        return ContactConflict(model.contact(use.item, use.number), to);
    case UseKind::Coil:
        return CoilConflict(model.coil(use.number), to);
    default:
        // Every use that is not a ladder cell is taken as a parameter field.
        return FieldConflict(use, to);
    }
}

// Finds the first place of the plan that cannot take `to`.
void CheckPlaces(const ProjectModel &model, ReplacePlan &plan)
{
    // Stops at the first conflict in use order, so the message names the earliest place; a refusal
    // already set is left in place.
    for (const OperandUse &use : plan.places) {
        if (const auto conflict = ConflictAt(model, use, plan.to)) {
            plan.refusal = ReplaceRefusal::Conflict;
            plan.conflictAt = use;
            plan.conflict = conflict->why;
            plan.detail = conflict->detail;
            return;
        }
    }
}

} // namespace

ReplacePlan PlanReplacement(const ProjectModel &model, const OperandRef &from,
                            const OperandRef &to, bool withParameters)
{
    ReplacePlan plan;
    plan.from = from;
    plan.to = to;
    plan.withParameters = withParameters;
    // The places are found before `to` is compared with `from`, so an unused `from` is reported as
    // NotUsed even when `to` equals it.
    plan.places = FindOperandUses(model, from, withParameters);
    if (plan.places.empty()) {
        plan.refusal = ReplaceRefusal::NotUsed;
    } else if (from == to) {
        plan.refusal = ReplaceRefusal::SameOperand;
    } else {
        // The places are checked only once there are places and the two operands differ.
        CheckPlaces(model, plan);
    }
    return plan;
}

ReplacePlan PlanReplacement(const ProjectModel &model, std::string_view from, std::string_view to,
                            bool withParameters)
{
    const std::optional<OperandRef> f = ParseOperand(from);
    const std::optional<OperandRef> t = ParseOperand(to);
    if (f && t) {
        return PlanReplacement(model, *f, *t, withParameters);
    }
    ReplacePlan plan;
    plan.withParameters = withParameters;
    // When both names fail to parse, `from` is the one reported, as UnknownFrom with its text in
    // badName.
    plan.refusal = f ? ReplaceRefusal::UnknownTo : ReplaceRefusal::UnknownFrom;
    plan.badName = std::string(f ? to : from);
    return plan;
}

std::string ReplaceRefusalText(const ReplacePlan &plan, bool english)
{
    // For an unknown name the plan's `from` is left default, and these refusals do not use the
    // name built here.
    const std::string from = OperandName(plan.from);
    switch (plan.refusal) {
    case ReplaceRefusal::None:
        return {};
    case ReplaceRefusal::UnknownFrom:
    case ReplaceRefusal::UnknownTo:
        return UnknownOperandText(plan.badName, english);
    case ReplaceRefusal::NotUsed:
        return OperandNotUsedText(from, english);
    case ReplaceRefusal::SameOperand:
        return SameOperandText(from, english);
    case ReplaceRefusal::Conflict:
        break;
    }
    // Only Conflict reaches this point; the message joins the place, both names, the reason and
    // the detail in the chosen language.
    return ReplaceConflictText(UsePlaceText(plan.conflictAt, english), from, OperandName(plan.to),
                               plan.conflict, plan.detail.in(english), english);
}

bool ReplaceOperand(Project &project, const EditorState &state, const ReplacePlan &plan)
{
    // The places are applied as planned, with no new check, so the plan must come from the
    // project's current model.
    if (!plan.allowed() || state.simulating) {
        return false;
    }
    // The scope gathers every change below into one history step placed at the selection.
    EditScope step(project, kEditReplaceOperand, LadderPlace(state));
    ProjectModel &model = project.model;
    for (const OperandUse &use : plan.places) {
        switch (use.kind) {
        case UseKind::Contact: {
            LadderCell &cell = model.contact(use.item, use.number);
            // Only the kind and the index change, so the contact's variant and the coil's type
            // stay as they were.
            cell.Kind = plan.to.kind, cell.Index = plan.to.index;
            break;
        }
        case UseKind::Coil: {
            LadderCell &cell = model.coil(use.number);
            cell.Kind = plan.to.kind, cell.Index = plan.to.index;
            break;
        }
        default:
            // The field gets the stored form of `to`; a state condition stores In k as k + 1.
            StoredNumber(model, use) = FieldNumber(use, plan.to);
            break;
        }
    }
    return true;
}

std::vector<OperandRef> ReplacementCandidates(const ProjectModel &model, const OperandRef &from,
                                              bool withParameters)
{
    std::vector<OperandRef> candidates;
    ReplacePlan plan;
    plan.from = from;
    // The places do not depend on `to`, so they are found once and reused for every candidate.
    plan.places = FindOperandUses(model, from, withParameters);
    if (plan.places.empty()) {
        return candidates;
    }
    // Candidates keep the order of AllOperands(); skipping `from` means SameOperand never comes
    // up.
    for (const OperandRef &to : AllOperands()) {
        if (to == from) {
            continue;
        }
        plan.to = to;
        // Cleared for each candidate, because CheckPlaces only sets a refusal and never clears
        // one.
        plan.refusal = ReplaceRefusal::None;
        CheckPlaces(model, plan);
        if (plan.allowed()) {
            candidates.push_back(to);
        }
    }
    return candidates;
}

} // namespace ziru
