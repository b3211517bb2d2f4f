// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_catalogue.h"

#include "input_events.h"
#include "object_paths.h"

#include "params/table_registry.h"
#include "ui/designers/menu_designer_form.h"
#include "ui/designers/run_time_screen_form.h"
#include "ui/device/device_commands_ui.h"
#include "ui/main/main_form.h"
#include "ui/main/main_menu.h"
#include "ui/main/warning_form.h"
#include "ui/main/warning_panel.h"
#include "ui/print/print_doc_form.h"
#include "ui/tables/param_editors_ui.h"
#include "ui/tables/state_diagram_form.h"
#include "ui/tables/state_machine_form.h"
#include "ui/tables/tabbed_table_form.h"
#include "ui/tools/about_form.h"
#include "ui/tools/compare_form.h"
#include "ui/tools/conversion_form.h"
#include "ui/tools/cross_reference_form.h"
#include "ui/tools/insight_ui.h"
#include "ui/tools/misc_tools_ui.h"

#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

namespace ziru::monkey {

// The fixed names come first, then one entry per table window the param editors hold. A tabbed
// form adds one entry per registered table that has a tab in it. Both "about" and "hakkinda" map
// to About. The two diagram entries use tabs 0 and 3 of the state-machine form.
WindowCatalogue::WindowCatalogue(TMainForm &window) : window_(window)
{
    entries_ = {
        {QStringLiteral("main"), Kind::Main},
        {QStringLiteral("simulation"), Kind::Simulation},
        {QStringLiteral("print"), Kind::Print},
        {QStringLiteral("warnings"), Kind::Warnings},
        {QStringLiteral("about"), Kind::About},
        {QStringLiteral("hakkinda"), Kind::About},
        {QStringLiteral("calculator"), Kind::Calculator},
        {QStringLiteral("cross-reference"), Kind::CrossReference},
        {QStringLiteral("compare"), Kind::Compare},
        {QStringLiteral("screens"), Kind::Screens},
        {QStringLiteral("menus"), Kind::Menus},
        {QStringLiteral("sm-a-diagram"), Kind::Diagram, int(TableEntryId::StateMachines), 0},
        {QStringLiteral("sm-b-diagram"), Kind::Diagram, int(TableEntryId::StateMachines), 3},
    };
    // The loop index is cast to a TableEntryId. Items without a form are skipped.
    for (int item = 0; item < kTableEntryCount; ++item) {
        TParamTableForm *form = window.paramEditors()->form(TableEntryId(item));
        if (form == nullptr) {
            continue;
        }
        auto *tabbed = dynamic_cast<TTabbedTableForm *>(form);
        if (tabbed == nullptr) {
            entries_.push_back({QString::fromLatin1(form->table().name()), Kind::Table, item, -1});
            continue;
        }
        for (const ParamTable *table : ParamTables()) {
            // A negative result means the table has no tab in this form.
            const int tab = tabbed->FindTab(table->name());
            if (tab >= 0) {
                entries_.push_back({QString::fromLatin1(table->name()), Kind::Table, item, tab});
            }
        }
    }
}

// The names are in entry order. If a table name repeats an earlier name, it is listed twice, but
// Find only ever returns the first.
std::vector<QString> WindowCatalogue::names() const
{
    std::vector<QString> names;
    for (const Entry &entry : entries_) {
        names.push_back(entry.name);
    }
    return names;
}

bool WindowCatalogue::Known(const QString &name) const
{
    return Find(name) != nullptr;
}

// This is a linear search, and the first entry with the name wins.
const WindowCatalogue::Entry *WindowCatalogue::Find(const QString &name) const
{
    for (const Entry &entry : entries_) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// About resolves to whichever about form is visible, preferring the hakkindaForm. Diagram resolves
// to the state-machine form itself, not to its diagram window.
QWidget *WindowCatalogue::WindowOf(const Entry &entry) const
{
    ParamEditorsUi &editors = *window_.paramEditors();
    switch (entry.kind) {
    case Kind::Main:
    case Kind::Simulation:
        return &window_;
    case Kind::Print:
        return window_.printForm();
    case Kind::Warnings:
        return window_.deviceCommands()->warningForm();
    case Kind::About:
        return window_.miscTools()->hakkindaForm()->isVisible()
                   ? static_cast<QWidget *>(window_.miscTools()->hakkindaForm())
                   : static_cast<QWidget *>(window_.miscTools()->aboutForm());
    case Kind::Calculator:
        return window_.miscTools()->calculator();
    case Kind::CrossReference:
        return window_.insight()->crossReference();
    case Kind::Compare:
        return window_.insight()->compare();
    case Kind::Screens:
        return editors.screens();
    case Kind::Menus:
        return editors.menus();
    case Kind::Table:
    case Kind::Diagram:
        return editors.form(TableEntryId(entry.item));
    }
    // This is reached only by a Kind value outside the listed cases.
    return nullptr;
}

std::optional<Gesture> WindowCatalogue::ClickOn(QWidget *widget, const QString &note) const
{
    // A missing, hidden or disabled widget gives no gesture.
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled()) {
        return std::nullopt;
    }
    Gesture click;
    click.kind = GestureKind::Click;
    click.path = ObjectPath(widget).toStdString();
    // Gesture coordinates are in thousandths of the widget's size, as in the tab click below, so
    // 500 by 500 is the centre.
    click.x = click.y = 500;
    click.note = note.toStdString();
    return click;
}

std::optional<Gesture> WindowCatalogue::Confine(const QString &name, QWidget *current) const
{
    const Entry *entry = Find(name);
    if (entry == nullptr || qobject_cast<QMenu *>(current) != nullptr) {
        return std::nullopt; // a pop-up menu belongs to the window under it
    }
    QWidget *target = WindowOf(*entry);
    Gesture gesture;
    gesture.path = name.toStdString();
    // `onMain` decides whether the tester may open a window or must first leave the one on top.
    const bool onMain = current == &window_;
    // For main or simulation, any other window is left first. On the main window, a simulation
    // that has not started gets a Simulation click; otherwise nothing is needed.
    if (entry->kind == Kind::Main || entry->kind == Kind::Simulation) {
        if (!onMain) {
            gesture.kind = GestureKind::Leave;
            return gesture;
        }
        if (entry->kind == Kind::Simulation && !window_.simulating()) {
            return ClickOn(window_.simulationButton(), QStringLiteral("Simulation"));
        }
        return std::nullopt;
    }
    // The tester is already inside when the target is on top, or, for a diagram entry, when the
    // target's diagram window is on top.
    if (current == target || (entry->kind == Kind::Diagram &&
                              current == static_cast<TStateMachineForm *>(target)->diagram())) {
        if (entry->kind == Kind::Diagram) {
            auto *machines = static_cast<TStateMachineForm *>(target);
            // This holds whichever machine's tab is selected, since both diagram entries share the
            // one diagram widget.
            if (current == machines->diagram()) {
                return std::nullopt;
            }
            // On the wrong machine tab, this falls through to the tab click below, which happens
            // only if the form is a TTabbedTableForm.
            if (machines->selectedTab() != entry->tab) {
                // falls through to the tab below
            } else if (machines->diagram() != nullptr && machines->diagram()->isVisible()) {
                gesture.kind = GestureKind::Activate;
                gesture.path = ObjectPath(machines->diagram()).toStdString();
                return gesture;
            } else {
                return ClickOn(machines->diagramButton(), QStringLiteral("Diagram"));
            }
        }
        auto *tabbed = dynamic_cast<TTabbedTableForm *>(target);
        if (entry->tab >= 0 && tabbed != nullptr && tabbed->selectedTab() != entry->tab) {
            QTabBar *tabs = tabbed->tabSet();
            if (!tabs->isEnabled()) {
                return std::nullopt; // an editor is open; the tab set waits for it
            }
            const QRect rect = tabs->tabRect(entry->tab);
            Gesture click;
            click.kind = GestureKind::Click;
            click.path = ObjectPath(tabs).toStdString();
            // The tab's centre is scaled to thousandths of the bar. A tab centred at x = 150 in a
            // 600-wide bar gives 250.
            click.x = tabs->width() > 0 ? rect.center().x() * 1000 / tabs->width() : 0;
            click.y = tabs->height() > 0 ? rect.center().y() * 1000 / tabs->height() : 0;
            click.note = "tab " + std::to_string(entry->tab);
            return click;
        }
        // The tab is already right, or the window has no tabs, so nothing is needed.
        return std::nullopt;
    }
    // The target is not on top. From any window but the main one, the tester leaves first; only
    // the main window opens others.
    if (!onMain) {
        gesture.kind = GestureKind::Leave;
        return gesture;
    }
    const bool beside = entry->kind == Kind::CrossReference || entry->kind == Kind::Compare;
    if (beside && target->isVisible()) {
        // A window beside the main window, open already: the user turns to it.
        gesture.kind = GestureKind::Activate;
        gesture.path = ObjectPath(target).toStdString();
        return gesture;
    }
    // An `open` is only returned while the main window is in the editor, so a running simulation
    // is left through the Editor button first.
    if (window_.simulating()) {
        return ClickOn(window_.editorButton(), QStringLiteral("Editor"));
    }
    // The path of an open gesture is the catalogue name, which Open takes back.
    gesture.kind = GestureKind::Open;
    return gesture;
}

void WindowCatalogue::Open(const QString &name) const
{
    // An unknown name does nothing.
    const Entry *entry = Find(name);
    if (entry == nullptr) {
        return;
    }
    MainMenu &menu = *window_.mainMenu();
    switch (entry->kind) {
    case Kind::Main:
        return;
    case Kind::Simulation:
        // The Simulation button is clicked at its centre whatever state the main window is in.
        Click(window_.simulationButton(), window_.simulationButton()->rect().center());
        return;
    case Kind::Print:
        ChooseMenuItem(menu.filePrint);
        return;
    case Kind::Warnings: {
        WarningPanel *panel = window_.deviceCommands()->warningPanel();
        // If the panel is still hidden after these clicks, nothing is opened.
        if (!panel->isVisible()) {
            // The warnings check runs when the simulation starts.
            Click(window_.simulationButton(), window_.simulationButton()->rect().center());
            if (window_.simulating()) {
                Click(window_.editorButton(), window_.editorButton()->rect().center());
            }
        }
        if (panel->isVisible()) {
            Click(panel, panel->rect().center());
        }
        return;
    }
    case Kind::About:
        ChooseMenuItem(menu.about);
        return;
    case Kind::Calculator:
        ChooseMenuItem(menu.calculator);
        return;
    case Kind::CrossReference:
        ChooseMenuItem(menu.crossReference);
        return;
    case Kind::Compare:
        ChooseMenuItem(menu.compareWith); // with a file the dialog's answer names
        return;
    case Kind::Screens:
        ChooseMenuItem(menu.settingsItem(TableEntryId::RunTimeScreens));
        return;
    case Kind::Menus:
        ChooseMenuItem(menu.settingsItem(TableEntryId::MenuDesigner));
        return;
    case Kind::Table:
    case Kind::Diagram:
        // The Settings item is looked up by the entry's item number. A diagram entry opens the
        // same state-machine form as its table.
        ChooseMenuItem(menu.settingsItems[std::size_t(entry->item)]);
        return;
    }
}

void WindowCatalogue::Leave(QWidget *current)
{
    // A pop-up menu is hidden, and a dialog is rejected as by Cancel. Any other widget gets
    // close().
    if (auto *menu = qobject_cast<QMenu *>(current)) {
        menu->hide();
    } else if (auto *dialog = qobject_cast<QDialog *>(current)) {
        dialog->reject();
    } else {
        current->close();
    }
}

} // namespace ziru::monkey
