// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ladder_declarations.h"
#include "model/text_codec.h"
#include "params/list_items.h"
#include "params/param_table.h"

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

// The operand tables over one record array of the model, and the rules of the comment
// columns (ladder comment, LC, comment) that every operand table shares.
namespace ziru {

// The ladder comment, LC and comment of one operand row, wherever the model keeps them: in
// the row's record, or in three arrays side by side (a state machine's inputs and outputs).
template <class Lc, class LadderText, class Text> struct CommentFields
{
    Lc &lc;
    LadderText &ladderComment;
    Text &comment;
};

template <class Lc, class LadderText, class Text>
CommentFields<Lc, LadderText, Text> CommentFieldsOf(Lc &lc, LadderText &ladderComment,
                                                    Text &comment)
{
    return {lc, ladderComment, comment};
}

// The comment of a record without LC and ladder comment (an analog input, a preset).
template <class Text> struct CommentOnly
{
    Text &comment;
};

template <class Fields> constexpr bool kHasLadderComment = requires(Fields f)
{
    f.lc;
};

// The cell of a comment column (ladder comment, LC, comment); nothing for another column.
template <class Fields>
std::optional<TableCell> CommentCell(const TableColumn &column, const Fields &f, bool english)
{
    if (column.kind == ColumnKind::Comment) {
        return TableCell{Cp1254ToUtf8(f.comment.view()), false};
    }
    if constexpr (kHasLadderComment<Fields>) {
        if (column.kind == ColumnKind::LadderComment) {
            return TableCell{Cp1254ToUtf8(f.ladderComment.view()), false};
        }
        if (column.kind == ColumnKind::LcFlag) {
            return TableCell{ItemText(column.items, f.lc, english), f.lc == 1};
        }
    }
    return std::nullopt;
}

// What the editor of a comment column is loaded with; nothing for another column.
template <class Fields>
std::optional<std::string> CommentEditorText(ColumnKind kind, const Fields &f)
{
    if (kind == ColumnKind::Comment) {
        return Cp1254ToUtf8(f.comment.view());
    }
    if constexpr (kHasLadderComment<Fields>) {
        if (kind == ColumnKind::LadderComment) {
            return Cp1254ToUtf8(f.ladderComment.view());
        }
    }
    return std::nullopt;
}

// The edit of a comment column; nothing for another column.
template <class Fields>
std::optional<EditResult> EditCommentColumn(ColumnKind kind, const Fields &f,
                                            const CellInput &input)
{
    if (kind == ColumnKind::Comment) {
        return input.kind == CellInput::Kind::Text ? StoreTextField(f.comment, input.text)
                                                   : EditResult::Ignored();
    }
    if constexpr (kHasLadderComment<Fields>) {
        if (kind == ColumnKind::LadderComment) {
            return input.kind == CellInput::Kind::Text
                       ? StoreLadderComment(f.ladderComment, f.lc, input.text)
                       : EditResult::Ignored();
        }
        if (kind == ColumnKind::LcFlag) {
            return input.kind == CellInput::Kind::Flip ? FlipLc(f.lc, f.ladderComment)
                                                       : EditResult::Ignored();
        }
    }
    return std::nullopt;
}

// A table over one record array of the model. It gives the columns every record shares
// (the operand name, the ladder comment, LC and the comment; a record without LC has only
// the comment) and leaves the record's own value columns to the table: `valueCell`,
// `valueEditorText` and `EditValue`.
template <class Record, std::size_t N, Record (ProjectModel::*Rows)[N]>
class RecordTable : public ParamTable
{
public:
    int rowCount() const override { return int(N); }

    TableCell cell(const ProjectModel &model, int row, int column, bool english) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        const TableColumn &c = columns()[std::size_t(column)];
        if (c.kind == ColumnKind::RowName) {
            return {rowName(row), false};
        }
        if (auto shared = CommentCell(c, commentFields(record(model, row)), english)) {
            return *shared;
        }
        return valueCell(model, row, column, english);
    }

    std::string editorText(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        const ColumnKind kind = columns()[std::size_t(column)].kind;
        if (auto shared = CommentEditorText(kind, commentFields(record(model, row)))) {
            return *shared;
        }
        return valueEditorText(model, row, column);
    }

    EditResult Edit(ProjectModel &model, int row, int column,
                    const CellInput &input) const override
    {
        if (!validCell(row, column) || !applies(model, row, column)) {
            return EditResult::Ignored();
        }
        const ColumnKind kind = columns()[std::size_t(column)].kind;
        if (kind == ColumnKind::RowName) {
            return EditResult::Ignored();
        }
        if (auto shared = EditCommentColumn(kind, commentFields(record(model, row)), input)) {
            return *shared;
        }
        return EditValue(model, row, column, input);
    }

    static const Record &record(const ProjectModel &model, int row)
    {
        return (model.*Rows)[std::size_t(row - 1)];
    }
    static Record &record(ProjectModel &model, int row)
    {
        return (model.*Rows)[std::size_t(row - 1)];
    }

protected:
    using ParamTable::ParamTable;

    virtual TableCell valueCell(const ProjectModel &model, int row, int column,
                                bool english) const = 0;
    virtual std::string valueEditorText(const ProjectModel &, int, int) const { return {}; }
    virtual EditResult EditValue(ProjectModel &model, int row, int column,
                                 const CellInput &input) const = 0;

    // The field the Comment column holds; a record with several comments (a comparator's
    // own and its preset's) names the one of this table.
    virtual CommentText Record::*commentField() const { return &Record::Comment; }

private:
    template <class R> auto commentFields(R &r) const
    {
        auto &comment = r.*commentField();
        if constexpr (requires { r.LC; }) {
            return CommentFieldsOf(r.LC, r.LadderComment, comment);
        } else {
            return CommentOnly<std::remove_reference_t<decltype(comment)>>{comment};
        }
    }
};

// The columns that end every operand table.
inline std::vector<TableColumn> WithCommentColumns(std::vector<TableColumn> columns,
                                                   int commentWidth = 280)
{
    columns.push_back({kHeaderLadderComment, 110, ColumnKind::LadderComment, {}, 0});
    columns.push_back(
        {kHeaderLc, 25, ColumnKind::LcFlag, {kNoYesPresent[0], kNoYesPresent[1]}, 0});
    columns.push_back({kHeaderComment, commentWidth, ColumnKind::Comment, {}, 0});
    return columns;
}

inline TableColumn RowNameColumn(int width)
{
    return {kHeaderNo, width, ColumnKind::RowName, {}, 0};
}

} // namespace ziru
