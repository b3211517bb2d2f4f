// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/wellcome_form.h"

#include "model/project.h"
#include "render/ladder_pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace ziru {

namespace {

// The face is drawn for exactly this size: the constructor fixes the dialog to it, and paintEvent
// places the texts and border from these two values.
constexpr int kWidth = 560;
constexpr int kHeight = 300;

// Element pictures sit 130 units apart with a link 100 units after each, and the 0.8 scale shrinks
// them. For example, the coil at 520 lands at 40 + 416 = 456 px on the form.
void Rung(QPainter &p, int y)
{
    // A small rung of the diagram: rail, contact, contact, coil, rail.
    p.save();
    p.translate(40, y);
    p.scale(0.8, 0.8);
    DrawPicture(p, PictureList::LadderNO, 0, QPoint(0, 0));
    DrawPicture(p, PictureList::Link, 1, QPoint(100, 0));
    DrawPicture(p, PictureList::LadderNC, 0, QPoint(130, 0));
    DrawPicture(p, PictureList::Link, 1, QPoint(230, 0));
    DrawPicture(p, PictureList::ContactLink, 0, QPoint(260, 0));
    DrawPicture(p, PictureList::Link, 1, QPoint(360, 0));
    DrawPicture(p, PictureList::ContactLink, 0, QPoint(390, 0));
    DrawPicture(p, PictureList::Link, 1, QPoint(490, 0));
    DrawPicture(p, PictureList::LadderCoil, 1, QPoint(520, 0));
    // A 3-px stroke centred on x 1.5 spans 0 to 3, so the rail starts flush with the first
    // picture; its 60 units become 48 px after scaling.
    p.setPen(QPen(QColor(0x1c, 0x1c, 0x1c), 3));
    p.drawLine(QPointF(1.5, 0), QPointF(1.5, 60));
    p.restore();
}

} // namespace

TWellcomeForm::TWellcomeForm(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TWellcomeForm"));
    setFixedSize(kWidth, kHeight);
}

void TWellcomeForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient band(0, 0, 0, 110);
    band.setColorAt(0, QColor(0x14, 0x3d, 0x6e));
    band.setColorAt(1, QColor(0x1f, 0x5a, 0x9c));
    // The light background goes first and the band is laid over its top 110 px; the gradient also
    // runs from y 0 to 110, so it spans exactly that band.
    p.fillRect(rect(), QColor(0xf2, 0xf2, 0xf2));
    p.fillRect(QRect(0, 0, kWidth, 110), band);

    QFont title = font();
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(30, 18, kWidth - 60, 44), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8("ZIRU® Ladder Editor"));
    QFont sub = font();
    sub.setPixelSize(16);
    p.setFont(sub);
    p.setPen(QColor(0xd6, 0xe4, 0xf5));
    p.drawText(QRect(32, 64, kWidth - 64, 26), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("V2.3 Rev.B  \u2014  LX7 programmable relays"));

    Rung(p, 140);

    QFont small = font();
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(0x50, 0x50, 0x50));
    // Both footer texts share one rect, 40 px above the bottom (y 260), and differ only in
    // alignment, so they sit at opposite ends of the same line.
    p.drawText(QRect(30, kHeight - 40, kWidth - 60, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(kMakerWebAddress));
    p.drawText(QRect(30, kHeight - 40, kWidth - 60, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Loading\u2026"));
    p.setPen(QPen(QColor(0x14, 0x3d, 0x6e), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, kWidth - 2, kHeight - 2));
}

} // namespace ziru
