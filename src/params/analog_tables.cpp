// SPDX-License-Identifier: GPL-3.0-or-later
#include "messages/message_table.h"
#include "model/field_catalogue.h"
#include "model/ladder_declarations.h"
#include "params/analog_comparator_rules.h"
#include "params/comparator_operands.h"
#include "params/list_items.h"
#include "params/param_tables.h"
#include "params/preset_rules.h"
#include "params/record_table.h"

// The 0-10 V analog input table and the analog comparator window's three tables: the
// comparators, their presets and their hysteresis values.
namespace ziru {

namespace {

// "#999": a sign or a digit, then three digits (-999 ... 1000).
constexpr NumberMask kReadingMask{4, 0, 0, true};
// "99.9": tenths of a second.
constexpr NumberMask kFilterMask{3, 2, '.'};
// This is the hysteresis grid's mask. It is built without the sign argument that kReadingMask
// sets, so EditorNumber formats hysteresis values with MaskDigits.
constexpr NumberMask kHysteresisMask{3, 0, 0};

// A stored value is an index into its list. Samples 0..4 therefore shows 1, 2, 4, 8 or 16, and
// LCDFormat 0..2 shows the three formats.
const std::vector<BilingualText> kSamples = {
    {"1", "1"}, {"2", "2"}, {"4", "4"}, {"8", "8"}, {"16", "16"}};
const std::vector<BilingualText> kLcdFormats = {
    {"#", "#"}, {"# . #", "# . #"}, {"# . ##", "# . ##"}};
// The order matches AnalogParamType (0 PTC, 1 AnIn, 2 AnCmpPrst), so a stored kind indexes this
// list directly.
const std::vector<BilingualText> kKinds = {
    {"PTC", "PTC"}, {"AnIn", "AnIn"}, {"AnCmpPrst", "AnCmpPrst"}};
// Indexes 6 and 7 are kOperatorPlusHys and kOperatorMinusHys. Index 3 is the inequality, whose
// list text conditionLines replaces with "!=".
const std::vector<BilingualText> kOperators = {{">", ">"},
                                               {">=", ">="},
                                               {"=", "="},
                                               {"<>, !=", "<>, !="},
                                               {"<", "<"},
                                               {"<=", "<="},
                                               {"(+) Hys", "(+) Hys"},
                                               {"(-) Hys", "(-) Hys"}};
constexpr std::int32_t kNotEqual = 3;

constexpr BilingualText kHeaderLcdFormat{"LCD Format", "LCD Formatı"};

// A reading or preset in the signed editor: "-" and three digits when negative, plain
// decimal otherwise.
std::string SignedEditorText(std::int32_t value)
{
    // Only negative values go through MaskDigits with kReadingMask. A non-negative value prints as
    // plain decimal, so 250 gives "250".
    return value < 0 ? MaskDigits(value, kReadingMask) : std::to_string(value);
}

// ----------------------------------------------------------------------------------------

enum AnalogInputColumn { kReading0V = 1, kReading10V, kSamplesColumn, kLcdFormat };

// One row per record of ProjectModel::AnalogInputs. This class supplies the value columns
// kReading0V..kLcdFormat through the value hooks it overrides.
class AnalogInputTable final
    : public RecordTable<AnalogInputRecord, kAnalogInputCount, &ProjectModel::AnalogInputs>
{
public:
    AnalogInputTable()
        : RecordTable(
              "analog-inputs", MessageId::kAnalogInputParameters, "An10VIn",
              {6 + 701, 5 * 19 + 1, 10, 5, 101}, {750, 57},
              {
                  RowNameColumn(55),
                  {{"0V Reading Value", "0V Çevrim Değeri"}, 100, ColumnKind::Number, {}, 0},
                  {{"10V Reading Value", "10V Çevrim Değeri"}, 100, ColumnKind::Number, {}, 0},
                  {{"Samples", "Örnekleme Adedi"}, 100, ColumnKind::Choice, kSamples, 100},
                  {kHeaderLcdFormat, 65, ColumnKind::Choice, kLcdFormats, 65},
                  {kHeaderComment, 280, ColumnKind::Comment, {}, 0},
              })
    {
    }

    // Only the two reading columns use the signed reading mask. Every other column gets an empty
    // mask.
    NumberMask numberMask(const ProjectModel &, int, int column) const override
    {
        return column == kReading0V || column == kReading10V ? kReadingMask : NumberMask{};
    }

    // The two choice columns report their stored index as the selected item. Other columns and
    // invalid cells give -1.
    int selectedItem(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return -1;
        }
        const AnalogInputRecord &r = record(model, row);
        if (column == kSamplesColumn) {
            return r.Samples;
        }
        return column == kLcdFormat ? std::int32_t(r.LCDFormat) : -1;
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int column,
                        bool english) const override
    {
        const AnalogInputRecord &r = record(model, row);
        switch (column) {
        case kReading0V:
            return {std::to_string(r.Reading0V)};
        case kReading10V:
            return {std::to_string(r.Reading10V)};
        case kSamplesColumn:
            return {ItemText(kSamples, r.Samples, english)};
        case kLcdFormat:
            // The flag is set for any format other than the first item, "#".
            return {ItemText(kLcdFormats, r.LCDFormat, english), r.LCDFormat != 0};
        default:
            return {};
        }
    }

    std::string valueEditorText(const ProjectModel &model, int row, int column) const override
    {
        const AnalogInputRecord &r = record(model, row);
        switch (column) {
        case kReading0V:
            return SignedEditorText(r.Reading0V);
        case kReading10V:
            return SignedEditorText(r.Reading10V);
        default:
            return {};
        }
    }

    // There is no rule between the two readings: a falling characteristic is as good as a
    // rising one.
    EditResult EditValue(ProjectModel &model, int row, int column,
                         const CellInput &input) const override
    {
        // Both readings are checked on their own against field_range::kAnalogValue. A number
        // outside that range is refused with a message, while input that is not a number is
        // ignored silently.
        AnalogInputRecord &r = record(model, row);
        switch (column) {
        case kReading0V:
        case kReading10V:
            if (input.kind != CellInput::Kind::Number) {
                return EditResult::Ignored();
            }
            if (!field_range::kAnalogValue.contains(input.value)) {
                return EditResult::Refused(ParamMessage::AnalogReadingRange);
            }
            return StoreNumber(column == kReading0V ? r.Reading0V : r.Reading10V, input.value);
        case kSamplesColumn:
        case kLcdFormat: {
            const auto &items = column == kSamplesColumn ? kSamples : kLcdFormats;
            // An item index outside its list is ignored rather than clamped. This keeps Samples
            // within 0..4 and LCDFormat within 0..2.
            if (input.kind != CellInput::Kind::Item || input.value < 0 ||
                input.value >= int(items.size())) {
                return EditResult::Ignored();
            }
            return StoreNumber(column == kSamplesColumn ? r.Samples : r.LCDFormat, input.value);
        }
        default:
            return EditResult::Ignored();
        }
    }
};

// ----------------------------------------------------------------------------------------

enum ComparatorColumn { kTypeA = 1, kNoA, kOperator, kTypeB, kNoB, kHysNo, kFilterOn, kFilterOff };
// Tells the shared comparator operand helpers which columns hold kind A, number A, the operator,
// kind B and number B. Those helpers build these cells and apply their edits.
constexpr ComparatorOperandColumns kOperandColumns{kTypeA, kNoA, kOperator, kTypeB, kNoB};

// How many operands of a kind there are: 2 PTC, 4 AnIn, 16 AnCmpPrst.
int KindCount(std::int32_t kind)
{
    // Any kind other than PTC and AnIn gets the AnCmpPrst count.
    switch (kind) {
    case kParamPTC:
        return kPtcInputCount;
    case kParamAnIn:
        return kAnalogInputCount;
    default:
        return kAnalogComparatorCount;
    }
}

// Tenths of a second as two digits, a point and one digit (25 shows 02.5).
std::string FilterText(std::int32_t tenths)
{
    // Values outside 0..999 cannot fit two digits, a point and one digit, so they show "*.**".
    if (tenths < 0 || tenths > 999) {
        return "*.**";
    }
    std::string digits = std::to_string(tenths);
    // The value is zero-padded to three digits and then split after the second. For example, 7
    // becomes "007" and shows "00.7"; 999 shows "99.9".
    digits.insert(0, 3 - digits.size(), '0');
    return digits.substr(0, 2) + "." + digits.substr(2);
}

class AnalogComparatorTable final
    : public RecordTable<AnalogComparatorRecord, kAnalogComparatorCount,
                         &ProjectModel::AnalogComparators>
{
public:
    AnalogComparatorTable()
        : RecordTable("analog-comparators", MessageId::kAnalogComparatorParameters, "AnCmp",
                      {12 + 951, 17 * 19 + 1, 2, 2, 56}, {980, 54},
                      WithCommentColumns({
                          RowNameColumn(52),
                          {{"Parameter A", "Parametre A"}, 62, ColumnKind::Choice, kKinds, 66},
                          {{"Param.A No", "Param.A No"}, 62, ColumnKind::Choice, {}, 40},
                          {{"Operator", "İşlem"}, 50, ColumnKind::Choice, kOperators, 54},
                          {{"Parameter B", "Parametre B"}, 62, ColumnKind::Choice, kKinds, 66},
                          {{"Param.B No", "Param.B No"}, 62, ColumnKind::Choice, {}, 40},
                          {{"AnCmpHys No", "AnCmpHys No"}, 75, ColumnKind::Choice, {}, 40},
                          {{"FtON(sec)", "FtON(san)"}, 55, ColumnKind::Number, {}, 0},
                          {{"FtOFF(sec)", "FtOFF(san)"}, 55, ColumnKind::Number, {}, 0},
                      }))
    {
        // The window tab shows the comparator table message, not the table name.
        setTabCaption(BilingualMessage(MessageId::kComparatorTable));
    }

    TableCell cell(const ProjectModel &model, int row, int column, bool english) const override
    {
        // The base cell is flagged as an alert when its row is marked. Every cell of an
        // inconsistent comparator is therefore flagged. validCell is checked first so rowMarked
        // never sees an invalid row.
        TableCell c = RecordTable::cell(model, row, column, english);
        c.alert = validCell(row, column) && rowMarked(model, row);
        return c;
    }

    bool applies(const ProjectModel &model, int row, int column) const override
    {
        // Only the AnCmpHys No column depends on the row: it applies only with the hysteresis
        // operators. Every other column always applies.
        return column != kHysNo || UsesHysteresis(record(model, row));
    }

    NumberMask numberMask(const ProjectModel &, int, int column) const override
    {
        return column == kFilterOn || column == kFilterOff ? kFilterMask : NumberMask{};
    }

    std::vector<BilingualText> choiceItems(const ProjectModel &model, int row,
                                           int column) const override
    {
        if (!validCell(row, column)) {
            return {};
        }
        const AnalogComparatorRecord &r = record(model, row);
        switch (column) {
        case kNoA:
            // The number lists are sized for each row. Param.A No offers as many numbers as its
            // kind has operands, for example 4 for AnIn. The hysteresis column offers every
            // comparator.
            return NumberItems(KindCount(r.ParamAType));
        case kNoB:
            return NumberItems(KindCount(r.ParamBType));
        case kHysNo:
            return NumberItems(kAnalogComparatorCount);
        default:
            return ParamTable::choiceItems(model, row, column);
        }
    }

    int selectedItem(const ProjectModel &model, int row, int column) const override
    {
        if (!validCell(row, column)) {
            return -1;
        }
        const AnalogComparatorRecord &r = record(model, row);
        // HysNo is stored 1-based, so its item index is HysNo - 1. The operand columns are handled
        // by ComparatorSelectedItem.
        return column == kHysNo ? r.HysNo - 1 : ComparatorSelectedItem(r, kOperandColumns, column);
    }

    // A row is marked when its LCD formats disagree. markedRowsMessage gives the message shown for
    // such rows.
    bool rowMarked(const ProjectModel &model, int row) const override
    {
        return IsAnCmpLCDFormatInconsistent(model, row);
    }

    MessageId markedRowsMessage() const override { return MessageId::kAnalogComparatorLcdFormat; }

    // Operators 0 to 5 give one line; the hysteresis operators an ON and an OFF line:
    //   AnCmp2 = ON, if;     (AnIn1) >= (AnCmpPrst3  +  AnCmpHys3)
    //   AnCmp2 = OFF, if;   (AnIn1) <= (AnCmpPrst3)
    std::vector<std::string> conditionLines(const ProjectModel &model, int row,
                                            bool english) const override
    {
        if (row < 1 || row > rowCount()) {
            return {};
        }
        const AnalogComparatorRecord &r = record(model, row);
        // With AnIn1, operator ">=" and AnCmpPrst3, row AnCmp2 gives "AnCmp2 = ON, if;   (AnIn1)
        // >= (AnCmpPrst3)". The kind text and the number are joined with no space.
        const std::string a =
            "(" + ItemText(kKinds, r.ParamAType, english) + std::to_string(r.ParamANo) + ") ";
        const std::string b =
            " (" + ItemText(kKinds, r.ParamBType, english) + std::to_string(r.ParamBNo) + ")";
        // bOpen drops b's closing parenthesis and adds a space, so the hysteresis term lands
        // inside the bracket. hys then supplies the closing ")".
        const std::string bOpen = b.substr(0, b.size() - 1) + " ";
        const std::string on = rowName(row) + (english ? " = ON, if;   " : " = ON, Eğer;   ");
        const std::string off = rowName(row) + (english ? " = OFF, if;   " : " = OFF, Eğer;   ");
        const std::string hys = "AnCmpHys" + std::to_string(r.HysNo) + ")";
        switch (r.Operator) {
        case kOperatorPlusHys:
            return {on + "  " + a + ">=" + bOpen + " +  " + hys, off + a + "<=" + b};
        case kOperatorMinusHys:
            return {on + "  " + a + "<=" + bOpen + " -  " + hys, off + a + ">=" + b};
        default:
            // Operator index 3 prints as "!=" rather than its list text "<>, !=". Any other index
            // prints its list text.
            return {on + a +
                    (r.Operator == kNotEqual ? std::string("!=")
                                             : ItemText(kOperators, r.Operator, english)) +
                    b};
        }
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int column,
                        bool english) const override
    {
        const AnalogComparatorRecord &r = record(model, row);
        // ComparatorNumberCell is asked first. If it returns a cell (an operand number column),
        // that cell is used; otherwise the switch below builds the cell.
        if (auto number = ComparatorNumberCell(r, kOperandColumns, column)) {
            return *number;
        }
        switch (column) {
        case kTypeA:
        case kTypeB:
            return KindCell(column == kTypeA ? r.ParamAType : r.ParamBType, english);
        case kOperator:
            return OperatorCell(r.Operator, english);
        case kHysNo:
            // With a non-hysteresis operator the column shows "---", whatever HysNo holds.
            return {UsesHysteresis(r) ? "AnCmpHys" + std::to_string(r.HysNo) : "---"};
        case kFilterOn:
            // Each filter cell is flagged when its value is non-zero.
            return {FilterText(r.FilterOn), r.FilterOn != 0};
        case kFilterOff:
            return {FilterText(r.FilterOff), r.FilterOff != 0};
        default:
            return {};
        }
    }

    std::string valueEditorText(const ProjectModel &model, int row, int column) const override
    {
        const AnalogComparatorRecord &r = record(model, row);
        switch (column) {
        case kFilterOn:
            return MaskDigits(r.FilterOn, kFilterMask);
        case kFilterOff:
            return MaskDigits(r.FilterOff, kFilterMask);
        default:
            return {};
        }
    }

    EditResult EditValue(ProjectModel &model, int row, int column,
                         const CellInput &input) const override
    {
        AnalogComparatorRecord &r = record(model, row);
        // The filter columns take numbers within field_range::kAnalogFilter and refuse others with
        // a message. All remaining columns accept only item input.
        if (column == kFilterOn || column == kFilterOff) {
            if (input.kind != CellInput::Kind::Number) {
                return EditResult::Ignored();
            }
            if (!field_range::kAnalogFilter.contains(input.value)) {
                return EditResult::Refused(ParamMessage::AnCmpFilterRange);
            }
            return StoreNumber(column == kFilterOn ? r.FilterOn : r.FilterOff, input.value);
        }
        if (input.kind != CellInput::Kind::Item) {
            return EditResult::Ignored();
        }
        const int item = input.value;
        // Items 0..15 are stored as HysNo 1..16, so one item past the end is ignored.
        if (column == kHysNo) {
            if (item < 0 || item >= kAnalogComparatorCount) {
                return EditResult::Ignored();
            }
            return StoreNumber(r.HysNo, item + 1);
        }
        // The remaining columns are operand columns. ComparatorLists passes the list sizes and
        // KindCount to EditComparatorOperand. When it returns no result, the edit is treated as
        // ignored.
        const ComparatorLists lists{int(kKinds.size()), int(kOperators.size()), KindCount};
        return EditComparatorOperand(r, kOperandColumns, lists, column, item)
            .value_or(EditResult::Ignored());
    }

private:
    static bool UsesHysteresis(const AnalogComparatorRecord &r)
    {
        return r.Operator == kOperatorPlusHys || r.Operator == kOperatorMinusHys;
    }

    // PTC black, AnIn blue, AnCmpPrst red.
    static TableCell KindCell(std::int32_t kind, bool english)
    {
        TableCell cell{ItemText(kKinds, kind, english)};
        cell.red = kind == kParamAnCmpPrst;
        cell.ink = kind == kParamAnIn ? CellInk::Blue : CellInk::Plain;
        return cell;
    }

    // ">" and ">=" red, "=" and "<>" black, "<" and "<=" blue, the hysteresis operators
    // magenta.
    static TableCell OperatorCell(std::int32_t op, bool english)
    {
        TableCell cell{ItemText(kOperators, op, english)};
        cell.red = op == 0 || op == 1;
        cell.ink = op == 4 || op == 5   ? CellInk::Blue
                   : op == 6 || op == 7 ? CellInk::Magenta
                                        : CellInk::Plain;
        return cell;
    }
};

// ----------------------------------------------------------------------------------------

// The presets and the hysteresis values share one grid: a value, its Min.SET and Max.SET,
// its LCD format and a comment, with the fields and limits of the one or the other.
struct PresetFields
{
    // name and prefix identify the table and its rows. rules carries the limits and messages
    // passed to EditPresetField. minSetDefault is the Min.SET value left unflagged. The member
    // pointers choose which record fields the grid reads and writes, so one class serves both
    // presets and hysteresis.
    std::string_view name;
    std::string_view prefix;
    MessageId caption;
    BilingualText valueHeader;
    NumberMask mask;
    PresetRules rules;
    std::int32_t minSetDefault;
    Int32Le AnalogComparatorRecord::*value;
    Int32Le AnalogComparatorRecord::*minSet;
    Int32Le AnalogComparatorRecord::*maxSet;
    Int32Le AnalogComparatorRecord::*format;
    CommentText AnalogComparatorRecord::*comment;
};

enum PresetColumn { kValue = 1, kMinSet, kMaxSet, kFormat };

class AnalogPresetTable final : public RecordTable<AnalogComparatorRecord, kAnalogComparatorCount,
                                                   &ProjectModel::AnalogComparators>
{
public:
    // The columns are the row name, value, Min.SET, Max.SET, LCD format and comment. Both tables
    // built from this constructor index ProjectModel::AnalogComparators; only the fields reached
    // through f_ differ.
    explicit AnalogPresetTable(const PresetFields &f)
        : RecordTable(f.name, MessageId::kAnalogComparatorParameters, f.prefix,
                      {6 + 621, 17 * 19 + 1, 10, 5, 66}, {700, 53},
                      {
                          RowNameColumn(80),
                          {f.valueHeader, 65, ColumnKind::Number, {}, 0},
                          {{"Min.SET", "Min.SET"}, 65, ColumnKind::Number, {}, 0},
                          {{"Max.SET", "Maks.SET"}, 65, ColumnKind::Number, {}, 0},
                          {kHeaderLcdFormat, 65, ColumnKind::Choice, kLcdFormats, 65},
                          {kHeaderComment, 280, ColumnKind::Comment, {}, 0},
                      }),
          f_(f)
    {
        setTabCaption(BilingualMessage(f.caption));
    }

    NumberMask numberMask(const ProjectModel &, int, int column) const override
    {
        // Value, Min.SET and Max.SET all use the mask from PresetFields.
        return column >= kValue && column <= kMaxSet ? f_.mask : NumberMask{};
    }

    int selectedItem(const ProjectModel &model, int row, int column) const override
    {
        return validCell(row, column) && column == kFormat
                   ? std::int32_t(record(model, row).*f_.format)
                   : -1;
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int column,
                        bool english) const override
    {
        const AnalogComparatorRecord &r = record(model, row);
        switch (column) {
        case kValue:
            return {std::to_string(r.*f_.value)};
        case kMinSet:
            // Min.SET is flagged when it differs from minSetDefault (0 for presets, 1 for
            // hysteresis). Max.SET is flagged when it differs from rules.highest, the top of the
            // table's range.
            return {std::to_string(r.*f_.minSet), r.*f_.minSet != f_.minSetDefault};
        case kMaxSet:
            return {std::to_string(r.*f_.maxSet), r.*f_.maxSet != f_.rules.highest};
        case kFormat:
            return {ItemText(kLcdFormats, r.*f_.format, english), r.*f_.format != 0};
        default:
            return {};
        }
    }

    std::string valueEditorText(const ProjectModel &model, int row, int column) const override
    {
        const AnalogComparatorRecord &r = record(model, row);
        switch (column) {
        case kValue:
            return EditorNumber(r.*f_.value);
        case kMinSet:
            return EditorNumber(r.*f_.minSet);
        case kMaxSet:
            return EditorNumber(r.*f_.maxSet);
        default:
            return {};
        }
    }

    EditResult EditValue(ProjectModel &model, int row, int column,
                         const CellInput &input) const override
    {
        AnalogComparatorRecord &r = record(model, row);
        switch (column) {
        case kValue:
        case kMinSet:
        case kMaxSet: {
            if (input.kind != CellInput::Kind::Number) {
                return EditResult::Ignored();
            }
            // The number columns map to a PresetField. EditPresetField receives the value, Min.SET
            // and Max.SET together with the rules' limits and messages.
            const PresetField field = column == kValue    ? PresetField::Value
                                      : column == kMinSet ? PresetField::MinSet
                                                          : PresetField::MaxSet;
            return EditPresetField(field, input.value, r.*f_.value, r.*f_.minSet, r.*f_.maxSet,
                                   f_.rules);
        }
        case kFormat:
            if (input.kind != CellInput::Kind::Item || input.value < 0 ||
                input.value >= int(kLcdFormats.size())) {
                return EditResult::Ignored();
            }
            return StoreNumber(r.*f_.format, input.value);
        default:
            return EditResult::Ignored();
        }
    }

    // The comment column reads and writes PresetComment or HysComment, as f_ selects.
    CommentText AnalogComparatorRecord::*commentField() const override { return f_.comment; }

private:
    std::string EditorNumber(std::int32_t value) const
    {
        // A mask with the sign set (the presets' kReadingMask) goes through SignedEditorText. The
        // hysteresis mask goes through MaskDigits.
        return f_.mask.sign ? SignedEditorText(value) : MaskDigits(value, f_.mask);
    }

    PresetFields f_;
};

// The presets use the kAnalogValue range, a Min.SET default of 0, and the Preset fields. Their
// PresetLCDFormat is also what AnalogParamLCDFormat reads for an AnCmpPrst parameter.
const PresetFields kAnalogPresetFields{
    "analog-comparator-presets",
    "AnCmpPrst",
    MessageId::kComparatorPresets,
    {"Preset", "Preset"},
    kReadingMask,
    {field_range::kAnalogValue.min, field_range::kAnalogValue.max,
     ParamMessage::CounterPresetRange, ParamMessage::AnCmpMinSetRange,
     ParamMessage::AnCmpMaxSetRange, ParamMessage::CounterPresetRaised,
     ParamMessage::CounterPresetLowered},
    0,
    &AnalogComparatorRecord::Preset,
    &AnalogComparatorRecord::MinSet,
    &AnalogComparatorRecord::MaxSet,
    &AnalogComparatorRecord::PresetLCDFormat,
    &AnalogComparatorRecord::PresetComment,
};

// The hysteresis values use the kHysteresis range, a Min.SET default of 1, and the Hys fields.
// Their HysLCDFormat is what the consistency check compares for the hysteresis operators.
const PresetFields kHysteresisFields{
    "analog-comparator-hysteresis",
    "AnCmpHys",
    MessageId::kComparatorHysteresisValues,
    {"Hysteresis", "Histeresiz"},
    kHysteresisMask,
    {field_range::kHysteresis.min, field_range::kHysteresis.max, ParamMessage::CounterPresetRange,
     ParamMessage::HysMinSetRange, ParamMessage::HysMaxSetRange, ParamMessage::HysRaised,
     ParamMessage::HysLowered},
    1,
    &AnalogComparatorRecord::Hys,
    &AnalogComparatorRecord::HysMinSet,
    &AnalogComparatorRecord::HysMaxSet,
    &AnalogComparatorRecord::HysLCDFormat,
    &AnalogComparatorRecord::HysComment,
};

} // namespace

const ParamTable &AnalogInputsTable()
{
    // Each table is built once, on the first call, and the same instance is returned afterwards.
    static const AnalogInputTable table;
    return table;
}

const ParamTable &AnalogComparatorsTable()
{
    static const AnalogComparatorTable table;
    return table;
}

const ParamTable &AnalogComparatorPresetsTable()
{
    static const AnalogPresetTable table(kAnalogPresetFields);
    return table;
}

const ParamTable &AnalogComparatorHysteresisTable()
{
    // The hysteresis table is the same class as the presets table. Only its PresetFields differ.
    static const AnalogPresetTable table(kHysteresisFields);
    return table;
}

} // namespace ziru
