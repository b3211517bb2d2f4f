// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_events.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <vector>

// This is a function exported from Qt's GUI library that runs the shortcut map for a key the way
// window-system input does. It returns true when a shortcut consumed the key.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject *o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString &text,
                                               bool autorep, ushort count);
QT_END_NAMESPACE

namespace ziru::monkey {

namespace {

// One clock is shared by every event. It starts at 1000 ms and only grows.
ulong gTimestamp = 1000;

// Far enough apart that two clicks never make a double click by themselves.
ulong NextTimestamp(bool sameClick = false)
{
    // Each call advances the clock by 2000 ms, or by 50 ms with `sameClick`.
    gTimestamp += sameClick ? 50 : 2000;
    return gTimestamp;
}

// These are the buttons held across events, so each event reports the buttons still down. They are
// cleared after each click.
Qt::MouseButtons gButtons;

void SendMouse(QPointer<QWidget> widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               ulong timestamp)
{
    // The QPointer becomes null when an earlier event deleted the widget.
    if (!widget || !widget->isVisible()) {
        return;
    }
    // A double-click event counts as a press for the button state.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        gButtons |= button;
    } else if (type == QEvent::MouseButtonRelease) {
        gButtons &= ~button;
    }
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, gButtons,
                      Qt::NoModifier);
    event.setTimestamp(timestamp);
    // Marked spontaneous, and sent through the application's notify, the event is handled as
    // window-system input: focus moves on click and pop-ups close on a click outside them.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

} // namespace

// The release follows the press by 20 ms. The button state is cleared even when the release was
// skipped because the widget went away.
void Click(QWidget *widget, QPoint at, Qt::MouseButton button)
{
    QPointer<QWidget> target(widget);
    const ulong time = NextTimestamp();
    SendMouse(target, QEvent::MouseButtonPress, at, button, time);
    SendMouse(target, QEvent::MouseButtonRelease, at, button, time + 20);
    gButtons = Qt::NoButton;
}

void DoubleClick(QWidget *widget, QPoint at)
{
    QPointer<QWidget> target(widget);
    const ulong time = NextTimestamp();
    // The timeline runs press at t, release at t+20, double click at t+120 and release at t+140:
    // the order in which Qt delivers a real double click.
    SendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, time);
    SendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, time + 20);
    SendMouse(target, QEvent::MouseButtonDblClick, at, Qt::LeftButton, time + 120);
    SendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, time + 140);
    gButtons = Qt::NoButton;
}

void RightClick(QWidget *widget, QPoint at)
{
    // The guard is taken before Click, because the click itself may delete the widget. The context
    // menu event follows only if the widget is still there and shown.
    QPointer<QWidget> target(widget);
    Click(widget, at, Qt::RightButton);
    if (target && target->isVisible()) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(target, &event);
    }
}

void Wheel(QWidget *widget, QPoint at, int delta)
{
    // This is a vertical angle delta, where 120 is one wheel notch, with no pixel delta. The
    // widget must still exist on entry.
    QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setTimestamp(NextTimestamp());
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget, &event);
}

void PressKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QPointer<QWidget> target(widget);
    const ulong time = NextTimestamp();
    // A key a shortcut takes never reaches the widget as a press.
    if (qt_sendShortcutOverrideEvent(target, time, key, modifiers, text, false, 1)) {
        return; // a shortcut took it
    }
    if (!target) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QSpontaneKeyEvent::setSpontaneous(&press);
    QApplication::instance()->notify(target, &press);
    // The press may delete the target, so it is checked again before the release.
    if (!target) {
        return;
    }
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QSpontaneKeyEvent::setSpontaneous(&release);
    QApplication::instance()->notify(target, &release);
}

bool ChooseMenuItem(QAction *item)
{
    // The menus from the menu bar down to the item.
    std::vector<QMenu *> menus;
    // Walking up the QObject parents and inserting each menu at the front puts the outermost menu
    // first. Each menu's aboutToShow then runs from the outside in, and menus that fill in or
    // enable their items there have done so before the item is checked.
    for (QObject *at = item->parent(); at != nullptr; at = at->parent()) {
        if (auto *menu = qobject_cast<QMenu *>(at)) {
            menus.insert(menus.begin(), menu);
        }
    }
    for (QMenu *menu : menus) {
        if (!menu->menuAction()->isEnabled()) {
            return false;
        }
        emit menu->aboutToShow();
    }
    if (!item->isEnabled() || !item->isVisible()) {
        return false;
    }
    item->trigger();
    return true;
}

} // namespace ziru::monkey
