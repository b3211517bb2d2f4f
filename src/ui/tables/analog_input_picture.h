// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace ziru {

// The picture of the analog input window: how a 0-10 V input is scaled, a straight line
// from the 0V reading value at 0 V to the 10V reading value at 10 V, with its captions in
// the window's language.
class AnalogInputPicture : public QWidget
{
    Q_OBJECT
public:
    explicit AnalogInputPicture(QWidget *parent = nullptr);

    void setEnglish(bool english);
    bool english() const { return english_; }
    QSize sizeHint() const override { return {520, 210}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool english_ = true;
};

} // namespace ziru
