// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gesture.h"

class QObject;
class QTimer;
class QWidget;

namespace ziru {
class TMainForm;
}

// Runs a gesture on the window on top, as a user's input: a target that is not there (a
// replay line after an edit of the file) makes the gesture a no-op.
namespace ziru::monkey {

class WindowCatalogue;

class GesturePlayer
{
public:
    GesturePlayer(TMainForm &window, const WindowCatalogue &catalogue);

    // `current` is the window on top; `chosen` is set by `activate`. False when the
    // gesture found nothing to act on.
    bool Play(const Gesture &gesture, QWidget *current, QWidget *&chosen);

    // The window timer being fired: the only one whose timer events get through.
    QTimer *firing() const { return firing_; }
    // The close box of `window`, where it has one; the main window gets the close event
    // (and its question) without ending the program.
    bool CloseBox(QWidget *window);

private:
    QWidget *Target(const Gesture &gesture, QWidget *current) const;
    bool Key(const Gesture &gesture, QWidget *current);
    bool Menu(const Gesture &gesture, QWidget *current);
    bool Fire(const Gesture &gesture);

    TMainForm &window_;
    const WindowCatalogue &catalogue_;
    QTimer *firing_ = nullptr;
};

} // namespace ziru::monkey
