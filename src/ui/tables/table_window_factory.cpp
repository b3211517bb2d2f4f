// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/table_window_factory.h"

#include "ui/designers/menu_designer_form.h"
#include "ui/designers/run_time_screen_form.h"
#include "ui/tables/analog_comparator_form.h"
#include "ui/tables/analog_inputs_form.h"
#include "ui/tables/counter_comparator_form.h"
#include "ui/tables/counter_form.h"
#include "ui/tables/discrete_input_form.h"
#include "ui/tables/fast_input_scaler_form.h"
#include "ui/tables/password_flags_form.h"
#include "ui/tables/rtc_alarm_forms.h"
#include "ui/tables/state_machine_form.h"
#include "ui/tables/system_flag_comments_form.h"
#include "ui/tables/timer_form.h"
#include "ui/tables/timer_tick_form.h"

namespace ziru {

namespace {

using Make = TTableWindow *(*)(TableEntryId, Project &, UserPrompt &, QWidget *);

// The id is ignored because each of these forms passes its own entry to its base class.
template <class Form>
TTableWindow *MakeForm(TableEntryId, Project &project, UserPrompt &prompt, QWidget *parent)
{
    return new Form(project, prompt, parent);
}

// A window that is its table and nothing more.
TTableWindow *MakePlainForm(TableEntryId id, Project &project, UserPrompt &prompt, QWidget *parent)
{
    // The id is passed on because one plain form class serves several entries.
    return new TParamTableForm(id, project, prompt, parent);
}

// objectName is null for forms that set their own object name.
struct WindowMaker
{
    TableEntryId id;
    Make make;
    const char *objectName; // a plain window's name; the others name themselves
};

using Id = TableEntryId;
// An entry that is missing from this list has no window; MakerOf returns the first match, so a
// duplicate id would never be reached.
constexpr WindowMaker kMakers[] = {
    {Id::DiscreteInputs, &MakeForm<TDiscreteInputForm>, nullptr},
    {Id::DiscreteOutputs, &MakePlainForm, "TDiscreteOutputForm"},
    {Id::AuxiliaryRelays, &MakePlainForm, "TAuxiliaryForm"},
    {Id::Timers, &MakeForm<TTimerForm>, nullptr},
    {Id::TimerTicks, &MakeForm<TTimerTickForm>, nullptr},
    {Id::Counters, &MakeForm<TCounterForm>, nullptr},
    {Id::CounterComparators, &MakeForm<TCounterComparatorForm>, nullptr},
    {Id::FastCounters, &MakeForm<TFastInputScalerForm>, nullptr},
    {Id::StateMachines, &MakeForm<TStateMachineForm>, nullptr},
    {Id::Keys, &MakeForm<TKeysForm>, nullptr},
    {Id::AnalogInputs, &MakeForm<T_0_10V_AnalogInputsForm>, nullptr},
    {Id::AnalogComparators, &MakeForm<TAnalogComparatorForm>, nullptr},
    {Id::PasswordFlags, &MakeForm<TPasswordFlagsForm>, nullptr},
    {Id::ConfigurationFlags, &MakePlainForm, "TConfigurationFlagsForm"},
    {Id::SystemSettings, &MakeForm<TSystemFlagCommentsForm>, nullptr},
    {Id::YearlyAlarms, &MakeForm<TRTCYearlyAlarmsForm>, nullptr},
    {Id::WeeklyAlarms, &MakeForm<TRTCWeeklyAlarmsForm>, nullptr},
    {Id::RunTimeScreens, &MakeForm<TRunTimeScreenForm>, nullptr},
    {Id::MenuDesigner, &MakeForm<TV21MenuDesignerForm>, nullptr},
};

// A linear search over kMakers, null when the id is not listed.
const WindowMaker *MakerOf(TableEntryId id)
{
    for (const WindowMaker &maker : kMakers) {
        if (maker.id == id) {
            return &maker;
        }
    }
    return nullptr;
}

} // namespace

bool HasTableWindow(TableEntryId id)
{
    return MakerOf(id) != nullptr;
}

TTableWindow *MakeTableWindow(TableEntryId id, Project &project, UserPrompt &prompt,
                              QWidget *parent)
{
    const WindowMaker *maker = MakerOf(id);
    if (maker == nullptr) {
        return nullptr;
    }
    // The maker is called with the parent, so the new window belongs to `parent`.
    TTableWindow *window = maker->make(id, project, prompt, parent);
    // Only the plain windows get a name here; the other forms set theirs in their own
    // constructors.
    if (maker->objectName != nullptr) {
        window->setObjectName(QString::fromLatin1(maker->objectName));
    }
    return window;
}

} // namespace ziru
