// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"
#include "model/operands.h"
#include "model/project.h"

#include <initializer_list>
#include <memory>

// Builds small ladder programs on a new project for the check tests.
namespace ziru::test {

struct Op
{
    std::int32_t kind = kEmpty;
    std::int32_t index = 0;
    std::int32_t variant = 0; // contact variant or coil type
};

class LadderBuilder
{
public:
    LadderBuilder() : project_(MakeProject()) {}

    ProjectModel &model() { return project_->model; }
    const ProjectModel &model() const { return project_->model; }

    LadderBuilder &contact(int column, int line, Op op)
    {
        LadderCell &cell = model().contact(column, line);
        cell.Kind = op.kind;
        cell.Index = op.index;
        cell.Variant = op.variant;
        return *this;
    }
    LadderBuilder &link(int column, int line, std::int32_t code)
    {
        model().link(column, line) = code;
        return *this;
    }
    LadderBuilder &coil(int line, Op op)
    {
        LadderCell &cell = model().coil(line);
        cell.Kind = op.kind;
        cell.Index = op.index;
        cell.Variant = op.variant;
        return *this;
    }

    // A straight, well-wired line: the contacts from column 1 on, wire-through cells in
    // the remaining columns, horizontal links everywhere and the coil.
    LadderBuilder &rung(int line, std::initializer_list<Op> contacts, Op coilOp)
    {
        int column = 1;
        for (const Op &op : contacts) {
            contact(column++, line, op);
        }
        for (; column <= kContactColumns; ++column) {
            contact(column, line, {kWire, 0, 0});
        }
        for (int c = 1; c <= kLinkColumns; ++c) {
            link(c, line, 1);
        }
        return coil(line, coilOp);
    }

    // Each operand on a line of its own (no links): enough for the warnings, which look
    // only at which operands are read and driven.
    LadderBuilder &reads(std::initializer_list<Op> contacts)
    {
        for (const Op &op : contacts) {
            contact(1, nextLine_++, op);
        }
        return *this;
    }
    LadderBuilder &drives(std::initializer_list<Op> coils)
    {
        for (const Op &op : coils) {
            coil(nextLine_++, op);
        }
        return *this;
    }

private:
    std::unique_ptr<Project> project_;
    int nextLine_ = 1;
};

} // namespace ziru::test
