// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/bilingual_text.h"
#include "messages/message_id.h"
#include "params/param_messages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A parameter table: one header row and one row per operand of a kind, edited cell by
// cell. A table is its description (the columns, the layout numbers of its window and
// printout, the text and colour of every cell) and its rules (one edit function that
// takes what the user typed or chose in a cell and says what was stored). The table
// windows, the printouts and the `show` and `set` commands all work through this one
// interface; none of them holds a rule of its own. Tables are immutable descriptions:
// every call takes the model it reads or changes.
namespace ziru {

struct ProjectModel;
class UserPrompt;

enum class ColumnKind {
    RowName,       // column 0: the operand's name; nothing to edit
    Toggle,        // a 0/1 field that a double-click flips; `items` are the texts of 0 and 1
    Choice,        // an in-place list; a click on an item stores the item's index
    Number,        // the masked number editor; the value is checked when the editor is left
    Password,      // the password editor; every keystroke is checked and stored at once
    LadderComment, // the ladder comment editor (at most 20 characters)
    LcFlag,        // LC: switched on by hand only while the ladder comment is not empty
    Comment,       // the comment editor (at most 45 characters)
};

struct TableColumn
{
    BilingualText header;
    int width = 0;
    ColumnKind kind = ColumnKind::RowName;
    std::vector<BilingualText> items; // Toggle: the texts of 0 and 1; Choice: the list's items
    int listWidth = 0;                // Choice: the width of the in-place list
};

// The edit mask of a number cell: `digits` digits; when `separator` is not 0 it stands
// after the first `integerDigits` of them ("99.99" is {4, 2, '.'}). With `sign` the
// first place takes a minus sign or a digit ("#9999" is {5, 0, 0, true}).
struct NumberMask
{
    int digits = 0;
    int integerDigits = 0;
    char separator = 0;
    bool sign = false;
};

// Text colours besides black and red: some tables tell kinds and operators apart by them.
enum class CellInk {
    Plain,   // black, or red when `red` is set
    Blue,    // RGB 0, 0, 255
    Magenta, // RGB 255, 0, 255
    Grey,    // RGB 128, 128, 128
};

// A cell as the window draws it: UTF-8 text, red when the value differs from its default,
// on grey when the value does not apply to the row's setting (a clock alarm's time while
// it is not enabled).
struct TableCell
{
    std::string text;
    bool red = false;
    CellInk ink = CellInk::Plain;
    bool alert = false; // the row is marked faulty: red background, white text
    bool grey = false;
};

// What the user did in a cell.
struct CellInput
{
    enum class Kind {
        Flip,   // double-click on a toggle or LC cell
        Item,   // click on item `value` of an in-place list
        Number, // the number editor was left; `value` is its reading (ReadNumberText)
        Text,   // a text editor was left, or the password editor's text changed
    };
    Kind kind = Kind::Flip;
    std::int32_t value = 0;
    std::string text; // UTF-8

    static CellInput Flip() { return {Kind::Flip, 0, {}}; }
    static CellInput Item(int index) { return {Kind::Item, index, {}}; }
    static CellInput Number(std::int32_t n) { return {Kind::Number, n, {}}; }
    static CellInput Text(std::string text) { return {Kind::Text, 0, std::move(text)}; }
};

enum class EditStatus {
    Stored,    // the model changed; a warning may say that a dependent value followed
    Unchanged, // accepted, but there was nothing to change
    Refused,   // an error message says why; the model keeps its values
    Ignored,   // the window ignores the gesture without a word (LC without a ladder
               // comment, a cell that does not apply to the row's setting)
};

struct EditMessage
{
    ParamMessage id;
    std::string argument; // the value the text quotes, if any
};

struct EditResult
{
    EditStatus status = EditStatus::Unchanged;
    std::optional<EditMessage> message; // the error of a refusal or the warning of a store

    static EditResult Stored() { return {EditStatus::Stored, std::nullopt}; }
    static EditResult Unchanged() { return {EditStatus::Unchanged, std::nullopt}; }
    static EditResult Ignored() { return {EditStatus::Ignored, std::nullopt}; }
    static EditResult Refused(ParamMessage id, std::string argument = {})
    {
        return {EditStatus::Refused, EditMessage{id, std::move(argument)}};
    }
    static EditResult Warned(ParamMessage id) { return {EditStatus::Stored, EditMessage{id, {}}}; }
    // Stored when `changed`, else Unchanged.
    static EditResult StoredIf(bool changed) { return changed ? Stored() : Unchanged(); }
};

// Shows an edit's message through `prompt`, as a window, the command line and a test all
// show it: an error, a warning that a value followed, or an information.
void ShowEditMessage(UserPrompt &prompt, bool english, const EditMessage &message);

// Numbers of the table's window: the grid's size (its top is 50 pixels), where an
// in-place list opens relative to its cell, and the number editor's width (0: the
// column's width).
struct TableLayout
{
    int gridWidth = 0;
    int gridHeight = 0;
    int listOffsetX = 10;
    int listOffsetY = 5;
    int numberEditorWidth = 0;
};

// The printout's scale (screen pixels mapped onto the printable width) and vertical
// offset of the grid.
struct PrintPlacement
{
    int scale = 0;
    int offset = 0;
};

// A setting of the window outside the grid, chosen from a list of items (the system
// settings window's radio groups).
struct TableSetting
{
    std::string_view key; // the name `ziru set` takes ("DaylightSaving")
    BilingualText caption;
    std::vector<BilingualText> items;
};

class ParamTable
{
public:
    virtual ~ParamTable() = default;

    std::string_view name() const { return name_; } // the `ziru show` name ("timers")
    MessageId titleMessage() const { return titleMessage_; }
    std::string title(bool english) const;
    const TableLayout &layout() const { return layout_; }
    const PrintPlacement &print() const { return print_; }
    const std::vector<TableColumn> &columns() const { return columns_; }
    int columnCount() const { return int(columns_.size()); }

    virtual int rowCount() const = 0;
    // The name in column 0 of row 1..rowCount() ("Tmr3", "ErrRTC").
    virtual std::string rowName(int row) const;

    // Cell (row 1..rowCount(), column 1..columnCount() - 1) as the window fills it.
    virtual TableCell cell(const ProjectModel &model, int row, int column, bool english) const = 0;
    // Whether the cell takes a double-click with the row's current setting.
    virtual bool applies(const ProjectModel &model, int row, int column) const;
    // The number editor's mask for a number cell.
    virtual NumberMask numberMask(const ProjectModel &model, int row, int column) const;
    // What an in-place editor is loaded with: the stored number as digits zero-padded to
    // the mask, or the stored text (UTF-8).
    virtual std::string editorText(const ProjectModel &model, int row, int column) const = 0;
    // The stored index that a choice cell's list selects (-1: none).
    virtual int selectedItem(const ProjectModel &model, int row, int column) const;
    // The items of a choice cell's list; by default the column's `items`. A table whose
    // list depends on the row's setting (a number list sized by the parameter's kind)
    // gives them here.
    virtual std::vector<BilingualText> choiceItems(const ProjectModel &model, int row,
                                                   int column) const;
    // Lines that spell out what a row means (a comparator's condition), in the language;
    // empty when the table has none.
    virtual std::vector<std::string> conditionLines(const ProjectModel &model, int row,
                                                    bool english) const;
    // Whether the row is marked faulty (drawn red with white text), and the message that
    // says what the marks mean (kNone for a table that marks no rows).
    virtual bool rowMarked(const ProjectModel &model, int row) const;
    virtual MessageId markedRowsMessage() const { return MessageId::kNone; }
    // The rules: applies `input` to the cell and says what happened. Row and column
    // outside the table, or an input the column's kind does not take, are ignored.
    virtual EditResult Edit(ProjectModel &model, int row, int column,
                            const CellInput &input) const = 0;

    // Tables whose window shows one group of rows at a time, on tabs (the clock alarms:
    // one alarm per tab): the rows of each group (0: no groups), and the line naming
    // group 1.. that `ziru show` prints above the group's rows.
    virtual int groupRows() const { return 0; }
    virtual std::string groupLine(const ProjectModel &, int, bool) const { return {}; }

    // Settings outside the grid and their stored item.
    virtual const std::vector<TableSetting> &settings() const;
    virtual int settingValue(const ProjectModel &model, int setting) const;
    virtual EditResult SetSetting(ProjectModel &model, int setting, int item) const;

    // Commands that a double-click on the row's name offers (the state table's "Insert
    // State" and "Delete State"): they move whole rows, may ask first and tell what they
    // did, all through `prompt`. Empty for most tables.
    virtual std::vector<BilingualText> rowCommands(int row) const;
    // Runs command `command` (an index into rowCommands(row)) on the row. Stored: the model
    // changed; Refused: an error was shown and nothing changed; Unchanged: the user said No;
    // Ignored: no such command. Every message has been shown when it returns.
    virtual EditResult RunRowCommand(ProjectModel &model, int row, int command, UserPrompt &prompt,
                                     bool english) const;

    std::string header(int column, bool english) const;
    // The caption of the tab that shows the table in a window of several tables; empty
    // for a window of one table.
    const BilingualText &tabCaption() const { return tabCaption_; }
    // The printout's page title: the title, and " - " and the tab's caption if any.
    std::string printTitle(bool english) const;
    // The row whose name is `name` (case-insensitive), 0 when none is. The name is the one
    // column 0 shows, unless the table gives its rows other names to be found by.
    virtual int FindRow(std::string_view name) const;
    // The name FindRow finds the row by: rowName() unless the table gives its rows other
    // names ("SmA.5" for the state shown as "5").
    virtual std::string entryName(int row) const { return rowName(row); }
    // The column whose English header is `header` (case-insensitive), -1 when none is. A
    // weekday's column is also found by the day's usual English names ("Thu", "Thursday").
    int FindColumn(std::string_view header) const;

protected:
    ParamTable(std::string_view name, MessageId titleMessage, std::string_view rowPrefix,
               TableLayout layout, PrintPlacement print, std::vector<TableColumn> columns);

    std::string_view rowPrefix() const { return rowPrefix_; }
    void setTabCaption(BilingualText caption) { tabCaption_ = caption; }
    bool validCell(int row, int column) const
    {
        return row >= 1 && row <= rowCount() && column >= 1 && column < columnCount();
    }

private:
    std::string_view name_;
    MessageId titleMessage_;
    std::string_view rowPrefix_;
    TableLayout layout_;
    PrintPlacement print_;
    std::vector<TableColumn> columns_;
    BilingualText tabCaption_;
};

// Reads a number editor's digits as the window does: an empty text is 0 and every blank
// counts as the digit 0; a minus sign before the first digit makes the number negative;
// any other non-digit is skipped. Saturates instead of overflowing.
std::int32_t ReadNumberText(std::string_view digits);

// The stored number as the number editor's digits, zero-padded to the mask's digits; a
// negative number is "-" and its absolute value padded to the places after the sign.
std::string MaskDigits(std::int32_t value, const NumberMask &mask);

// Every cell of the table as the window fills it: row 0 the headers, then one row per
// operand; column widths as the window sets them.
struct TableTexts
{
    std::vector<int> columnWidths;
    std::vector<std::vector<TableCell>> cells;
};
TableTexts FillTable(const ParamTable &table, const ProjectModel &model, bool english);

// The shared display tables.
inline constexpr BilingualText kOffOn[2] = {{"OFF", "OFF"}, {"ON", "ON"}};
inline constexpr BilingualText kHeaderNo = {"No", "No"};
inline constexpr BilingualText kHeaderLadderComment = {"Ladder Comment (LC)",
                                                       "Çizim Açıklaması (ÇA)"};
inline constexpr BilingualText kHeaderLc = {"LC", "ÇA"};
inline constexpr BilingualText kHeaderComment = {"Comment", "Notlar"};

// The text of a stored index in a name table; an index the table lacks (a damaged file)
// shows as its number.
std::string ItemText(const std::vector<BilingualText> &items, std::int32_t index, bool english);

} // namespace ziru
