// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/operand_uses.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"

#include "model/project.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

// The ladder cells and the parameter fields that name an operand (see operand_uses.h), for
// the search and the replacement alike. A parameter field names an operand by its number. A field
// takes operands of one kind; a state condition takes the inputs of its own machine, stored as In
// k + 1 (2..17).
namespace ziru {

struct FieldTarget
{
    std::int32_t kind = 0;
    bool machineInput = false;

    // The operand a stored number names, and the number that names an operand.
    OperandRef named(std::int32_t stored) const
    {
        return machineInput ? OperandRef{kind, stored + kSmIn1 - 2, true}
                            : OperandRef{kind, stored, false};
    }
    bool takes(const OperandRef &operand) const
    {
        return operand.kind == kind && operand.coil == machineInput &&
               (!machineInput || operand.index >= kSmIn1);
    }
    std::int32_t stored(const OperandRef &operand) const
    {
        return machineInput ? operand.index - kSmIn1 + 2 : operand.index;
    }
};

namespace parameter_fields {

// The kind a comparator parameter of type `type` names (0: none).
inline std::int32_t CounterComparatorKind(std::int32_t type)
{
    return type == 0 || type == 1 ? kCnt : type == 2 ? kCntCmp : 0;
}
inline std::int32_t AnalogComparatorKind(std::int32_t type)
{
    return type == 2 ? kAnCmp : 0;
}
inline std::int32_t ScreenValueKind(std::int32_t type)
{
    if (type >= 1 && type <= 5) {
        return kTmr;
    }
    if (type >= 6 && type <= 8) {
        return kCnt;
    }
    return type == 9 ? kCntCmp : type == 18 ? kAnCmp : 0;
}
inline std::int32_t MenuValueKind(std::int32_t type)
{
    switch (type) {
    case 0:
    case 1:
        return kTmr;
    case 2:
        return kCnt;
    case 3:
        return kCntCmp;
    case 6:
    case 7:
        return kAnCmp;
    case 8:
        return kCfgFlg;
    case 11:
        return kPswd;
    default:
        return 0;
    }
}

// A new project's model, to tell a record that was set up from one never touched.
inline const ProjectModel &NewProjectModel()
{
    static const std::unique_ptr<ProjectModel> model = [] {
        auto m = std::make_unique<ProjectModel>();
        InitializeLadder(*m);
        return m;
    }();
    return *model;
}

template <class Record> bool SetUp(const Record &record, const Record &fresh)
{
    return std::memcmp(&record, &fresh, sizeof(Record)) != 0;
}

// Which comparators of a kind are in use, by number: the ladder reads them.
inline std::array<bool, kCounterComparatorCount + 1> ReadByLadder(const ProjectModel &model,
                                                                  std::int32_t kind)
{
    std::array<bool, kCounterComparatorCount + 1> read{};
    for (int column = 1; column <= kContactColumns; ++column) {
        for (int line = 1; line <= kLadderLines; ++line) {
            const LadderCell &cell = model.contact(column, line);
            if (cell.Kind == kind && cell.Index >= 1 && cell.Index <= kCounterComparatorCount) {
                read[std::size_t(cell.Index.get())] = true;
            }
        }
    }
    return read;
}

// The items of a menu level's list: those before the first end mark.
inline int MenuListLength(const ProjectModel &model, int level)
{
    int length = 0;
    while (length < kMenuItemsPerLevel && model.MenuItems[level - 1][length].EndMark == 0) {
        ++length;
    }
    return length;
}

} // namespace parameter_fields

// The stored number and the target of the parameter field at a parameter use, as the walk
// below found it.
template <class Model> auto &ParameterNumberAt(Model &model, const OperandUse &use)
{
    switch (use.kind) {
    case UseKind::CounterComparator: {
        auto &r = model.CounterComparators[use.number - 1];
        return use.item == 0 ? r.ParamANo : r.ParamBNo;
    }
    case UseKind::AnalogComparator: {
        auto &r = model.AnalogComparators[use.number - 1];
        return use.item == 0 ? r.ParamANo : use.item == 1 ? r.ParamBNo : r.HysNo;
    }
    case UseKind::ScreenValue:
        return model.page(use.number, use.item).ParamNo;
    case UseKind::MenuValue:
        return model.MenuItems[use.number - 1][use.item - 1].ParamNo;
    case UseKind::StateCondition:
    default: {
        auto &s = model.StateMachines.states(use.number)[use.item - 1];
        return use.part == 1 ? s.C1Operand : s.C2Operand;
    }
    }
}

inline FieldTarget ParameterTargetAt(const ProjectModel &model, const OperandUse &use)
{
    using namespace parameter_fields;
    switch (use.kind) {
    case UseKind::CounterComparator: {
        const auto &r = model.CounterComparators[use.number - 1];
        return {CounterComparatorKind(use.item == 0 ? r.ParamAType : r.ParamBType)};
    }
    case UseKind::AnalogComparator:
        return {kAnCmp};
    case UseKind::ScreenValue:
        return {ScreenValueKind(model.page(use.number, use.item).ParamType)};
    case UseKind::MenuValue:
        return {MenuValueKind(model.MenuItems[use.number - 1][use.item - 1].ItemType)};
    case UseKind::StateCondition:
        return {use.number == 0 ? kSmA : kSmB, true};
    default:
        return {};
    }
}

// Calls visit(use, cell) for every contact and coil cell that is not empty, line by line.
template <class Visit> void ForEachLadderCell(const ProjectModel &model, Visit &&visit)
{
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int column = 1; column <= kContactColumns; ++column) {
            const LadderCell &cell = model.contact(column, line);
            if (!cell.empty()) {
                visit(OperandUse{UseKind::Contact, line, column, 0}, cell);
            }
        }
        if (!model.coil(line).empty()) {
            visit(OperandUse{UseKind::Coil, line, 0, 0}, model.coil(line));
        }
    }
}

// Whether the cell of a ladder use names the operand.
inline bool CellNames(const OperandUse &use, const LadderCell &cell, const OperandRef &operand)
{
    return use.kind == UseKind::Contact ? ContactNames(operand, cell.Kind, cell.Index)
                                        : CoilNames(operand, cell.Kind, cell.Index);
}

// Calls visit(use, target, number) for every parameter field that names an operand, in
// the order of the uses; `number` is the stored Int32Le (const when the model is).
template <class Model, class Visit> void ForEachParameterField(Model &model, Visit &&visit)
{
    static_assert(std::is_same_v<std::remove_const_t<Model>, ProjectModel>);
    using namespace parameter_fields;
    const auto counterRead = ReadByLadder(model, kCntCmp);
    for (int n = 1; n <= kCounterComparatorCount; ++n) {
        auto &r = model.CounterComparators[n - 1];
        if (!counterRead[std::size_t(n)] &&
            !SetUp(r, NewProjectModel().CounterComparators[n - 1])) {
            continue;
        }
        if (const std::int32_t kind = CounterComparatorKind(r.ParamAType); kind != 0) {
            visit(OperandUse{UseKind::CounterComparator, n, 0, 0}, FieldTarget{kind}, r.ParamANo);
        }
        if (const std::int32_t kind = CounterComparatorKind(r.ParamBType); kind != 0) {
            visit(OperandUse{UseKind::CounterComparator, n, 1, 0}, FieldTarget{kind}, r.ParamBNo);
        }
    }
    const auto analogRead = ReadByLadder(model, kAnCmp);
    for (int n = 1; n <= kAnalogComparatorCount; ++n) {
        auto &r = model.AnalogComparators[n - 1];
        if (!analogRead[std::size_t(n)] && !SetUp(r, NewProjectModel().AnalogComparators[n - 1])) {
            continue;
        }
        if (AnalogComparatorKind(r.ParamAType) != 0) {
            visit(OperandUse{UseKind::AnalogComparator, n, 0, 0}, FieldTarget{kAnCmp}, r.ParamANo);
        }
        if (AnalogComparatorKind(r.ParamBType) != 0) {
            visit(OperandUse{UseKind::AnalogComparator, n, 1, 0}, FieldTarget{kAnCmp}, r.ParamBNo);
        }
        if (r.Operator == 6 || r.Operator == 7) {
            visit(OperandUse{UseKind::AnalogComparator, n, 2, 0}, FieldTarget{kAnCmp}, r.HysNo);
        }
    }
    for (int screen = 0; screen < kScreenCount; ++screen) {
        for (int page = 1; page <= kPagesPerScreen; ++page) {
            auto &p = model.page(screen, page);
            if (const std::int32_t kind = ScreenValueKind(p.ParamType); kind != 0 && p.Active) {
                visit(OperandUse{UseKind::ScreenValue, screen, page, 0}, FieldTarget{kind},
                      p.ParamNo);
            }
        }
    }
    for (int level = 1; level <= kMenuLevels; ++level) {
        const int length = MenuListLength(model, level);
        for (int item = 1; item <= length; ++item) {
            auto &m = model.MenuItems[level - 1][item - 1];
            if (const std::int32_t kind = MenuValueKind(m.ItemType); kind != 0) {
                visit(OperandUse{UseKind::MenuValue, level, item, 0}, FieldTarget{kind},
                      m.ParamNo);
            }
        }
    }
    for (int machine = 0; machine < 2; ++machine) {
        const FieldTarget inputs{machine == 0 ? kSmA : kSmB, true};
        auto *states = model.StateMachines.states(machine);
        for (int state = 1; state <= kStateCount; ++state) {
            auto &s = states[state - 1];
            if (s.C1Operand >= 2) {
                visit(OperandUse{UseKind::StateCondition, machine, state, 1}, inputs, s.C1Operand);
            }
            if (s.C2Operand >= 2) {
                visit(OperandUse{UseKind::StateCondition, machine, state, 2}, inputs, s.C2Operand);
            }
        }
    }
}

} // namespace ziru
