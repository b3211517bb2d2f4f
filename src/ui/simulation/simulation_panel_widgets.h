// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The small controls the simulation panel is built from: lamp indicators, the input
// buttons that report presses and releases of any mouse button, readouts that repaint
// only when their text or colour changes, and the group boxes the user drags around.
namespace ziru {

// Indicator colours of the panel.
namespace sim_colours {
inline QColor OutputOn()
{
    return QColor(0xFF, 0x00, 0x00);
}
inline QColor InputOn()
{
    return QColor(0x7C, 0xFC, 0x00);
}
inline QColor Pending()
{
    return QColor(0xFF, 0xD7, 0x00);
}
inline QColor Off()
{
    return QColor(0x00, 0x00, 0x00);
}
inline QColor Stopped()
{
    return QColor(0x00, 0x00, 0xFF);
}
inline QColor Gated()
{
    return QColor(0xFF, 0xFF, 0x00);
}
} // namespace sim_colours

// A round lamp; repaints only when its colour changes.
class SimIndicator : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSize = 14;

    explicit SimIndicator(QWidget *parent);
    void setColour(const QColor &colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour_ = sim_colours::Off();
};

// A push button that tells its owner about presses and releases of every mouse button
// (the plain button reacts to the left one only).
class SimInputButton : public QPushButton
{
    Q_OBJECT
public:
    SimInputButton(int number, QWidget *parent);
    int number() const { return number_; }

signals:
    void mouseDown(int number, bool leftButton);
    void mouseUp(int number);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int number_;
    bool held_ = false;
};

// A text readout: a label with a background colour (none when invalid) that only
// repaints when the text or the colour changes.
class SimReadout : public QLabel
{
    Q_OBJECT
public:
    explicit SimReadout(QWidget *parent, Qt::Alignment alignment = Qt::AlignCenter);
    void showText(const QString &text);
    void showText(const QString &text, const QColor &background);
    QColor background() const { return background_; }

private:
    QColor background_;
};

// A group of the panel: a group box that the left mouse button drags over the window.
class SimGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    SimGroupBox(const QString &objectName, QWidget *parent);

    // Whether the user has moved the group; a moved group keeps its place until the
    // program ends, an unmoved one is placed afresh at every start.
    bool dragged() const { return dragged_; }
    void setTitleIfChanged(const QString &title);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint pressPoint_;
    bool pressing_ = false;
    bool dragged_ = false;
};

void SetTextIfChanged(QLabel *label, const QString &text);

} // namespace ziru
