// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/cell_tooltip.h"

#include "editor/grid_layout.h"
#include "editor/operand_search.h"
#include "messages/bilingual_text.h"
#include "model/ladder_declarations.h"
#include "model/ladder_procedures.h"
#include "model/operands.h"
#include "model/text_codec.h"
#include "params/alarm_tables.h"
#include "params/param_tables.h"
#include "params/table_registry.h"
#include "sim/operand_state.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace ziru {

namespace {

// The tooltip's words.
constexpr BilingualText kInStates{" in states: ", " olduğu durumlar: "};
constexpr BilingualText kCommentLabel{"Comment: ", "Not: "};
constexpr BilingualText kLadderCommentLabel{"Ladder comment: ", "Çizim açıklaması: "};
constexpr BilingualText kSimulationLabel{"Simulation: ", "Simülasyon: "};
constexpr BilingualText kRemainingLabel{"Remaining time: ", "Kalan süre: "};
constexpr BilingualText kCountLabel{"Count: ", "Sayım: "};
constexpr BilingualText kStateLabel{"State: ", "Durum: "};
constexpr BilingualText kLineLabel{"Line ", "Satır "};
constexpr BilingualText kReadOnLines{" is read on lines: ", " okunduğu satırlar: "};
constexpr BilingualText kReadOnNoLine{" is read on no line", " hiçbir satırda okunmuyor"};

// Copies the chosen language's half into an owned string, so the label can be joined with `+` to
// other strings.
std::string Words(BilingualText words, bool english)
{
    return std::string(words.in(english));
}

struct TableRow
{
    // Non-owning; it points at one of the tables returned by `ParamTables()`.
    const ParamTable *table = nullptr;
    // One-based, as `FindRow` counts rows; only a result above zero is kept.
    int row = 0;
};

// The row of the operand's own table, found by its name among the registry's tables (the
// first in menu order whose rows name it); nothing for a kind without one (Scr). A filtered
// input or key is shown by its input's row.
std::optional<TableRow> TableRowOf(const OperandRef &op)
{
    // A filtered input or key takes its unfiltered kind so that `OperandName` gives the name its
    // input's table lists.
    OperandRef named = op;
    if (op.kind == kDInFlt) {
        named.kind = kDIn;
    } else if (op.kind == kKeyFlt) {
        named.kind = kKey;
    }
    const std::string name = OperandName(named);
    // Tables are searched in `ParamTables()` order and the first match wins, so a name listed in
    // two tables shows only the earlier table's row.
    for (const ParamTable *table : ParamTables()) {
        if (const int row = table->FindRow(name); row > 0) {
            return TableRow{table, row};
        }
    }
    return std::nullopt;
}

bool ShowsSomething(std::string_view text)
{
    // A cell of dashes ("---.-", "------") stands for a value that does not apply; an LCD
    // format ("# . #") is a value.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above count as text, so a UTF-8 Turkish word shows; a cell of only
        // dashes, dots and spaces does not, e.g. "---.-" gives false and "# . #" gives true.
        return std::isalnum(u) != 0 || u >= 0x80 || c == '#';
    });
}

// A choice that names itself ("A:ON delay", "1/10 sec.") stands alone; a number or a sign
// ("8", "# . #") is shown after its header.
bool NamesItself(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Only letters count here, so "1/10 sec." names itself while "010.0" or "# . #" does not
        // and gets its header in front.
        return std::isalpha(u) != 0 || u >= 0x80;
    });
}

bool IsLimit(const TableColumn &column)
{
    // Only the English header is tested, so a limit column is recognised whatever language the
    // tooltip uses, e.g. "Min.SET" and "Max.SET".
    return column.header.english.find("Min") != std::string_view::npos ||
           column.header.english.find("Max") != std::string_view::npos;
}

bool IsNoYes(const TableColumn &column)
{
    // Compares English texts only, so the same column counts as No/Yes in both languages.
    return column.items.size() == 2 && column.items[0].english == kNoYes[0].english &&
           column.items[1].english == kNoYes[1].english;
}

// The row as the window shows it, in one line: the name, then each cell that says what the
// operand does. Empty when no cell does.
std::string RowSummary(const ParamTable &table, const ProjectModel &model, int row, bool english)
{
    // The line starts with the row's name even when no cell follows; the `any` flag decides at the
    // end whether it is returned at all.
    std::string line = table.rowName(row);
    bool any = false;
    for (int c = 1; c < table.columnCount(); ++c) {
        const TableColumn &column = table.columns()[std::size_t(c)];
        // Name, comment and flag columns and the Min/Max limits are left out; only the cells that
        // set the operand's behaviour go into the summary.
        if (column.kind == ColumnKind::RowName || column.kind == ColumnKind::LadderComment ||
            column.kind == ColumnKind::LcFlag || column.kind == ColumnKind::Comment ||
            IsLimit(column)) {
            continue;
        }
        const TableCell cell = table.cell(model, row, c, english);
        // A greyed cell, or one that shows no value, is dropped, so a timer row whose tB is
        // "---.-" lists only tA.
        if (cell.grey || !ShowsSomething(cell.text)) {
            continue;
        }
        const std::string header(column.header.in(english));
        std::string part;
        if (column.kind == ColumnKind::Toggle && IsNoYes(column)) {
            // A No/Yes toggle adds nothing when No; when Yes, its bare header says it, e.g.
            // "Retentive".
            if (cell.text != column.items[1].in(english)) {
                continue;
            }
            part = header;
        } else if (column.kind == ColumnKind::Choice && NamesItself(cell.text)) {
            part = cell.text;
        } else {
            part = header + " " + cell.text;
        }
        // Two spaces separate the parts, as in "Tmr3  A:ON delay  tA 010.0  1/10 sec.".
        line += "  " + part;
        any = true;
    }
    return any ? line : std::string();
}

std::string CommentOf(const ParamTable &table, const ProjectModel &model, int row, bool english)
{
    for (int c = 1; c < table.columnCount(); ++c) {
        if (table.columns()[std::size_t(c)].kind == ColumnKind::Comment) {
            // Only the first Comment column is read; a table without one gives the empty string,
            // and the caller then adds no comment line.
            return table.cell(model, row, c, english).text;
        }
    }
    return {};
}

std::string NumberList(const std::vector<int> &numbers, std::size_t most)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size() && i < most; ++i) {
        // Lists at most `most` numbers; with `most` = 10 and 12 numbers, the first ten are joined
        // by ", " and ", …" follows.
        text += (i > 0 ? ", " : "") + std::to_string(numbers[i]);
    }
    if (numbers.size() > most) {
        text += ", …";
    }
    return text;
}

// "Tmr3 (Timer)": the name and the kind as its menu names it after the prefix.
std::string NameLine(const OperandRef &op, bool english)
{
    // A contact kind placed as a contact takes the contact menu's caption; a coil, or a kind that
    // has no contact form, takes the coil menu's caption.
    const bool coilName = op.coil || !IsContactKind(op.kind);
    const std::string_view caption =
        (coilName ? CoilMenuKindCaption(op.kind) : ContactMenuKindCaption(op.kind)).in(english);
    const std::size_t dash = caption.find("- ");
    const std::string name = OperandName(op);
    // The caption's text after its first "- " goes in parentheses after the name; a caption
    // without "- " leaves the name alone.
    return dash == std::string_view::npos
               ? name
               : name + " (" + std::string(caption.substr(dash + 2)) + ")";
}

// The states in which a machine's output is ON, and PLS, as the state table shows them.
void AddOutputStates(std::vector<std::string> &lines, const ProjectModel &model,
                     const OperandRef &op, bool english)
{
    // The two machine kinds follow each other, so `op.kind - kSmA` selects state table 0 or 1.
    const ParamTable &table = StateTable(op.kind - kSmA);
    const int column = table.FindColumn("Q" + std::to_string(op.index));
    if (column < 0) {
        return;
    }
    const auto &items = table.columns()[std::size_t(column)].items;
    // The OFF text is the column's first list item in the tooltip's language, or "OFF" when the
    // column has no list; states showing it, or nothing, are skipped.
    const std::string off = items.empty() ? std::string("OFF") : std::string(items[0].in(english));
    // Groups are kept in the order their text first appears, so ON before PLS when state 2 is ON
    // and state 7 is PLS.
    std::vector<std::pair<std::string, std::vector<int>>> groups;
    for (int state = 1; state <= table.rowCount(); ++state) {
        const std::string text = table.cell(model, state, column, english).text;
        if (text == off || text.empty()) {
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto &g) { return g.first == text; });
        if (group == groups.end()) {
            groups.push_back({text, {}});
            group = groups.end() - 1;
        }
        group->second.push_back(state);
    }
    for (const auto &[text, states] : groups) {
        // With ON in states 2 and 5, this gives "ON in states: 2, 5".
        lines.push_back(text + Words(kInStates, english) +
                        NumberList(states, std::size_t(kStateCount)));
    }
}

void AddAlarmChannels(std::vector<std::string> &lines, const ProjectModel &model,
                      const OperandRef &op, bool english)
{
    const bool weekly = op.kind == kRTCWA;
    const ParamTable &table = weekly ? WeeklyAlarmsTable() : YearlyAlarmsTable();
    const std::string name = OperandName(op);
    // A weekly alarm has one row per channel, named "<name>.<channel>"; a yearly alarm has one row
    // named by the operand alone.
    for (int channel = 1; channel <= (weekly ? kWeeklyAlarmChannels : 1); ++channel) {
        const int row = table.FindRow(weekly ? name + "." + std::to_string(channel) : name);
        if (row > 0) {
            // A channel whose summary is empty (no cell shows a value) adds no line, so only
            // channels that switch are listed.
            if (std::string summary = RowSummary(table, model, row, english); !summary.empty()) {
                lines.push_back(std::move(summary));
            }
        }
    }
}

// The parameters as the operand's table shows them, and what explains them further.
void AddParameters(std::vector<std::string> &lines, const ProjectModel &model,
                   const OperandRef &op, bool english)
{
    // Alarms are handled by channel rows and return before the single-row lookup below.
    if (op.kind == kRTCWA || op.kind == kRTCYA) {
        AddAlarmChannels(lines, model, op, english);
        return;
    }
    const std::optional<TableRow> at = TableRowOf(op);
    if (!at) {
        return;
    }
    // The table's comment comes before the row or the condition lines.
    if (std::string comment = CommentOf(*at->table, model, at->row, english); !comment.empty()) {
        lines.push_back(Words(kCommentLabel, english) + comment);
    }
    // A comparator's condition says what its row's cells mean.
    std::vector<std::string> conditions = at->table->conditionLines(model, at->row, english);
    if (conditions.empty()) {
        // `RowSummary` can be empty; the loop below skips empty lines, so an operand with nothing
        // to show adds no line here.
        conditions.push_back(RowSummary(*at->table, model, at->row, english));
    }
    for (std::string &line : conditions) {
        if (!line.empty()) {
            lines.push_back(std::move(line));
        }
    }
    if (op.kind == kAnCmp) {
        // Comparator numbers are one-based, so record `op.index - 1` belongs to that comparator.
        const AnalogComparatorRecord &r = model.AnalogComparators[op.index - 1];
        const ParamTable &inputs = AnalogInputsTable();
        std::vector<int> read;
        for (const auto &[type, no] : {std::pair{r.ParamAType.get(), r.ParamANo.get()},
                                       std::pair{r.ParamBType.get(), r.ParamBNo.get()}}) {
            // A parameter of type 1 whose number is an existing row of the analog inputs table is
            // listed, once even when A and B read the same input.
            if (type == 1 && no >= 1 && no <= inputs.rowCount() &&
                std::find(read.begin(), read.end(), no) == read.end()) {
                read.push_back(no);
                if (std::string summary = RowSummary(inputs, model, no, english);
                    !summary.empty()) {
                    lines.push_back(std::move(summary));
                }
            }
        }
    }
    // Only a machine contact lists its output's states; a machine coil does not.
    if ((op.kind == kSmA || op.kind == kSmB) && !op.coil) {
        AddOutputStates(lines, model, op, english);
    }
}

void AddSimulation(std::vector<std::string> &lines, const Simulator &sim, const OperandRef &op,
                   bool english)
{
    const SimulationState &s = sim.state();
    // `OperandState`'s truth value is shown as ON or OFF before any counts.
    lines.push_back(Words(kSimulationLabel, english) +
                    std::string(OperandState(sim, op) ? "ON" : "OFF"));
    const int n = op.index;
    switch (op.kind) {
    case kTmr:
        if (n >= 1 && n <= kTimers) {
            // The timer's unit is held to 0..8 before it formats the remaining time, so a stored
            // unit outside that range still formats.
            const std::int32_t unit =
                std::clamp<std::int32_t>(sim.model().Timers[n - 1].TimeUnit, 0, 8);
            lines.push_back(Words(kRemainingLabel, english) +
                            FormatValue(unit, s.timers[n - 1].remaining));
        }
        break;
    case kCnt:
        // The index bound keeps the `counters` lookup inside the simulator's arrays.
        if (n >= 1 && n <= kCounters) {
            lines.push_back(Words(kCountLabel, english) + std::to_string(s.counters[n - 1].count));
        }
        break;
    case kSmA:
    case kSmB:
        // The machine kind again picks slot 0 or 1 of `machines`.
        lines.push_back(Words(kStateLabel, english) +
                        std::to_string(s.machines[op.kind - kSmA].state));
        break;
    default:
        break;
    }
}

std::vector<std::string> OperandLines(const ProjectModel &model, const OperandRef &op,
                                      bool coilCell, bool english, const Simulator *simulator)
{
    std::vector<std::string> lines{NameLine(op, english)};
    // The cell's column decides which of the ladder comments is read: the coil column's, or a
    // contact's.
    const OperandComment comment = coilCell ? CoilComment(model, op.index, op.kind)
                                            : ContactComment(model, op.index, op.kind);
    if (!comment.text.empty()) {
        // Ladder comments are stored in code page 1254 and converted so the tooltip is UTF-8
        // throughout.
        lines.push_back(Words(kLadderCommentLabel, english) + Cp1254ToUtf8(comment.text));
    }
    AddParameters(lines, model, op, english);
    // Without a simulator the tooltip ends after the parameters.
    if (simulator != nullptr) {
        AddSimulation(lines, *simulator, op, english);
    }
    return lines;
}

std::vector<std::string> LineNumberLines(const ProjectModel &model, int line, bool english)
{
    std::vector<std::string> lines;
    // The line's own comment, converted from code page 1254 like the operand comments.
    const std::string text = Cp1254ToUtf8(model.lineComment(line).view());
    const std::optional<OperandRef> coil = OperandInCell(model, {line, kCoilGridColumn});
    // A line with neither a comment nor a coil gives no tooltip at all.
    if (text.empty() && !coil) {
        return lines;
    }
    lines.push_back(Words(kLineLabel, english) + std::to_string(line) +
                    (text.empty() ? std::string() : ": " + text));
    if (coil) {
        // The lines that read the coil's operand; the list is cut at `kTooltipReadingLines`
        // numbers.
        const std::vector<int> reading = LinesReading(model, *coil);
        const std::string name = OperandName(*coil);
        if (reading.empty()) {
            lines.push_back(name + Words(kReadOnNoLine, english));
        } else {
            lines.push_back(name + Words(kReadOnLines, english) +
                            NumberList(reading, std::size_t(kTooltipReadingLines)));
        }
    }
    return lines;
}

} // namespace

std::vector<std::string> CellTooltipLines(const ProjectModel &model, GridCell cell, bool english,
                                          const Simulator *simulator)
{
    // Column 0 counts only for rows 1 to `kLadderLines`, so the header row and the other
    // non-ladder cells give no lines.
    if (!IsLadderCell(cell) && !(cell.column == 0 && cell.row >= 1 && cell.row <= kLadderLines)) {
        return {};
    }
    if (cell.column == 0) {
        return LineNumberLines(model, cell.row, english);
    }
    // An empty cell, a wire or a link holds no operand and gives no lines.
    const std::optional<OperandRef> op = OperandInCell(model, cell);
    if (!op) {
        return {};
    }
    return OperandLines(model, *op, IsCoilColumn(cell.column), english, simulator);
}

std::string CellTooltip(const ProjectModel &model, GridCell cell, bool english,
                        const Simulator *simulator)
{
    std::string text;
    for (const std::string &line : CellTooltipLines(model, cell, english, simulator)) {
        // Lines are joined with "\n" between them and no newline at the end; no lines give the
        // empty string.
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

} // namespace ziru
