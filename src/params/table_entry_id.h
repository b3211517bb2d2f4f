// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ids of the table registry's entries (params/table_registry.h), the Settings menu's
// items in menu order, and the undo views of their windows: every step a window records
// carries a view of its own entry, one per tab the window shows (a page, a clock alarm, a
// screen, a menu level). A window's undo keys take back the steps of its own views only,
// never the ladder's (kLadderView, 0) or another window's.
namespace ziru {

enum class TableEntryId {
    DiscreteInputs,
    DiscreteOutputs,
    AuxiliaryRelays,
    Timers,
    TimerTicks,
    Counters,
    CounterComparators,
    FastCounters,
    StateMachines,
    Keys,
    AnalogInputs,
    AnalogComparators,
    PasswordFlags,
    ConfigurationFlags,
    SystemSettings,
    YearlyAlarms,
    WeeklyAlarms,
    RunTimeScreens,
    MenuDesigner,
    DateTimeSettings, // never visible
    LcdMenuDesigner,  // never visible, disabled
};
inline constexpr int kTableEntryCount = int(TableEntryId::LcdMenuDesigner) + 1;

// Undo views. Each entry owns kViewsPerEntry consecutive ids, none of them kLadderView.
inline constexpr int kViewsPerEntry = 64;
struct ViewRange
{
    int first = 0;
    int last = 0;
    constexpr bool holds(int view) const { return view >= first && view <= last; }
};
// The view of tab `tab` (0..kViewsPerEntry - 1) of the entry's window.
constexpr int ViewOf(TableEntryId id, int tab)
{
    return (int(id) + 1) * kViewsPerEntry + tab;
}
constexpr ViewRange ViewsOf(TableEntryId id)
{
    return {ViewOf(id, 0), ViewOf(id, kViewsPerEntry - 1)};
}
// The tab of a view of the entry (-1: not one of its views).
constexpr int TabOfView(TableEntryId id, int view)
{
    return ViewsOf(id).holds(view) ? view - ViewOf(id, 0) : -1;
}

} // namespace ziru
