// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/print_painter.h"

#include "render/ladder_pictures.h"

#include <QPainter>

#include <cstdlib>

namespace ziru {

namespace {

constexpr double kPictureOverlap = 1.5; // printer pixels on either side

int AlignmentOf(const TextItem &text)
{
    int flags = Qt::TextDontClip | Qt::TextSingleLine;
    if (text.wrap) {
        flags = Qt::TextDontClip | Qt::TextWordWrap;
    }
    switch (text.halign) {
    case HAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case HAlign::Centre:
        flags |= Qt::AlignHCenter;
        break;
    case HAlign::Right:
        flags |= Qt::AlignRight;
        break;
    }
    switch (text.valign) {
    case VAlign::Top:
        flags |= Qt::AlignTop;
        break;
    case VAlign::Middle:
        flags |= Qt::AlignVCenter;
        break;
    case VAlign::Bottom:
        flags |= Qt::AlignBottom;
        break;
    }
    return flags;
}

struct ItemPainter
{
    QPainter &painter;

    void operator()(const TextItem &text) const
    {
        painter.setFont(PrintQFont(text.font));
        painter.setPen(QPen(Qt::black));
        painter.drawText(QRect(text.x, text.y, text.width, text.boxHeight), AlignmentOf(text),
                         QString::fromUtf8(text.utf8.data(), qsizetype(text.utf8.size())));
    }
    void operator()(const LineItem &line) const
    {
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPoint(line.x1, line.y1), QPoint(line.x2, line.y2));
    }
    void operator()(const RectItem &rect) const
    {
        painter.fillRect(QRect(rect.x, rect.y, rect.width, rect.height), Qt::black);
    }
    void operator()(const PictureItem &picture) const
    {
        const PictureListInfo size = PictureListInfoOf(picture.list);
        if (size.width <= 0 || size.height <= 0) {
            return;
        }
        // Neighbouring cells overlap by a hair, so that a wire running through them shows
        // no seam where a viewer smooths the cell edges.
        const double overlap = kPictureOverlap;
        painter.save();
        painter.translate(picture.x - overlap, picture.y);
        painter.scale((picture.width + 2 * overlap) / size.width,
                      double(picture.height) / size.height);
        DrawPicture(painter, picture.list, picture.index, QPoint(0, 0));
        painter.restore();
    }
};

} // namespace

QFont PrintQFont(const PrintFont &font)
{
    QFont qfont;
    // The fallbacks come by width: the narrow faces keep texts about as wide as the
    // original face does in its cells.
    qfont.setFamilies({QString::fromLatin1(kPrintFontFamily),
                       QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed"),
                       QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setWeight(QFont::Normal);
    qfont.setItalic(false);
    qfont.setPixelSize(std::max(1, std::abs(font.height)));
    // No ligatures: "fi" stays two letters, so a search in the PDF finds "Configuration".
    qfont.setStyleStrategy(QFont::PreferNoShaping);
    return qfont;
}

void PaintPrintedPage(QPainter &painter, const PrintedPage &page)
{
    painter.save();
    const ItemPainter paint{painter};
    for (const PrintItem &item : page.items) {
        std::visit(paint, item);
    }
    painter.restore();
}

} // namespace ziru
