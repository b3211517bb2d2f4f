#pragma once

#include "model/ladder_declarations.h"
#include "model/text_codec.h"
#include "params/param_table.h"

#include <cstddef>

// A table over one record array of the model. It gives the columns every record shares
// (the operand name, the ladder comment, LC and the comment) and leaves the record's own
// value columns to the table: `valueCell`, `valueEditorText` and `EditValue`.
namespace ziru {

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
        const Record &r = record(model, row);
        switch (columns()[std::size_t(column)].kind) {
        case ColumnKind::RowName:
            return {rowName(row), false};
        case ColumnKind::LadderComment:
            return {Cp1254ToUtf8(r.LadderComment.view()), false};
        case ColumnKind::LcFlag:
            return {ItemText(columns()[std::size_t(column)].items, r.LC, english), r.LC == 1};
        case ColumnKind::Comment:
            return {Cp1254ToUtf8(r.Comment.view()), false};
        default:
            return valueCell(model, row, column, english);
        }
    }

    std::string editorText(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        const Record &r = record(model, row);
        switch (columns()[std::size_t(column)].kind) {
        case ColumnKind::LadderComment:
            return Cp1254ToUtf8(r.LadderComment.view());
        case ColumnKind::Comment:
            return Cp1254ToUtf8(r.Comment.view());
        default:
            return valueEditorText(model, row, column);
        }
    }

    EditResult Edit(ProjectModel &model, int row, int column,
                    const CellInput &input) const override
    {
        if (!validCell(row, column) || !applies(model, row, column)) {
            return EditResult::Ignored();
        }
        Record &r = record(model, row);
        switch (columns()[std::size_t(column)].kind) {
        case ColumnKind::RowName:
            return EditResult::Ignored();
        case ColumnKind::LadderComment:
            if (input.kind != CellInput::Kind::Text) {
                return EditResult::Ignored();
            }
            return StoreLadderComment(r, input.text);
        case ColumnKind::LcFlag:
            if (input.kind != CellInput::Kind::Flip) {
                return EditResult::Ignored();
            }
            return FlipLc(r);
        case ColumnKind::Comment:
            if (input.kind != CellInput::Kind::Text) {
                return EditResult::Ignored();
            }
            return StoreText(r.Comment, input.text);
        default:
            return EditValue(model, row, column, input);
        }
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

    // Stores a text cut to its capacity; the model keeps Windows-1254 bytes.
    template <class Text> static EditResult StoreText(Text &field, std::string_view utf8)
    {
        const std::string bytes = Utf8ToCp1254(utf8);
        const std::string_view cut = std::string_view(bytes).substr(
            0, std::min<std::size_t>(bytes.size(), std::size_t(Text::Capacity)));
        if (field.view() == cut) {
            return EditResult::Unchanged();
        }
        field.assign(cut);
        return EditResult::Stored();
    }

    // A non-empty ladder comment switches LC on, an empty one off.
    static EditResult StoreLadderComment(Record &r, std::string_view utf8)
    {
        const std::int32_t lcBefore = r.LC;
        EditResult result = StoreText(r.LadderComment, utf8);
        r.LC = r.LadderComment.empty() ? 0 : 1;
        if (r.LC != lcBefore) {
            result = EditResult::Stored();
        }
        return result;
    }

    // LC goes off from any value; it goes on only while the ladder comment is not empty.
    static EditResult FlipLc(Record &r)
    {
        if (r.LC != 0) {
            r.LC = 0;
            return EditResult::Stored();
        }
        if (r.LadderComment.empty()) {
            return EditResult::Ignored();
        }
        r.LC = 1;
        return EditResult::Stored();
    }

    // A toggle: 0 becomes 1, anything else 0.
    static EditResult FlipField(Int32Le &field)
    {
        field = field == 0 ? 1 : 0;
        return EditResult::Stored();
    }
};

// The columns that end every operand table.
inline std::vector<TableColumn> WithCommentColumns(std::vector<TableColumn> columns,
                                                   int commentWidth = 280)
{
    columns.push_back({kHeaderLadderComment, 110, ColumnKind::LadderComment, {}, 0});
    columns.push_back({kHeaderLc, 25, ColumnKind::LcFlag, {kNoYes[0], kNoYes[1]}, 0});
    columns.push_back({kHeaderComment, commentWidth, ColumnKind::Comment, {}, 0});
    return columns;
}

inline TableColumn RowNameColumn(int width)
{
    return {kHeaderNo, width, ColumnKind::RowName, {}, 0};
}

} // namespace ziru
