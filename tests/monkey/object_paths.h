// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

class QObject;
class QWidget;

// Names for widgets and timers that stay the same from run to run, so that a replay line
// finds what the run hit: each step of a path is the object's name when its siblings do not
// share it, else its class and its place among its siblings of that class
// (`TMainForm/ziru::TTimerForm[0]/timers/QWidget[0]`). The first step is an object without a
// parent: the main window, which owns every other window of the editor.
namespace ziru::monkey {

QString ObjectPath(const QObject *object);
// The object at `path`; null when there is none.
QObject *FindObject(const QString &path);

// Visible, enabled widgets inside `window` that a user can point at, the ones that take
// most gestures (grids, buttons, editors, tab bars) more than once, so that a draw from
// the list favours them.
std::vector<QWidget *> PointTargets(QWidget *window);

} // namespace ziru::monkey
