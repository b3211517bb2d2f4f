// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/param_editors_ui.h"

#include "model/project.h"
#include "ui/designers/menu_designer_form.h"
#include "ui/designers/run_time_screen_form.h"
#include "ui/main/ladder_draw_grid.h"
#include "ui/main/main_form.h"
#include "ui/tables/analog_comparator_form.h"
#include "ui/tables/analog_inputs_form.h"
#include "ui/tables/counter_comparator_form.h"
#include "ui/tables/counter_form.h"
#include "ui/tables/discrete_input_form.h"
#include "ui/tables/fast_input_scaler_form.h"
#include "ui/tables/password_flags_form.h"
#include "ui/tables/plain_table_forms.h"
#include "ui/tables/rtc_alarm_forms.h"
#include "ui/tables/state_machine_form.h"
#include "ui/tables/system_flag_comments_form.h"
#include "ui/tables/tabbed_table_form.h"
#include "ui/tables/timer_form.h"
#include "ui/tables/timer_tick_form.h"

#include <QAction>
#include <QTableWidget>

#include <algorithm>

namespace ziru {

ParamEditorsUi::ParamEditorsUi(TMainForm &window, Project &project, UserPrompt &prompt)
    : QObject(&window), window_(window)
{
    Project &m = project;
    using Item = MainMenu::SettingsItem;
    const auto add = [this](Item item, TParamTableForm *form) {
        forms_[std::size_t(item)] = form;
    };
    add(Item::DiscreteInputs, new TDiscreteInputForm(m, prompt, &window));
    add(Item::DiscreteOutputs, new TDiscreteOutputForm(m, prompt, &window));
    add(Item::AuxiliaryRelays, new TAuxiliaryForm(m, prompt, &window));
    add(Item::Timers, new TTimerForm(m, prompt, &window));
    add(Item::TimerTicks, new TTimerTickForm(m, prompt, &window));
    add(Item::Counters, new TCounterForm(m, prompt, &window));
    add(Item::CounterComparators, new TCounterComparatorForm(m, prompt, &window));
    add(Item::AnalogInputs, new T_0_10V_AnalogInputsForm(m, prompt, &window));
    add(Item::AnalogComparators, new TAnalogComparatorForm(m, prompt, &window));
    add(Item::FastCounters, new TFastInputScalerForm(m, prompt, &window));
    add(Item::Keys, new TKeysForm(m, prompt, &window));
    add(Item::PasswordFlags, new TPasswordFlagsForm(m, prompt, &window));
    add(Item::ConfigurationFlags, new TConfigurationFlagsForm(m, prompt, &window));
    add(Item::SystemSettings, new TSystemFlagCommentsForm(m, prompt, &window));
    add(Item::StateMachines, new TStateMachineForm(m, prompt, &window));
    add(Item::WeeklyAlarms, new TRTCWeeklyAlarmsForm(m, prompt, &window));
    add(Item::YearlyAlarms, new TRTCYearlyAlarmsForm(m, prompt, &window));

    MainMenu &menu = *window.mainMenu();
    screens_ = new TRunTimeScreenForm(m, prompt, &window);
    menus_ = new TV21MenuDesignerForm(m, prompt, &window);
    for (QAction *action :
         {menu.settingsItems[Item::RunTimeScreens], menu.settingsItems[Item::MenuDesigner]}) {
        action->setEnabled(true);
    }
    connect(menu.settingsItems[Item::RunTimeScreens], &QAction::triggered, this, [this] {
        screens_->ShowModal();
        window_.grid()->viewport()->update();
    });
    connect(menu.settingsItems[Item::MenuDesigner], &QAction::triggered, this, [this] {
        menus_->ShowModal();
        window_.grid()->viewport()->update();
    });
    for (int i = 0; i < MainMenu::SettingsItemCount; ++i) {
        if (!forms_[std::size_t(i)]) {
            continue;
        }
        QAction *action = menu.settingsItems[std::size_t(i)];
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, [this, i] { Open(Item(i)); });
    }
}

bool ParamEditorsUi::OpenTableAt(std::string_view table, int row)
{
    for (TParamTableForm *form : forms_) {
        if (form == nullptr) {
            continue;
        }
        auto *tabbed = dynamic_cast<TTabbedTableForm *>(form);
        const int tab = tabbed ? tabbed->FindTab(table) : -1;
        if (tab < 0 && form->table().name() != table) {
            continue;
        }
        if (tab >= 0) {
            tabbed->SelectTab(tab);
        }
        if (row >= 1 && row <= form->grid()->rowCount()) {
            form->grid()->setCurrentCell(row - 1, std::max(form->grid()->currentColumn(), 0));
        }
        form->ShowModal();
        window_.grid()->viewport()->update();
        return true;
    }
    return false;
}

void ParamEditorsUi::OpenScreenAt(int screen, int page)
{
    screens_->SelectScreen(screen);
    if (page >= 1 && page <= screens_->grid()->rowCount()) {
        screens_->grid()->setCurrentCell(page - 1, std::max(screens_->grid()->currentColumn(), 0));
    }
    screens_->ShowModal();
    window_.grid()->viewport()->update();
}

void ParamEditorsUi::OpenMenuAt(int level, int item)
{
    menus_->SelectLevel(level);
    QTableWidget *items = menus_->itemGrid();
    if (item >= 1 && item <= items->rowCount()) {
        items->setCurrentCell(item - 1, std::max(items->currentColumn(), 0));
    }
    menus_->ShowModal();
    window_.grid()->viewport()->update();
}

void ParamEditorsUi::Open(MainMenu::SettingsItem item)
{
    TParamTableForm *form = forms_[std::size_t(item)];
    if (!form) {
        return;
    }
    form->ShowModal();
    window_.grid()->viewport()->update();
}

} // namespace ziru
