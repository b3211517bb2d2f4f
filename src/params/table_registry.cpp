// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/table_registry.h"

#include "messages/message_table.h"
#include "params/alarm_tables.h"
#include "params/param_tables.h"

#include <array>
#include <vector>

namespace ziru {

namespace {

// A page of state machine `machine` (0: A, 1: B).
template <const ParamTable &(*page)(int), int machine> const ParamTable &MachinePage()
{
    return page(machine);
}
// The six aliases fix the machine index at compile time, so each one becomes a plain function with
// no arguments, the type that `TablePage::table` holds. For example, `SmBInputs()` calls
// `StateInputsTable(1)`.
constexpr auto SmATable = &MachinePage<&StateTable, 0>;
constexpr auto SmAInputs = &MachinePage<&StateInputsTable, 0>;
constexpr auto SmAOutputs = &MachinePage<&StateOutputsTable, 0>;
constexpr auto SmBTable = &MachinePage<&StateTable, 1>;
constexpr auto SmBInputs = &MachinePage<&StateInputsTable, 1>;
constexpr auto SmBOutputs = &MachinePage<&StateOutputsTable, 1>;

// These two flags fill the `landscape` member in the page lists below. Across all the lists the
// landscape pages take print places 23 to 28, and the portrait pages take 2 to 22.
constexpr bool P = false; // portrait
constexpr bool L = true;  // landscape

// Builds a page backed by a table, with no designer name or title, so `showName` and
// `titleMessage` come from the table. The default `print` leaves place 0, so the page gets no
// document of its own. The alarm comment pages rely on this.
constexpr TablePage Table(const ParamTable &(*table)(), TablePrintout print = {},
                          std::string_view alias = {})
{
    return {table, {}, MessageId::kNone, alias, print};
}

// A state machine page's document is titled with its machine's name and the tab.
constexpr TablePrintout MachinePrintout(int place, bool landscape, std::string_view checkBox,
                                        int machine)
{
    // The caption stays `kNone`, so the check box shows the title. The machine's name becomes the
    // title message, so `documentTitle` follows it with " - " and the page's tab caption. Any
    // machine other than 0 gets machine B's name.
    return {place, landscape, checkBox, MessageId::kNone,
            machine == 0 ? MessageId::kStateMachineA : MessageId::kStateMachineB};
}

// The null table makes `showName`, `titleMessage` and `documentTitle` fall back to `name` and
// `title`. With no table there is also no tab caption to append.
constexpr TablePage Designer(std::string_view name, MessageId title, std::string_view alias,
                             TablePrintout print)
{
    return {nullptr, name, title, alias, print};
}

// clang-format off
constexpr TablePage kDiscreteInputs[] = {
    Table(&DiscreteInputsTable, {2, P, "DiscreteInputCheckBox"})};
// Each list is one window's pages, one per tab, in tab order. Print places 2 to 28 each appear
// exactly once across the lists, and place 1 is left for the ladder diagram.
constexpr TablePage kDiscreteOutputs[] = {
    Table(&DiscreteOutputsTable, {3, P, "DiscreteOutputCheckBox"})};
constexpr TablePage kAuxiliaries[] = {
    Table(&AuxiliariesTable, {4, P, "AuxiliaryCheckBox"})};
// The timers' check box shows the `kTimers` message instead of the document title.
constexpr TablePage kTimers[] = {
    Table(&TimersTable, {23, L, "TimerCheckBox", MessageId::kTimers})};
constexpr TablePage kTimerTicks[] = {
    Table(&TimerTicksTable, {5, P, "TmrTickCheckBox"})};
constexpr TablePage kCounters[] = {
    Table(&CountersTable, {6, P, "CounterCheckBox"})};
constexpr TablePage kCounterComparators[] = {
    Table(&CounterComparatorsTable, {24, L, "CntCmpTableCheckBox"}),
    Table(&CounterComparatorPresetsTable, {7, P, "CntCmpPresetCheckBox"})};
constexpr TablePage kFastCounters[] = {
    Table(&FastCountersTable, {8, P, "FstInpCntCheckBox"})};
// The aliases give each of the six state machine pages a name of its own. `FindTablePage` accepts
// that name, and `documentName` returns it for the print documents.
constexpr TablePage kStateMachines[] = {
    Table(SmATable, MachinePrintout(25, L, "SmATableCheckBox", 0), "sma-table"),
    Table(SmAInputs, MachinePrintout(9, P, "SmAInputsCheckBox", 0), "sma-inputs"),
    Table(SmAOutputs, MachinePrintout(10, P, "SmAOutputsCheckBox", 0), "sma-outputs"),
    Table(SmBTable, MachinePrintout(26, L, "SmBTableCheckBox", 1), "smb-table"),
    Table(SmBInputs, MachinePrintout(11, P, "SmBInputsCheckBox", 1), "smb-inputs"),
    Table(SmBOutputs, MachinePrintout(12, P, "SmBOutputsCheckBox", 1), "smb-outputs")};
constexpr TablePage kKeys[] = {
    Table(&KeysTable, {13, P, "FKeysCheckBox"})};
constexpr TablePage kAnalogInputs[] = {
    Table(&AnalogInputsTable, {14, P, "_0_10VInputsCheckBox"})};
constexpr TablePage kAnalogComparators[] = {
    Table(&AnalogComparatorsTable, {27, L, "AnalogComparatorTableCheckBox"}),
    Table(&AnalogComparatorPresetsTable, {15, P, "AnalogComparatorPresetsCheckBox"}),
    Table(&AnalogComparatorHysteresisTable, {16, P, "AnalogComparatorHysCheckBox"})};
constexpr TablePage kPasswordFlags[] = {
    Table(&PasswordFlagsTable, {19, P, "PswdFlagsCheckBox", MessageId::kSpecialPasswordFlags})};
// The alias is also this page's `ziru print --docs` name, because `documentName` prefers a
// non-empty alias.
constexpr TablePage kConfigurationFlags[] = {
    Table(&ConfigFlagsTable, {20, P, "CfgFlgCheckBox", MessageId::kConfigurationFlags},
          "configuration-flags")};
constexpr TablePage kSystemSettings[] = {
    Table(&SystemFlagsTable, {17, P, "SystemFlagsCheckBox"})};
// The alarm window's grid shows the alarms' channels, the block under it their ladder
// comments.
constexpr TablePage kYearlyAlarms[] = {
    Table(&YearlyAlarmsTable, {22, P, "RTCYearlyAlarmsCheckBox"}),
    Table(&YearlyAlarmCommentsTable)};
// The comment page has place 0, so it prints no document. It still counts in `ParamTables` and in
// rule checking, after the alarm grid.
constexpr TablePage kWeeklyAlarms[] = {
    Table(&WeeklyAlarmsTable, {21, P, "RTCWeeklyAlarmsCheckBox"}),
    Table(&WeeklyAlarmCommentsTable)};
// Both designer pages have no table, so they are absent from `ParamTables` but are still found by
// name through `FindTablePage`.
constexpr TablePage kRunTimeScreens[] = {
    Designer("screens", MessageId::kRunTimeScreens, "run-time-screens",
             {28, L, "RunTimeScreensCheckBox"})};
constexpr TablePage kMenuDesigner[] = {
    Designer("menus", MessageId::kMenuDesign, "menu-design", {18, P, "MenuDesignCheckBox"})};
// clang-format on

using Id = TableEntryId;
// The array is sized by `kTableEntryCount`, so an extra initializer fails to compile. A missing
// entry leaves a value-initialized one whose id breaks the order check below. Run-time screens and
// the menu designer start a new menu group. Date/time settings has no pages and is hidden. The LCD
// menu designer is also disabled and has no shortcut.
constexpr TableEntry kEntries[kTableEntryCount] = {
    {Id::DiscreteInputs, {"&Discrete Inputs", "&Sayısal Girişler"}, "Ctrl+I", kDiscreteInputs},
    {Id::DiscreteOutputs, {"Discrete &Outputs", "Sayısal &Çıkışlar"}, "Ctrl+Q", kDiscreteOutputs},
    {Id::AuxiliaryRelays, {"&Auxiliary Relays", "&Yardımcı Röleler"}, "Ctrl+A", kAuxiliaries},
    {Id::Timers, {"&Timers", "&Zaman Röleleri"}, "Ctrl+T", kTimers},
    {Id::TimerTicks, {"&Timer Ticks", "&Zaman Tikleri"}, "Ctrl+Z", kTimerTicks},
    {Id::Counters, {"&Counters", "S&ayıcılar"}, "Ctrl+C", kCounters},
    {Id::CounterComparators,
     {"C&ounter Comparators", "Sayıcı &Karşılaştırıcıları"},
     "Ctrl+P",
     kCounterComparators},
    {Id::FastCounters, {"&Fast Input Counters", "&Hızlı Sayıcılar"}, "Ctrl+F", kFastCounters},
    {Id::StateMachines,
     {"&State Machines A/B", "&Durum Makineleri A/B"},
     "Ctrl+M",
     kStateMachines},
    {Id::Keys, {"&Front Panel F Keys", "&Ön Panel F Tuşları"}, "Ctrl+K", kKeys},
    {Id::AnalogInputs,
     {"&0-10V Analog Inputs", "&0-10V Analog Girişler"},
     "Ctrl+N",
     kAnalogInputs},
    {Id::AnalogComparators,
     {"&Analog Comparators", "&Analog Karşılaştırıcılar"},
     "Ctrl+L",
     kAnalogComparators},
    {Id::PasswordFlags,
     {"&Special Password Flags", "&Özel Şifre Kontakları"},
     "Ctrl+W",
     kPasswordFlags},
    {Id::ConfigurationFlags,
     {"&Configuration Flags", "&Konfigürasyon Kontakları"},
     "Ctrl+G",
     kConfigurationFlags},
    {Id::SystemSettings, {"&System Settings", "&Sistem Ayarları"}, "Ctrl+Y", kSystemSettings},
    {Id::YearlyAlarms, {"&Yearly Alarms", "&Yıllık Alarmlar"}, "Ctrl+V", kYearlyAlarms},
    {Id::WeeklyAlarms, {"&Weekly Alarms", "&Haftalık Alarmlar"}, "Ctrl+H", kWeeklyAlarms},
    {Id::RunTimeScreens,
     {"&Run Time Screens", "&Güncel Ekranlar"},
     "Ctrl+R",
     kRunTimeScreens,
     true},
    {Id::MenuDesigner, {"Menu Designer", "Menü Tasarımı"}, "Ctrl+D", kMenuDesigner, true},
    {Id::DateTimeSettings,
     {"&Date/Time Settings", "&Tarih/Zaman Ayarları"},
     "Ctrl+B",
     {},
     false,
     false},
    {Id::LcdMenuDesigner,
     {"&LCD Menu Designer", "&LCD Menü Ayarları"},
     {},
     {},
     false,
     false,
     false},
};

// Checks that entry i carries id i, which `TableEntryOf` needs in order to index by id. The
// `static_assert` below runs this check during compilation.
constexpr bool InIdOrder()
{
    for (int i = 0; i < kTableEntryCount; ++i) {
        if (int(kEntries[i].id) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InIdOrder(), "the registry is indexed by TableEntryId");

} // namespace

// Empty text never matches, so "" cannot match a page whose alias is empty.
bool TablePage::named(std::string_view text) const
{
    return !text.empty() && (text == showName() || text == alias);
}

std::string TablePage::documentCaption(bool english) const
{
    // Uses the check box's own message when one is set; otherwise the caption is the document
    // title.
    return print.caption == MessageId::kNone ? documentTitle(english)
                                             : std::string(MessageText(print.caption, english));
}

std::string TablePage::documentTitle(bool english) const
{
    // With no print title, a table page uses its table's print title, and a designer uses its own
    // title message.
    if (print.title == MessageId::kNone) {
        return table ? table().printTitle(english) : std::string(MessageText(title, english));
    }
    // For a state machine page this gives the machine's name, then " - ", then the tab caption of,
    // for example, `SmATable()`. A table with an empty tab caption adds nothing.
    std::string caption(MessageText(print.title, english));
    const std::string_view tab = table ? table().tabCaption().in(english) : std::string_view();
    if (!tab.empty()) {
        caption += " - ";
        caption += tab;
    }
    return caption;
}

std::span<const TableEntry> TableRegistry()
{
    // The span refers to the static array, so it stays valid for the whole program.
    return kEntries;
}

const TableEntry &TableEntryOf(TableEntryId id)
{
    // Indexes directly, which the `static_assert` above makes correct. The id must be below
    // `kTableEntryCount`.
    return kEntries[std::size_t(id)];
}

std::span<const TablePage *const> TablePages()
{
    // The vector is built once, on the first call. Its pointers refer into constexpr arrays, so
    // they never dangle. Order is entry by entry, then page by page within each entry.
    static const std::vector<const TablePage *> pages = [] {
        std::vector<const TablePage *> all;
        for (const TableEntry &entry : kEntries) {
            for (const TablePage &page : entry.pages) {
                all.push_back(&page);
            }
        }
        return all;
    }();
    return pages;
}

std::span<const ParamTable *const> ParamTables()
{
    // Skips the designer pages. Table functions are called here only once, and the addresses of
    // the objects they return are kept.
    static const std::vector<const ParamTable *> tables = [] {
        std::vector<const ParamTable *> all;
        for (const TablePage *page : TablePages()) {
            if (page->table != nullptr) {
                all.push_back(&page->table());
            }
        }
        return all;
    }();
    return tables;
}

const ParamTable *FindParamTable(std::string_view name)
{
    const TablePage *page = FindTablePage(name);
    // Goes through `FindTablePage`, so aliases work too. A designer's name yields null.
    return page != nullptr && page->table != nullptr ? &page->table() : nullptr;
}

const TablePage *FindTablePage(std::string_view name)
{
    // A linear scan where the first page in menu order wins if two pages answer to the same text.
    for (const TablePage *page : TablePages()) {
        if (page->named(name)) {
            return page;
        }
    }
    return nullptr;
}

const TableEntry &EntryOfPage(const TablePage &page)
{
    // Matches by address, so `page` must refer into the registry, for example a page obtained from
    // `TablePages`. A copy of a page matches nothing and falls back to the first entry, discrete
    // inputs.
    for (const TableEntry &entry : kEntries) {
        for (const TablePage &p : entry.pages) {
            if (&p == &page) {
                return entry;
            }
        }
    }
    return kEntries[0];
}

} // namespace ziru
