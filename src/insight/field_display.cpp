// SPDX-License-Identifier: GPL-3.0-or-later
#include "insight/field_display.h"

#include "messages/bilingual_text.h"
#include "messages/message_table.h"
#include "model/ladder_declarations.h"
#include "model/le_int32.h"
#include "model/place_texts.h"
#include "model/text_codec.h"
#include "params/menu_design.h"
#include "params/param_tables.h"
#include "params/screen_design.h"
#include "params/table_registry.h"

#include <array>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ziru {

namespace {

// Picks the English or the Turkish wording and copies it into an owned string, so callers can join
// it to other parts with +.
std::string Say(bool english, std::string_view en, std::string_view tr)
{
    return std::string(english ? en : tr);
}

std::string Quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

// Reads a length-prefixed text: the first byte holds the length and the characters follow it. The
// length is capped at the field's capacity, so a stored length of 200 in a 20-byte field yields
// only 20 bytes.
std::string_view TextAt(const std::uint8_t *at, int capacity)
{
    const std::size_t length = std::min<std::size_t>(at[0], std::size_t(capacity));
    return {reinterpret_cast<const char *>(at + 1), length};
}

// Assembles a signed 32-bit value from four bytes, least significant first. Bytes 0x34 0x12 0x00
// 0x00 give 4660, and a top byte of 0xFF makes the value negative.
std::int32_t IntAt(const std::uint8_t *at)
{
    return std::int32_t(std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 |
                        std::uint32_t(at[2]) << 16 | std::uint32_t(at[3]) << 24);
}

// ---- Which column of which window shows a field -------------------------------------------

// A field and the English header of the column that shows it; an array's elements stand in
// the columns from that one on.
struct ColumnOf
{
    // Looked up with FindCatalogueField among the fields of the catalogue table that the view
    // matches.
    std::string_view field;
    // Must be a header that the parameter table's FindColumn recognises. Otherwise the field gets
    // no column and falls back to its plain record name.
    std::string_view header;
};

// Decides how a record's position in the catalogue table turns into a row of the parameter table
// that shows it.
enum class RowRule {
    Position,     // row = the record's position + 1, while the table has that row
    FirstChannel, // row = the alarm's number; only its first channel is shown
};

// A catalogue table (in its group) shown by a parameter table.
struct TableView
{
    // Compared with the catalogue group's name. An empty group matches catalogue groups whose name
    // is empty.
    std::string_view group;
    std::string_view table;
    // Looked up with FindParamTable. When no table has this name, the view contributes no columns
    // at all.
    std::string_view paramTable;
    RowRule rule;
    std::vector<ColumnOf> columns;
};

// The comment columns that most tables end with. With appends them after a table's own columns.
const std::vector<ColumnOf> kCommentColumns = {
    {"lc", "LC"}, {"ladderComment", "Ladder Comment (LC)"}, {"comment", "Comment"}};

// Takes the first list by value, so it can append to it and return the result without touching the
// caller's list.
std::vector<ColumnOf> With(std::vector<ColumnOf> columns, const std::vector<ColumnOf> &more)
{
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

// Built once, on the first call, and kept for the program's life; ParamColumns reads it. One
// catalogue table may have several views when its fields spread over two parameter tables. The
// counter comparators and their presets are an example.
const std::vector<TableView> &TableViews()
{
    static const std::vector<TableView> views = [] {
        // Each state machine contributes three views: its states table with the transition
        // columns, and its inputs and outputs tables with the comment columns only. A and B differ
        // only in their group and table names.
        const auto machineViews = [](std::string_view group, std::string_view table,
                                     std::string_view inputs, std::string_view outputs) {
            return std::vector<TableView>{
                {group,
                 "states",
                 table,
                 RowRule::Position,
                 {{"c1Operand", "C1"},
                  {"c1Status", "C1 Status"},
                  {"c1Next", "C1 Next"},
                  {"c2Operand", "C2"},
                  {"c2Status", "C2 Status"},
                  {"c2Next", "C2 Next"},
                  {"q", "Q1"},
                  {"tSet", "t.SET"},
                  {"unit", "Unit"},
                  {"tMin", "t.Min."},
                  {"tMax", "t.Max."},
                  {"comment", "Comment"}}},
                {group, "inputs", inputs, RowRule::Position, kCommentColumns},
                {group, "outputs", outputs, RowRule::Position, kCommentColumns},
            };
        };
        std::vector<TableView> v = {
            {"", "timers", "timers", RowRule::Position,
             With({{"timerFunction", "Function"},
                   {"retentive", "Retentive"},
                   {"timeUnit", "Unit"},
                   {"ta", "tA"},
                   {"tb", "tB"},
                   {"taMin", "tA.Min."},
                   {"taMax", "tA.Max."},
                   {"tbMin", "tB.Min."},
                   {"tbMax", "tB.Max."}},
                  kCommentColumns)},
            {"", "counters", "counters", RowRule::Position,
             With({{"counterType", "Type"},
                   {"retentive", "Retentive"},
                   {"preset", "Preset"},
                   {"minSet", "Min.SET"},
                   {"maxSet", "Max.SET"}},
                  kCommentColumns)},
            {"", "fastCounters", "fast-counters", RowRule::Position,
             With({{"preset", "Preset"}}, kCommentColumns)},
            {"", "discreteInputs", "discrete-inputs", RowRule::Position,
             With({{"filterOn", "FtON"}, {"filterOff", "FtOFF"}}, kCommentColumns)},
            {"", "keys", "keys", RowRule::Position,
             With({{"filterOn", "FtON"}, {"filterOff", "FtOFF"}}, kCommentColumns)},
            {"", "discreteOutputs", "discrete-outputs", RowRule::Position, kCommentColumns},
            {"", "auxiliaries", "auxiliaries", RowRule::Position,
             With({{"retentive", "Retentive"}}, kCommentColumns)},
            {"", "systemFlags", "system-flags", RowRule::Position, kCommentColumns},
            {"", "timerTicks", "timer-ticks", RowRule::Position, kCommentColumns},
            {"", "configFlags", "config-flags", RowRule::Position,
             With({{"powerOnValue", "Value"}}, kCommentColumns)},
            {"", "passwordFlags", "password-flags", RowRule::Position,
             With({{"password", "Password"}}, kCommentColumns)},
            {"", "counterComparators", "counter-comparators", RowRule::Position,
             With({{"paramAType", "Parameter A"},
                   {"paramANo", "Param.A No"},
                   {"offset", "Offset"},
                   {"operator", "Operator"},
                   {"paramBType", "Parameter B"},
                   {"paramBNo", "Param.B No"}},
                  kCommentColumns)},
            {"",
             "counterComparators",
             "counter-comparator-presets",
             RowRule::Position,
             {{"preset", "Preset"},
              {"minSet", "Min.SET"},
              {"maxSet", "Max.SET"},
              {"presetComment", "Comment"}}},
            {"",
             "analogInputs",
             "analog-inputs",
             RowRule::Position,
             {{"reading0V", "0V Reading Value"},
              {"reading10V", "10V Reading Value"},
              {"samples", "Samples"},
              {"lcdFormat", "LCD Format"},
              {"comment", "Comment"}}},
            {"", "analogComparators", "analog-comparators", RowRule::Position,
             With({{"paramAType", "Parameter A"},
                   {"paramANo", "Param.A No"},
                   {"operator", "Operator"},
                   {"paramBType", "Parameter B"},
                   {"paramBNo", "Param.B No"},
                   {"hysNo", "AnCmpHys No"},
                   {"filterOn", "FtON(sec)"},
                   {"filterOff", "FtOFF(sec)"}},
                  kCommentColumns)},
            {"",
             "analogComparators",
             "analog-comparator-presets",
             RowRule::Position,
             {{"preset", "Preset"},
              {"minSet", "Min.SET"},
              {"maxSet", "Max.SET"},
              {"presetLcdFormat", "LCD Format"},
              {"presetComment", "Comment"}}},
            {"",
             "analogComparators",
             "analog-comparator-hysteresis",
             RowRule::Position,
             {{"hys", "Hysteresis"},
              {"hysMinSet", "Min.SET"},
              {"hysMaxSet", "Max.SET"},
              {"hysLcdFormat", "LCD Format"},
              {"hysComment", "Comment"}}},
            {"",
             "weeklyAlarms",
             "weekly-alarms",
             RowRule::Position,
             {{"lcdProg", "LCD Prog."},
              {"onEnabled", "ON"},
              {"onTime", "ON Time"},
              {"offEnabled", "OFF"},
              {"offTime", "OFF Time"},
              {"days", "Mon"},
              {"channelComment", "Comment"}}},
            {"",
             "weeklyAlarms",
             "weekly-alarm-comments",
             RowRule::FirstChannel,
             {{"lc", "LC"}, {"ladderComment", "Ladder Comment"}}},
            {"",
             "yearlyAlarms",
             "yearly-alarms",
             RowRule::FirstChannel,
             {{"lcdProg", "LCD Prog."},
              {"onDay", "ON Day"},
              {"onMonth", "ON Month"},
              {"onYear", "ON Year"},
              {"offDay", "OFF Day"},
              {"offMonth", "OFF Month"},
              {"offYear", "OFF Year"},
              {"channelComment", "Comment"}}},
            {"",
             "yearlyAlarms",
             "yearly-alarm-comments",
             RowRule::FirstChannel,
             {{"lc", "LC"}, {"ladderComment", "Ladder Comment"}}},
        };
        // The machines' views go after the others. Order matters only to ParamColumns, where a
        // later view overwrites an earlier one that names the same field of the same table.
        for (auto &m :
             {machineViews("stateMachineA", "sm-a-table", "sm-a-inputs", "sm-a-outputs"),
              machineViews("stateMachineB", "sm-b-table", "sm-b-inputs", "sm-b-outputs")}) {
            v.insert(v.end(), m.begin(), m.end());
        }
        return v;
    }();
    return views;
}

// A field of a parameter table's record: the table and the column of the field (of its
// first element).
struct ParamColumn
{
    const ParamTable *table = nullptr;
    int column = -1;
    RowRule rule = RowRule::Position;
};

using FieldKey = std::pair<const CatalogueTable *, const CatalogueField *>;

// Resolves every view into a lookup from (catalogue table, catalogue field) to the parameter table
// and column that show the field. A pair is recorded only when the parameter table exists, the
// field exists in the catalogue table, and its header yields a column above 0. Every other field
// stays unmapped, and ShowTableField then returns nothing for it.
const std::map<FieldKey, ParamColumn> &ParamColumns()
{
    static const std::map<FieldKey, ParamColumn> columns = [] {
        std::map<FieldKey, ParamColumn> found;
        for (const CatalogueGroup &group : FieldCatalogue()) {
            for (const TableView &view : TableViews()) {
                if (view.group != group.name) {
                    continue;
                }
                const ParamTable *table = FindParamTable(view.paramTable);
                for (const CatalogueTable &t : group.tables) {
                    if (t.name != view.table || table == nullptr) {
                        continue;
                    }
                    for (const ColumnOf &c : view.columns) {
                        const CatalogueField *field = FindCatalogueField(t.fields, c.field);
                        const int column = table->FindColumn(c.header);
                        if (field != nullptr && column > 0) {
                            found[{&t, field}] = {table, column, view.rule};
                        }
                    }
                }
            }
        }
        return found;
    }();
    return columns;
}

// ---- Record names -------------------------------------------------------------------------

int FirstKey(const CatalogueTable &table, int position)
{
    // With one key, the position is simply the offset from the key's first value. With two keys,
    // the second key runs fastest: if both keys start at 1 and the second key has count 4,
    // position 9 gives first key 1 + 9 / 4 = 3.
    return table.keys[0].first + (table.keyCount == 1 ? position : position / table.keys[1].count);
}

int SecondKey(const CatalogueTable &table, int position)
{
    // In the same example, the second key is 1 + 9 % 4 = 2. A table with one key has no second key
    // and yields 0.
    return table.keyCount == 1 ? 0 : table.keys[1].first + position % table.keys[1].count;
}

// A record that no window shows, named for the reader of the compare.
std::string PlainRecordName(const FieldRef &ref, bool english)
{
    const CatalogueTable &t = *ref.table;
    const int first = FirstKey(t, ref.position);
    const int second = SecondKey(t, ref.position);
    const std::string_view group = ref.group->name;
    // Alarm records are named as RTCWA or RTCYA followed by the first key, a dot and the second
    // key. So the weekly record with keys 3 and 2 reads "RTCWA3.2".
    if (t.name == "weeklyAlarms" || t.name == "yearlyAlarms") {
        return std::string(t.name == "weeklyAlarms" ? "RTCWA" : "RTCYA") + std::to_string(first) +
               "." + std::to_string(second);
    }
    if (t.name == "systemFlags") {
        return Say(english, "system flag record ", "sistem kontağı kaydı ") +
               std::to_string(first);
    }
    // In the SET menu group, the items table gives "SET menu item n" and any other table gives
    // "SET menu note n".
    if (group == "setMenu") {
        return (t.name == "items" ? Say(english, "SET menu item ", "SET menü satırı ")
                                  : Say(english, "SET menu note ", "SET menü notu ")) +
               std::to_string(first);
    }
    // Any other table falls back to its catalogue name and first key, plus a dot and the second
    // key when the table has two keys.
    std::string name = std::string(t.name) + " " + std::to_string(first);
    return t.keyCount == 2 ? name + "." + std::to_string(second) : name;
}

// ---- The groups' fields -------------------------------------------------------------------

struct GroupFieldView
{
    std::string_view group;
    std::string_view field;
    BilingualText caption;
    // Item i names the stored value (field minimum + i). Values outside the list are shown as
    // numbers.
    std::vector<BilingualText> items; // value min + i; empty: the value as a number
};

const std::vector<GroupFieldView> &GroupFieldViews()
{
    // Lists the group-level settings with their captions and value names. The daylight saving,
    // time zone and state machine retentive entries take their caption and items from the settings
    // of the parameter tables that edit them. Captions lose trailing colons and spaces and leading
    // spaces, so " Time zone: " becomes "Time zone".
    static const std::vector<GroupFieldView> views = [] {
        const ParamTable &flags = SystemFlagsTable();
        const auto fromSetting = [](const TableSetting &s) {
            std::vector<BilingualText> items;
            for (const BilingualText &item : s.items) {
                items.push_back({item.english, item.turkish});
            }
            return items;
        };
        const auto trimmed = [](const BilingualText &t) {
            const auto trim = [](std::string_view s) {
                while (!s.empty() && (s.back() == ':' || s.back() == ' ')) {
                    s.remove_suffix(1);
                }
                while (!s.empty() && s.front() == ' ') {
                    s.remove_prefix(1);
                }
                return s;
            };
            return BilingualText{trim(t.english), trim(t.turkish)};
        };
        std::vector<GroupFieldView> v = {
            {"",
             "language",
             {"Language", "Dil"},
             {{"English", "İngilizce"}, {"Turkish", "Türkçe"}}},
            {"", "commPort", {"COM port", "COM port"}, {}},
            {"",
             "transferSpeed",
             {"Transfer speed", "Aktarım hızı"},
             {{"Fast", "Hızlı"}, {"Normal", "Normal"}}},
            {"",
             "diagram",
             {"Diagram symbols", "Diyagram sembolleri"},
             {{"Ladder", "Ladder"}, {"Electrical", "Elektriksel"}}},
            {"", "daylightSaving", trimmed(flags.settings()[0].caption),
             fromSetting(flags.settings()[0])},
            {"", "timeZone", trimmed(flags.settings()[1].caption),
             fromSetting(flags.settings()[1])},
        };
        // Setting 0 of each state table is filed under that machine's group as its "retentive"
        // field. This lets ShowGroupField tell it apart from the project settings, whose group is
        // empty.
        for (int machine = 0; machine < 2; ++machine) {
            const TableSetting &s = StateTable(machine).settings()[0];
            v.push_back({machine == 0 ? "stateMachineA" : "stateMachineB", "retentive",
                         trimmed(s.caption), fromSetting(s)});
        }
        return v;
    }();
    return views;
}

// Shows a field that belongs to a group rather than to a table record. Fields of the group
// "display" are welcome-screen settings. The rest are looked up in GroupFieldViews by group and
// field name. A group field matched by neither is named as a SET menu field, with its raw stored
// value and an empty place.
ShownField ShowGroupField(const ProjectModel &model, const FieldRef &ref, bool english)
{
    const std::string_view group = ref.group->name;
    const std::string_view name = ref.field->name;
    const std::uint8_t *at = ModelBytes(model).data() + ref.offset();
    if (group == "display") {
        // Any display field other than the two flash times is taken to be the I/O screen
        // backlight.
        const MessageId caption = name == "flashOnTime"    ? MessageId::kFlashingOnTime
                                  : name == "flashOffTime" ? MessageId::kFlashingOffTime
                                                           : MessageId::kIoScreenBacklight;
        std::string where(MessageText(caption, english));
        if (where.ends_with(':')) {
            where.pop_back();
        }
        const std::int32_t value = IntAt(at);
        return {Say(english, "welcome screen ", "karşılama ekranı ") + where,
                name == "ioScreenBacklight" ? ItemText(IoBacklightNames(), value, english)
                                            : FlashTimeText(value),
                ProjectPlace::ScreenPage(0, 1)};
    }
    for (const GroupFieldView &v : GroupFieldViews()) {
        if (v.group != group || v.field != name) {
            continue;
        }
        const std::int32_t value = IntAt(at);
        // Turns the stored value into an item index. With a field minimum of 1, a stored 2 picks
        // item 1. A value outside the items, or any value of a field without items, stays a
        // number; commPort is written as "COM" plus the number, such as "COM3".
        const std::int32_t item = value - ref.field->min;
        std::string text =
            name == "commPort" ? "COM" + std::to_string(value) : std::to_string(value);
        if (item >= 0 && item < std::int32_t(v.items.size())) {
            text = std::string(v.items[std::size_t(item)].in(english));
        }
        // Views with a non-empty group are the state machines' retentive settings. They point at
        // row 1 of that machine's table and carry no "project" prefix.
        const bool machine = group != "";
        return {machine ? std::string(v.caption.in(english))
                        : Say(english, "project ", "proje ") + std::string(v.caption.in(english)),
                text,
                machine
                    ? ProjectPlace::Row(group == "stateMachineA" ? "sm-a-table" : "sm-b-table", 1)
                    : ProjectPlace::ProjectSettings()};
    }
    return {Say(english, "SET menu ", "SET menü ") + std::string(name),
            StoredValueText(model, ref),
            {}};
}

// ---- The designers ------------------------------------------------------------------------

int ScreenGridColumn(std::string_view field)
{
    // Maps a screen record's field name to its column in the screen designer grid. Fields the grid
    // does not show get -1.
    static constexpr std::pair<std::string_view, int> kColumns[] = {
        {"active", kScreenActive},       {"line1", kScreenLine1},
        {"line2", kScreenLine2},         {"paramType", kScreenParameter},
        {"paramNo", kScreenParamNo},     {"row", kScreenRow},
        {"column", kScreenColumn},       {"duration", kScreenDuration},
        {"backlight", kScreenBacklight}, {"comment", kScreenComment},
    };
    for (const auto &[name, column] : kColumns) {
        if (name == field) {
            return column;
        }
    }
    return -1;
}

std::optional<ShownField> ShowScreenField(const ProjectModel &model, const FieldRef &ref,
                                          bool english)
{
    // Screen and page come from the record's two keys, screen first.
    const int screen = FirstKey(*ref.table, ref.position);
    const int page = SecondKey(*ref.table, ref.position);
    const std::string where = ScreenPageText(screen, page, english) + " ";
    const ProjectPlace place = ProjectPlace::ScreenPage(screen, page);
    const std::string_view name = ref.field->name;
    // Grid fields take the grid's own cell text, so the value reads as the designer shows it. Text
    // fields are then put in double quotes.
    if (const int column = ScreenGridColumn(name); column >= 0) {
        std::string text = ScreenCell(model, screen, page, column, english).text;
        if (ref.field->type == FieldType::Text) {
            text = Quoted(text);
        }
        return ShownField{
            where + std::string(ScreenGridColumns()[std::size_t(column)].header.in(english)), text,
            place};
    }
    if (screen == 0 || page != 1) {
        return std::nullopt; // loops and the ladder comment belong to page 1 of screens 1..32
    }
    const ScreenPage &p = model.page(screen, 1);
    if (name == "loops") {
        return ShownField{where + std::string(MessageText(MessageId::kNumberOfLoops, english)),
                          std::to_string(p.Loops), place};
    }
    // LC is shown as the no/yes item that its stored value indexes.
    if (name == "lc") {
        return ShownField{where + Say(english, "LC", "ÇA"),
                          ItemText({kNoYes[0], kNoYes[1]}, p.LC, english), place};
    }
    // Any remaining field of page 1 is taken to be the screen's ladder comment. It is stored in
    // code page 1254 and shown converted to UTF-8, in quotes.
    return ShownField{where + std::string(MessageText(MessageId::kScreenLadderComment, english)),
                      Quoted(Cp1254ToUtf8(p.LadderComment.view())), place};
}

std::optional<ShownField> ShowMenuField(const ProjectModel &model, const FieldRef &ref,
                                        bool english)
{
    // Item records map their fields to the menu designer grid. "endMark" is shown in the sequence
    // number column.
    static constexpr std::pair<std::string_view, int> kItemColumns[] = {
        {"endMark", kMenuSeqNo},      {"line1", kMenuLine1},     {"line2", kMenuLine2},
        {"itemType", kMenuParameter}, {"paramNo", kMenuParamNo}, {"row", kMenuRow},
        {"column", kMenuColumn},      {"comment", kMenuComment},
    };
    static constexpr std::pair<std::string_view, int> kPasswordColumns[] = {
        {"passwordActive", kPasswordActive},
        {"line1", kPasswordLine1},
        {"line2", kPasswordLine2},
        {"password", kPasswordText},
        {"row", kPasswordRow},
        {"column", kPasswordColumn},
    };
    // Item records carry a level and an item. The password table has one record per level, so its
    // place uses item 0.
    const bool items = ref.table->name == "items";
    const int level = FirstKey(*ref.table, ref.position);
    const int item = items ? SecondKey(*ref.table, ref.position) : 0;
    using Columns = std::span<const std::pair<std::string_view, int>>;
    const Columns columns = items ? Columns(kItemColumns) : Columns(kPasswordColumns);
    for (const auto &[name, column] : columns) {
        if (name != ref.field->name) {
            continue;
        }
        std::string text = items ? MenuCell(model, level, item, column, english).text
                                 : PasswordCell(model, level, column, english).text;
        if (ref.field->type == FieldType::Text) {
            text = Quoted(text);
        }
        // The header comes from the same grid as the cell, indexed by the column just matched.
        const auto &headers = items ? MenuGridColumns() : PasswordGridColumns();
        return ShownField{
            (items ? MenuItemText(level, item, english) : MenuPasswordText(level, english)) + " " +
                std::string(headers[std::size_t(column)].header.in(english)),
            text, ProjectPlace::MenuItem(level, item)};
    }
    // A field that neither grid shows returns nothing, and ShowField then names it by its plain
    // record name.
    return std::nullopt;
}

std::optional<ShownField> ShowTableField(const ProjectModel &model, const FieldRef &ref,
                                         bool english)
{
    // Only fields that ParamColumns resolved are shown as table cells. All others fall back in
    // ShowField.
    const auto found = ParamColumns().find({ref.table, ref.field});
    if (found == ParamColumns().end()) {
        return std::nullopt;
    }
    const ParamColumn &view = found->second;
    const ParamTable &table = *view.table;
    int row = ref.position + 1;
    // Under the FirstChannel rule, only the record whose second key is 1 is shown, on the row
    // numbered by its first key. A weekly alarm record with keys 3 and 1 shows on row 3. Keys 3
    // and 2 return nothing here and are named "RTCWA3.2" by the fallback.
    if (view.rule == RowRule::FirstChannel) {
        if (SecondKey(*ref.table, ref.position) != 1) {
            return std::nullopt;
        }
        row = FirstKey(*ref.table, ref.position);
    }
    // Records past the parameter table's last row have no cell and fall back to their plain name.
    if (row > table.rowCount()) {
        return std::nullopt;
    }
    // Array elements fill consecutive columns from the field's own column. So element 2 of a field
    // mapped to column 10 reads column 12.
    const int column = view.column + ref.element;
    std::string text = table.cell(model, row, column, english).text;
    if (ref.field->type == FieldType::Text) {
        text = Quoted(text);
    }
    // State rows are named by StateText for machine A (0) or machine B (1). Every other table uses
    // its own row name.
    const int machine =
        ref.table->name == "states" ? (ref.group->name == "stateMachineA" ? 0 : 1) : -1;
    const std::string record =
        machine >= 0 ? StateText(machine, row, english) : table.rowName(row);
    return ShownField{record + " " + table.header(column, english), text,
                      ProjectPlace::Row(table.name(), row)};
}

} // namespace

// Table fields start at their record's offset, and group fields at the field's own offset. Each
// Int32Array element adds 4 bytes, so element 3 lies 12 bytes past the start of the array.
std::size_t FieldRef::offset() const
{
    const std::size_t base = table ? RecordOffset(*table, *field, position) : field->offset;
    return base + (field->type == FieldType::Int32Array ? 4 * std::size_t(element) : 0);
}

std::size_t FieldRef::size() const
{
    // An array reference covers only its one 4-byte element, not the whole array.
    return field->type == FieldType::Int32Array ? 4 : FieldBytes(*field);
}

// Bytes print as unsigned numbers. Texts are read length-prefixed, converted from CP1254 to UTF-8
// and quoted. 32-bit values print as signed little-endian numbers. A field type outside these
// yields an empty string.
std::string StoredValueText(const ProjectModel &model, const FieldRef &ref)
{
    const std::uint8_t *at = ModelBytes(model).data() + ref.offset();
    switch (ref.field->type) {
    case FieldType::Byte:
        return std::to_string(at[0]);
    case FieldType::Text:
        return Quoted(Cp1254ToUtf8(TextAt(at, ref.field->size)));
    case FieldType::Int32:
    case FieldType::Int32Array:
        return std::to_string(IntAt(at));
    }
    return {};
}

// Dispatches on where the field lives: group fields have no table, screens and the menu designer
// have grids of their own, and every other table goes through the parameter table views. When the
// chosen route returns nothing, the field is named by its plain record name and catalogue field
// name, with its stored value and an empty place.
ShownField ShowField(const ProjectModel &model, const FieldRef &ref, bool english)
{
    if (ref.table == nullptr) {
        return ShowGroupField(model, ref, english);
    }
    std::optional<ShownField> shown;
    if (ref.table->name == "screens") {
        shown = ShowScreenField(model, ref, english);
    } else if (ref.group->name == "menuDesigner") {
        shown = ShowMenuField(model, ref, english);
    } else {
        shown = ShowTableField(model, ref, english);
    }
    if (shown) {
        return *shown;
    }
    std::string where = PlainRecordName(ref, english) + " " + std::string(ref.field->name);
    // Array elements get a 1-based index, so element 0 appears as "[1]".
    if (ref.field->type == FieldType::Int32Array) {
        where += "[" + std::to_string(ref.element + 1) + "]";
    }
    return {where, StoredValueText(model, ref), {}};
}

} // namespace ziru
