// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/operand_uses.h"

#include "editor/grid_layout.h"
#include "editor/operand_fields.h"

#include <algorithm>

namespace ziru {

namespace {

// The operand a contact or coil cell names (kind and index as stored).
OperandRef CellOperand(const LadderCell &cell, bool coil)
{
    const bool machine = cell.Kind == kSmA || cell.Kind == kSmB;
    const bool coilName = coil && (machine || cell.Kind == kScr || cell.Kind == kTmrTick);
    return OperandRef{cell.Kind, cell.Index, coilName};
}

std::string Letter(int item)
{
    return item == 0 ? "A" : "B";
}

} // namespace

std::vector<OperandUse> FindOperandUses(const ProjectModel &model, const OperandRef &operand,
                                        bool withParameters)
{
    std::vector<OperandUse> uses;
    ForEachLadderCell(model, [&](const OperandUse &use, const LadderCell &cell) {
        if (CellNames(use, cell, operand)) {
            uses.push_back(use);
        }
    });
    if (withParameters) {
        ForEachParameterField(
            model, [&](const OperandUse &use, const FieldTarget &target, const Int32Le &number) {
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
    if (cell.row < 1 || cell.row > kLadderLines) {
        return std::nullopt;
    }
    std::optional<OperandRef> operand;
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
        mark(CellOperand(cell, use.kind == UseKind::Coil));
    });
    if (withParameters) {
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
    switch (use.kind) {
    case UseKind::Contact:
        return (english ? "Line " : "Satır ") + number + (english ? ", contact " : ", kontak ") +
               item;
    case UseKind::Coil:
        return (english ? "Line " : "Satır ") + number + (english ? ", coil" : ", çıkış");
    case UseKind::CounterComparator:
        return "CntCmp" + number +
               (english ? ", parameter " + Letter(use.item)
                        : ", " + Letter(use.item) + " parametresi");
    case UseKind::AnalogComparator:
        if (use.item == 2) {
            return "AnCmp" + number + (english ? ", hysteresis" : ", histeresiz");
        }
        return "AnCmp" + number +
               (english ? ", parameter " + Letter(use.item)
                        : ", " + Letter(use.item) + " parametresi");
    case UseKind::ScreenValue:
        return (use.number == 0 ? std::string(english ? "Welcome screen" : "Karşılama ekranı")
                                : "Scr" + number) +
               (english ? ", page " : ", sayfa ") + item + (english ? ", value" : ", değer");
    case UseKind::MenuValue:
        return (english ? "Menu " : "Menü ") + number + (english ? ", item " : ", satır ") + item +
               (english ? ", value" : ", değer");
    case UseKind::StateCondition:
        return std::string(use.number == 0 ? "SmA" : "SmB") + (english ? " state " : " durum ") +
               item + ", C" + std::to_string(use.part);
    }
    return {};
}

} // namespace ziru
