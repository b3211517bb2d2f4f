// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/operand_search.h"

#include "editor/grid_layout.h"
#include "messages/bilingual_text.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"

#include <algorithm>
#include <initializer_list>

namespace ziru {

namespace {

// The operand a use names, by the name the diagram writes.
OperandRef UsedOperand(const OperandUse &use)
{
    // A coil cell takes the coil name only for a machine, Scr or TmrTick kind; any other coil cell
    // uses the plain name it shares with contacts. A parameter field uses its machine flag. A coil
    // cell of kind kScr gives a reference with the coil flag, while a coil cell of another coil
    // kind gives one without it.
    const std::int32_t kind = use.operandKind;
    const bool coilName = use.kind == UseKind::Coil
                              ? kind == kSmA || kind == kSmB || kind == kScr || kind == kTmrTick
                              : use.machineCoil;
    return OperandRef{kind, use.operandIndex, coilName};
}

bool Searched(const OperandUse &use, bool withParameters)
{
    // Ladder uses are always searched. Parameter uses are searched only when asked for, and only
    // those that store an operand by number.
    return use.inLadder() || (withParameters && use.byNumber);
}

// The words of a place; each `#` stands for the next of the place's names and numbers.
constexpr BilingualText kContactPlace{"Line #, contact #", "Satır #, kontak #"};
constexpr BilingualText kCoilPlace{"Line #, coil", "Satır #, çıkış"};
constexpr BilingualText kComparatorPlace{"#, parameter #", "#, # parametresi"};
constexpr BilingualText kHysteresisPlace{"#, hysteresis", "#, histeresiz"};
constexpr BilingualText kScreenPlace{"#, page #, value", "#, sayfa #, değer"};
constexpr BilingualText kWelcomeScreen{"Welcome screen", "Karşılama ekranı"};
constexpr BilingualText kMenuPlace{"Menu #, item #, value", "Menü #, satır #, değer"};
constexpr BilingualText kStatePlace{"# state #, C#", "# durum #, C#"};

std::string FillIn(BilingualText words, bool english, std::initializer_list<std::string> values)
{
    std::string text;
    auto value = values.begin();
    for (const char c : words.in(english)) {
        if (c == '#' && value != values.end()) {
            text += *value++;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

bool UseNames(const OperandUse &use, const OperandRef &operand)
{
    switch (use.kind) {
    case UseKind::Contact:
        // Contacts and coils match through the relay's naming rules on the stored kind and index,
        // not through UsedOperand.
        return ContactNames(operand, use.operandKind, use.operandIndex);
    case UseKind::Coil:
        return CoilNames(operand, use.operandKind, use.operandIndex);
    default:
        // A parameter use that does not store a number never names an operand.
        return use.byNumber && UsedOperand(use) == operand;
    }
}

std::vector<OperandUse> FindOperandUses(const ProjectModel &model, const OperandRef &operand,
                                        bool withParameters)
{
    std::vector<OperandUse> uses;
    // Walks every use of the project, so the result keeps the order of the uses.
    for (const OperandUse &use : OperandUses(model)) {
        if (Searched(use, withParameters) && UseNames(use, operand)) {
            uses.push_back(use);
        }
    }
    return uses;
}

std::vector<int> LinesReading(const ProjectModel &model, const OperandRef &operand)
{
    std::vector<int> lines;
    for (const OperandUse &use : OperandUses(model)) {
        // A line is compared only with the last one added, which lists each line once as long as
        // the uses give a line's contacts together.
        if (use.kind == UseKind::Contact && UseNames(use, operand) &&
            (lines.empty() || lines.back() != use.number)) {
            lines.push_back(use.number);
        }
    }
    return lines;
}

std::optional<OperandRef> OperandInCell(const ProjectModel &model, GridCell cell)
{
    // A row outside 1..kLadderLines is no ladder line.
    if (cell.row < 1 || cell.row > kLadderLines) {
        return std::nullopt;
    }
    std::optional<OperandRef> operand;
    const auto named = [](const LadderCell &c, UseKind kind) {
        // This use carries only the cell's kind and index, so the cell is named the way
        // UsedOperand names a use of that kind.
        return UsedOperand({kind, 0, 0, 0, c.Kind, c.Index, false, false});
    };
    // A positive result means the grid column holds contacts; otherwise the coil column is tried,
    // and any other column leaves the result empty.
    if (const int column = ContactColumnOf(cell.column); column > 0) {
        operand = named(model.contact(column, cell.row), UseKind::Contact);
    } else if (IsCoilColumn(cell.column)) {
        operand = named(model.coil(cell.row), UseKind::Coil);
    }
    // Only a name the relay has: the cell may hold anything a damaged file held.
    if (!operand || ParseOperand(OperandName(*operand)) != operand) {
        return std::nullopt;
    }
    return operand;
}

std::vector<OperandRef> OperandsInUse(const ProjectModel &model, bool withParameters)
{
    // lower_bound needs AllOperands() sorted in the comparator's order. Marking by position lists
    // each operand once and keeps that order.
    const std::vector<OperandRef> &all = AllOperands();
    std::vector<bool> used(all.size(), false);
    const auto mark = [&](const OperandRef &operand) {
        const auto at = std::lower_bound(all.begin(), all.end(), operand,
                                         [](const OperandRef &a, const OperandRef &b) {
                                             if (a.kind != b.kind) {
                                                 return a.kind < b.kind;
                                             }
                                             if (a.coil != b.coil) {
                                                 // With equal kinds, the name without the coil flag
                                                 // sorts first.
                                                 return !a.coil;
                                             }
                                             return a.index < b.index;
                                         });
        // An operand that is not in AllOperands(), such as a value from a damaged file, is left
        // unmarked.
        if (at != all.end() && *at == operand) {
            used[std::size_t(at - all.begin())] = true;
        }
    };
    for (const OperandUse &use : OperandUses(model)) {
        if (Searched(use, withParameters)) {
            mark(UsedOperand(use));
        }
    }
    std::vector<OperandRef> operands;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (used[i]) {
            operands.push_back(all[i]);
        }
    }
    return operands;
}

std::string UsePlaceText(const OperandUse &use, bool english)
{
    const std::string number = std::to_string(use.number);
    const std::string item = std::to_string(use.item);
    // Item 0 is parameter A and any other item is B; only the comparator places use the letter.
    const std::string letter = use.item == 0 ? "A" : "B";
    switch (use.kind) {
    case UseKind::Contact:
        return FillIn(kContactPlace, english, {number, item});
    case UseKind::Coil:
        return FillIn(kCoilPlace, english, {number});
    case UseKind::CounterComparator:
        return FillIn(kComparatorPlace, english, {"CntCmp" + number, letter});
    case UseKind::AnalogComparator:
        // Item 2 of an analog comparator is its hysteresis field, which has no letter.
        return use.item == 2 ? FillIn(kHysteresisPlace, english, {"AnCmp" + number})
                             : FillIn(kComparatorPlace, english, {"AnCmp" + number, letter});
    case UseKind::ScreenValue:
        return FillIn(
            kScreenPlace, english,
            {use.number == 0 ? std::string(kWelcomeScreen.in(english)) : "Scr" + number, item});
    case UseKind::MenuValue:
        return FillIn(kMenuPlace, english, {number, item});
    case UseKind::StateCondition:
        // Machine 0 is SmA and any other is SmB; `part` is the condition number, 1 or 2.
        return FillIn(kStatePlace, english,
                      {use.number == 0 ? "SmA" : "SmB", item, std::to_string(use.part)});
    case UseKind::StateUnit:
    case UseKind::TimerUnit:
        // Unit uses fall through to the empty text below.
        break; // no replacement changes a unit
    }
    return {};
}

} // namespace ziru
