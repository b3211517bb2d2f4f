// SPDX-License-Identifier: GPL-3.0-or-later
#include "insight/cross_reference.h"

#include "messages/bilingual_text.h"
#include "model/ladder_declarations.h"
#include "model/operand_counts.h"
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
#include <cstring>
#include <map>

namespace ziru {

namespace {

std::string Say(bool english, std::string_view en, std::string_view tr)
{
    return std::string(english ? en : tr);
}

// The new project's records, to tell a comparator the user set up from one never touched.
const ProjectModel &NewProjectModel()
{
    static const ProjectModel fresh = [] {
        ProjectModel model{};
        InitializeLadder(model);
        return model;
    }();
    return fresh;
}

template <class Record> bool SameBytes(const Record &a, const Record &b)
{
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

XrefOperand LadderOperand(std::int32_t kind, std::int32_t index)
{
    return {kind, index, false};
}

XrefOperand MachineInput(int machine, std::int32_t coilIndex)
{
    return {kSmA + machine, coilIndex, true};
}

XrefOperand Machine(int machine)
{
    return {kSmA + machine, 0, false};
}

bool InRange(std::int32_t index, int count)
{
    return index >= 1 && index <= count;
}

// What a time unit 5..8 counts: the fast counter or timer tick it names.
XrefOperand UnitSource(std::int32_t unit)
{
    if (unit == 5 || unit == 6) {
        return LadderOperand(kFstCnt, unit - 4);
    }
    if (unit == 7 || unit == 8) {
        return LadderOperand(kTmrTick, unit - 6);
    }
    return {};
}

// Collects the uses, keyed by operand.
class Collector
{
public:
    Collector(const ProjectModel &model, bool english) : model_(model), english_(english) {}

    void Ladder();
    void CounterComparators();
    void AnalogComparators();
    void Screens();
    void Menus();
    void StateMachines();
    void TimeUnits();
    void Notes();

    std::vector<XrefEntry> Finish();

private:
    void Add(const XrefOperand &operand, XrefUseKind kind, std::string where, std::string what,
             ProjectPlace place)
    {
        if (operand.kind == 0) {
            return;
        }
        entries_[operand].uses.push_back({kind, std::move(where), std::move(what), place});
    }
    // "Parameter A: CntPrst2": a column's header, then the kind's and the number's cells.
    std::string ParameterText(const ParamTable &table, int row, int kindColumn) const
    {
        return table.header(kindColumn, english_) + ": " +
               table.cell(model_, row, kindColumn, english_).text +
               table.cell(model_, row, kindColumn + 1, english_).text;
    }
    bool ContactUsed(std::int32_t kind, std::int32_t index) const
    {
        for (int c = 1; c <= kContactColumns; ++c) {
            for (int line = 1; line <= kLadderLines; ++line) {
                const LadderCell &cell = model_.contact(c, line);
                if (cell.Kind == kind && cell.Index == index) {
                    return true;
                }
            }
        }
        return false;
    }

    const ProjectModel &model_;
    bool english_;
    std::map<XrefOperand, XrefEntry> entries_;
};

void Collector::Ladder()
{
    for (int line = 1; line <= kLadderLines; ++line) {
        for (int c = 1; c <= kContactColumns; ++c) {
            const LadderCell &cell = model_.contact(c, line);
            const std::int32_t kind = cell.Kind;
            if (kind == kWire || kind == kInverter || !IsContactKind(kind) ||
                !InRange(cell.Index, ContactIndexLimit(kind))) {
                continue;
            }
            Add(LadderOperand(kind, cell.Index), XrefUseKind::Contact,
                ContactPlaceText(line, c, english_),
                std::string(ContactVariantCaption(cell.Variant).in(english_)),
                ProjectPlace::Cell(line, 2 * c - 1));
        }
        const LadderCell &coil = model_.coil(line);
        const std::int32_t kind = coil.Kind;
        if (!IsCoilKind(kind) || !InRange(coil.Index, CoilIndexLimit(kind))) {
            continue;
        }
        const XrefOperand operand{kind, coil.Index, kind == kSmA || kind == kSmB};
        Add(operand, XrefUseKind::Coil, LineText(line, english_),
            std::string(CoilTypeCaption(kind, coil.Variant).in(english_)),
            ProjectPlace::Cell(line, 11));
    }
}

// Counter comparators: parameter A and B name a counter's count (Cnt), its preset (CntPrst)
// or a comparator's preset (CntCmpPrst).
void Collector::CounterComparators()
{
    const ParamTable &table = CounterComparatorsTable();
    const int columnA = table.FindColumn("Parameter A");
    const int columnB = table.FindColumn("Parameter B");
    for (int n = 1; n <= kCounterComparatorCount; ++n) {
        const CounterComparatorRecord &r = model_.CounterComparators[n - 1];
        if (!ContactUsed(kCntCmp, n) &&
            SameBytes(r, NewProjectModel().CounterComparators[n - 1])) {
            continue;
        }
        const auto add = [&](std::int32_t type, std::int32_t no, int column) {
            const XrefOperand operand =
                type == 2 ? LadderOperand(kCntCmp, no) : LadderOperand(kCnt, no);
            if (type < 0 || type > 2 || !InRange(no, 32)) {
                return;
            }
            Add(operand, XrefUseKind::Parameter, table.rowName(n), ParameterText(table, n, column),
                ProjectPlace::Row(table.name(), n));
        };
        add(r.ParamAType, r.ParamANo, columnA);
        add(r.ParamBType, r.ParamBNo, columnB);
    }
}

// Analog comparators: parameter A and B name a PTC input, a 0-10 V input or a comparator's
// preset; a hysteresis operator names a comparator's hysteresis.
void Collector::AnalogComparators()
{
    const ParamTable &table = AnalogComparatorsTable();
    const int columnA = table.FindColumn("Parameter A");
    const int columnB = table.FindColumn("Parameter B");
    const int columnHys = table.FindColumn("AnCmpHys No");
    for (int n = 1; n <= kAnalogComparatorCount; ++n) {
        const AnalogComparatorRecord &r = model_.AnalogComparators[n - 1];
        if (!ContactUsed(kAnCmp, n) && SameBytes(r, NewProjectModel().AnalogComparators[n - 1])) {
            continue;
        }
        const std::string where = table.rowName(n);
        const ProjectPlace place = ProjectPlace::Row(table.name(), n);
        const auto add = [&](std::int32_t type, std::int32_t no, int column) {
            static constexpr std::int32_t kKinds[3] = {kXrefPtc, kXrefAnalogInput, kAnCmp};
            static constexpr int kCounts[3] = {kPtcInputCount, kAnalogInputCount,
                                               kAnalogComparatorCount};
            if (type < 0 || type > 2 || !InRange(no, kCounts[type])) {
                return;
            }
            Add({kKinds[type], no, false}, XrefUseKind::Parameter, where,
                ParameterText(table, n, column), place);
        };
        add(r.ParamAType, r.ParamANo, columnA);
        add(r.ParamBType, r.ParamBNo, columnB);
        const bool hysteresis = r.Operator == 6 || r.Operator == 7;
        if (hysteresis && InRange(r.HysNo, kAnalogComparatorCount)) {
            Add(LadderOperand(kAnCmp, r.HysNo), XrefUseKind::Parameter, where,
                table.header(columnHys, english_) + ": " +
                    table.cell(model_, n, columnHys, english_).text,
                place);
        }
    }
}

// A screen page's value: timers, counters, comparator presets, the state machines' timers,
// the PTC and 0-10 V readings and the analog comparators' presets.
void Collector::Screens()
{
    for (int screen = 0; screen < kScreenCount; ++screen) {
        for (int page = 1; page <= kPagesPerScreen; ++page) {
            const ScreenPage &p = model_.page(screen, page);
            const std::int32_t type = p.ParamType;
            if (p.Active != 1 || type <= 0 || type >= kScreenValueTypes) {
                continue;
            }
            XrefOperand operand;
            const std::int32_t no = p.ParamNo;
            if (type <= 5) {
                operand = LadderOperand(kTmr, no);
            } else if (type <= 8) {
                operand = LadderOperand(kCnt, no);
            } else if (type == 9) {
                operand = LadderOperand(kCntCmp, no);
            } else if (type <= 15) {
                operand = Machine(type <= 12 ? 0 : 1);
            } else if (type == 16) {
                operand = {kXrefPtc, no, false};
            } else if (type == 17) {
                operand = {kXrefAnalogInput, no, false};
            } else if (type == 18) {
                operand = LadderOperand(kAnCmp, no);
            }
            const int count = ScreenNumberCount(type);
            if (count > 0 && !InRange(no, count)) {
                continue;
            }
            Add(operand, XrefUseKind::Parameter, ScreenPageText(screen, page, english_),
                std::string(ScreenValueTypeNames()[std::size_t(type)].in(english_)),
                ProjectPlace::ScreenPage(screen, page));
        }
    }
}

// A menu item's value: the presets and times a user may change on the relay, the
// configuration flags, the offsets and the special passwords.
void Collector::Menus()
{
    for (int level = 1; level <= kMenuLevels; ++level) {
        const int items = MenuItemCount(model_, level);
        for (int item = 1; item <= items; ++item) {
            const MenuItem &m = model_.MenuItems[level - 1][item - 1];
            const std::int32_t type = m.ItemType;
            const std::int32_t no = m.ParamNo;
            if (type < 0 || type >= kMenuItemTypes || !InRange(no, MenuNumberCount(type))) {
                continue;
            }
            static constexpr std::int32_t kKinds[kMenuItemTypes] = {
                kTmr,   kTmr,    kCnt,     kCntCmp,          kSmA, kSmB, kAnCmp,
                kAnCmp, kCfgFlg, kXrefPtc, kXrefAnalogInput, kPswd};
            const std::int32_t kind = kKinds[type];
            const bool machine = kind == kSmA || kind == kSmB;
            std::string what(MenuItemTypeNames()[std::size_t(type)].in(english_));
            if (machine) {
                what += ", " + StateText(kind - kSmA, no, english_);
            }
            Add({kind, machine ? 0 : no, false}, XrefUseKind::Parameter,
                MenuItemText(level, item, english_), what, ProjectPlace::MenuItem(level, item));
        }
    }
}

// A state's conditions read the machine's timer or its inputs In1..In16; a state's unit
// may count a fast counter's or a timer tick's events.
void Collector::StateMachines()
{
    for (int machine = 0; machine < 2; ++machine) {
        const ParamTable &table = StateTable(machine);
        const int conditionColumns[2] = {table.FindColumn("C1"), table.FindColumn("C2")};
        const int unitColumn = table.FindColumn("Unit");
        const StateRecord *states = model_.StateMachines.states(machine);
        for (int s = 1; s <= kStateCount; ++s) {
            const StateRecord &state = states[s - 1];
            const std::string where = StateText(machine, s, english_);
            const ProjectPlace place = ProjectPlace::Row(table.name(), s);
            const std::int32_t operands[2] = {state.C1Operand, state.C2Operand};
            for (int k = 0; k < 2; ++k) {
                const std::int32_t operand = operands[k];
                if (operand < 1 || operand > 17) {
                    continue;
                }
                const int column = conditionColumns[k];
                std::string what = table.header(column, english_) + ": ";
                for (int c = column; c < column + 3; ++c) {
                    what += (c == column ? "" : " ") + table.cell(model_, s, c, english_).text;
                }
                Add(operand == 1 ? Machine(machine) : MachineInput(machine, operand + 3),
                    XrefUseKind::Parameter, where, what, place);
            }
            Add(UnitSource(state.Unit), XrefUseKind::Parameter, where,
                table.header(unitColumn, english_) + ": " +
                    table.cell(model_, s, unitColumn, english_).text,
                place);
        }
    }
}

void Collector::TimeUnits()
{
    const ParamTable &table = TimersTable();
    const int unitColumn = table.FindColumn("Unit");
    for (int n = 1; n <= kTimerCount; ++n) {
        Add(UnitSource(model_.Timers[n - 1].TimeUnit), XrefUseKind::Parameter, table.rowName(n),
            table.header(unitColumn, english_) + ": " +
                table.cell(model_, n, unitColumn, english_).text,
            ProjectPlace::Row(table.name(), n));
    }
}

// Operands without a use still appear when the user wrote a comment for them.
void Collector::Notes()
{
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
                    entries_[{kind, index, coil && (kind == kSmA || kind == kSmB)}];
                }
            }
        }
    }
    for (int n = 1; n <= kAnalogInputCount; ++n) {
        if (!model_.AnalogInputs[n - 1].Comment.view().empty()) {
            entries_[{kXrefAnalogInput, n, false}];
        }
    }
}

// Kinds a coil drives and contacts or parameters read.
bool DrivenByCoils(const XrefOperand &o)
{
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
    if (o.kind == kXrefAnalogInput) {
        return {{}, 0, model.AnalogInputs[o.index - 1].Comment.str()};
    }
    if (o.kind == kXrefPtc || o.index == 0) {
        return {};
    }
    const bool coilSide = o.machineCoil || o.kind == kScr || o.kind == kTmrTick;
    return coilSide ? CoilComment(model, o.index, o.kind) : ContactComment(model, o.index, o.kind);
}

std::vector<XrefEntry> Collector::Finish()
{
    std::vector<XrefEntry> list;
    list.reserve(entries_.size());
    for (auto &[operand, entry] : entries_) {
        entry.operand = operand;
        entry.name = XrefOperandName(operand);
        const OperandComment notes = NotesOf(model_, operand);
        entry.ladderComment = Cp1254ToUtf8(notes.text);
        entry.lc = notes.lc == 1;
        entry.comment = Cp1254ToUtf8(notes.comment);
        bool written = false;
        bool read = false;
        for (const XrefUse &use : entry.uses) {
            (use.kind == XrefUseKind::Coil ? written : read) = true;
        }
        const bool byCoils = DrivenByCoils(operand);
        entry.neverWritten = byCoils && read && !written;
        entry.neverRead = byCoils && written && !read && operand.kind != kDQ;
        list.push_back(std::move(entry));
    }
    return list;
}

std::string Lower(std::string_view text)
{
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
    const auto matches = [name](const XrefOperand &o) {
        return SameIgnoringCase(XrefOperandName(o), name);
    };
    for (std::int32_t kind = kDIn; kind < kKindCount; ++kind) {
        const bool machine = kind == kSmA || kind == kSmB;
        for (int side = 0; side < (machine ? 2 : 1); ++side) {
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
    for (const auto &[kind, count] :
         {std::pair{kXrefAnalogInput, kAnalogInputCount}, std::pair{kXrefPtc, kPtcInputCount}}) {
        for (int index = 1; index <= count; ++index) {
            if (matches({kind, index, false})) {
                return {kind, index, false};
            }
        }
    }
    return {};
}

std::vector<XrefEntry> CrossReference(const ProjectModel &model, bool english)
{
    Collector collector(model, english);
    collector.Ladder();
    collector.CounterComparators();
    collector.AnalogComparators();
    collector.Screens();
    collector.Menus();
    collector.StateMachines();
    collector.TimeUnits();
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
        return std::string(o.kind == kSmA ? "SmA" : "SmB") + (o.machineCoil ? "In" : "Q");
    default:
        return std::string(KindPrefix(o.kind));
    }
}

std::vector<XrefFamily> XrefFamilies(bool english)
{
    std::vector<XrefFamily> families;
    for (std::int32_t kind = kDIn; kind < kKindCount; ++kind) {
        if (kind == kInverter) {
            continue;
        }
        const BilingualText contact = ContactMenuKindCaption(kind);
        const BilingualText coil = CoilMenuKindCaption(kind);
        const bool machine = kind == kSmA || kind == kSmB;
        if (!contact.english.empty()) {
            families.push_back(
                {XrefFamilyKey({kind, 1, false}), std::string(contact.in(english))});
        }
        if ((machine || contact.english.empty()) && !coil.english.empty()) {
            families.push_back({XrefFamilyKey({kind, 1, machine}), std::string(coil.in(english))});
        }
    }
    families.push_back(
        {"AnIn", Say(english, "AnIn - 0-10 V Analog Input", "AnIn - 0-10 V Analog Giriş")});
    families.push_back({"PTC", Say(english, "PTC - PTC Input", "PTC - PTC Girişi")});
    return families;
}

std::vector<XrefRow> FilterCrossReference(const std::vector<XrefEntry> &entries,
                                          const XrefFilter &filter)
{
    const std::string text = Lower(filter.text);
    const bool anyMark = filter.neverWritten || filter.neverRead;
    std::vector<XrefRow> rows;
    for (const XrefEntry &entry : entries) {
        if (!filter.family.empty() && XrefFamilyKey(entry.operand) != filter.family) {
            continue;
        }
        if (!filter.operand.empty() && !SameIgnoringCase(entry.name, filter.operand)) {
            continue;
        }
        if (anyMark && !((filter.neverWritten && entry.neverWritten) ||
                         (filter.neverRead && entry.neverRead))) {
            continue;
        }
        const bool entryMatches = text.empty() || Contains(Lower(entry.name), text) ||
                                  Contains(Lower(entry.ladderComment), text) ||
                                  Contains(Lower(entry.comment), text);
        if (entry.uses.empty()) {
            if (entryMatches) {
                rows.push_back({&entry, nullptr});
            }
            continue;
        }
        for (const XrefUse &use : entry.uses) {
            if (entryMatches || Contains(Lower(use.where), text) ||
                Contains(Lower(use.what), text)) {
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
    return column >= 0 && column < kXrefColumns ? std::string(kHeaders[column].in(english))
                                                : std::string();
}

std::string XrefCell(const XrefRow &row, int column, bool english)
{
    const XrefEntry &e = *row.entry;
    switch (column) {
    case 0:
        return e.name;
    case 1:
        return row.use ? std::string(XrefUseKindText(row.use->kind, english)) : std::string();
    case 2:
        return row.use ? row.use->where : Say(english, "(not used)", "(kullanılmıyor)");
    case 3:
        return row.use ? row.use->what : std::string();
    case 4:
        return e.ladderComment;
    case 5:
        return e.comment;
    case 6:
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
