// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ziru {

// The explanatory pictures of the parameter windows, drawn as vector graphics so they
// stay sharp at any scale: a timing diagram per timer function (START, RESET and the
// output Tx over time, with tA and tB marked), the counter, the fast counter, the timer
// tick, the input filter, and the warning sign of the fast counter window. Pictures that
// hold words draw them in the window's language.
class ParamPicture : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { TimerFunction, Counter, FastCounter, TimerTick, InputFilter, Warning };

    ParamPicture(Kind kind, QWidget *parent = nullptr);

    // The timer function (0..11) a TimerFunction picture shows.
    void setFunction(int function);
    void setEnglish(bool english);
    int function() const { return function_; }
    Kind kind() const { return kind_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_;
    int function_ = 0;
    bool english_ = true;
};

} // namespace ziru
