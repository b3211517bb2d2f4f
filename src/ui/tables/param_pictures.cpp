// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/param_pictures.h"

#include "params/timer_functions.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>
#include <vector>

namespace ziru {

namespace {

QString Utf8(std::string_view text)
{
    // The length is passed explicitly, so the view needs no terminating zero.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A signal over time 0..100 as a step function: (time, value) pairs, value 0..top.
struct Wave
{
    BilingualText name;
    // Each pair is the time a value starts and that value. The first pair is at time 0, because
    // DrawDiagram starts the path at x(0) with the front value.
    std::vector<std::pair<double, int>> steps;
    int top = 1;        // the largest value (1 for an ON/OFF signal)
    int threshold = -1; // a dashed level line, -1 for none
    // Drawn at the right end of the threshold line, read as Latin-1.
    const char *thresholdText = nullptr;
    // Rows are shared out by weight: a wave of weight 2.5 is two and a half times as tall as an
    // ON/OFF wave.
    double weight = 1; // the wave's height in rows
};

// A time span marked with a double arrow above a wave.
struct Span
{
    // An index into Diagram::waves. The arrow sits at the top of that wave's row, and its dashed
    // guides run from the picture's top down to that row's baseline.
    int wave;
    double from;
    double to;
    const char *label;
};

struct Diagram
{
    std::vector<Wave> waves;
    std::vector<Span> spans;
    // An empty English text means no note, and DrawDiagram then reserves no height for one.
    BilingualText note = {}; // empty: none
};

// An ON/OFF wave from the times at which it switches, starting OFF.
Wave Digital(BilingualText name, std::vector<double> toggles)
{
    // Toggles {10, 60} give the steps (0,0), (10,1), (60,0): ON from 10 to 60, OFF after.
    Wave wave{name, {{0.0, 0}}, 1, -1, nullptr, 1};
    int level = 0;
    for (const double t : toggles) {
        level = 1 - level;
        wave.steps.emplace_back(t, level);
    }
    return wave;
}

// Functions 0 to 10 each have a case. Any other value draws the default diagram, which has tA and
// tB on separate START edges. Spans name wave 2 (Tx) where the waves are START, RESET, Tx, and
// wave 1 in case 4, whose waves are only POWER and Tx.
Diagram TimerDiagram(int function)
{
    const auto start = [](std::vector<double> t) {
        return Digital({"START", "START"}, std::move(t));
    };
    const auto reset = [](std::vector<double> t) {
        return Digital({"RESET", "RESET"}, std::move(t));
    };
    const auto tx = [](std::vector<double> t) { return Digital({"Tx", "Tx"}, std::move(t)); };
    switch (function) {
    case 0:
        return {{start({10, 60, 70, 80}), reset({}), tx({35, 60})}, {{2, 10, 35, "tA"}}};
    case 1:
        return {{start({10, 16}), reset({70, 76}), tx({35, 70})}, {{2, 10, 35, "tA"}}};
    case 2:
        return {{start({10, 14, 25, 29, 65, 69}), reset({}), tx({10, 50, 65, 90})},
                {{2, 25, 50, "tA"}}};
    case 3:
        return {{start({10, 14, 22, 26, 60, 64}), reset({}), tx({10, 35, 60, 85})},
                {{2, 10, 35, "tA"}}};
    case 4:
        return {{Digital({"POWER", "ENERJİ"}, {5}), tx({30})}, {{1, 5, 30, "tA"}}};
    case 5:
        return {{start({10, 40, 70, 74}), reset({80, 86}), tx({10, 65, 70, 80})},
                {{2, 40, 65, "tA"}}};
    case 6:
        return {{start({10, 40}), reset({}), tx({40, 65})}, {{2, 40, 65, "tA"}}};
    case 7:
        return {{start({10, 50}), reset({}), tx({10, 35, 50, 75})},
                {{2, 10, 35, "tA"}, {2, 50, 75, "tA"}}};
    case 8:
        return {{start({10, 85}), reset({}), tx({10, 25, 35, 50, 60, 75})},
                {{2, 10, 25, "tA"}, {2, 25, 35, "tB"}}};
    case 9:
        return {{start({10, 14}), reset({80, 84}), tx({10, 25, 35, 50, 60, 75})},
                {{2, 10, 25, "tA"}, {2, 25, 35, "tB"}}};
    case 10:
        return {{start({10, 30}), reset({}), tx({50, 70})},
                {{2, 30, 50, "tA"}, {2, 50, 70, "tB"}}};
    default:
        return {{start({10, 50}), reset({}), tx({25, 70})},
                {{2, 10, 25, "tA"}, {2, 50, 70, "tB"}}};
    }
}

Diagram CounterDiagram()
{
    // The count climbs one step every 10 time units from 10 to 60, then drops to 0 when reset at
    // 80. It is scaled to a top of 6 with the preset line at 4, and is 2.5 rows tall.
    Wave count{{"Count", "Sayı"}, {{0, 0}}, 6, 4, "Preset", 2.5};
    for (int i = 1; i <= 6; ++i) {
        count.steps.emplace_back(10.0 * i, i);
    }
    count.steps.emplace_back(80, 0);
    return {
        {Digital({"Count IN", "Sayma Girişi"}, {10, 13, 20, 23, 30, 33, 40, 43, 50, 53, 60, 63}),
         Digital({"Direction IN", "Yön Girişi"}, {}),
         Digital({"Reset IN", "RESET Girişi"}, {80, 85}), count,
         Digital({"Cnt", "Cnt"}, {40, 80})},
        {},
        {"Up counter, Preset = 4: Cnt is ON while the count is at or above the preset.",
         "İleri sayıcı, Preset = 4: sayı Preset değerine ulaşınca Cnt ON olur."}};
}

Diagram FastCounterDiagram()
{
    std::vector<double> input;
    std::vector<double> output;
    // There are fifteen input pulses, 3 units long, starting every 6 units at 5, 11, 17, and so
    // on. Every fourth (i = 3, 7, 11) starts an output pulse 1.5 units long at the same time. The
    // first is at 23, where the Preset span from the first edge at 5 ends.
    for (int i = 0; i < 15; ++i) {
        const double t = 5 + 6.0 * i;
        input.push_back(t);
        input.push_back(t + 3);
        if (i % 4 == 3) {
            output.push_back(t);
            output.push_back(t + 1.5);
        }
    }
    return {{Digital({"In(x)", "In(x)"}, input), Digital({"FstCnt(x)", "FstCnt(x)"}, output)},
            {{1, 5, 23, "Preset = 4"}},
            {"FstCnt(x) is ON for one scan after every 'Preset' rising edges of In(x).",
             "FstCnt(x), In(x) girişinin her 'Preset' adet yükselen kenarında 1 tarama ON olur."}};
}

Diagram TimerTickDiagram()
{
    // Tx turns ON at 45, the third TmrTick1 pulse after START at 5, which is what the span label
    // "tA = 3" marks.
    return {{Digital({"START", "START"}, {5}),
             Digital({"TmrTick1", "TmrTick1"}, {15, 18, 30, 33, 45, 48, 60, 63, 75, 78}),
             Digital({"Tx", "Tx"}, {45})},
            {{2, 5, 45, "tA = 3"}},
            {"Timer with unit TmrTick1: each TmrTick1 pulse is one step of tA.",
             "Birimi TmrTick1 olan zaman rölesi: her TmrTick1 darbesi tA'nın bir adımıdır."}};
}

Diagram InputFilterDiagram()
{
    // The input bounces from 10 until it settles ON at 20, and DInFlt follows 12 units later at
    // 32. Likewise it settles OFF at 66 and the output follows at 78. The two spans mark these
    // delays.
    return {{Digital({"In", "In"}, {10, 12, 14, 16, 20, 60, 62, 64, 66}),
             Digital({"DInFlt", "DInFlt"}, {32, 78})},
            {{1, 20, 32, "FtON"}, {1, 66, 78, "FtOFF"}},
            {"A change counts once the input has kept it for the filter time.",
             "Giriş değişikliği, filtre süresi boyunca sürdüğünde geçerli olur."}};
}

// A direction of +1 points the head right and -1 left. The triangle is 5 px long and 5 px tall,
// filled with the current pen colour.
void DrawArrowHead(QPainter &p, QPointF tip, double direction)
{
    const double size = 5;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - direction * size, tip.y() - size / 2);
    head.lineTo(tip.x() - direction * size, tip.y() + size / 2);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

void DrawDiagram(QPainter &p, const QRectF &area, const Diagram &d, bool english)
{
    // The label column is 92 px wide. The plot keeps 12 px on its right for the time axis arrow.
    const double labelWidth = 92;
    const double noteHeight = d.note.english.empty() ? 0 : 30;
    const double plotLeft = area.left() + labelWidth;
    const double plotWidth = area.width() - labelWidth - 12;
    double rows = 0;
    std::vector<double> rowTop;
    for (const Wave &w : d.waves) {
        rowTop.push_back(rows);
        rows += w.weight;
    }
    // Pixels per weight unit. For the 520×300 counter picture (area 299 px high after the
    // half-pixel inset, with a note) the weights sum to 6.5, so unit = (299 − 30 − 16) / 6.5 ≈
    // 38.9. Every diagram here has at least one wave, so rows is positive.
    const double unit = (area.height() - noteHeight - 16) / rows;
    // Time 0..100 maps linearly onto the plot's width.
    const auto x = [&](double t) { return plotLeft + plotWidth * t / 100.0; };
    const QColor ink(30, 30, 30);
    const QColor accent(200, 30, 30);
    const QColor guide(150, 150, 150);

    QFont font = p.font();
    font.setPixelSize(12);
    p.setFont(font);
    for (std::size_t i = 0; i < d.waves.size(); ++i) {
        const Wave &w = d.waves[i];
        const double rowHeight = unit * w.weight;
        const double top = area.top() + 8 + unit * rowTop[i];
        const double high = top + 14;
        const double low = top + rowHeight - 6;
        // Value 0 sits on the row's dotted baseline and value top sits 14 px below the row's top,
        // which leaves room for a span arrow at top + 5 and its label above it.
        const auto y = [&](int v) { return low - (low - high) * double(v) / double(w.top); };
        p.setPen(ink);
        p.drawText(QRectF(area.left() + 4, top, labelWidth - 8, rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, Utf8(w.name.in(english)));
        p.setPen(QPen(guide, 1, Qt::DotLine));
        p.drawLine(QPointF(plotLeft, low), QPointF(plotLeft + plotWidth, low));
        if (w.threshold >= 0) {
            p.setPen(QPen(accent, 1, Qt::DashLine));
            p.drawLine(QPointF(plotLeft, y(w.threshold)),
                       QPointF(plotLeft + plotWidth, y(w.threshold)));
            p.drawText(QPointF(plotLeft + plotWidth - 44, y(w.threshold) - 3),
                       QString::fromLatin1(w.thresholdText));
        }
        QPainterPath path;
        // Each step draws a horizontal line to its time at the previous level, then a vertical
        // edge to its own level. The path then runs on to time 100 at the last value.
        path.moveTo(x(0), y(w.steps.front().second));
        for (std::size_t s = 1; s < w.steps.size(); ++s) {
            path.lineTo(x(w.steps[s].first), y(w.steps[s - 1].second));
            path.lineTo(x(w.steps[s].first), y(w.steps[s].second));
        }
        path.lineTo(x(100), y(w.steps.back().second));
        // The last wave, the output in every diagram here, is drawn in red, the others in black.
        p.setPen(QPen(i + 1 == d.waves.size() ? accent : ink, 2));
        p.drawPath(path);
    }
    // Spans are drawn after all the waves, so their arrows and guides lie on top.
    for (const Span &s : d.spans) {
        const double rowHeight = unit * d.waves[std::size_t(s.wave)].weight;
        const double top = area.top() + 8 + unit * rowTop[std::size_t(s.wave)];
        const double arrowY = top + 5;
        p.setPen(QPen(guide, 1, Qt::DashLine));
        p.drawLine(QPointF(x(s.from), area.top() + 4), QPointF(x(s.from), top + rowHeight - 6));
        p.drawLine(QPointF(x(s.to), area.top() + 4), QPointF(x(s.to), top + rowHeight - 6));
        p.setPen(QPen(accent, 1.5));
        p.drawLine(QPointF(x(s.from), arrowY), QPointF(x(s.to), arrowY));
        DrawArrowHead(p, QPointF(x(s.from), arrowY), -1);
        DrawArrowHead(p, QPointF(x(s.to), arrowY), 1);
        QFont bold = p.font();
        bold.setBold(true);
        p.setFont(bold);
        const QRectF label(x(s.from), arrowY - 15, x(s.to) - x(s.from), 13);
        // The label's box is widened by 30 px on each side, so a short span such as 25..35 can
        // still hold a label wider than itself.
        p.drawText(label.adjusted(-30, 0, 30, 0), Qt::AlignCenter, QString::fromUtf8(s.label));
        // The plain font is restored so the next span and the axis label are not bold.
        p.setFont(font);
    }
    p.setPen(QPen(ink, 1));
    // The time axis runs under the last row, above any note.
    const double axisY = area.bottom() - noteHeight - 6;
    p.drawLine(QPointF(plotLeft, axisY), QPointF(plotLeft + plotWidth, axisY));
    DrawArrowHead(p, QPointF(plotLeft + plotWidth + 6, axisY), 1);
    p.drawText(QPointF(plotLeft + plotWidth - 4, axisY - 4), QStringLiteral("t"));
    // Whether a note exists is decided by its English text, but it is drawn in the chosen
    // language.
    if (!d.note.english.empty()) {
        p.drawText(
            QRectF(area.left() + 4, area.bottom() - noteHeight, area.width() - 8, noteHeight),
            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Utf8(d.note.in(english)));
    }
}

void DrawWarning(QPainter &p, const QRectF &area)
{
    // The triangle's side fits the shorter dimension less 4 px. A 40×40 widget (39 after the
    // inset) gives a side of 35 and a "!" of int(35 × 0.55) = 19 px.
    const double side = std::min(area.width(), area.height()) - 4;
    const QPointF c = area.center();
    QPainterPath triangle;
    triangle.moveTo(c.x(), c.y() - side / 2);
    triangle.lineTo(c.x() + side / 2, c.y() + side / 2);
    triangle.lineTo(c.x() - side / 2, c.y() + side / 2);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 205, 40));
    p.drawPath(triangle);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(int(side * 0.55));
    p.setFont(font);
    p.drawText(QRectF(c.x() - side / 2, c.y() - side / 4, side, side * 0.75), Qt::AlignCenter,
               QStringLiteral("!"));
}

} // namespace

ParamPicture::ParamPicture(Kind kind, QWidget *parent) : QWidget(parent), kind_(kind)
{
    // The widget does not paint every pixel (the warning kind fills nothing), so Qt must keep what
    // lies beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(sizeHint());
}

void ParamPicture::setFunction(int function)
{
    function_ = function;
    // Only timer pictures change width with the function, via TimerPictureWidth; the resize
    // applies it at once.
    resize(sizeHint());
    update();
}

void ParamPicture::setEnglish(bool english)
{
    english_ = english;
    update();
}

QSize ParamPicture::sizeHint() const
{
    switch (kind_) {
    case Kind::TimerFunction:
        return {TimerPictureWidth(function_), kTimerPictureHeight};
    case Kind::Counter:
        return {520, 300};
    case Kind::FastCounter:
        return {520, 150};
    case Kind::TimerTick:
        return {460, 170};
    case Kind::InputFilter:
        return {420, 130};
    case Kind::Warning:
        return {40, 40};
    }
    // Reached only for a value outside the enumeration.
    return {};
}

void ParamPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px border on pixel centres, so antialiasing draws it sharp.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The warning sign is drawn on a transparent background without a frame, unlike the diagrams.
    if (kind_ == Kind::Warning) {
        DrawWarning(p, area);
        return;
    }
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(190, 190, 190));
    p.drawRect(area);
    switch (kind_) {
    case Kind::TimerFunction:
        // Diagrams are rebuilt on every paint, so a new function or language needs only update().
        DrawDiagram(p, area, TimerDiagram(function_), english_);
        break;
    case Kind::Counter:
        DrawDiagram(p, area, CounterDiagram(), english_);
        break;
    case Kind::FastCounter:
        DrawDiagram(p, area, FastCounterDiagram(), english_);
        break;
    case Kind::TimerTick:
        DrawDiagram(p, area, TimerTickDiagram(), english_);
        break;
    case Kind::InputFilter:
        DrawDiagram(p, area, InputFilterDiagram(), english_);
        break;
    case Kind::Warning:
        break;
    }
}

} // namespace ziru
