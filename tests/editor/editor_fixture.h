// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/editor_state.h"
#include "editor/grid_layout.h"
#include "model/ladder_declarations.h"
#include "model/project.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <memory>

// A new project, a fresh editor state and a scripted prompt; helpers to select cells by
// their ladder coordinates.
class EditorFixture : public ::testing::Test
{
protected:
    std::unique_ptr<ziru::Project> project = ziru::MakeProject();
    // Members are initialised in declaration order, so project has to stay above model, which
    // refers into it.
    ziru::ProjectModel &model = project->model;
    ziru::EditorState state;
    ziru::ScriptedPrompt prompt;

    void selectContact(int column, int line)
    {
        // A selection is {line, grid column}, with the line first. Contact column c maps to grid
        // column 2c-1.
        state.selection = {line, ziru::GridColumnOfContact(column)};
    }
    void selectLink(int column, int line)
    {
        state.selection = {line, ziru::GridColumnOfLink(column)};
    }
    void selectCoil(int line) { state.selection = {line, ziru::kCoilGridColumn}; }
    void selectComment(int line) { state.selection = {line, ziru::kCommentGridColumn}; }

    // Writes the cell fields directly and skips the editing rules, so a test can set up cells that
    // SetContact would refuse.
    void putContact(int column, int line, std::int32_t kind, std::int32_t index,
                    std::int32_t variant = 0)
    {
        auto &cell = model.contact(column, line);
        cell.Kind = kind, cell.Index = index, cell.Variant = variant;
    }
    void putCoil(int line, std::int32_t kind, std::int32_t index, std::int32_t type = 0)
    {
        auto &cell = model.coil(line);
        // A coil's type is kept in the cell's Variant field.
        cell.Kind = kind, cell.Index = index, cell.Variant = type;
    }
};
