// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <Qt>

class QAction;
class QString;
class QWidget;

// Mouse and key input as the window system delivers it: spontaneous events through the
// application, so that focus on click, popups closing on a click outside and shortcuts
// work as for a user. A widget may close or go away while its event runs (a click that
// opens a modal window returns only when that window has closed): every function checks
// that the widget is still there before the next event.
namespace ziru::monkey {

void Click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
// Press, release, double click, release.
void DoubleClick(QWidget *widget, QPoint at);
// The right button's press and release, then the context menu event.
void RightClick(QWidget *widget, QPoint at);
void Wheel(QWidget *widget, QPoint at, int delta);
// A key with modifiers: the shortcut map first (menu shortcuts), then the widget.
void PressKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text);
// A menu item chosen as a user does: the menus it lies in are opened (their aboutToShow
// runs), and the item runs when it and every menu above it are enabled. False when not.
bool ChooseMenuItem(QAction *item);

} // namespace ziru::monkey
