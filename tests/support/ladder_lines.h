// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operands.h"
#include "model/project.h"

#include <cstdint>
#include <initializer_list>

// Small ladder programs written cell by cell in tests.
namespace ziru::test {

inline LadderCell Cell(std::int32_t kind, std::int32_t index, std::int32_t variant = 0)
{
    LadderCell cell;
    cell.Kind = kind;
    cell.Index = index;
    cell.Variant = variant;
    return cell;
}

// One line: the contacts from column 1, wire-through cells up to column 5, horizontal
// links between them, and the coil.
inline void AddLine(ProjectModel &model, int line, std::initializer_list<LadderCell> contacts,
                    LadderCell coil)
{
    int column = 1;
    for (const LadderCell &contact : contacts) {
        model.contact(column++, line) = contact;
    }
    for (; column <= kContactColumns; ++column) {
        model.contact(column, line) = Cell(kWire, 0);
    }
    for (int c = 1; c <= kLinkColumns; ++c) {
        model.link(c, line) = 1;
    }
    model.coil(line) = coil;
}

} // namespace ziru::test
