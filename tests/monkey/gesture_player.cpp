// SPDX-License-Identifier: GPL-3.0-or-later
#include "gesture_player.h"

#include "gesture_maker.h"
#include "input_events.h"
#include "object_paths.h"
#include "window_catalogue.h"

#include "ui/main/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

#include <algorithm>

namespace ziru::monkey {

namespace {

// Gesture coordinates are thousandths of the widget's size, clamped to 0..999 so the point always
// falls inside the widget. For example, x = 500 on a 300-pixel-wide widget gives 500 * 300 / 1000
// = 150, and x = 1200 is clamped to 999, giving 299.
QPoint Place(const QWidget *widget, int x, int y)
{
    return QPoint(std::clamp(x, 0, 999) * widget->width() / 1000,
                  std::clamp(y, 0, 999) * widget->height() / 1000);
}

// Where keys go: the focus widget when it lies in the window on top, else the window.
QWidget *KeyTarget(QWidget *current)
{
    // The application's focus widget is used only when it belongs to `current` and is shown, so a
    // focus widget left in another window never takes keys meant for the window on top.
    if (QWidget *focus = QApplication::focusWidget()) {
        if (focus->window() == current && focus->isVisible()) {
            return focus;
        }
    }
    // Next comes the widget `current` itself would focus, and only then the window.
    if (QWidget *focus = current->focusWidget()) {
        if (focus->isVisible()) {
            return focus;
        }
    }
    return current;
}

} // namespace

GesturePlayer::GesturePlayer(TMainForm &window, const WindowCatalogue &catalogue)
    : window_(window), catalogue_(catalogue)
{
}

// The path is looked up again for every gesture. A widget that is gone, lies in another window, is
// hidden or is disabled gives null, and Play then returns false without acting.
QWidget *GesturePlayer::Target(const Gesture &gesture, QWidget *current) const
{
    auto *widget = qobject_cast<QWidget *>(FindObject(QString::fromStdString(gesture.path)));
    if (widget == nullptr || widget->window() != current || !widget->isVisible() ||
        !widget->isEnabled()) {
        return nullptr;
    }
    return widget;
}

bool GesturePlayer::Play(const Gesture &gesture, QWidget *current, QWidget *&chosen)
{
    // Each case returns whether the gesture found something to act on. The four pointing kinds
    // share the lookup of the target and the placement of the point.
    switch (gesture.kind) {
    case GestureKind::Click:
    case GestureKind::DoubleClick:
    case GestureKind::RightClick:
    case GestureKind::Wheel: {
        QWidget *target = Target(gesture, current);
        if (target == nullptr) {
            return false;
        }
        const QPoint at = Place(target, gesture.x, gesture.y);
        if (gesture.kind == GestureKind::Click) {
            Click(target, at);
        } else if (gesture.kind == GestureKind::DoubleClick) {
            DoubleClick(target, at);
        } else if (gesture.kind == GestureKind::RightClick) {
            RightClick(target, at);
        } else {
            // For Wheel, `value` is the vertical angle delta handed to Wheel.
            Wheel(target, at, gesture.value);
        }
        return true;
    }
    case GestureKind::Key:
    case GestureKind::Text:
        return Key(gesture, current);
    case GestureKind::Resize:
        // For Resize, x and y are the new size in pixels, not thousandths.
        current->resize(gesture.x, gesture.y);
        return true;
    case GestureKind::Menu:
        return Menu(gesture, current);
    case GestureKind::Timer:
        return Fire(gesture);
    case GestureKind::Close:
        return CloseBox(current);
    case GestureKind::Activate: {
        // Only a window listed by UnblockedWindows may be activated. `chosen` tells the caller
        // which window is now on top.
        auto *target = qobject_cast<QWidget *>(FindObject(QString::fromStdString(gesture.path)));
        const auto windows = UnblockedWindows(&window_);
        if (target == nullptr ||
            std::find(windows.begin(), windows.end(), target) == windows.end()) {
            return false;
        }
        chosen = target;
        QApplication::setActiveWindow(target);
        return true;
    }
    case GestureKind::Open:
        // Opening a window by its catalogue name is played only from the main window.
        if (current != &window_) {
            return false;
        }
        catalogue_.Open(QString::fromStdString(gesture.path));
        return true;
    case GestureKind::Leave:
        WindowCatalogue::Leave(current);
        return true;
    }
    // Reached only for a kind value outside the enumeration.
    return false;
}

bool GesturePlayer::Key(const Gesture &gesture, QWidget *current)
{
    QWidget *target = KeyTarget(current);
    // `value` is a Unicode code point. ASCII letters and digits get their uppercase character as
    // the key code, space gets Key_Space, and every other character gets Key_unknown with the
    // character only in the text. For example, 'a' gives Key_A with no Shift and text "a"; 'Ж'
    // gives Key_unknown with Shift, because it is uppercase.
    if (gesture.kind == GestureKind::Text) {
        const char32_t code = char32_t(gesture.value);
        const QString text = QString::fromUcs4(&code, 1);
        const Qt::Key key = code < 0x80 && text.at(0).isLetterOrNumber()
                                ? Qt::Key(text.at(0).toUpper().unicode())
                            : code == ' ' ? Qt::Key_Space
                                          : Qt::Key_unknown;
        const Qt::KeyboardModifiers shift =
            text.at(0).isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        PressKey(target, key, shift, text);
        return true;
    }
    // The path holds a key sequence in PortableText form, and only its first combination is
    // pressed. For example, "Ctrl+Z" gives Key_Z with ControlModifier.
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromStdString(gesture.path), QKeySequence::PortableText);
    if (sequence.isEmpty()) {
        return false;
    }
    const QKeyCombination combination = sequence[0];
    const Qt::Key key = combination.key();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    // These keys carry the control character a keyboard would deliver, so widgets that read the
    // event's text react as they do to real typing. Every other key carries no text.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        text = QStringLiteral("\r");
    } else if (key == Qt::Key_Escape) {
        text = QString(QChar(0x1b));
    } else if (key == Qt::Key_Tab) {
        text = QStringLiteral("\t");
    } else if (key == Qt::Key_Backspace) {
        text = QString(QChar(0x08));
    } else if (key == Qt::Key_Delete) {
        text = QString(QChar(0x7f));
    } else if (key == Qt::Key_Space) {
        text = QStringLiteral(" ");
    }
    // With Ctrl or Alt held the text is dropped, so "Ctrl+Return" sends no "\r".
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        text.clear();
    }
    PressKey(target, key, modifiers, text);
    return true;
}

bool GesturePlayer::Menu(const Gesture &gesture, QWidget *current)
{
    if (current != &window_) {
        return false; // the main menu is blocked while another window is on top
    }
    // The path is a dotted list of indexes: the first picks the menu bar entry, and each later one
    // counts only the non-separator items of the current menu. For example, "2.0.3" means the
    // third bar menu, its first item, then the fourth item of that item's submenu.
    const QStringList steps = QString::fromStdString(gesture.path).split(QLatin1Char('.'));
    const QList<QAction *> bar = window_.menuBar()->actions();
    bool ok = false;
    const int first = steps.value(0).toInt(&ok);
    if (!ok || first < 0 || first >= bar.size() || bar[first]->menu() == nullptr) {
        return false;
    }
    QMenu *menu = bar[first]->menu();
    QAction *item = nullptr;
    // The loop ends at an item with no submenu, and any steps left after it are ignored.
    for (int i = 1; i < steps.size() && menu != nullptr; ++i) {
        const int wanted = steps[i].toInt(&ok);
        if (!ok) {
            return false;
        }
        int index = 0;
        item = nullptr;
        for (QAction *action : menu->actions()) {
            // `index` grows only for non-separators, because the `&&` skips the increment for
            // separators.
            if (!action->isSeparator() && index++ == wanted) {
                item = action;
                break;
            }
        }
        if (item == nullptr) {
            return false;
        }
        menu = item->menu();
    }
    // Only a leaf item is chosen. A path that ends at a submenu, or that names only the bar menu,
    // leaves nothing to choose.
    return item != nullptr && item->menu() == nullptr && ChooseMenuItem(item);
}

bool GesturePlayer::Fire(const Gesture &gesture)
{
    // Only an active timer is fired. Its QTimerEvent is sent synchronously, so `firing_` names it
    // exactly while its handler runs.
    auto *timer = qobject_cast<QTimer *>(FindObject(QString::fromStdString(gesture.path)));
    if (timer == nullptr || !timer->isActive()) {
        return false;
    }
    QPointer<QTimer> guard(timer);
    firing_ = timer;
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    firing_ = nullptr;
    return true;
}

bool GesturePlayer::CloseBox(QWidget *current)
{
    // The result is true whatever the main window does with the event.
    if (current == &window_) {
        // The close box of the main window: the question, without ending the program.
        QCloseEvent event;
        QCoreApplication::sendEvent(&window_, &event);
        return true;
    }
    // A window has a close box when its flags are not customized, or when the customized flags
    // still include the close button hint. A pop-up menu never counts.
    const Qt::WindowFlags flags = current->windowFlags();
    const bool closeBox =
        !(flags & Qt::CustomizeWindowHint) || (flags & Qt::WindowCloseButtonHint);
    if (!closeBox || qobject_cast<QMenu *>(current) != nullptr) {
        return false;
    }
    // The window may refuse to close, and the gesture still counts as played.
    current->close();
    return true;
}

} // namespace ziru::monkey
