// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/field_catalogue.h"
#include "model/ladder_declarations.h"
#include "params/param_tables.h"
#include "params/preset_rules.h"
#include "params/record_table.h"

// The counter and fast counter tables.
namespace ziru {

namespace {

// Five digits for the preset and both limits.
constexpr NumberMask kCounterMask{5, 0, 0};

// Numbered from 1 because column 0 is the row name.
enum CounterColumn { kType = 1, kRetentive, kPreset, kMinSet, kMaxSet };

class CounterTable final : public RecordTable<CounterRecord, 32, &ProjectModel::Counters>
{
public:
    CounterTable()
        : RecordTable("counters", MessageId::kCounterParameters, "Cnt", {737, 333, 10, 5, 56},
                      {750, 57},
                      WithCommentColumns({
                          RowNameColumn(40),
                          {{"Type", "Tip"},
                           40,
                           ColumnKind::Toggle,
                           {{"Up", "İleri"}, {"Down", "Geri"}},
                           0},
                          {{"Retentive", "Rezerv"},
                           50,
                           ColumnKind::Toggle,
                           {kNoYesPresent[0], kNoYesPresent[1]},
                           0},
                          {{"Preset", "Preset"}, 55, ColumnKind::Number, {}, 0},
                          {{"Min.SET", "Min.SET"}, 55, ColumnKind::Number, {}, 0},
                          {{"Max.SET", "Maks.SET"}, 55, ColumnKind::Number, {}, 0},
                      }))
    {
    }

    NumberMask numberMask(const ProjectModel &, int, int column) const override
    {
        return column >= kPreset && column <= kMaxSet ? kCounterMask : NumberMask{};
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int column,
                        bool english) const override
    {
        const CounterRecord &c = record(model, row);
        switch (column) {
        case kType:
            // The type is flagged red when it is 1 (Down) and the retentive flag when it is 1; a
            // preset is never flagged.
            return {ItemText(columns()[kType].items, c.CounterType, english), c.CounterType == 1};
        case kRetentive:
            return {ItemText(columns()[kRetentive].items, c.Retentive, english), c.Retentive == 1};
        case kPreset:
            return {std::to_string(c.Preset), false};
        case kMinSet:
            return {std::to_string(c.MinSet), c.MinSet != 0};
        case kMaxSet:
            // A minimum other than 0, or a maximum other than the counter range's top, is flagged
            // red.
            return {std::to_string(c.MaxSet), c.MaxSet != field_range::kCounterValue.max};
        default:
            return {};
        }
    }

    std::string valueEditorText(const ProjectModel &model, int row, int column) const override
    {
        const CounterRecord &c = record(model, row);
        switch (column) {
        case kPreset:
            return MaskDigits(c.Preset, kCounterMask);
        case kMinSet:
            return MaskDigits(c.MinSet, kCounterMask);
        case kMaxSet:
            return MaskDigits(c.MaxSet, kCounterMask);
        default:
            return {};
        }
    }

    EditResult EditValue(ProjectModel &model, int row, int column,
                         const CellInput &input) const override
    {
        CounterRecord &c = record(model, row);
        // The two toggles change only on a flip, which `FlipField` applies to the stored value.
        if (column == kType || column == kRetentive) {
            if (input.kind != CellInput::Kind::Flip) {
                return EditResult::Ignored();
            }
            return FlipField(column == kType ? c.CounterType : c.Retentive);
        }
        if (input.kind != CellInput::Kind::Number) {
            return EditResult::Ignored();
        }
        // The preset and its limits all pass through `EditPresetField` with the counter rules,
        // which receives the current values of all three.
        switch (column) {
        case kPreset:
            return EditPresetField(PresetField::Value, input.value, c.Preset, c.MinSet, c.MaxSet,
                                   kCounterPresetRules);
        case kMinSet:
            return EditPresetField(PresetField::MinSet, input.value, c.Preset, c.MinSet, c.MaxSet,
                                   kCounterPresetRules);
        case kMaxSet:
            return EditPresetField(PresetField::MaxSet, input.value, c.Preset, c.MinSet, c.MaxSet,
                                   kCounterPresetRules);
        default:
            return EditResult::Ignored();
        }
    }
};

constexpr int kFastPreset = 1;
// Three digits, smaller than the ordinary counter mask.
constexpr NumberMask kFastCounterMask{3, 0, 0};

class FastCounterTable final
    : public RecordTable<FastCounterRecord, 2, &ProjectModel::FastCounters>
{
public:
    // A single data column: the preset, plus the comment columns `WithCommentColumns` adds.
    FastCounterTable()
        : RecordTable("fast-counters", MessageId::kFastInputCounterParameters, "FstCnt",
                      {526, 3 * 19 + 1, 10, 5, 56}, {700, 53},
                      WithCommentColumns({
                          RowNameColumn(50),
                          {{"Preset", "Preset"}, 55, ColumnKind::Number, {}, 0},
                      }))
    {
    }

    NumberMask numberMask(const ProjectModel &, int, int column) const override
    {
        return column == kFastPreset ? kFastCounterMask : NumberMask{};
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int column, bool) const override
    {
        if (column != kFastPreset) {
            return {};
        }
        return {std::to_string(record(model, row).Preset), false};
    }

    std::string valueEditorText(const ProjectModel &model, int row, int column) const override
    {
        return column == kFastPreset ? MaskDigits(record(model, row).Preset, kFastCounterMask)
                                     : std::string();
    }

    EditResult EditValue(ProjectModel &model, int row, int column,
                         const CellInput &input) const override
    {
        if (column != kFastPreset || input.kind != CellInput::Kind::Number) {
            return EditResult::Ignored();
        }
        // Refused with the fast-counter message when out of range; unlike the counter presets,
        // there are no Min/Max limits to check against.
        if (!field_range::kFastCounterPreset.contains(input.value)) {
            return EditResult::Refused(ParamMessage::FastCounterRange);
        }
        // Stored directly after the range check, without going through `EditPresetField`.
        record(model, row).Preset = input.value;
        return EditResult::Stored();
    }
};

} // namespace

const ParamTable &CountersTable()
{
    // Each accessor owns one static table that is built on its first call.
    static const CounterTable table;
    return table;
}

const ParamTable &FastCountersTable()
{
    static const FastCounterTable table;
    return table;
}

} // namespace ziru
