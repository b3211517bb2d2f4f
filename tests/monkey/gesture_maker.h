// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gesture.h"
#include "random_source.h"

#include <QString>

#include <vector>

class QWidget;

namespace ziru {
class TMainForm;
}

// Draws the next gesture from the seed, for the window on top: clicks, double clicks and
// right clicks on its widgets and grid cells, keys (editing keys, F-keys, every menu
// shortcut, the undo keys), typed characters of both languages and some the relay cannot
// show, wheel turns, resizes, main menu items, window timers, the close box and a change of
// window. In a pop-up menu: its items and keys. Each gesture carries the word its
// questions are answered from.
namespace ziru::monkey {

class GestureMaker
{
public:
    GestureMaker(std::uint64_t seed, TMainForm &window);

    Gesture Make(QWidget *current);
    // A draw for a gesture the tester makes itself (keeping to --window), so that its
    // questions are answered from the seed too.
    std::uint64_t Answers() { return random_.next(); }

private:
    Gesture InPopup(QWidget *menu);
    Gesture PointAt(QWidget *current, GestureKind kind);
    Gesture KeyGesture();
    Gesture TextGesture();
    std::optional<Gesture> MenuGesture(QWidget *current);
    std::optional<Gesture> TimerGesture();
    std::optional<Gesture> ActivateGesture(QWidget *current);

    RandomSource random_;
    TMainForm &window_;
    std::vector<QString> keys_; // key sequences, PortableText
};

// The windows not blocked by a modal one (besides the popups), for `activate`.
std::vector<QWidget *> UnblockedWindows(QWidget *mainWindow);

} // namespace ziru::monkey
