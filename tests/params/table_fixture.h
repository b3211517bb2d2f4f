// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/project.h"
#include "params/cell_entry.h"
#include "params/param_tables.h"
#include "params/table_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A new project and the edits a user makes in a table window, addressed by the row's
// name and the English column header as `ziru set` addresses them.
namespace ziru::test {

class TableFixture : public testing::Test
{
protected:
    ProjectModel &model() { return project_->model; }

    static int Column(const ParamTable &table, std::string_view header)
    {
        const int column = table.FindColumn(header);
        EXPECT_GE(column, 0) << header;
        return column;
    }
    static int Row(const ParamTable &table, std::string_view name)
    {
        const int row = table.FindRow(name);
        EXPECT_GE(row, 1) << name;
        return row;
    }

    EditResult Edit(const ParamTable &table, std::string_view row, std::string_view column,
                    const CellInput &input)
    {
        return table.Edit(model(), Row(table, row), Column(table, column), input);
    }
    // The number a user types into the cell's editor (digits without the mask's literal).
    EditResult Type(const ParamTable &table, std::string_view row, std::string_view column,
                    std::string_view digits)
    {
        return Edit(table, row, column, CellInput::Number(ReadNumberText(digits)));
    }
    CellEntryResult Enter(const ParamTable &table, std::string_view row, std::string_view column,
                          std::string_view value)
    {
        return EnterCellValue(table, model(), Row(table, row), Column(table, column), value);
    }
    TableCell Cell(const ParamTable &table, std::string_view row, std::string_view column,
                   bool english = true)
    {
        return table.cell(model(), Row(table, row), Column(table, column), english);
    }

private:
    std::unique_ptr<Project> project_ = MakeProject();
};

} // namespace ziru::test
