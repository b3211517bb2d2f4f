// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/message_table.h"
#include "model/field_catalogue.h"
#include "model/ladder_declarations.h"
#include "params/comparator_operands.h"
#include "params/list_items.h"
#include "params/param_tables.h"
#include "params/preset_rules.h"
#include "params/record_table.h"

#include <cstdlib>

// The counter comparator window's two tables: the comparators, (parameter A + offset)
// compared by an operator with parameter B, and their 32 presets.
namespace ziru {

namespace {

// "#9999": the first place takes the sign or a fifth digit, so a five-digit offset can be
// typed and is then refused by the range check.
constexpr NumberMask kOffsetMask{5, 0, 0, true};
// Five digits, used for all three preset columns.
constexpr NumberMask kPresetMask{5, 0, 0};

// Column 0 holds the row name, so the data columns are numbered from 1; the offset sits between
// A's number and the operator.
enum ComparatorColumn { kTypeA = 1, kNoA, kOffset, kOperator, kTypeB, kNoB };
// The offset column is left out of the shared set and is handled by this table itself.
constexpr ComparatorOperandColumns kOperandColumns{kTypeA, kNoA, kOperator, kTypeB, kNoB};
enum PresetColumn { kPreset = 1, kMinSet, kMaxSet };

// The values are the indices of the matching `kTypes` entries.
enum ParamType : std::int32_t { kCnt = 0, kCntPrst = 1, kCntCmpPrst = 2 };
// The index of "<>, !=" in `kOperators`; the condition line writes it as "!=" alone.
constexpr std::int32_t kNotEqual = 3;

const std::vector<BilingualText> kTypes = {
    {"Cnt", "Cnt"}, {"CntPrst", "CntPrst"}, {"CntCmpPrst", "CntCmpPrst"}};
const std::vector<BilingualText> kOperators = {{">", ">"},           {">=", ">="}, {"=", "="},
                                               {"<>, !=", "<>, !="}, {"<", "<"},   {"<=", "<="}};

CellInk TypeInk(std::int32_t type, bool &red)
{
    // CntCmpPrst is marked red and CntPrst is shown blue; Cnt stays plain.
    red = type == kCntCmpPrst;
    return type == kCntPrst ? CellInk::Blue : CellInk::Plain;
}

// Operators ">" and ">=" red, "<" and "<=" blue, the others black.
TableCell OperatorCell(const std::vector<BilingualText> &names, std::int32_t op)
{
    // Operator names are the same in both languages, so the English half is always taken; ">" (0)
    // and ">=" (1) get the red flag.
    TableCell cell{ItemText(names, op, true), op == 0 || op == 1, CellInk::Plain, false};
    if (op == 4 || op == 5) {
        cell.ink = CellInk::Blue;
    }
    return cell;
}

class CounterComparatorTable final
    : public RecordTable<CounterComparatorRecord, kCounterComparatorCount,
                         &ProjectModel::CounterComparators>
{
public:
    // The comment columns come from `WithCommentColumns` rather than being listed here.
    CounterComparatorTable()
        : RecordTable("counter-comparators", MessageId::kCounterComparatorParameters, "CntCmp",
                      {10 + 836, 333, 2, 2, 51}, {1010, 56},
                      WithCommentColumns({
                          RowNameColumn(55),
                          {{"Parameter A", "Parametre A"}, 62, ColumnKind::Choice, kTypes, 66},
                          {{"Param.A No", "Param.A No"}, 62, ColumnKind::Choice, {}, 40},
                          {{"Offset", "Ofset"}, 50, ColumnKind::Number, {}, 0},
                          {{"Operator", "İşlem"}, 50, ColumnKind::Choice, kOperators, 54},
                          {{"Parameter B", "Parametre B"}, 62, ColumnKind::Choice, kTypes, 66},
                          {{"Param.B No", "Param.B No"}, 62, ColumnKind::Choice, {}, 40},
                      }))
    {
        setTabCaption(BilingualMessage(MessageId::kComparatorTable));
    }

    NumberMask numberMask(const ProjectModel &, int, int column) const override
    {
        // Only the offset has an entry mask; the other columns are chosen from lists.
        return column == kOffset ? kOffsetMask : NumberMask{};
    }

    std::vector<BilingualText> choiceItems(const ProjectModel &model, int row,
                                           int column) const override
    {
        if (column == kNoA || column == kNoB) {
            // Both number columns offer as many numbers as there are comparators, whatever kind is
            // selected.
            return NumberItems(kCounterComparatorCount);
        }
        return ParamTable::choiceItems(model, row, column);
    }

    int selectedItem(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return -1;
        }
        // Out-of-range cells give -1 before the record is read.
        return ComparatorSelectedItem(record(model, row), kOperandColumns, column);
    }

    // CntCmp5 = ON, if;   (CntPrst3 - 20) != (CntCmpPrst7)
    std::vector<std::string> conditionLines(const ProjectModel &model, int row,
                                            bool english) const override
    {
        if (row < 1 || row > rowCount()) {
            return {};
        }
        const CounterComparatorRecord &c = record(model, row);
        // For example, row CntCmp5 with A = CntPrst3, offset -20, operator 3 and B = CntCmpPrst7
        // gives "CntCmp5 = ON, if;   (CntPrst3 - 20) != (CntCmpPrst7)".
        std::string line = rowName(row) + (english ? " = ON, if;   " : " = ON, Eğer;   ");
        line += "(" + ItemText(kTypes, c.ParamAType, english) + std::to_string(c.ParamANo);
        if (c.Offset < 0) {
            // Negated in 64 bits so that the smallest 32-bit offset does not overflow; the sign is
            // already written as " - ".
            line += " - " + std::to_string(-std::int64_t(c.Offset));
        } else if (c.Offset > 0) {
            line += " + " + std::to_string(c.Offset);
        }
        line += ") ";
        line += c.Operator == kNotEqual ? "!=" : ItemText(kOperators, c.Operator, english);
        line += " (" + ItemText(kTypes, c.ParamBType, english) + std::to_string(c.ParamBNo) + ")";
        return {line};
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int column,
                        bool english) const override
    {
        const CounterComparatorRecord &c = record(model, row);
        // The number columns are filled by the shared helper; every other column falls through to
        // the switch.
        if (auto number = ComparatorNumberCell(c, kOperandColumns, column)) {
            return *number;
        }
        TableCell cell;
        switch (column) {
        case kTypeA:
        case kTypeB: {
            const std::int32_t type = column == kTypeA ? c.ParamAType : c.ParamBType;
            cell.text = ItemText(kTypes, type, english);
            cell.ink = TypeInk(type, cell.red);
            return cell;
        }
        case kOffset:
            cell.text = std::to_string(c.Offset);
            // A positive offset is red, a negative one blue, and zero plain; -20 shows as blue
            // "-20".
            cell.red = c.Offset > 0;
            cell.ink = c.Offset < 0 ? CellInk::Blue : CellInk::Plain;
            return cell;
        case kOperator:
            return OperatorCell(kOperators, c.Operator);
        default:
            return {};
        }
    }

    // The offset editor holds a negative offset as "-" and four digits (-0005), any
    // other as plain decimal.
    std::string valueEditorText(const ProjectModel &model, int row, int column) const override
    {
        if (column != kOffset) {
            return {};
        }
        const std::int32_t offset = record(model, row).Offset;
        return offset < 0 ? MaskDigits(offset, kOffsetMask) : std::to_string(offset);
    }

    EditResult EditValue(ProjectModel &model, int row, int column,
                         const CellInput &input) const override
    {
        CounterComparatorRecord &c = record(model, row);
        if (column == kOffset) {
            if (input.kind != CellInput::Kind::Number) {
                return EditResult::Ignored();
            }
            // The range is checked before anything is stored, so an out-of-range offset leaves the
            // record as it was and shows the refusal message.
            if (!field_range::kCounterOffset.contains(input.value)) {
                return EditResult::Refused(ParamMessage::CntCmpOffsetRange);
            }
            return StoreNumber(c.Offset, input.value);
        }
        // Every column except the offset is edited by choosing from a list.
        if (input.kind != CellInput::Kind::Item) {
            return EditResult::Ignored();
        }
        // Every kind has as many operands as there are comparators.
        const ComparatorLists lists{int(kTypes.size()), int(kOperators.size()),
                                    [](std::int32_t) { return kCounterComparatorCount; }};
        // The offset column has already returned, so a `nullopt` here can only come from a column
        // outside the shared set, which is ignored.
        return EditComparatorOperand(c, kOperandColumns, lists, column, input.value)
            .value_or(EditResult::Ignored());
    }
};

// Uses the same `CounterComparators` records as the comparator table, so row n of both tables
// edits the same record.
class CounterComparatorPresetTable final
    : public RecordTable<CounterComparatorRecord, kCounterComparatorCount,
                         &ProjectModel::CounterComparators>
{
public:
    CounterComparatorPresetTable()
        : RecordTable("counter-comparator-presets", MessageId::kCounterComparatorParameters,
                      "CntCmpPrst", {5 + 553, 333, 10, 5, 61}, {720, 55},
                      {
                          RowNameColumn(75),
                          {{"Preset", "Preset"}, 60, ColumnKind::Number, {}, 0},
                          {{"Min.SET", "Min.SET"}, 60, ColumnKind::Number, {}, 0},
                          {{"Max.SET", "Maks.SET"}, 60, ColumnKind::Number, {}, 0},
                          {kHeaderComment, 280, ColumnKind::Comment, {}, 0},
                      })
    {
        setTabCaption(BilingualMessage(MessageId::kComparatorPresets));
    }

    NumberMask numberMask(const ProjectModel &, int, int column) const override
    {
        return column >= kPreset && column <= kMaxSet ? kPresetMask : NumberMask{};
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int column, bool) const override
    {
        const CounterComparatorRecord &c = record(model, row);
        switch (column) {
        case kPreset:
            return {std::to_string(c.Preset)};
        case kMinSet:
            // A minimum other than 0 is flagged red.
            return {std::to_string(c.MinSet), c.MinSet != 0};
        case kMaxSet:
            // A maximum other than the preset rules' highest value is flagged red.
            return {std::to_string(c.MaxSet), c.MaxSet != kCounterPresetRules.highest};
        default:
            return {};
        }
    }

    std::string valueEditorText(const ProjectModel &model, int row, int column) const override
    {
        const CounterComparatorRecord &c = record(model, row);
        switch (column) {
        case kPreset:
            return MaskDigits(c.Preset, kPresetMask);
        case kMinSet:
            return MaskDigits(c.MinSet, kPresetMask);
        case kMaxSet:
            return MaskDigits(c.MaxSet, kPresetMask);
        default:
            return {};
        }
    }

    EditResult EditValue(ProjectModel &model, int row, int column,
                         const CellInput &input) const override
    {
        CounterComparatorRecord &c = record(model, row);
        if (input.kind != CellInput::Kind::Number) {
            return EditResult::Ignored();
        }
        const PresetField field = column == kPreset   ? PresetField::Value
                                  : column == kMinSet ? PresetField::MinSet
                                                      : PresetField::MaxSet;
        // All three fields go to `EditPresetField` with the counter rules, so the new value can be
        // checked against the other two.
        return EditPresetField(field, input.value, c.Preset, c.MinSet, c.MaxSet,
                               kCounterPresetRules);
    }

    CommentText CounterComparatorRecord::*commentField() const override
    {
        // This table's comment column reads and writes `PresetComment`.
        return &CounterComparatorRecord::PresetComment;
    }
};

} // namespace

const ParamTable &CounterComparatorsTable()
{
    // Built on the first call, with one instance for the program's lifetime; later calls return
    // the same table.
    static const CounterComparatorTable table;
    return table;
}

const ParamTable &CounterComparatorPresetsTable()
{
    static const CounterComparatorPresetTable table;
    return table;
}

} // namespace ziru
