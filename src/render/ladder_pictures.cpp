// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/ladder_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace ziru {

namespace {

// How a picture shows power: the editor draws plain ink, the simulation draws a wire
// without current in grey and a wire with current in red.
enum class Power { Editor, Off, On };

constexpr int kWireY = 30; // the rung's wire runs through the middle of a 60-pixel row

const QColor kInk(0x1c, 0x1c, 0x1c);
const QColor kDeadWire(0x7a, 0x84, 0x90);
const QColor kLiveWire(0xd8, 0x1e, 0x1e);
const QColor kLiveFill(0xff, 0xd2, 0xcc);
const QColor kBadgeInk(0x1f, 0x4e, 0x8c);
const QColor kBadgeFill(0xe6, 0xee, 0xf8);
const QColor kGuide(0xb4, 0xb4, 0xb4);

// All wires share width 2 with flat caps and mitred joins, so segments meeting end to end join
// without overlap; only the colour follows the power state.
QPen WirePen(Power power)
{
    switch (power) {
    case Power::Editor:
        return QPen(kInk, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    case Power::Off:
        return QPen(kDeadWire, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    case Power::On:
        return QPen(kLiveWire, 2, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    }
    // Reached only for a value outside the three enumerators.
    return QPen(kInk, 2);
}

// Symbol outlines take the wire colour, so a symbol and its wire agree for the same power state.
QColor InkOf(Power power)
{
    return WirePen(power).color();
}

// Every wire is horizontal on the cell's middle row; callers give only the x range.
void Wire(QPainter &p, Power power, int x1, int x2)
{
    p.setPen(WirePen(power));
    p.drawLine(QPointF(x1, kWireY), QPointF(x2, kWireY));
}

// Contact pictures: index 0 is the editor's; 1..8 are the simulation's, where index − 1
// holds three bits: 4 current reaches the contact, 2 the operand is on, 1 current leaves.
struct ContactLook
{
    Power in = Power::Editor;
    Power out = Power::Editor;
    bool operandOn = false;
};

// Example: index 6 gives bits 5 (binary 101), so current arrives and leaves while the operand is
// off; index 1 gives all three off. The index must lie in 0..8.
ContactLook ContactLookOf(int index)
{
    if (index == 0) {
        return {};
    }
    const int bits = index - 1;
    return {(bits & 4) ? Power::On : Power::Off, (bits & 1) ? Power::On : Power::Off,
            (bits & 2) != 0};
}

// The order matches the four contact lists of PictureList from NO on.
enum class Variant { NO, NC, Rising, Falling };

// A vertical stroke with a two-line head at the top for rising and at the bottom for falling; each
// head line runs 4 px sideways and 4.5 px back.
void EdgeArrow(QPainter &p, QColor ink, bool rising, int x, int top, int bottom)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(x, top), QPointF(x, bottom));
    const double tipY = rising ? top : bottom;
    const double backY = rising ? top + 4.5 : bottom - 4.5;
    p.drawLine(QPointF(x - 4, backY), QPointF(x, tipY));
    p.drawLine(QPointF(x + 4, backY), QPointF(x, tipY));
}

// The operand fill goes down first so that bars and marks are painted over it. The left wire and
// bar take the input's power, the right ones the output's.
void LadderContact(QPainter &p, Variant variant, const ContactLook &look)
{
    if (look.operandOn) {
        p.fillRect(QRectF(41, 19, 18, 22), kLiveFill);
    }
    Wire(p, look.in, 0, 40);
    Wire(p, look.out, 60, 100);
    p.setPen(WirePen(look.in));
    p.drawLine(QPointF(40, 17), QPointF(40, 43));
    p.setPen(WirePen(look.out));
    p.drawLine(QPointF(60, 17), QPointF(60, 43));
    // In the editor the marks are ink; in the simulation they follow the output, so a contact with
    // current in but none out draws its slash or arrow grey.
    const QColor body = look.in == Power::Editor ? kInk : InkOf(look.out);
    switch (variant) {
    case Variant::NO:
        break;
    case Variant::NC:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(body, 2, Qt::SolidLine, Qt::RoundCap));
        // The normally closed slash crosses the gap from lower left to upper right, reaching 5 px
        // past each bar.
        p.drawLine(QPointF(35, 43), QPointF(65, 17));
        break;
    case Variant::Rising:
    case Variant::Falling:
        EdgeArrow(p, body, variant == Variant::Rising, 50, 22, 38);
        break;
    }
}

// IEC contact drawn lying down: a blade hinged on the left wire, open or closed on the
// fixed contact of the right wire. In the simulation the blade shows the contact's
// actual position.
void ElectricalContact(QPainter &p, Variant variant, const ContactLook &look)
{
    // Outside the simulation the blade is always drawn open; a normally closed contact counts as
    // closed when its operand is off.
    const bool nc = variant == Variant::NC;
    const bool simulating = look.in != Power::Editor;
    const bool closed = simulating && (nc ? !look.operandOn : look.operandOn);
    Wire(p, look.in, 0, 38);
    Wire(p, look.out, 60, 100);
    p.setPen(WirePen(look.out));
    if (nc) {
        // Only the normally closed variant has a post rising from the right wire to y 19, which
        // the blade rests against.
        p.drawLine(QPointF(60, kWireY), QPointF(60, 19));
    }
    QPen blade = WirePen(look.in);
    blade.setCapStyle(Qt::RoundCap);
    p.setPen(blade);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A closed NO blade lies flat on the wire, a closed NC blade ends beside the post near its
    // top, and open blades tilt up past the right bar.
    if (simulating && closed) {
        p.drawLine(QPointF(38, kWireY), QPointF(nc ? 62 : 61, nc ? 21 : kWireY));
    } else if (nc) {
        p.drawLine(QPointF(38, kWireY), QPointF(65, 16));
    } else {
        p.drawLine(QPointF(38, kWireY), QPointF(62, 17));
    }
    if (variant == Variant::Rising || variant == Variant::Falling) {
        // A step of the signal beside the blade: up for a rising edge, down for falling.
        const bool rising = variant == Variant::Rising;
        // The step follows the same colour rule as the marks of a ladder contact.
        p.setPen(QPen(InkOf(look.in == Power::Editor ? Power::Editor : look.out), 1.5,
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Smaller y is higher, so a rising step climbs from y 25 to y 17 and a falling one drops
        // the other way.
        const double low = 25, high = 17;
        QPolygonF step;
        step << QPointF(72, rising ? low : high) << QPointF(78, rising ? low : high)
             << QPointF(78, rising ? high : low) << QPointF(84, rising ? high : low);
        p.drawPolyline(step);
    }
}

// The box spans x 34..66 between the wire ends, and box and label take the input's colour.
// Clearing the brush keeps a brush left on the painter from filling the box.
void LadderInvert(QPainter &p, Power in, Power out)
{
    Wire(p, in, 0, 34);
    Wire(p, out, 66, 100);
    p.setPen(QPen(InkOf(in), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(34, 20, 32, 20), 3, 3);
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(34, 20, 32, 20), Qt::AlignCenter, QStringLiteral("NOT"));
}

void ElectricalInvert(QPainter &p, Power in, Power out)
{
    Wire(p, in, 0, 38);
    Wire(p, out, 64, 100);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(InkOf(in), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF triangle;
    // A triangle points right to the centre line, then a bubble of radius 4 centred at x 60 spans
    // 56..64, where the output wire begins.
    triangle << QPointF(38, 19) << QPointF(56, kWireY) << QPointF(38, 41);
    p.drawPolygon(triangle);
    p.setPen(QPen(InkOf(out), 1.5));
    p.drawEllipse(QPointF(60, kWireY), 4, 4);
}

// Inverter pictures: 0 editor, 1 without current at its input, 2 with current. The
// output carries the negation of the input.
void Invert(QPainter &p, bool electrical, int index)
{
    // Index 1 has no current in and current out, index 2 the reverse; any other index keeps the
    // editor look.
    Power in = Power::Editor, out = Power::Editor;
    if (index == 1) {
        in = Power::Off, out = Power::On;
    } else if (index == 2) {
        in = Power::On, out = Power::Off;
    }
    if (electrical) {
        ElectricalInvert(p, in, out);
    } else {
        LadderInvert(p, in, out);
    }
}

// Index 0 is the editor, 1 without current, anything above with current.
Power PowerOf3(int index)
{
    return index == 0 ? Power::Editor : index == 1 ? Power::Off : Power::On;
}

void ContactEmpty(QPainter &p, int index)
{
    // Only the editor frame shows the guide; the simulation frames of this list draw nothing.
    if (index != 0) {
        return;
    }
    // A faint mark where a contact can be placed.
    p.setPen(QPen(kGuide, 1, Qt::DotLine));
    // The half-pixel offset centres the 1-px dotted line on a pixel row, as antialiasing is off by
    // default.
    p.drawLine(QPointF(44, kWireY + 0.5), QPointF(56, kWireY + 0.5));
}

// Link code k joins the sides L, R, U, D as listed by the ladder model.
struct LinkSides
{
    bool l, r, u, d;
};
constexpr std::array<LinkSides, 12> kLinkSides{{
    {false, false, false, false},
    {true, true, false, false},
    {true, true, false, true},
    {true, true, true, false},
    {false, true, true, true},
    {true, false, true, true},
    {false, false, true, true},
    {true, true, true, true},
    {true, false, false, true},
    {false, true, false, true},
    {true, false, true, false},
    {false, true, true, false},
}};

void LinkShape(QPainter &p, int code, Power power, double w, double h, double width)
{
    // code must be 0..11, the size of the table.
    const LinkSides s = kLinkSides[std::size_t(code)];
    // Each joined side is a stroke from the cell centre to the middle of that edge.
    const double cx = w / 2, cy = h / 2;
    QPen pen = WirePen(power);
    pen.setWidthF(width);
    p.setPen(pen);
    if (s.l) {
        p.drawLine(QPointF(0, cy), QPointF(cx, cy));
    }
    if (s.r) {
        p.drawLine(QPointF(cx, cy), QPointF(w, cy));
    }
    if (s.u) {
        p.drawLine(QPointF(cx, 0), QPointF(cx, cy));
    }
    if (s.d) {
        p.drawLine(QPointF(cx, cy), QPointF(cx, h));
    }
    const int sides = int(s.l) + int(s.r) + int(s.u) + int(s.d);
    // Two perpendicular sides, or three or four, meet at a corner that flat caps leave notched; a
    // straight pair such as L and R needs no fill.
    if (sides >= 2 && !(sides == 2 && ((s.l && s.r) || (s.u && s.d)))) {
        // Close the corner that two flat line ends leave open.
        p.fillRect(QRectF(cx - width / 2, cy - width / 2, width, width), pen.color());
    }
    // Junctions of three or four sides get a dot of radius 1.6 times the pen width, 3.2 px in a
    // 2-px link cell.
    if (sides >= 3) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(pen.color());
        p.drawEllipse(QPointF(cx, cy), width * 1.6, width * 1.6);
    }
}

void Link(QPainter &p, int index)
{
    // Twelve shapes per power state: index 17 draws code 5 without current, and index 30 draws
    // code 6 with current.
    const Power power = index < 12 ? Power::Editor : index < 24 ? Power::Off : Power::On;
    LinkShape(p, index % 12, power, 30, 60, 2);
}

void LinkMenu(QPainter &p, int code)
{
    // A guide frame offset by half a pixel outlines the 15×23 menu cell; the shape inside uses a
    // 1.5-px pen.
    p.setPen(QPen(kGuide, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 14, 22));
    LinkShape(p, code, Power::Editor, 15, 23, 1.5);
}

void RightRail(QPainter &p, Power power)
{
    // A 3-px rail centred at x 98.5 covers the cell's right edge.
    p.setPen(QPen(power == Power::On ? kLiveWire : InkOf(power), 3));
    p.drawLine(QPointF(98.5, 0), QPointF(98.5, 60));
}

// Coil frames: 0 no coil (editor), 1 coil (editor), 2 without current, 3 with current,
// 4 no coil (simulation), 5 coil and 6 no coil on paper. Every frame carries the right
// power rail.
void Coil(QPainter &p, bool electrical, int index)
{
    // Frames 0, 1, 5 and 6 are drawn plain; frames 2 to 4 draw the rail without current, even
    // frame 3, where the coil has current.
    const bool plain = index <= 1 || index >= 5;
    const Power rail = plain ? Power::Editor : Power::Off;
    if (index == 0 || index == 4 || index == 6) {
        RightRail(p, rail);
        return;
    }
    const Power power = plain ? Power::Editor : index == 2 ? Power::Off : Power::On;
    // The right wire stops at 97, where the rail begins.
    Wire(p, power, 0, 34);
    Wire(p, power, 66, 97);
    p.setRenderHint(QPainter::Antialiasing, true);
    if (electrical) {
        const QRectF box(36, 19, 28, 22);
        // The white or light red fill hides anything under the box before its outline goes on; the
        // stubs join the wire ends at 34 and 66 to the box edges at 36 and 64.
        p.fillRect(box, power == Power::On ? kLiveFill : QColor(Qt::white));
        p.setPen(QPen(InkOf(power), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        p.setPen(WirePen(power));
        p.drawLine(QPointF(34, kWireY), QPointF(36, kWireY));
        p.drawLine(QPointF(64, kWireY), QPointF(66, kWireY));
    } else {
        if (power == Power::On) {
            p.setPen(Qt::NoPen);
            p.setBrush(kLiveFill);
            p.drawEllipse(QRectF(37, 19, 26, 22));
        }
        QPen pen = WirePen(power);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The two arcs of "( )".
        p.drawArc(QRectF(34, 17, 18, 26), 120 * 16, 120 * 16);
        p.drawArc(QRectF(48, 17, 18, 26), -60 * 16, 120 * 16);
    }
    RightRail(p, rail);
}

void Badge(QPainter &p, const QString &text)
{
    // An empty mark draws nothing, so type 0 of a discrete or screen coil leaves the cell blank.
    if (text.isEmpty()) {
        return;
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kBadgeInk, 1));
    p.setBrush(kBadgeFill);
    // A small rounded label, 29 by 13 px, in the cell's top left corner.
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 13), 3, 3);
    QFont font = p.font();
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(1, 1, 30, 14), Qt::AlignCenter, text);
}

// Coil type symbols, by coil type; type 0 of a discrete or screen coil is the plain coil
// and has no mark.
const std::array<const char *, 6> kDiscreteMarks{"", "TGL", "SET", "RST", "S\u2191", "R\u2191"};
const std::array<const char *, 3> kTimerMarks{"STRT", "RST", "GATE"};
const std::array<const char *, 3> kCounterMarks{"CNT", "RST", "DIR"};
const std::array<const char *, 6> kScreenMarks{"", "T\u2191", "SET", "RST", "S\u2191", "R\u2191"};
const std::array<const char *, 2> kStateMachineMarks{"SmA", "SmB"};

template <std::size_t N>
void MarkBadge(QPainter &p, const std::array<const char *, N> &marks, int index)
{
    // index must be below N, the size of the array it indexes.
    Badge(p, QString::fromUtf8(marks[std::size_t(index)]));
}

void DrawInList(QPainter &p, PictureList list, int index)
{
    switch (list) {
    case PictureList::LadderNO:
    case PictureList::LadderNC:
    case PictureList::LadderRisingEdge:
    case PictureList::LadderFallingEdge:
        // The offset from the group's first list picks the variant, which relies on the contact
        // lists keeping the NO, NC, rising, falling order.
        LadderContact(p, Variant(int(list) - int(PictureList::LadderNO)), ContactLookOf(index));
        break;
    case PictureList::ElectricalNO:
    case PictureList::ElectricalNC:
    case PictureList::ElectricalRisingEdge:
    case PictureList::ElectricalFallingEdge:
        ElectricalContact(p, Variant(int(list) - int(PictureList::ElectricalNO)),
                          ContactLookOf(index));
        break;
    case PictureList::LadderInvert:
        Invert(p, false, index);
        break;
    case PictureList::ElectricalInvert:
        Invert(p, true, index);
        break;
    case PictureList::ContactLink:
        // A contact link is a wire across the whole 100-px cell.
        Wire(p, PowerOf3(index), 0, 100);
        break;
    case PictureList::ContactEmpty:
        ContactEmpty(p, index);
        break;
    case PictureList::Link:
        Link(p, index);
        break;
    case PictureList::LinkMenu:
        LinkMenu(p, index);
        break;
    case PictureList::LadderCoil:
        Coil(p, false, index);
        break;
    case PictureList::ElectricalCoil:
        Coil(p, true, index);
        break;
    case PictureList::Discrete:
        MarkBadge(p, kDiscreteMarks, index);
        break;
    case PictureList::Timer:
        MarkBadge(p, kTimerMarks, index);
        break;
    case PictureList::Counter:
        MarkBadge(p, kCounterMarks, index);
        break;
    case PictureList::RunTimeScreen:
        MarkBadge(p, kScreenMarks, index);
        break;
    case PictureList::SM:
        MarkBadge(p, kStateMachineMarks, index);
        break;
    }
}

} // namespace

void DrawPicture(QPainter &painter, PictureList list, int index, QPoint topLeft)
{
    const PictureListInfo shape = PictureListInfoOf(list);
    // A negative or too large index draws nothing, like an empty slot of an image list.
    if (index < 0 || index >= shape.count) {
        return;
    }
    // save and restore keep the translation, clip, pens, fonts and render hints set by the drawers
    // off the caller's painter; the clip intersects any clip the caller had, so nothing spills
    // past the cell.
    painter.save();
    painter.translate(topLeft);
    painter.setClipRect(QRect(0, 0, shape.width, shape.height), Qt::IntersectClip);
    // Antialiasing starts off so that straight wires stay crisp; the drawers turn it on only for
    // slanted or round shapes.
    painter.setRenderHint(QPainter::Antialiasing, false);
    DrawInList(painter, list, index);
    painter.restore();
}

QIcon LinkMenuIcon(int code)
{
    QIcon icon;
    for (const qreal scale : {1.0, 2.0}) {
        // One pixmap at 1x and one at 2x, each with its device pixel ratio, so the icon stays
        // sharp on high-density screens; the transparent fill lets the menu background show.
        QPixmap pixmap(QSize(15, 23) * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        DrawPicture(painter, PictureList::LinkMenu, code, QPoint(0, 0));
        // The painter must be ended before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace ziru
