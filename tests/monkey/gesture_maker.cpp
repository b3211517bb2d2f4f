// SPDX-License-Identifier: GPL-3.0-or-later
#include "gesture_maker.h"

#include "object_paths.h"

#include "ui/main/main_form.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

namespace ziru::monkey {

namespace {

// Keys a user presses, besides the menus' own shortcuts.
const char *const kKeys[] = {
    "Return",
    "Enter",
    "Esc",
    "Tab",
    "Backtab",
    "Left",
    "Right",
    "Up",
    "Down",
    "Shift+Left",
    "Shift+Right",
    "Shift+Up",
    "Shift+Down",
    "Home",
    "End",
    "PgUp",
    "PgDown",
    "Ctrl+Home",
    "Ctrl+End",
    "Del",
    "Backspace",
    "Space",
    "Ins",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Alt+Backspace",
    "Alt+Shift+Backspace",
    "Shift+Del",
    "Ctrl+Ins",
    "Shift+Ins",
    "Ctrl+Z",
    "Ctrl+Y",
    "Ctrl+X",
    "Ctrl+C",
    "Ctrl+V",
    "Ctrl+A",
    "Ctrl+S",
    "Alt+F",
    "Alt+E",
    "Alt+S",
    "Alt+D",
    "Alt+A",
    "Alt+V",
    "Alt+L",
    "Alt+M",
    "Alt+T",
};

// Characters: digits (the number editors), ASCII, both languages' letters, the double
// quote that stands for the degree sign, and characters Windows-1254 or the relay lack.
const char32_t kTurkish[] = U"çğıöşüÇĞİÖŞÜâîûÂ";
// Both arrays end with the zero that a U"" literal adds, which TextGesture leaves out by drawing
// below size - 1.
const char32_t kForeign[] = U"€ÄäéßΩ漢😀°\u00a0";

// Walks into submenus; PortableText spells shortcuts the same in any locale, as the replay's key
// words need. Duplicates stay, so a shortcut found twice is drawn more often.
void AddMenuShortcuts(QMenu *menu, std::vector<QString> &keys)
{
    for (QAction *action : menu->actions()) {
        if (action->menu() != nullptr) {
            AddMenuShortcuts(action->menu(), keys);
        } else if (!action->shortcut().isEmpty()) {
            keys.push_back(action->shortcut().toString(QKeySequence::PortableText));
        }
    }
}

// Every item of the menu (separators left out), with its path "i.j.k".
void MenuItems(QMenu *menu, const QString &path, std::vector<std::pair<QString, QAction *>> &out)
{
    int index = 0;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        // The index counts hidden and disabled items too, so an item keeps its path when others
        // change state: under menu 0, with Open, a disabled Save and Quit, Quit is "0.2".
        const QString here = path + QLatin1Char('.') + QString::number(index++);
        if (!action->isVisible() || !action->isEnabled()) {
            continue; // what the user sees greyed out or not at all
        }
        if (action->menu() != nullptr) {
            MenuItems(action->menu(), here, out);
        } else {
            out.emplace_back(here, action);
        }
    }
}

QString Plain(QString caption)
{
    // Drops mnemonic ampersands: "&File" becomes "File".
    return caption.remove(QLatin1Char('&'));
}

} // namespace

// Whether `window` hangs below `owner` (a window opened from it), across windows.
bool Owns(const QWidget *owner, const QWidget *window)
{
    // Starts at the window's parent, so a window does not own itself.
    for (const QWidget *at = window->parentWidget(); at != nullptr; at = at->parentWidget()) {
        if (at == owner) {
            return true;
        }
    }
    return false;
}

std::vector<QWidget *> UnblockedWindows(QWidget *mainWindow)
{
    QWidget *modal = QApplication::activeModalWidget();
    // A modal window, when one is active, stands in for the main window as the root of the search.
    QWidget *base = modal != nullptr ? modal : mainWindow;
    std::vector<QWidget *> others;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Left out: the base itself, hidden and modal windows, popup menus, anything but plain
        // windows and dialogs, and windows not opened below the base.
        if (window == base || !window->isVisible() || window->isModal() ||
            qobject_cast<QMenu *>(window) != nullptr ||
            (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog) ||
            !Owns(base, window)) {
            continue;
        }
        others.push_back(window);
    }
    // Qt keeps its windows in no particular order.
    std::sort(others.begin(), others.end(),
              [](QWidget *a, QWidget *b) { return ObjectPath(a) < ObjectPath(b); });
    // The base comes first, ahead of the sorted rest, whose order by path keeps a seed's choices
    // the same from run to run.
    others.insert(others.begin(), base);
    return others;
}

GestureMaker::GestureMaker(std::uint64_t seed, TMainForm &window) : random_(seed), window_(window)
{
    for (const char *key : kKeys) {
        keys_.push_back(QString::fromLatin1(key));
    }
    // Shortcuts are collected once, here, from the menus as they stand at construction.
    for (QAction *action : window.menuBar()->actions()) {
        if (action->menu() != nullptr) {
            AddMenuShortcuts(action->menu(), keys_);
        }
    }
}

Gesture GestureMaker::Make(QWidget *current)
{
    // The answers are drawn first on every gesture, before any other choice.
    const std::uint64_t answers = random_.next();
    Gesture gesture;
    if (qobject_cast<QMenu *>(current) != nullptr) {
        gesture = InPopup(current);
    } else {
        // Out of 100: click 24, double click 16, right click 7, key 22, text 12, wheel 3, resize
        // 2, menu 7, timer 3, close 1, activate 3.
        const int draw = random_.below(100);
        std::optional<Gesture> special;
        if (draw < 24) {
            gesture = PointAt(current, GestureKind::Click);
        } else if (draw < 40) {
            gesture = PointAt(current, GestureKind::DoubleClick);
        } else if (draw < 47) {
            gesture = PointAt(current, GestureKind::RightClick);
        } else if (draw < 69) {
            gesture = KeyGesture();
        } else if (draw < 81) {
            gesture = TextGesture();
        } else if (draw < 84) {
            gesture = PointAt(current, GestureKind::Wheel);
        } else if (draw < 86) {
            // The sizes include the degenerate 0 x 0 and 1 x 1.
            static const int kSizes[][2] = {{0, 0},     {1, 1},      {40, 30},     {320, 240},
                                            {800, 600}, {1280, 800}, {1920, 1080}, {4000, 3000}};
            const auto &size = kSizes[random_.below(8)];
            gesture.kind = GestureKind::Resize;
            gesture.x = size[0];
            gesture.y = size[1];
        } else if (draw < 93) {
            special = MenuGesture(current);
        } else if (draw < 96) {
            special = TimerGesture();
        } else if (draw < 97) {
            gesture.kind = GestureKind::Close;
        } else {
            special = ActivateGesture(current);
        }
        // A menu, timer or activate draw that finds nothing becomes a click; close (draw 96) sets
        // the gesture directly and has no special.
        if (draw >= 86 && draw != 96 && !special) {
            special = PointAt(current, GestureKind::Click);
        }
        if (special) {
            gesture = *special;
        }
    }
    gesture.answers = answers;
    return gesture;
}

Gesture GestureMaker::InPopup(QWidget *popup)
{
    auto *menu = static_cast<QMenu *>(popup);
    Gesture gesture;
    std::vector<QAction *> items;
    for (QAction *action : menu->actions()) {
        // Only items that are shown with a place in the popup can be clicked.
        if (!action->isSeparator() && action->isVisible() &&
            !menu->actionGeometry(action).isEmpty()) {
            items.push_back(action);
        }
    }
    const int draw = random_.below(100);
    if (draw < 65 && !items.empty()) {
        QAction *item = items[std::size_t(random_.below(int(items.size())))];
        const QRect rect = menu->actionGeometry(item);
        gesture.kind = GestureKind::Click;
        gesture.path = ObjectPath(menu).toStdString();
        // The item's centre as thousandths of the popup: centre (60, 30) in a 120 x 200 popup
        // gives 500 and 150.
        gesture.x = menu->width() > 0 ? rect.center().x() * 1000 / menu->width() : 0;
        gesture.y = menu->height() > 0 ? rect.center().y() * 1000 / menu->height() : 0;
        gesture.note = Plain(item->text()).toStdString();
        return gesture;
    }
    static const char *const kMenuKeys[] = {"Esc", "Down", "Up", "Return", "Left", "Right"};
    gesture.kind = GestureKind::Key;
    // Escape when the draw is below 80, which also covers a click draw with no item to click;
    // above that, any of the six keys.
    gesture.path = kMenuKeys[draw < 80 ? 0 : random_.below(6)];
    return gesture;
}

Gesture GestureMaker::PointAt(QWidget *current, GestureKind kind)
{
    // The position is random over the chosen target, not aimed at any of its children.
    const std::vector<QWidget *> targets = PointTargets(current);
    QWidget *target = targets[std::size_t(random_.below(int(targets.size())))];
    Gesture gesture;
    gesture.kind = kind;
    gesture.path = ObjectPath(target).toStdString();
    // Positions are thousandths, 0..999, of the target's width and height.
    gesture.x = random_.below(1000);
    gesture.y = random_.below(1000);
    if (kind == GestureKind::Wheel) {
        // Deltas run from -360 to 240 in steps of 120; zero becomes 120, so 120 comes up twice as
        // often as the others.
        gesture.value = (random_.below(6) - 3) * 120;
        gesture.value = gesture.value == 0 ? 120 : gesture.value;
    }
    return gesture;
}

Gesture GestureMaker::KeyGesture()
{
    // Enter and Escape, which end editors and close windows, more often than the rest.
    static const char *const kFrequent[] = {"Return", "Esc", "Alt+Backspace", "Tab"};
    Gesture gesture;
    gesture.kind = GestureKind::Key;
    // A draw for which chance(20) holds picks from the frequent keys; otherwise any key, menu
    // shortcuts included.
    gesture.path = random_.chance(20)
                       ? std::string(kFrequent[random_.below(int(std::size(kFrequent)))])
                       : keys_[std::size_t(random_.below(int(keys_.size())))].toStdString();
    return gesture;
}

Gesture GestureMaker::TextGesture()
{
    Gesture gesture;
    gesture.kind = GestureKind::Text;
    // Out of 10: a digit 4, printable ASCII 0x20..0x7E 3, a Turkish letter 2, a foreign character
    // 1.
    const int draw = random_.below(10);
    if (draw < 4) {
        gesture.value = '0' + random_.below(10);
    } else if (draw < 7) {
        gesture.value = 0x20 + random_.below(0x5F);
    } else if (draw < 9) {
        gesture.value = int(kTurkish[random_.below(int(std::size(kTurkish)) - 1)]);
    } else {
        gesture.value = int(kForeign[random_.below(int(std::size(kForeign)) - 1)]);
    }
    return gesture;
}

std::optional<Gesture> GestureMaker::MenuGesture(QWidget *current)
{
    // Menus are used only when the main window itself is current.
    if (current != &window_) {
        return std::nullopt;
    }
    std::vector<std::pair<QString, QAction *>> items;
    int index = 0;
    for (QAction *action : window_.menuBar()->actions()) {
        if (action->menu() != nullptr && action->isEnabled()) {
            emit action->menu()->aboutToShow(); // what the menu shows when it opens
            MenuItems(action->menu(), QString::number(index), items);
        }
        ++index;
    }
    if (items.empty()) {
        return std::nullopt;
    }
    const auto &[path, action] = items[std::size_t(random_.below(int(items.size())))];
    Gesture gesture;
    gesture.kind = GestureKind::Menu;
    gesture.path = path.toStdString();
    gesture.note = Plain(action->text()).toStdString();
    return gesture;
}

std::optional<Gesture> GestureMaker::TimerGesture()
{
    std::vector<QTimer *> timers;
    for (QTimer *timer : window_.findChildren<QTimer *>()) {
        // Only running timers with a nonzero interval, and only those under the main window.
        if (timer->isActive() && timer->interval() > 0) {
            timers.push_back(timer);
        }
    }
    if (timers.empty()) {
        return std::nullopt;
    }
    Gesture gesture;
    gesture.kind = GestureKind::Timer;
    gesture.path =
        ObjectPath(timers[std::size_t(random_.below(int(timers.size())))]).toStdString();
    return gesture;
}

std::optional<Gesture> GestureMaker::ActivateGesture(QWidget *current)
{
    std::vector<QWidget *> windows;
    for (QWidget *window : UnblockedWindows(&window_)) {
        // The base window returned first is a candidate too, unless it is current.
        if (window != current) {
            windows.push_back(window);
        }
    }
    if (windows.empty()) {
        return std::nullopt;
    }
    Gesture gesture;
    gesture.kind = GestureKind::Activate;
    gesture.path =
        ObjectPath(windows[std::size_t(random_.below(int(windows.size())))]).toStdString();
    return gesture;
}

} // namespace ziru::monkey
