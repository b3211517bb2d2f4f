// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ladder_declarations.h"
#include "params/param_tables.h"
#include "params/record_table.h"
#include "params/timer_functions.h"
#include "params/timer_time.h"

// The timer table: function and unit lists, the six time cells in the row's unit, and the
// limits that bound tA and tB.
namespace ziru {

namespace {

// Column 0 is the row name column, so numbering starts at 1. The order must match the column list
// in the constructor: `kUnit` sits between `kTB` and `kTAMin`, exactly as the cells appear.
enum TimerColumn {
    kFunction = 1,
    kRetentive,
    kTA,
    kTB,
    kUnit,
    kTAMin,
    kTAMax,
    kTBMin,
    kTBMax,
};

// Selects six columns: tA, tB, tA.Min, tA.Max, tB.Min and tB.Max. `kUnit`, which lies inside that
// range, is excluded.
bool IsTimeColumn(int column)
{
    return column >= kTA && column <= kTBMax && column != kUnit;
}

bool IsTbColumn(int column)
{
    return column == kTB || column == kTBMin || column == kTBMax;
}

// The range rules of one time and its two limits (tA with tA.Min and tA.Max, or tB).
struct TimeLimits
{
    // The references point into the timer's record. A `TimeLimits` passed by value therefore still
    // writes through to the record.
    Int32Le &value;
    Int32Le &min;
    Int32Le &max;
    ParamMessage valueRange;
    ParamMessage minRange;
    ParamMessage maxRange;
    ParamMessage raised;
    ParamMessage lowered;
};

// Both bounds are inclusive. For example, with min 10 and max 50, 50 is stored but 70 is refused
// with `valueRange`.
EditResult StoreValue(TimeLimits t, std::int32_t n)
{
    if (n < t.min || n > t.max) {
        return EditResult::Refused(t.valueRange);
    }
    t.value = n;
    return EditResult::Stored();
}

// A new minimum must lie between 0 and the current maximum. Raising it above the value pulls the
// value up with a warning: value 5 and new minimum 10 store 10 for both and warn with `raised`.
EditResult StoreMin(TimeLimits t, std::int32_t n)
{
    if (n < 0 || n > t.max) {
        return EditResult::Refused(t.minRange);
    }
    t.min = n;
    if (t.value < n) {
        t.value = n;
        return EditResult::Warned(t.raised);
    }
    return EditResult::Stored();
}

// A new maximum must lie between the minimum and the unit's largest count. The refusal reports
// that largest count as time text. Lowering the maximum below the value pulls the value down with
// the `lowered` warning.
EditResult StoreMax(TimeLimits t, std::int32_t n, std::int32_t unit)
{
    const std::int32_t unitMax = UnitMaximum(unit);
    if (n < t.min || n > unitMax) {
        return EditResult::Refused(t.maxRange, TimeText(unit, unitMax));
    }
    t.max = n;
    if (n < t.value) {
        t.value = n;
        return EditResult::Warned(t.lowered);
    }
    return EditResult::Stored();
}

// 32 rows, one per entry of `ProjectModel::Timers`.
class TimerTable final : public RecordTable<TimerRecord, 32, &ProjectModel::Timers>
{
public:
    TimerTable()
        : RecordTable("timers", MessageId::kTimerParameters, "Tmr", {993, 352, 10, 5, 40},
                      {1010, 56},
                      WithCommentColumns(
                          {
                              RowNameColumn(35),
                              {{"Function", "Fonksiyon"},
                               200,
                               ColumnKind::Choice,
                               TimerFunctionNames(),
                               200},
                              {{"Retentive", "Rezerv"},
                               50,
                               ColumnKind::Toggle,
                               {kNoYesPresent[0], kNoYesPresent[1]},
                               0},
                              {{"tA", "tA"}, 39, ColumnKind::Number, {}, 0},
                              {{"tB", "tB"}, 39, ColumnKind::Number, {}, 0},
                              {{"Unit", "Birim"}, 60, ColumnKind::Choice, TimeUnitNames(), 60},
                              {{"tA.Min.", "tA.Min."}, 39, ColumnKind::Number, {}, 0},
                              {{"tA.Max.", "tA.Mak."}, 39, ColumnKind::Number, {}, 0},
                              {{"tB.Min.", "tB.Min."}, 39, ColumnKind::Number, {}, 0},
                              {{"tB.Max.", "tB.Mak."}, 39, ColumnKind::Number, {}, 0},
                          },
                          247))
    {
    }

    bool applies(const ProjectModel &model, int row, int column) const override
    {
        // The tB columns apply only when the row's function uses tB. Every other column applies,
        // and so does any row outside 1 to 32.
        return !IsTbColumn(column) || row < 1 || row > 32 ||
               TimerUsesTb(record(model, row).TimerFunction);
    }

    NumberMask numberMask(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column) || !IsTimeColumn(column)) {
            return {};
        }
        // The mask follows the row's unit, so every time cell of a row is shaped alike.
        return TimeMask(record(model, row).TimeUnit);
    }

    int selectedItem(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return -1;
        }
        const TimerRecord &t = record(model, row);
        // Returns the list index for the function and unit columns, and -1 for any other column.
        return column == kFunction ? t.TimerFunction.get()
               : column == kUnit   ? t.TimeUnit.get()
                                   : -1;
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int column,
                        bool english) const override
    {
        const TimerRecord &t = record(model, row);
        const std::int32_t unit = t.TimeUnit;
        // The second member of each cell is set for a retentive timer, a unit above 4, a non-zero
        // tA.Min, and a tA.Max below the unit's largest count. It is set for the tB limits only
        // when the function uses tB. The tB cells also pass `!usesTb` to `TimeText`.
        const std::int32_t unitMax = UnitMaximum(unit);
        const bool usesTb = TimerUsesTb(t.TimerFunction);
        switch (column) {
        case kFunction:
            return {ItemText(TimerFunctionNames(), t.TimerFunction, english), false};
        case kRetentive:
            return {ItemText(columns()[kRetentive].items, t.Retentive, english), t.Retentive == 1};
        case kTA:
            return {TimeText(unit, t.TA), false};
        case kTB:
            return {TimeText(unit, t.TB, !usesTb), false};
        case kUnit:
            return {ItemText(TimeUnitNames(), unit, english), unit > 4};
        case kTAMin:
            return {TimeText(unit, t.TAMin), t.TAMin != 0};
        case kTAMax:
            return {TimeText(unit, t.TAMax), t.TAMax < unitMax};
        case kTBMin:
            return {TimeText(unit, t.TBMin, !usesTb), usesTb && t.TBMin != 0};
        case kTBMax:
            return {TimeText(unit, t.TBMax, !usesTb), usesTb && t.TBMax < unitMax};
        default:
            return {};
        }
    }

    std::string valueEditorText(const ProjectModel &model, int row, int column) const override
    {
        if (!IsTimeColumn(column)) {
            return {};
        }
        const TimerRecord &t = record(model, row);
        // Indexed by `column - kTA`: for example, `kTAMax` (7) minus `kTA` (3) gives 4, which is
        // `&t.TAMax`. The null slot for `kUnit` is never read, because `IsTimeColumn` already
        // returned early for that column.
        const Int32Le *fields[] = {&t.TA, &t.TB, nullptr, &t.TAMin, &t.TAMax, &t.TBMin, &t.TBMax};
        const std::int32_t value = *fields[column - kTA];
        // The stored count is turned back into entry digits for the unit, then shaped by the same
        // mask the editor uses.
        return MaskDigits(ToTimeEntry(t.TimeUnit, value), TimeMask(t.TimeUnit));
    }

    EditResult EditValue(ProjectModel &model, int row, int column,
                         const CellInput &input) const override
    {
        TimerRecord &t = record(model, row);
        // Each column takes one input kind: the function and unit take an item, Retentive takes a
        // flip, and the times take a number. Any other kind is ignored.
        switch (column) {
        case kFunction:
            return ChooseFunction(t, input);
        case kRetentive:
            return input.kind == CellInput::Kind::Flip ? FlipField(t.Retentive)
                                                       : EditResult::Ignored();
        case kUnit:
            return ChooseUnit(t, input);
        default:
            if (input.kind != CellInput::Kind::Number) {
                return EditResult::Ignored();
            }
            return CommitTime(t, column, input.value);
        }
    }

private:
    static EditResult ChooseFunction(TimerRecord &t, const CellInput &input)
    {
        // `TimerFunctionOf` rejects any item number that is not a timer function.
        if (input.kind != CellInput::Kind::Item || !TimerFunctionOf(input.value)) {
            return EditResult::Ignored();
        }
        return StoreNumber(t.TimerFunction, input.value);
    }

    // A new unit resets the times: the old counts mean something else in it.
    static EditResult ChooseUnit(TimerRecord &t, const CellInput &input)
    {
        if (input.kind != CellInput::Kind::Item || !field_range::kTimeUnit.contains(input.value)) {
            return EditResult::Ignored();
        }
        // Choosing the unit already set returns before the times are reset.
        if (t.TimeUnit == input.value) {
            return EditResult::Unchanged();
        }
        t.TimeUnit = input.value;
        // Zero minimums and maximums at the new unit's largest count keep every limit valid in
        // that unit.
        t.TA = 0, t.TB = 0, t.TAMin = 0, t.TBMin = 0;
        t.TAMax = UnitMaximum(input.value);
        t.TBMax = UnitMaximum(input.value);
        return EditResult::Stored();
    }

    static EditResult CommitTime(TimerRecord &t, int column, std::int32_t entry)
    {
        const std::int32_t unit = t.TimeUnit;
        // For units that `IsMinSecUnit` accepts, the last two digits must be below 60. For
        // example, 1275 is refused and 1259 passes.
        if (IsMinSecUnit(unit) && entry % 100 >= 60) {
            return EditResult::Refused(ParamMessage::WrongTimeValue);
        }
        // The entry is converted to a stored count before any limit check, so every comparison is
        // made in stored units.
        const std::int32_t n = FromTimeEntry(unit, entry);
        const TimeLimits a{t.TA,
                           t.TAMin,
                           t.TAMax,
                           ParamMessage::TimerTaRange,
                           ParamMessage::TimerTaMinRange,
                           ParamMessage::TimerTaMaxRange,
                           ParamMessage::TimerTaRaised,
                           ParamMessage::TimerTaLowered};
        const TimeLimits b{t.TB,
                           t.TBMin,
                           t.TBMax,
                           ParamMessage::TimerTbRange,
                           ParamMessage::TimerTbMinRange,
                           ParamMessage::TimerTbMaxRange,
                           ParamMessage::TimerTbRaised,
                           ParamMessage::TimerTbLowered};
        // Only the maximum cells need the unit, to bound them by its largest count.
        switch (column) {
        case kTA:
            return StoreValue(a, n);
        case kTB:
            return StoreValue(b, n);
        case kTAMin:
            return StoreMin(a, n);
        case kTBMin:
            return StoreMin(b, n);
        case kTAMax:
            return StoreMax(a, n, unit);
        case kTBMax:
            return StoreMax(b, n, unit);
        default:
            return EditResult::Ignored();
        }
    }
};

} // namespace

const ParamTable &TimersTable()
{
    // Built once, on the first call. Every call returns this same object, whose address
    // `ParamTables` keeps.
    static const TimerTable table;
    return table;
}

} // namespace ziru
