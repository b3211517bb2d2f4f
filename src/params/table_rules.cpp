// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/table_rules.h"

#include "model/ladder_declarations.h"
#include "params/param_tables.h"

#include <cstring>
#include <memory>

namespace ziru {

namespace {

bool SameBytes(const ProjectModel &a, const ProjectModel &b)
{
    return std::memcmp(&a, &b, sizeof(ProjectModel)) == 0;
}

// Enters the cell's number again on `probe` (a copy of `model`); a refusal, or any change,
// breaks the rule. `probe` is equal to `model` again when it returns.
std::optional<RuleBreak> CheckNumberCell(const ParamTable &table, const ProjectModel &model,
                                         ProjectModel &probe, int row, int column)
{
    const std::string digits = table.editorText(model, row, column);
    const EditResult result =
        table.Edit(probe, row, column, CellInput::Number(ReadNumberText(digits)));
    const bool changed = !SameBytes(probe, model);
    if (changed) {
        probe = model;
    }
    if (result.status != EditStatus::Refused && !changed) {
        return std::nullopt;
    }
    return RuleBreak{&table, row, column, table.cell(model, row, column, true).text,
                     result.message};
}

} // namespace

std::optional<RuleBreak> FindRuleBreak(const ProjectModel &model)
{
    const auto probe = std::make_unique<ProjectModel>(model);
    for (const ParamTable *table : ParamTables()) {
        for (int row = 1; row <= table->rowCount(); ++row) {
            for (int column = 1; column < table->columnCount(); ++column) {
                if (table->columns()[std::size_t(column)].kind != ColumnKind::Number ||
                    !table->applies(model, row, column)) {
                    continue;
                }
                if (auto rule = CheckNumberCell(*table, model, *probe, row, column)) {
                    return rule;
                }
            }
        }
    }
    return std::nullopt;
}

std::string RuleBreakText(const RuleBreak &rule, bool english)
{
    const std::string cell = rule.table->rowName(rule.row) + "/" +
                             rule.table->header(rule.column, true) + " = " + rule.value;
    const std::string title = rule.table->printTitle(english);
    const std::string why =
        rule.message ? ParamMessageText(rule.message->id, rule.message->argument, english)
        : english    ? "the window would change the value or another one"
                     : "pencere bu değeri veya başka bir değeri değiştirirdi";
    return english ? cell + " breaks a rule of the table " + title + ": " + why
                   : cell + ", " + title + " tablosunun bir kuralına uymuyor: " + why;
}

} // namespace ziru
