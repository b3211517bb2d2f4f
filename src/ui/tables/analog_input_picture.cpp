// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/analog_input_picture.h"

#include <QPainter>

namespace ziru {

// Takes its 520x210 hint size at once, so a form can centre it by width() before any layout pass.
AnalogInputPicture::AnalogInputPicture(QWidget *parent) : QWidget(parent)
{
    resize(sizeHint());
}

// update() schedules a repaint, so the captions switch language on the next paint.
void AnalogInputPicture::setEnglish(bool english)
{
    english_ = english;
    update();
}

// The border rectangle is inset by half a pixel so its 1-pixel line falls on pixel centres and
// stays sharp with antialiasing.
void AnalogInputPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(190, 190, 190));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    const QString reading = english_ ? QStringLiteral("Reading") : QStringLiteral("Çevrim");
    const QString voltage =
        english_ ? QStringLiteral("Input voltage (V)") : QStringLiteral("Giriş gerilimi (V)");
    const QString at0V =
        english_ ? QStringLiteral("0V Reading Value") : QStringLiteral("0V Çevrim Değeri");
    const QString at10V =
        english_ ? QStringLiteral("10V Reading Value") : QStringLiteral("10V Çevrim Değeri");

    // Axes: voltage to the right, reading upwards.
    const QPointF origin(150, 170);
    // Axis lengths in pixels from the origin (150,170); each axis line runs 20 pixels past them.
    const double width = 300, height = 130;
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(origin, origin + QPointF(width + 20, 0));
    p.drawLine(origin, origin - QPointF(0, height + 20));
    // The 0 and 10 tick labels are centred under the origin and under x = 450, the 10 V end.
    p.drawText(QRectF(origin.x() - 40, origin.y() + 4, 80, 16), Qt::AlignCenter,
               QStringLiteral("0"));
    p.drawText(QRectF(origin.x() + width - 40, origin.y() + 4, 80, 16), Qt::AlignCenter,
               QStringLiteral("10"));
    p.drawText(QRectF(origin.x(), origin.y() + 20, width, 16), Qt::AlignCenter, voltage);
    p.drawText(QRectF(origin.x() - 60, origin.y() - height - 28, 120, 16), Qt::AlignCenter,
               reading);

    // The characteristic from the 0 V value to the 10 V value, and the values marked.
    const QPointF low(origin.x(), origin.y() - 25);
    const QPointF high(origin.x() + width, origin.y() - height);
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawLine(low, high);
    // Dashed guides run from the 10 V point down to the voltage axis and across to the reading
    // axis.
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(high, QPointF(high.x(), origin.y()));
    p.drawLine(high, QPointF(origin.x(), high.y()));
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawEllipse(low, 3, 3);
    p.drawEllipse(high, 3, 3);
    // The captions are right-aligned in the margin left of the reading axis (x 8 to 144) and
    // vertically centred on the height of each point.
    p.drawText(QRectF(8, low.y() - 8, origin.x() - 14, 16), Qt::AlignRight | Qt::AlignVCenter,
               at0V);
    p.drawText(QRectF(8, high.y() - 8, origin.x() - 14, 16), Qt::AlignRight | Qt::AlignVCenter,
               at10V);
}

} // namespace ziru
