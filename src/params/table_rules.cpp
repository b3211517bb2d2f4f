// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/table_rules.h"

#include "model/ladder_declarations.h"
#include "model/text_codec.h"
#include "params/menu_design.h"
#include "params/table_registry.h"

#include <memory>

namespace ziru {

namespace {

// The input that enters the cell's stored value again, as the window's editor is loaded
// with it; nothing for a cell whose value is chosen or flipped rather than entered.
std::optional<CellInput> EntryAgain(const ParamTable &table, const ProjectModel &model, int row,
                                    int column)
{
    // Number cells go through `editorText` and then `ReadNumberText`, so the value is re-entered
    // exactly as the window's editor would load it. Choice and toggle cells are never re-entered.
    switch (table.columns()[std::size_t(column)].kind) {
    case ColumnKind::Number:
        return CellInput::Number(ReadNumberText(table.editorText(model, row, column)));
    case ColumnKind::Password:
        return CellInput::Text(table.editorText(model, row, column));
    default:
        return std::nullopt;
    }
}

std::string RowNumbers(const ParamTable &table, const ProjectModel &model, int row)
{
    std::string text;
    // Starts at column 1 to skip the row name column, and lists only the number cells that apply
    // to the row. This gives text such as "Preset 70, Min.SET 10, Max.SET 50".
    for (int c = 1; c < table.columnCount(); ++c) {
        if (table.columns()[std::size_t(c)].kind == ColumnKind::Number &&
            table.applies(model, row, c)) {
            text += (text.empty() ? "" : ", ") + table.header(c, true) + " " +
                    table.cell(model, row, c, true).text;
        }
    }
    return text;
}

// `scratch` holds the model's values again when this returns.
std::optional<RuleBreach> TableBreach(const ParamTable &table, const ProjectModel &model,
                                      ProjectModel &scratch)
{
    // Rows run from 1 through `rowCount` inclusive.
    for (int row = 1; row <= table.rowCount(); ++row) {
        for (int column = 1; column < table.columnCount(); ++column) {
            if (!table.applies(model, row, column)) {
                continue;
            }
            const std::optional<CellInput> input = EntryAgain(table, model, row, column);
            if (!input) {
                continue;
            }
            // Edits go to `scratch` only, never to `model`. The breach therefore reports the value
            // as `model` shows it.
            const EditResult result = table.Edit(scratch, row, column, *input);
            // A refusal that carries no message is not reported as a breach.
            if (result.status == EditStatus::Refused && result.message) {
                return RuleBreach{std::string(table.name()),
                                  table.entryName(row) + "/" + table.header(column, true),
                                  table.cell(model, row, column, true).text,
                                  RowNumbers(table, model, row), *result.message};
            }
            // A stored edit is undone by copying `model` back, so every later cell is checked
            // against the model's own values.
            if (result.status == EditStatus::Stored) {
                scratch = model;
            }
        }
    }
    return std::nullopt;
}

// A menu level's password, entered again where the level's password is on.
std::optional<RuleBreach> MenuPasswordBreach(const ProjectModel &model, ProjectModel &scratch)
{
    for (int level = 1; level <= kMenuLevels; ++level) {
        if (!PasswordCellApplies(model, level, kPasswordText)) {
            continue;
        }
        // The password is entered exactly as stored. It is converted from code page 1254 to UTF-8
        // only for the report.
        const std::string password(model.MenuPasswords[level - 1].Password.view());
        const EditResult result = EnterMenuPassword(scratch, level, password);
        if (result.status == EditStatus::Refused && result.message) {
            // The header is always the English one, giving a cell name such as "Menu2/" plus that
            // header.
            const std::string header(PasswordGridColumns()[kPasswordText].header.english);
            return RuleBreach{"menus",
                              "Menu" + std::to_string(level) + "/" + header,
                              Cp1254ToUtf8(password),
                              {},
                              *result.message};
        }
        if (result.status == EditStatus::Stored) {
            scratch = model;
        }
    }
    return std::nullopt;
}

// The window's message as a rule: without the request to enter another value.
std::string RuleText(const EditMessage &message, bool english)
{
    std::string text = ParamMessageText(message.id, message.argument, english);
    for (const std::string_view ending :
         {". Enter a new value...", ". Please enter a new value...", ". Yeni bir değer girin...",
          ". Lütfen yeni bir değer girin..."}) {
        // The strict `>` keeps a message that consists only of an ending whole. Only the first
        // matching ending is removed.
        if (text.size() > ending.size() && text.ends_with(ending)) {
            text.resize(text.size() - ending.size());
            break;
        }
    }
    return text;
}

} // namespace

std::optional<RuleBreach> FindRuleBreach(const ProjectModel &model)
{
    // A single copy serves every table. Each check leaves it equal to `model` again after a stored
    // edit.
    auto scratch = std::make_unique<ProjectModel>(model);
    // Tables are checked in menu order and menu passwords last, so the reported breach is the
    // first one in that order.
    for (const ParamTable *table : ParamTables()) {
        if (auto breach = TableBreach(*table, model, *scratch)) {
            return breach;
        }
    }
    return MenuPasswordBreach(model, *scratch);
}

std::string RuleBreachText(const RuleBreach &breach, bool english)
{
    // English puts "breaks the rule" after the value. Turkish quotes the rule first and ends with
    // the verb.
    std::string text = breach.table + ": " + breach.cell + " " + breach.value;
    text += english ? " breaks the rule \"" + RuleText(breach.message, english) + "\""
                    : ", \"" + RuleText(breach.message, english) + "\" kuralına uymuyor";
    if (!breach.context.empty()) {
        text += " (" + breach.context + ")";
    }
    return text;
}

} // namespace ziru
