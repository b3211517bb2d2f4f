// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/simulation/simulation_panel_widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace ziru {

// Implements the panel's small controls: round lamps, input buttons that report presses and
// releases, text readouts with a coloured background, and group boxes the left mouse button drags.
// Each widget compares a new value with the one it stores before calling into Qt, so the many
// refreshes made after every scan cost a repaint only when something really changed.
// SetTextIfChanged does the text comparison for the readouts and for any other label.
SimIndicator::SimIndicator(QWidget *parent) : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SimIndicator::setColour(const QColor &colour)
{
    if (colour != colour_) {
        colour_ = colour;
        update();
    }
}

void SimIndicator::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Insetting by 1.5 keeps the lamp's 1-pixel outline inside the 14-pixel widget: the ellipse
    // spans 1.5 to 12.5.
    const QRectF lamp = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.0));
    p.setBrush(colour_);
    p.drawEllipse(lamp);
    if (colour_ != sim_colours::Off()) {
        // A small highlight makes a lit lamp read as lit at a glance.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QRectF(lamp.left() + 2.5, lamp.top() + 2.0, 4.0, 3.0));
    }
}

SimInputButton::SimInputButton(int number, QWidget *parent)
    : QPushButton(QString::number(number), parent), number_(number)
{
    setFocusPolicy(Qt::NoFocus);
}

void SimInputButton::mousePressEvent(QMouseEvent *event)
{
    // held_ pairs each release with a press seen here, so mouseUp is emitted once for each
    // mouseDown.
    held_ = true;
    emit mouseDown(number_, event->button() == Qt::LeftButton);
    QPushButton::mousePressEvent(event);
}

void SimInputButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
    if (held_) {
        held_ = false;
        emit mouseUp(number_);
    }
}

SimReadout::SimReadout(QWidget *parent, Qt::Alignment alignment) : QLabel(parent)
{
    setAlignment(alignment);
    setAutoFillBackground(false);
}

void SimReadout::showText(const QString &text)
{
    SetTextIfChanged(this, text);
}

void SimReadout::showText(const QString &text, const QColor &background)
{
    SetTextIfChanged(this, text);
    // An unchanged background returns early, so the style sheet is only rebuilt when the colour is
    // new.
    if (background == background_) {
        return;
    }
    background_ = background;
    // Text colour follows the background's lightness: red FF0000 has lightness (255 + 0) / 2 =
    // 127, which is not above 140, so it gets white text.
    const QColor ink = background.lightness() > 140 ? Qt::black : Qt::white;
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 2px; }")
                      .arg(background.name(), ink.name()));
}

SimGroupBox::SimGroupBox(const QString &objectName, QWidget *parent) : QGroupBox(parent)
{
    setObjectName(objectName);
    setAutoFillBackground(true);
    hide();
}

void SimGroupBox::setTitleIfChanged(const QString &text)
{
    if (title() != text) {
        setTitle(text);
    }
}

void SimGroupBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressing_ = true;
        // The press point is stored in the box's own coordinates, so as the box follows the
        // cursor, each move's offset from that point is the distance still left to travel.
        pressPoint_ = event->position().toPoint();
    }
    QGroupBox::mousePressEvent(event);
}

void SimGroupBox::mouseMoveEvent(QMouseEvent *event)
{
    if (pressing_ && (event->buttons() & Qt::LeftButton)) {
        const QPoint delta = event->position().toPoint() - pressPoint_;
        // Only real motion marks the group as dragged; a click without movement leaves dragged_ as
        // it was.
        if (!delta.isNull()) {
            move(pos() + delta);
            raise();
            dragged_ = true;
        }
    }
    QGroupBox::mouseMoveEvent(event);
}

void SimGroupBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // Only the left button ends the drag, matching the press that started it.
        pressing_ = false;
    }
    QGroupBox::mouseReleaseEvent(event);
}

void SetTextIfChanged(QLabel *label, const QString &text)
{
    if (label->text() != text) {
        label->setText(text);
    }
}

} // namespace ziru
