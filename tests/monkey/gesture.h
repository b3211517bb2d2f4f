// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// One user gesture of the tester, and its line in a replay file:
//
//   NUMBER VERB ARGUMENTS [@ANSWERS] [# note]
//
//   click PATH X Y       a left click at X, Y (thousandths of the widget's width and height)
//   dclick PATH X Y      a double click there
//   rclick PATH X Y      a right click (press, release, context menu)
//   wheel PATH X Y D     a wheel turn of D eighths of a degree
//   key SEQUENCE         a key with its modifiers, as Qt spells it: Alt+Shift+Backspace
//   text U+XXXX          a typed character
//   resize W H           the window is resized to W x H
//   menu I.J[.K]         item J (K of the submenu J) of the main menu I, counted from 0
//   timer PATH           one timeout of the window timer PATH
//   close                the window's close box
//   activate PATH        another window that is not blocked takes the focus
//   open NAME            the window NAME opened through its menu (--window keeps to it)
//   leave                the window on top is closed, to get back to NAME
//
// PATH names a widget from its window down: each step is the object's name, or its class
// and its place among its siblings of that class (`QPushButton[2]`). ANSWERS is a hexadecimal
// word from which the questions and file dialogs the gesture brings up are answered, two or
// three bits at a time (see MonkeyPrompt).
namespace ziru::monkey {

enum class GestureKind {
    Click,
    DoubleClick,
    RightClick,
    Wheel,
    Key,
    Text,
    Resize,
    Menu,
    Timer,
    Close,
    Activate,
    Open,
    Leave,
};

struct Gesture
{
    int number = 0;
    GestureKind kind = GestureKind::Click;
    std::string path; // the widget, timer or window; the key sequence; the menu item; NAME
    int x = 0, y = 0; // click and wheel places; resize width and height
    int value = 0;    // wheel delta; the typed character's code point
    std::uint64_t answers = 0;
    std::string note; // for the reader: what the gesture hit
};

// The replay line of a gesture, without its number.
std::string FormatGesture(const Gesture &gesture);
// Reads one gesture line (with or without its number); nothing for a malformed line.
std::optional<Gesture> ParseGesture(std::string_view line);

} // namespace ziru::monkey
