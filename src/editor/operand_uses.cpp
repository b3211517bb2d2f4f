// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/operand_uses.h"

#include "editor/grid_layout.h"
#include "editor/operand_fields.h"
#include "messages/bilingual_text.h"

#include <algorithm>
#include <initializer_list>

namespace ziru {

namespace {

// The operand a contact or coil cell names (kind and index as stored).
OperandRef CellOperand(const LadderCell &cell, bool coil)
{
    // A contact never takes the coil name; a coil cell takes it only for a machine, Scr or TmrTick
    // kind. So a contact of kind kSmA names an input, while a coil of that kind names a machine
    // coil.
    const bool machine = cell.Kind == kSmA || cell.Kind == kSmB;
    const bool coilName = coil && (machine || cell.Kind == kScr || cell.Kind == kTmrTick);
    return OperandRef{cell.Kind, cell.Index, coilName};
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

std::vector<OperandUse> FindOperandUses(const ProjectModel &model, const OperandRef &operand,
                                        bool withParameters)
{
    std::vector<OperandUse> uses;
    // The ladder cells come first, line by line with each line's coil after its contacts, and the
    // parameter fields follow, so every cell comes before any field.
    ForEachLadderCell(model, [&](const OperandUse &use, const LadderCell &cell) {
        // CellNames applies the contact rule or the coil rule according to the use's kind.
        if (CellNames(use, cell, operand)) {
            uses.push_back(use);
        }
    });
    if (withParameters) {
        ForEachParameterField(
            model, [&](const OperandUse &use, const FieldTarget &target, const Int32Le &number) {
                // The stored number becomes an operand through the field's target, so a state
                // condition that stores 3 names its machine's In2.
                if (target.named(number) == operand) {
                    uses.push_back(use);
                }
            });
    }
    return uses;
}

std::vector<int> LinesReading(const ProjectModel &model, const OperandRef &operand)
{
    std::vector<int> lines;
    // Each line's contacts are scanned until the first one that reads the operand, so every line
    // appears once and the lines come in ascending order.
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int column = 1; column <= kContactColumns; ++column) {
            const LadderCell &cell = model.contact(column, line);
            if (ContactNames(operand, cell.Kind, cell.Index)) {
                lines.push_back(line);
                break;
            }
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
    // A positive contact column means a contact cell; otherwise only the coil column names
    // anything.
    if (const int column = ContactColumnOf(cell.column); column > 0) {
        operand = CellOperand(model.contact(column, cell.row), false);
    } else if (IsCoilColumn(cell.column)) {
        operand = CellOperand(model.coil(cell.row), true);
    }
    // Only a name the relay has: the cell may hold anything a damaged file held.
    if (!operand || ParseOperand(OperandName(*operand)) != operand) {
        return std::nullopt;
    }
    return operand;
}

std::vector<OperandRef> OperandsInUse(const ProjectModel &model, bool withParameters)
{
    const std::vector<OperandRef> &all = AllOperands();
    std::vector<bool> used(all.size(), false);
    // lower_bound needs AllOperands() sorted by kind, then names without the coil flag, then
    // index; marking by position lists each operand once.
    const auto mark = [&](const OperandRef &operand) {
        const auto at = std::lower_bound(all.begin(), all.end(), operand,
                                         [](const OperandRef &a, const OperandRef &b) {
                                             if (a.kind != b.kind) {
                                                 return a.kind < b.kind;
                                             }
                                             if (a.coil != b.coil) {
                                                 return !a.coil;
                                             }
                                             return a.index < b.index;
                                         });
        if (at != all.end() && *at == operand) {
            used[std::size_t(at - all.begin())] = true;
        }
    };
    ForEachLadderCell(model, [&](const OperandUse &use, const LadderCell &cell) {
        // Every cell that is not empty is marked, named as a contact or as a coil according to
        // where it stands.
        mark(CellOperand(cell, use.kind == UseKind::Coil));
    });
    if (withParameters) {
        // Each field's number is read through the field's current target, so it counts only as an
        // operand of the kind the field names now.
        ForEachParameterField(model, [&](const OperandUse &, const FieldTarget &target,
                                         const Int32Le &number) { mark(target.named(number)); });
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
        // Item 2 of an analog comparator is its hysteresis field.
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
    }
    // Any use kind not listed above gives empty text.
    return {};
}

} // namespace ziru
