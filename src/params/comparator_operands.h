// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/list_items.h"
#include "params/param_table.h"

#include <cstdint>
#include <optional>
#include <string>

// The columns both comparator tables share: parameter A's kind and number, the operator and
// parameter B's kind and number (the analog comparators add a hysteresis number of their
// own). The records keep them in fields of the same names.
namespace ziru {

struct ComparatorOperandColumns
{
    int typeA;
    int noA;
    int op;
    int typeB;
    int noB;
};

// The lengths of the shared columns' lists: the kinds, the operators, and the numbers that a
// kind has.
struct ComparatorLists
{
    int kinds;
    int operators;
    int (*numbersOf)(std::int32_t kind);
};

// The stored index that a shared column's list selects; -1 for another column.
template <class Record>
int ComparatorSelectedItem(const Record &r, const ComparatorOperandColumns &c, int column)
{
    if (column == c.typeA || column == c.typeB) {
        return column == c.typeA ? r.ParamAType : r.ParamBType;
    }
    if (column == c.noA || column == c.noB) {
        return (column == c.noA ? r.ParamANo : r.ParamBNo) - 1;
    }
    return column == c.op ? std::int32_t(r.Operator) : -1;
}

// A parameter number's cell; nothing for another column.
template <class Record>
std::optional<TableCell> ComparatorNumberCell(const Record &r, const ComparatorOperandColumns &c,
                                              int column)
{
    if (column == c.noA || column == c.noB) {
        return TableCell{std::to_string(column == c.noA ? r.ParamANo : r.ParamBNo)};
    }
    return std::nullopt;
}

// Stores the item chosen in a shared column's list: another kind starts its numbers again
// at 1, the same kind keeps the number. Nothing for another column.
template <class Record>
std::optional<EditResult> EditComparatorOperand(Record &r, const ComparatorOperandColumns &c,
                                                const ComparatorLists &lists, int column, int item)
{
    if (column == c.typeA || column == c.typeB) {
        if (item < 0 || item >= lists.kinds) {
            return EditResult::Ignored();
        }
        Int32Le &type = column == c.typeA ? r.ParamAType : r.ParamBType;
        if (type == item) {
            return EditResult::Unchanged();
        }
        (column == c.typeA ? r.ParamANo : r.ParamBNo) = 1;
        type = item;
        return EditResult::Stored();
    }
    if (column == c.noA || column == c.noB) {
        const std::int32_t kind = column == c.noA ? r.ParamAType : r.ParamBType;
        if (item < 0 || item >= lists.numbersOf(kind)) {
            return EditResult::Ignored();
        }
        return StoreNumber(column == c.noA ? r.ParamANo : r.ParamBNo, item + 1);
    }
    if (column == c.op) {
        if (item < 0 || item >= lists.operators) {
            return EditResult::Ignored();
        }
        return StoreNumber(r.Operator, item);
    }
    return std::nullopt;
}

} // namespace ziru
