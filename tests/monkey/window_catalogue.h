// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gesture.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace ziru {
class TMainForm;
}

// The windows `--window NAME` keeps the tester in: the names of `ziru show` and
// `ziru-ladder --screenshot --window`, plus `main`, `simulation`, `print` and `warnings`.
// For each: how a user opens it (its menu item, its button) and what the tester does next
// to get back into it when a gesture has left it.
namespace ziru::monkey {

class WindowCatalogue
{
public:
    explicit WindowCatalogue(TMainForm &window);

    std::vector<QString> names() const;
    bool Known(const QString &name) const;

    // The gesture that brings the tester back into window `name`, when `current` (the
    // window on top) is not it: `open`, a click on its tab or its Diagram button, or
    // `leave` to close another window first. Nothing when `current` is the window.
    std::optional<Gesture> Confine(const QString &name, QWidget *current) const;

    // `open NAME`: what a user does to open the window from the main window.
    void Open(const QString &name) const;
    // `leave`: closes `current` as the tester's own way out of a window that is not NAME.
    static void Leave(QWidget *current);

private:
    enum class Kind {
        Main,
        Simulation,
        Print,
        Warnings,
        About,
        Calculator,
        CrossReference,
        Compare,
        Screens,
        Menus,
        Table,
        Diagram
    };
    struct Entry
    {
        QString name;
        Kind kind;
        int item = -1; // the Settings item of a table window
        int tab = -1;  // the tab of the table, -1 for a window without tabs
    };
    const Entry *Find(const QString &name) const;
    QWidget *WindowOf(const Entry &entry) const;
    std::optional<Gesture> ClickOn(QWidget *widget, const QString &note) const;

    TMainForm &window_;
    std::vector<Entry> entries_;
};

} // namespace ziru::monkey
