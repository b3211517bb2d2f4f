// SPDX-License-Identifier: GPL-3.0-or-later
#include "insight/cross_reference.h"

#include "messages/bilingual_text.h"
#include "model/ladder_declarations.h"
#include "model/operand_counts.h"
#include "model/operand_uses.h"
#include "model/place_texts.h"
#include "model/project.h"
#include "model/text_codec.h"
#include "params/lcd_value_types.h"
#include "params/menu_design.h"
#include "params/name_compare.h"
#include "params/param_tables.h"
#include "params/timer_functions.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace ziru {

namespace {

// Returns `en` when english is set and `tr` otherwise, copied into a string so callers can
// concatenate.
std::string Say(bool english, std::string_view en, std::string_view tr)
{
    return std::string(english ? en : tr);
}

// The key of an entry: kind, index and whether the use is on a machine's coil side, so a machine's
// contact and coil of the same number stay apart.
XrefOperand OperandOf(const OperandUse &use)
{
    return {use.operandKind, use.operandIndex, use.machineCoil};
}

// Collects the uses, keyed by operand.
class Collector
{
public:
    // Holds a reference to the model, which must outlive the collector.
    Collector(const ProjectModel &model, bool english) : model_(model), english_(english) {}

    void Add(const OperandUse &use);
    void Notes();

    std::vector<XrefEntry> Finish();

private:
    // Looks up the operand's entry, creating it on first use, and appends one use; uses keep the
    // order in which they were added.
    void Add(const OperandUse &use, XrefUseKind kind, std::string where, std::string what,
             ProjectPlace place)
    {
        entries_[OperandOf(use)].uses.push_back({kind, std::move(where), std::move(what), place});
    }
    // "Parameter A: CntPrst2": a column's header, then the kind's and the number's cells.
    std::string ParameterText(const ParamTable &table, int row, int kindColumn) const
    {
        return table.header(kindColumn, english_) + ": " +
               table.cell(model_, row, kindColumn, english_).text +
               table.cell(model_, row, kindColumn + 1, english_).text;
    }
    // "Unit: TmrTick1": a column's header and its cell.
    std::string ColumnText(const ParamTable &table, int row, int column) const
    {
        return table.header(column, english_) + ": " +
               table.cell(model_, row, column, english_).text;
    }
    void Comparator(const OperandUse &use, const ParamTable &table);
    void Screen(const OperandUse &use);
    void Menu(const OperandUse &use);
    void State(const OperandUse &use);

    const ProjectModel &model_;
    bool english_;
    // Ordered by XrefOperand, so each operand has one entry and Finish returns them in key order.
    std::map<XrefOperand, XrefEntry> entries_;
};

void Collector::Add(const OperandUse &use)
{
    // `number` is the ladder line for contacts and coils, the table row for timers and
    // comparators, and the state table, screen or menu number for the other kinds.
    const int line = use.number;
    switch (use.kind) {
    case UseKind::Contact: {
        const LadderCell &cell = model_.contact(use.item, line);
        // A contact's item maps to cell column 2*item-1, so item 1 is column 1 and item 3 column
        // 5; coils sit in column 11.
        Add(use, XrefUseKind::Contact, ContactPlaceText(line, use.item, english_),
            std::string(ContactVariantCaption(cell.Variant).in(english_)),
            ProjectPlace::Cell(line, 2 * use.item - 1));
        break;
    }
    case UseKind::Coil: {
        const LadderCell &coil = model_.coil(line);
        Add(use, XrefUseKind::Coil, LineText(line, english_),
            std::string(CoilTypeCaption(coil.Kind, coil.Variant).in(english_)),
            ProjectPlace::Cell(line, 11));
        break;
    }
    case UseKind::CounterComparator:
        Comparator(use, CounterComparatorsTable());
        break;
    case UseKind::AnalogComparator:
        Comparator(use, AnalogComparatorsTable());
        break;
    case UseKind::ScreenValue:
        Screen(use);
        break;
    case UseKind::MenuValue:
        Menu(use);
        break;
    case UseKind::StateCondition:
    case UseKind::StateUnit:
        State(use);
        break;
    case UseKind::TimerUnit: {
        const ParamTable &table = TimersTable();
        // A timer's unit is shown as the timer's row and its Unit cell.
        Add(use, XrefUseKind::Parameter, table.rowName(use.number),
            ColumnText(table, use.number, table.FindColumn("Unit")),
            ProjectPlace::Row(table.name(), use.number));
        break;
    }
    }
}

// Parameter A and B of a comparator, told as its table shows them; an analog comparator's
// hysteresis by its number's cell.
void Collector::Comparator(const OperandUse &use, const ParamTable &table)
{
    const int n = use.number;
    std::string what;
    // Item 2 is the hysteresis; item 0 is Parameter A and any other item Parameter B.
    if (use.item == 2) {
        what = ColumnText(table, n, table.FindColumn("AnCmpHys No"));
    } else {
        what = ParameterText(table, n,
                             table.FindColumn(use.item == 0 ? "Parameter A" : "Parameter B"));
    }
    Add(use, XrefUseKind::Parameter, table.rowName(n), what, ProjectPlace::Row(table.name(), n));
}

void Collector::Screen(const OperandUse &use)
{
    // ParamType indexes ScreenValueTypeNames directly, so it must lie within that list.
    const std::int32_t type = model_.page(use.number, use.item).ParamType;
    Add(use, XrefUseKind::Parameter, ScreenPageText(use.number, use.item, english_),
        std::string(ScreenValueTypeNames()[std::size_t(type)].in(english_)),
        ProjectPlace::ScreenPage(use.number, use.item));
}

void Collector::Menu(const OperandUse &use)
{
    // Menu numbers and item numbers are 1-based here.
    const MenuItem &m = model_.MenuItems[use.number - 1][use.item - 1];
    std::string what(MenuItemTypeNames()[std::size_t(m.ItemType.get())].in(english_));
    // Operand index 0 stands for the whole machine, so the item's state is named too; the machine
    // is passed as its kind's offset from kSmA.
    if (use.operandIndex == 0) {
        what += ", " + StateText(use.operandKind - kSmA, m.ParamNo, english_);
    }
    Add(use, XrefUseKind::Parameter, MenuItemText(use.number, use.item, english_), what,
        ProjectPlace::MenuItem(use.number, use.item));
}

// A state's conditions read the machine's timer or its inputs; its unit may count a fast
// counter's or a timer tick's events.
void Collector::State(const OperandUse &use)
{
    const ParamTable &table = StateTable(use.number);
    const int s = use.item;
    std::string what;
    if (use.kind == UseKind::StateUnit) {
        what = ColumnText(table, s, table.FindColumn("Unit"));
    } else {
        // Part 1 reads the C1 condition and anything else C2; each spans three adjacent columns
        // joined by spaces after the header, e.g. "C1: a b c".
        const int column = table.FindColumn(use.part == 1 ? "C1" : "C2");
        what = table.header(column, english_) + ": ";
        for (int c = column; c < column + 3; ++c) {
            what += (c == column ? "" : " ") + table.cell(model_, s, c, english_).text;
        }
    }
    Add(use, XrefUseKind::Parameter, StateText(use.number, s, english_), what,
        ProjectPlace::Row(table.name(), s));
}

// Operands without a use still appear when the user wrote a comment for them.
void Collector::Notes()
{
    // Every kind is scanned on the contact side and, for SmA, SmB, Scr and TmrTick, on the coil
    // side as well.
    for (std::int32_t kind = kDIn; kind < kKindCount; ++kind) {
        if (kind == kDInFlt || kind == kKeyFlt) {
            continue; // the filtered inputs share the inputs' records
        }
        for (int side = 0; side < 2; ++side) {
            const bool coil = side == 1;
            const int limit = coil ? CoilIndexLimit(kind) : ContactIndexLimit(kind);
            if (coil && (kind != kSmA && kind != kSmB && kind != kScr && kind != kTmrTick)) {
                continue; // the other kinds' coils share the contact's record
            }
            for (int index = 1; index <= limit; ++index) {
                const OperandComment notes =
                    coil ? CoilComment(model_, index, kind) : ContactComment(model_, index, kind);
                if (!notes.text.empty() || !notes.comment.empty()) {
                    // operator[] creates an entry with no uses, which then shows as not used; an
                    // existing entry is left as it was. Only SmA and SmB coils get machineCoil,
                    // matching how NotesOf picks the side.
                    entries_[{kind, index, coil && (kind == kSmA || kind == kSmB)}];
                }
            }
        }
    }
    // Analog inputs are 1-based: input n keeps its comment in AnalogInputs[n - 1].
    for (int n = 1; n <= kAnalogInputCount; ++n) {
        if (!model_.AnalogInputs[n - 1].Comment.view().empty()) {
            entries_[{kXrefAnalogInput, n, false}];
        }
    }
}

// Kinds a coil drives and contacts or parameters read.
bool DrivenByCoils(const XrefOperand &o)
{
    // Only these kinds get the never-written and never-read marks; for SmA and SmB only machine
    // coils from kSmIn1 on count.
    switch (o.kind) {
    case kDQ:
    case kAux:
    case kTmr:
    case kCnt:
    case kTmrTick:
        return true;
    case kSmA:
    case kSmB:
        return o.machineCoil && o.index >= kSmIn1;
    default:
        return false;
    }
}

OperandComment NotesOf(const ProjectModel &model, const XrefOperand &o)
{
    // An analog input has only a free comment, with no ladder text and lc 0; PTC inputs and a
    // whole machine (index 0) have no notes.
    if (o.kind == kXrefAnalogInput) {
        return {{}, 0, model.AnalogInputs[o.index - 1].Comment.str()};
    }
    if (o.kind == kXrefPtc || o.index == 0) {
        return {};
    }
    // The side matches how Notes keyed the entry, so notes are found whether the entry came from a
    // use or from a note alone.
    const bool coilSide = o.machineCoil || o.kind == kScr || o.kind == kTmrTick;
    return coilSide ? CoilComment(model, o.index, o.kind) : ContactComment(model, o.index, o.kind);
}

std::vector<XrefEntry> Collector::Finish()
{
    std::vector<XrefEntry> list;
    list.reserve(entries_.size());
    // Entries are moved out of the map, leaving moved-from values behind, so Finish is called once
    // per collector.
    for (auto &[operand, entry] : entries_) {
        entry.operand = operand;
        entry.name = XrefOperandName(operand);
        const OperandComment notes = NotesOf(model_, operand);
        // Both texts are passed through Cp1254ToUtf8 before display and text search.
        entry.ladderComment = Cp1254ToUtf8(notes.text);
        entry.lc = notes.lc == 1;
        entry.comment = Cp1254ToUtf8(notes.comment);
        bool written = false;
        bool read = false;
        // A coil use counts as a write; contacts and parameters count as reads.
        for (const XrefUse &use : entry.uses) {
            (use.kind == XrefUseKind::Coil ? written : read) = true;
        }
        const bool byCoils = DrivenByCoils(operand);
        // The two marks exclude each other, since one needs a read and the other its absence: Aux
        // 3 with only contacts is never written, with only a coil never read. kDQ is never marked
        // unread.
        entry.neverWritten = byCoils && read && !written;
        entry.neverRead = byCoils && written && !read && operand.kind != kDQ;
        list.push_back(std::move(entry));
    }
    return list;
}

std::string Lower(std::string_view text)
{
    // The unsigned char cast keeps tolower defined for bytes above 127, such as those of UTF-8
    // text.
    std::string lower(text);
    for (char &c : lower) {
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

bool Contains(const std::string &lowerHaystack, const std::string &lowerNeedle)
{
    return lowerHaystack.find(lowerNeedle) != std::string::npos;
}

} // namespace

std::string XrefOperandName(const XrefOperand &o)
{
    // A machine's index 0 is the bare machine name, and Scr and TmrTick always take their coil
    // text.
    switch (o.kind) {
    case kXrefAnalogInput:
        return "AnIn" + std::to_string(o.index);
    case kXrefPtc:
        return "PTC" + std::to_string(o.index);
    case kSmA:
    case kSmB:
        if (o.index == 0) {
            return o.kind == kSmA ? "SmA" : "SmB";
        }
        return o.machineCoil ? CoilText(o.index, o.kind) : ContactText(o.index, o.kind);
    case kScr:
    case kTmrTick:
        return CoilText(o.index, o.kind);
    default:
        return ContactText(o.index, o.kind);
    }
}

XrefOperand FindXrefOperand(std::string_view name)
{
    // Matching is by whole name, ignoring case, and the first operand in scan order wins.
    const auto matches = [name](const XrefOperand &o) {
        return SameIgnoringCase(XrefOperandName(o), name);
    };
    for (std::int32_t kind = kDIn; kind < kKindCount; ++kind) {
        const bool machine = kind == kSmA || kind == kSmB;
        for (int side = 0; side < (machine ? 2 : 1); ++side) {
            // Non-machine kinds scan one side whose limit covers both contact and coil numbers;
            // machines start at index 0 so the bare machine name is found, and try coil names on
            // the second side.
            const int limit = side == 1 ? CoilIndexLimit(kind)
                                        : std::max(ContactIndexLimit(kind), CoilIndexLimit(kind));
            for (int index = machine ? 0 : 1; index <= limit; ++index) {
                const XrefOperand o{kind, index, side == 1};
                if (matches(o)) {
                    return o;
                }
            }
        }
    }
    // Analog and PTC inputs are not among the ladder kinds, so they are tried last.
    for (const auto &[kind, count] :
         {std::pair{kXrefAnalogInput, kAnalogInputCount}, std::pair{kXrefPtc, kPtcInputCount}}) {
        for (int index = 1; index <= count; ++index) {
            if (matches({kind, index, false})) {
                return {kind, index, false};
            }
        }
    }
    // No match returns a default XrefOperand.
    return {};
}

std::vector<XrefEntry> CrossReference(const ProjectModel &model, bool english)
{
    Collector collector(model, english);
    // Uses are collected first; Notes then adds entries only for commented operands that have
    // none, leaving existing entries alone.
    for (const OperandUse &use : OperandUses(model)) {
        collector.Add(use);
    }
    collector.Notes();
    return collector.Finish();
}

std::string_view XrefUseKindText(XrefUseKind kind, bool english)
{
    switch (kind) {
    case XrefUseKind::Coil:
        return english ? "coil" : "bobin";
    case XrefUseKind::Contact:
        return english ? "contact" : "kontak";
    case XrefUseKind::Parameter:
        return english ? "parameter" : "parametre";
    }
    // Any value outside the three kinds gives an empty text.
    return {};
}

std::string XrefFamilyKey(const XrefOperand &o)
{
    switch (o.kind) {
    case kXrefAnalogInput:
        return "AnIn";
    case kXrefPtc:
        return "PTC";
    case kSysFlag:
        return "Sys";
    case kSmA:
    case kSmB:
        // A machine splits into two families: machine coils give SmAIn or SmBIn, its other
        // operands SmAQ or SmBQ.
        return std::string(o.kind == kSmA ? "SmA" : "SmB") + (o.machineCoil ? "In" : "Q");
    default:
        return std::string(KindPrefix(o.kind));
    }
}

std::vector<XrefFamily> XrefFamilies(bool english)
{
    std::vector<XrefFamily> families;
    for (std::int32_t kind = kDIn; kind < kKindCount; ++kind) {
        // Inverters get no family.
        if (kind == kInverter) {
            continue;
        }
        const BilingualText contact = ContactMenuKindCaption(kind);
        const BilingualText coil = CoilMenuKindCaption(kind);
        const bool machine = kind == kSmA || kind == kSmB;
        // Kinds with a contact caption list the contact family; machines also list their coil
        // family, and kinds with only a coil caption list that one. Keys come from XrefFamilyKey,
        // so they match what the filter compares.
        if (!contact.english.empty()) {
            families.push_back(
                {XrefFamilyKey({kind, 1, false}), std::string(contact.in(english))});
        }
        if ((machine || contact.english.empty()) && !coil.english.empty()) {
            families.push_back({XrefFamilyKey({kind, 1, machine}), std::string(coil.in(english))});
        }
    }
    // The two input families, which are not ladder kinds, come last.
    families.push_back(
        {"AnIn", Say(english, "AnIn - 0-10 V Analog Input", "AnIn - 0-10 V Analog Giriş")});
    families.push_back({"PTC", Say(english, "PTC - PTC Input", "PTC - PTC Girişi")});
    return families;
}

std::vector<XrefRow> FilterCrossReference(const std::vector<XrefEntry> &entries,
                                          const XrefFilter &filter)
{
    // The search text is lowered once and each field on comparison, so matching ignores case.
    const std::string text = Lower(filter.text);
    // With both marks asked for, an entry carrying either one passes.
    const bool anyMark = filter.neverWritten || filter.neverRead;
    std::vector<XrefRow> rows;
    for (const XrefEntry &entry : entries) {
        if (!filter.family.empty() && XrefFamilyKey(entry.operand) != filter.family) {
            continue;
        }
        // The operand filter compares the whole name, not a part of it.
        if (!filter.operand.empty() && !SameIgnoringCase(entry.name, filter.operand)) {
            continue;
        }
        if (anyMark && !((filter.neverWritten && entry.neverWritten) ||
                         (filter.neverRead && entry.neverRead))) {
            continue;
        }
        // A match on the name or either comment keeps every use of the entry; otherwise only uses
        // whose place or detail contains the text are kept.
        const bool entryMatches = text.empty() || Contains(Lower(entry.name), text) ||
                                  Contains(Lower(entry.ladderComment), text) ||
                                  Contains(Lower(entry.comment), text);
        // An entry with no uses gives a single row with a null use.
        if (entry.uses.empty()) {
            if (entryMatches) {
                rows.push_back({&entry, nullptr});
            }
            continue;
        }
        for (const XrefUse &use : entry.uses) {
            if (entryMatches || Contains(Lower(use.where), text) ||
                Contains(Lower(use.what), text)) {
                // Rows point into `entries`, which must outlive them and must not be resized
                // meanwhile.
                rows.push_back({&entry, &use});
            }
        }
    }
    return rows;
}

std::string XrefHeader(int column, bool english)
{
    static constexpr BilingualText kHeaders[kXrefColumns] = {
        {"Operand", "Operand"},
        {"Use", "Kullanım"},
        {"Where", "Yer"},
        {"Detail", "Ayrıntı"},
        {"Ladder Comment", "Çizim Açıklaması"},
        {"Comment", "Notlar"},
        {"Note", "Uyarı"},
    };
    // Columns outside 0..kXrefColumns-1 get an empty header.
    return column >= 0 && column < kXrefColumns ? std::string(kHeaders[column].in(english))
                                                : std::string();
}

std::string XrefCell(const XrefRow &row, int column, bool english)
{
    // row.entry must not be null; row.use may be, for an operand without uses.
    const XrefEntry &e = *row.entry;
    switch (column) {
    case 0:
        return e.name;
    case 1:
        return row.use ? std::string(XrefUseKindText(row.use->kind, english)) : std::string();
    case 2:
        // For a row without a use, the Where column says the operand is not used.
        return row.use ? row.use->where : Say(english, "(not used)", "(kullanılmıyor)");
    case 3:
        return row.use ? row.use->what : std::string();
    case 4:
        return e.ladderComment;
    case 5:
        return e.comment;
    case 6:
        // The Note column shows whichever mark Finish set, and stays empty when neither applies.
        if (e.neverWritten) {
            return Say(english, "used but never written", "okunuyor, hiç yazılmıyor");
        }
        if (e.neverRead) {
            return Say(english, "written but never read", "yazılıyor, hiç okunmuyor");
        }
        return {};
    default:
        return {};
    }
}

} // namespace ziru
