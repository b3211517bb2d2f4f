// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/state_diagram_form.h"

#include "messages/message_table.h"
#include "model/ladder_declarations.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace ziru {

namespace {

// These colours are shared by the arrows and their labels, so a label always matches its arrow.
const QColor kC1Colour(0, 0, 160);
const QColor kC2Colour(0, 120, 0);
const QColor kSelfLoopColour(220, 0, 0);
const QColor kUnreachedColour(130, 130, 130);

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QPointF At(const DiagramPoint &p)
{
    return {p.x, p.y};
}

// A self-loop is red whatever its condition. Otherwise condition 1 takes the C1 colour and any
// other value takes the C2 colour.
QColor ArrowColour(const DiagramTransition &t)
{
    return t.selfLoop ? kSelfLoopColour : t.condition == 1 ? kC1Colour : kC2Colour;
}

// Two barbs of length 8 are placed 0.4 rad to either side of the from-to-tip direction and filled
// in the pen colour. Because `from` lies on the curve just before its end, the head follows the
// curve's final direction.
void DrawArrowHead(QPainter &painter, const QPointF &from, const QPointF &tip)
{
    const double angle = std::atan2(tip.y() - from.y(), tip.x() - from.x());
    const double size = 8;
    QPolygonF head;
    head << tip << tip - QPointF(size * std::cos(angle - 0.4), size * std::sin(angle - 0.4))
         << tip - QPointF(size * std::cos(angle + 0.4), size * std::sin(angle + 0.4));
    painter.setBrush(painter.pen().color());
    painter.drawPolygon(head);
}

} // namespace

StateDiagramView::StateDiagramView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StateDiagramView"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

// Sizes come from the font, so the layout scales with it. Example: an average character of 7 px
// and a height of 16 give a 154 by 58 box, a column gap of 42 and a layer gap of 48. The box
// leaves room for the three text lines drawn in paintEvent.
DiagramMetrics StateDiagramView::metrics() const
{
    const QFontMetrics fm(font());
    DiagramMetrics m;
    m.boxWidth = fm.averageCharWidth() * 22;
    m.boxHeight = fm.height() * 3 + 10;
    m.columnGap = fm.averageCharWidth() * 6;
    m.layerGap = fm.height() * 3;
    m.labelHeight = fm.height();
    m.labelCharWidth = fm.averageCharWidth();
    return m;
}

// The view takes the laid-out diagram's size, rounded up, as a fixed size, so that the scroll area
// can scroll over all of it.
void StateDiagramView::SetDiagram(StateDiagram diagram)
{
    diagram_ = std::move(diagram);
    setFixedSize(int(std::ceil(diagram_.width)), int(std::ceil(diagram_.height)));
    update();
}

// Arrows are painted first, then labels, then states, so the boxes cover the arrow ends beneath
// them and the labels sit above the lines.
void StateDiagramView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());

    for (const DiagramTransition &t : diagram_.transitions) {
        // Only four-point paths are drawn, as one cubic curve. A transition with any other path
        // gets no arrow but still gets its label below.
        if (t.path.size() != 4) {
            continue;
        }
        QPen pen(ArrowColour(t), t.selfLoop ? 2.0 : 1.3);
        // Condition 2 is dashed, as the legend shows.
        pen.setStyle(t.condition == 2 ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        QPainterPath path(At(t.path[0]));
        path.cubicTo(At(t.path[1]), At(t.path[2]), At(t.path[3]));
        painter.drawPath(path);
        painter.setPen(QPen(ArrowColour(t), 1.0));
        // The head points along the curve from the point at 93% of its length to the end.
        DrawArrowHead(painter, path.pointAtPercent(0.93), At(t.path[3]));
    }
    // Labels over the arrows, on a white ground so that crossing lines stay readable.
    for (const DiagramTransition &t : diagram_.transitions) {
        // The label box is the text width plus 6 px, centred on labelAt, and its translucent white
        // ground hides the lines behind it.
        const QString text = QStringLiteral("C%1: ").arg(t.condition) + FromUtf8(t.label);
        const int w = fm.horizontalAdvance(text) + 6;
        const QRectF box(t.labelAt.x - w / 2.0, t.labelAt.y - fm.height() / 2.0, w, fm.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 225));
        painter.drawRect(box);
        painter.setPen(ArrowColour(t));
        painter.drawText(box, Qt::AlignCenter, text);
    }
    for (const DiagramState &s : diagram_.states) {
        const QRectF box(s.x, s.y, s.width, s.height);
        // Reachable states get a solid dark outline. Unreachable ones get a dashed grey outline
        // and grey text.
        QPen pen(s.reachable ? QColor(40, 40, 40) : kUnreachedColour, s.reachable ? 1.5 : 1.2);
        pen.setStyle(s.reachable ? Qt::SolidLine : Qt::DashLine);
        painter.setPen(pen);
        // States 1 and 2 get fills of their own whether or not they are reachable.
        painter.setBrush(s.number == 1   ? QColor(255, 228, 228)
                         : s.number == 2 ? QColor(255, 240, 214)
                         : s.reachable   ? QColor(236, 244, 255)
                                         : QColor(245, 245, 245));
        painter.drawRoundedRect(box, 6, 6);
        const QRectF text = box.adjusted(6, 4, -6, -4);
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(s.reachable ? Qt::black : kUnreachedColour);
        const QString title =
            QString::number(s.number) + (s.number == 1   ? QStringLiteral(" (Rst)")
                                         : s.number == 2 ? QStringLiteral(" (Jmp)")
                                                         : QString());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, title);
        painter.setFont(font());
        // The comment and the outputs are cut with an ellipsis to the box's inner width. They sit
        // one and two font heights below the title.
        const QString comment =
            fm.elidedText(FromUtf8(s.comment), Qt::ElideRight, int(text.width()));
        painter.drawText(text.adjusted(0, fm.height(), 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         comment);
        painter.setPen(QColor(200, 0, 0));
        painter.drawText(text.adjusted(0, 2 * fm.height(), 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         fm.elidedText(FromUtf8(s.outputs), Qt::ElideRight, int(text.width())));
    }
}

void StateDiagramView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // StateAtPoint gives 0 where no state is hit, and then nothing is emitted.
    const int state = StateAtPoint(diagram_, at.x(), at.y());
    if (state != 0) {
        emit stateDoubleClicked(state);
    }
}

// The dialog is not modal. The legend sits above a scroll area, and setWidget makes the scroll
// area the view's parent.
TStateDiagramForm::TStateDiagramForm(const ProjectModel &model, QWidget *parent)
    : QDialog(parent), model_(model)
{
    setObjectName(QStringLiteral("TStateDiagramForm"));
    setModal(false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto *layout = new QVBoxLayout(this);
    legend_ = new QLabel(this);
    legend_->setObjectName(QStringLiteral("StateDiagramLegend"));
    legend_->setTextFormat(Qt::RichText);
    layout->addWidget(legend_);
    scroll_ = new QScrollArea(this);
    view_ = new StateDiagramView;
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(scroll_);
    // The machine is added so that the receiver knows which table the state belongs to.
    connect(view_, &StateDiagramView::stateDoubleClicked, this,
            [this](int state) { emit stateChosen(machine_, state); });
}

void TStateDiagramForm::ShowMachine(int machine)
{
    // Any nonzero machine is treated as 1.
    machine_ = machine == 0 ? 0 : 1;
    Refresh();
    if (!isVisible()) {
        // The size is set only on the first show, so a size the user chose later is kept. Example:
        // a 900 by 1000 view with a 20 px legend wants 960 by 1080, which is capped to 960 by 850.
        const QSize want = view_->size() + QSize(60, legend_->sizeHint().height() + 60);
        resize(std::min(want.width(), 1200), std::min(want.height(), 850));
    }
    // raise and activateWindow bring a window that is already open to the front.
    show();
    raise();
    activateWindow();
}

void TStateDiagramForm::Refresh()
{
    // Each call rebuilds the title, the legend and the diagram from the model, so a change of
    // language or data shows only after Refresh.
    const bool en = model_.english();
    setWindowTitle(
        FromUtf8(MessageText(machine_ == 0 ? MessageId::kStateMachineA : MessageId::kStateMachineB,
                             en)) +
        (en ? QStringLiteral(" - Transition Diagram") : QStringLiteral(" - Geçiş Diyagramı")));
    legend_->setText(
        en ? QStringLiteral("<span style='color:#0000a0'>&#8212; C1</span> &nbsp; "
                            "<span style='color:#007800'>- - C2</span> &nbsp; "
                            "<span style='color:#dc0000'>back to its own state</span> &nbsp; "
                            "<span style='color:#828282'>dashed box: no state leads "
                            "there from 1 or 2</span> &nbsp; outputs ON, ~ PLS &nbsp; "
                            "(double-click a state to select its row)")
           : QStringLiteral("<span style='color:#0000a0'>&#8212; C1</span> &nbsp; "
                            "<span style='color:#007800'>- - C2</span> &nbsp; "
                            "<span style='color:#dc0000'>kendi durumuna dönüş</span> &nbsp; "
                            "<span style='color:#828282'>kesikli kutu: 1 veya 2'den "
                            "ulaşılamaz</span> &nbsp; ON çıkışlar, ~ PLS &nbsp; "
                            "(satırını seçmek için duruma çift tıklayın)"));
    StateDiagram diagram = BuildStateDiagram(model_, machine_);
    // Layout uses the view's own font metrics, so the boxes match the text that paintEvent draws
    // in them. The view's size then follows the laid-out width and height.
    LayOutStateDiagram(diagram, view_->metrics());
    view_->SetDiagram(std::move(diagram));
}

} // namespace ziru
