// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/field_catalogue.h"
#include "model/ladder_declarations.h"
#include "model/operands.h"
#include "params/param_tables.h"
#include "params/record_table.h"

#include <cctype>

// The tables of the discrete inputs and keys (filter times), the discrete outputs, timer
// ticks and system flags (notes only, the system flags with the clock settings), the
// auxiliaries (retentive), the configuration flags (power-on value) and the special
// password flags (passwords).
namespace ziru {

namespace {

// ---- Discrete inputs and keys ----------------------------------------------------------

constexpr NumberMask kFilterMask{3, 1, '.'};

// A filter time in seconds with two decimals: 25 shows as 0.25, 250 as 2.50.
std::string FilterTimeText(std::int32_t value)
{
    // The value comes from a one-byte field, so it has at most three digits; wider values show as
    // "*.**". It is padded to three digits with the point after the first: 25 gives "025" and so
    // "0.25", 5 gives "0.05", and 0 gives "0.00".
    std::string digits = std::to_string(value);
    if (digits.size() > 3) {
        return "*.**";
    }
    digits.insert(0, 3 - digits.size(), '0');
    return digits.substr(0, 1) + "." + digits.substr(1);
}

std::vector<TableColumn> FilterColumns()
{
    // The name column is 0, and FtON and FtOFF are columns 1 and 2; WithCommentColumns appends the
    // comment columns after them.
    return WithCommentColumns({
        RowNameColumn(40),
        {{"FtON", "FtON"}, 40, ColumnKind::Number, {}, 0},
        {{"FtOFF", "FtOFF"}, 40, ColumnKind::Number, {}, 0},
    });
}

// One class serves both the discrete inputs and the keys; the template picks the model's record
// array, so only the length and the member differ.
template <std::size_t N, DiscreteInputRecord (ProjectModel::*Rows)[N]>
class FilterTable final : public RecordTable<DiscreteInputRecord, N, Rows>
{
    using Base = RecordTable<DiscreteInputRecord, N, Rows>;

public:
    FilterTable(std::string_view name, MessageId title, std::string_view prefix,
                TableLayout layout)
        : Base(name, title, prefix, layout, {700, 53}, FilterColumns())
    {
    }

    NumberMask numberMask(const ProjectModel &, int, int column) const override
    {
        // Only the two filter time columns take the filter mask; any other column gets a default
        // mask.
        return column == 1 || column == 2 ? kFilterMask : NumberMask{};
    }

protected:
    static std::uint8_t &field(DiscreteInputRecord &r, int column)
    {
        // Column 1 maps to FilterOn and any other column to FilterOff, so callers must pass only
        // columns 1 or 2.
        return column == 1 ? r.FilterOn : r.FilterOff;
    }
    static std::uint8_t field(const DiscreteInputRecord &r, int column)
    {
        return column == 1 ? r.FilterOn : r.FilterOff;
    }

    TableCell valueCell(const ProjectModel &model, int row, int column, bool) const override
    {
        const std::int32_t v = field(Base::record(model, row), column);
        // The cell's flag is set for any nonzero filter time.
        return {FilterTimeText(v), v != 0};
    }

    std::string valueEditorText(const ProjectModel &model, int row, int column) const override
    {
        return MaskDigits(field(Base::record(model, row), column), kFilterMask);
    }

    EditResult EditValue(ProjectModel &model, int row, int column,
                         const CellInput &input) const override
    {
        // Only a number from the editor can change a filter time; any other input kind is ignored,
        // not refused.
        if (input.kind != CellInput::Kind::Number) {
            return EditResult::Ignored();
        }
        // The range check comes before the narrowing cast, so the one-byte field is only ever
        // written with a value that field_range::kInputFilter allows.
        if (!field_range::kInputFilter.contains(input.value)) {
            return EditResult::Refused(ParamMessage::FilterTimeRange);
        }
        field(Base::record(model, row), column) = std::uint8_t(input.value);
        return EditResult::Stored();
    }
};

// ---- Notes only: discrete outputs, timer ticks, system flags -------------------------

template <std::size_t N, DiscreteOutputRecord (ProjectModel::*Rows)[N]>
class NotesTable : public RecordTable<DiscreteOutputRecord, N, Rows>
{
    using Base = RecordTable<DiscreteOutputRecord, N, Rows>;

public:
    NotesTable(std::string_view name, MessageId title, std::string_view prefix, int nameWidth,
               TableLayout layout, PrintPlacement print)
        : Base(name, title, prefix, layout, print, WithCommentColumns({RowNameColumn(nameWidth)}))
    {
    }

protected:
    // These tables have no value column: the cell is empty and any edit is ignored, which leaves
    // only the name and comment columns.
    TableCell valueCell(const ProjectModel &, int, int, bool) const override { return {}; }
    EditResult EditValue(ProjectModel &, int, int, const CellInput &) const override
    {
        return EditResult::Ignored();
    }
};

// The system flags' window shows the seven named flags of the sixteen records, and the
// clock's daylight-saving and time-zone settings beside them.
class SystemFlagTable final : public NotesTable<16, &ProjectModel::SystemFlags>
{
public:
    // The window lists seven of the sixteen records and shows two clock settings beside them:
    // daylight saving with two items and time zone with five, indexed 0 and 1 in settings_.
    SystemFlagTable()
        : NotesTable("system-flags", MessageId::kSystemSettings, "", 70,
                     {4 + 486, 8 * 19 + 1, 10, 5, 0}, {650, 50}),
          settings_{
              {"DaylightSaving",
               {" RTC-Day Light Saving ", " RTC-Yaz/Kış Saati Uygulaması "},
               {{"Manual", "Yok"}, {"Automatic (European)", "Otomatik Ayar (Avrupa uyumlu)"}}},
              {"TimeZone",
               {" RTC-Time Zone ", " RTC-Zaman Dilimi "},
               {{"GMT +0; London", "GMT +0; Londra"},
                {"GMT +1; Paris", "GMT +1; Paris"},
                {"GMT +2; Istanbul", "GMT +2; İstanbul"},
                {"GMT +3; Baghdad", "GMT +3; Bağdat"},
                {"GMT +4; Baku", "GMT +4; Bakü"}}},
          }
    {
    }

    // Only the first seven records are shown, since only they have names in SystemFlagName.
    int rowCount() const override { return 7; }
    std::string rowName(int row) const override { return std::string(SystemFlagName(row)); }

    const std::vector<TableSetting> &settings() const override { return settings_; }

    int settingValue(const ProjectModel &model, int setting) const override
    {
        // Setting 0 reads daylight saving, 1 reads the time zone, and any other index gives -1.
        return setting == 0   ? model.DaylightSaving.get()
               : setting == 1 ? model.TimeZone.get()
                              : -1;
    }

    EditResult SetSetting(ProjectModel &model, int setting, int item) const override
    {
        // An item is checked against its own setting's list, so the time zone takes 0..4 and
        // daylight saving 0..1; anything else is ignored rather than refused.
        if (setting < 0 || setting >= int(settings_.size()) || item < 0 ||
            item >= int(settings_[std::size_t(setting)].items.size())) {
            return EditResult::Ignored();
        }
        return StoreNumber(setting == 0 ? model.DaylightSaving : model.TimeZone, item);
    }

private:
    std::vector<TableSetting> settings_;
};

// ---- A 0/1 value column: auxiliaries' retentive, configuration flags' power-on value ---

template <class Record, std::size_t N, Record (ProjectModel::*Rows)[N], Int32Le Record::*Field>
class ToggleTable final : public RecordTable<Record, N, Rows>
{
    using Base = RecordTable<Record, N, Rows>;

public:
    ToggleTable(std::string_view name, MessageId title, std::string_view prefix,
                BilingualText header, std::vector<BilingualText> items, TableLayout layout,
                PrintPlacement print)
        : Base(name, title, prefix, layout, print,
               WithCommentColumns(
                   {RowNameColumn(40), {header, 50, ColumnKind::Toggle, std::move(items), 0}}))
    {
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int column,
                        bool english) const override
    {
        const std::int32_t v = Base::record(model, row).*Field;
        // The shown text is the column's item for the stored value, and the flag is set for any
        // nonzero value.
        return {ItemText(this->columns()[std::size_t(column)].items, v, english), v != 0};
    }

    EditResult EditValue(ProjectModel &model, int row, int, const CellInput &input) const override
    {
        // Only a flip changes the field; FlipField works on the record's Field member chosen by
        // the template.
        if (input.kind != CellInput::Kind::Flip) {
            return EditResult::Ignored();
        }
        return FlipField(Base::record(model, row).*Field);
    }
};

// ---- Special password flags -----------------------------------------------------------

constexpr std::string_view kUnmarkedPassword = "8361";

// What a keystroke in the password editor stores: the text ("0" when empty) with blanks
// as 0, zero-padded on the left to four characters and upper-cased; nothing when a
// character is not 0-9 or A-F. The editor holds at most four characters.
std::optional<std::string> NormalisedPassword(std::string_view typed)
{
    // An empty text becomes "0", and only the first four characters are kept. Blanks become '0',
    // the text is padded on the left, and then each character is upper-cased and must be hex. For
    // example "a1" gives "00A1", " 1 " gives "0010", "" gives "0000" and "g" gives nothing.
    std::string text(typed.empty() ? std::string_view("0") : typed.substr(0, 4));
    for (char &c : text) {
        if (c == ' ') {
            c = '0';
        }
    }
    if (text.size() < 4) {
        text.insert(0, 4 - text.size(), '0');
    }
    for (char &c : text) {
        c = char(std::toupper(static_cast<unsigned char>(c)));
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
        if (!hex) {
            return std::nullopt;
        }
    }
    return text;
}

class PasswordTable final : public RecordTable<PasswordFlagRecord, 4, &ProjectModel::PasswordFlags>
{
public:
    PasswordTable()
        : RecordTable("password-flags", MessageId::kPasswordFlagSettings, "Pswd",
                      {5 + 506, 5 * 18 + 6, 10, 5, 51}, {650, 50},
                      WithCommentColumns({
                          RowNameColumn(40),
                          {{"Password", "Şifre"}, 50, ColumnKind::Password, {}, 0},
                      }))
    {
    }

protected:
    TableCell valueCell(const ProjectModel &model, int row, int, bool) const override
    {
        const auto &password = record(model, row).Password;
        // The flag is set when the stored password differs from kUnmarkedPassword.
        return {Cp1254ToUtf8(password.view()), password.view() != kUnmarkedPassword};
    }

    std::string valueEditorText(const ProjectModel &model, int row, int) const override
    {
        return Cp1254ToUtf8(record(model, row).Password.view());
    }

    EditResult EditValue(ProjectModel &model, int row, int, const CellInput &input) const override
    {
        // Only a typed text is taken; the text is normalised exactly as the editor's keystroke
        // would store it before it is compared or stored.
        if (input.kind != CellInput::Kind::Text) {
            return EditResult::Ignored();
        }
        const std::optional<std::string> password = NormalisedPassword(input.text);
        if (!password) {
            return EditResult::Refused(ParamMessage::PasswordCharacters);
        }
        auto &stored = record(model, row).Password;
        // Comparing the normalised text first makes re-entering an equal password an unchanged
        // result rather than a store.
        if (stored.view() == *password) {
            return EditResult::Unchanged();
        }
        stored.assign(*password);
        return EditResult::Stored();
    }
};

} // namespace

const ParamTable &DiscreteInputsTable()
{
    // Each table is a function-local static, built on the first call; every later call returns the
    // same object.
    static const FilterTable<28, &ProjectModel::DiscreteInputs> table(
        "discrete-inputs", MessageId::kDiscreteInputSettings, "DIn", {6 + 556, 352, 10, 5, 41});
    return table;
}

const ParamTable &KeysTable()
{
    static const FilterTable<3, &ProjectModel::Keys> table("keys", MessageId::kFrontPanelKeys,
                                                           "Key", {6 + 536, 77, 10, 5, 41});
    return table;
}

const ParamTable &DiscreteOutputsTable()
{
    static const NotesTable<20, &ProjectModel::DiscreteOutputs> table(
        "discrete-outputs", MessageId::kDiscreteOutputNotes, "DQ", 40, {4 + 474, 333, 10, 5, 0},
        {650, 50});
    return table;
}

const ParamTable &AuxiliariesTable()
{
    // 48 auxiliary records, whose Retentive field is shown with the present/absent texts.
    static const ToggleTable<AuxiliaryRecord, 48, &ProjectModel::Auxiliaries,
                             &AuxiliaryRecord::Retentive>
        table("auxiliaries", MessageId::kAuxiliaryRelaySettings, "Aux", {"Retentive", "Rezerv"},
              {kNoYesPresent[0], kNoYesPresent[1]}, {5 + 523, 333, 10, 5, 0}, {720, 55});
    return table;
}

const ParamTable &TimerTicksTable()
{
    static const NotesTable<2, &ProjectModel::TimerTicks> table(
        "timer-ticks", MessageId::kTimerTickNotes, "TmrTick", 50, {4 + 466, 3 * 19 + 1, 10, 5, 0},
        {700, 53});
    return table;
}

const ParamTable &SystemFlagsTable()
{
    static const SystemFlagTable table;
    return table;
}

const ParamTable &ConfigFlagsTable()
{
    // The power-on value uses the Off/On texts, so 0 shows as the first and 1 as the second.
    static const ToggleTable<ConfigFlagRecord, 4, &ProjectModel::ConfigFlags,
                             &ConfigFlagRecord::PowerOnValue>
        table("config-flags", MessageId::kConfigurationFlagsPowerOnValues, "CfgFlg",
              {"Value", "Değer"}, {kOffOn[0], kOffOn[1]}, {5 + 506, 5 * 18 + 6, 10, 5, 0},
              {650, 50});
    return table;
}

const ParamTable &PasswordFlagsTable()
{
    static const PasswordTable table;
    return table;
}

} // namespace ziru
