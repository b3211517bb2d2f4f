// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/alarm_chart_views.h"

#include "params/alarm_tables.h"

#include <QPainter>

namespace ziru {

namespace {

// Paints the clock alarms' weekly chart and yearly calendar at fixed pixel offsets from an origin
// point. Each painter draws dotted grid lines and labels first, then a red mark for every set bit
// in the chart's bitsets. The two view widgets set the 11-pixel chart font and fetch a fresh chart
// from their source callback on every paint.
const QColor kRed(255, 0, 0);

QPen DottedBlack()
{
    QPen pen(Qt::black, 1, Qt::DotLine);
    // A cosmetic pen stays one pixel wide under any painter transform.
    pen.setCosmetic(true);
    return pen;
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

QFont ChartFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(11);
    return font;
}

void PaintWeeklyChart(QPainter &painter, const WeeklyChart &chart, QPoint origin)
{
    const int x0 = origin.x();
    const int y0 = origin.y();
    painter.setPen(DottedBlack());
    const QFontMetrics metrics = painter.fontMetrics();
    // 25 lines bound 24 hour columns 24 pixels wide; only the first 24 get a number, centred at x
    // + 12.
    for (int h = 0; h <= 24; ++h) {
        const int x = x0 + 65 + 24 * h;
        painter.drawLine(x, y0 - 5, x, y0 + 135);
        if (h < 24) {
            const QString hour = QString::number(h);
            painter.drawText(x + 12 - metrics.horizontalAdvance(hour) / 2,
                             y0 - 20 + metrics.ascent(), hour);
        }
    }
    painter.setPen(QPen(kRed, 1, Qt::SolidLine));
    for (int day = 0; day < 7; ++day) {
        const int labelBottom = y0 + 20 * day + kDayLabelHeight;
        const auto &on = chart.on[std::size_t(day)];
        int lastX = -1;
        for (int m = 0; m < kChartMinutesPerDay; ++m) {
            // At 24 pixels per hour, minute 90 falls at x0 + 65 + 2160 / 60 = x0 + 101.
            const int x = x0 + 65 + (m * 24) / 60;
            // Minutes that fall on one pixel column draw one line.
            if (x != lastX && on.test(std::size_t(m))) {
                // lastX only moves when a line is drawn, so an ON minute still draws even if an
                // OFF minute before it shares its column.
                painter.drawLine(x, labelBottom - 14, x, labelBottom - 2);
                lastX = x;
            }
        }
    }
}

void PaintYearlyCalendar(QPainter &painter, const YearlyCalendar &calendar, QPoint origin,
                         bool english)
{
    const int x0 = origin.x();
    const int y0 = origin.y();
    const QFontMetrics metrics = painter.fontMetrics();
    painter.setPen(DottedBlack());
    // 13 lines bound the 12 month columns, each 62 pixels wide; the names are centred at x + 31.
    for (int k = 1; k <= 13; ++k) {
        const int x = x0 + 70 + 62 * (k - 1);
        painter.drawLine(x, y0 - 5, x, y0 + 200);
    }
    painter.setPen(Qt::black);
    for (int k = 1; k <= 12; ++k) {
        const QString name = FromUtf8(MonthName(k, english));
        painter.drawText(x0 + 101 + 62 * (k - 1) - metrics.horizontalAdvance(name) / 2,
                         y0 - 20 + metrics.ascent(), name);
    }
    for (int j = 0; j < kCalendarYears; ++j) {
        painter.drawText(x0 + 30, y0 + 18 * j + metrics.ascent(),
                         QString::number(calendar.firstYear + j));
    }
    for (int j = 0; j < kCalendarYears; ++j) {
        for (int k = 1; k <= 12; ++k) {
            const auto &days = calendar.on[std::size_t(j)][std::size_t(k - 1)];
            for (int d = 1; d <= 31; ++d) {
                if (days.test(std::size_t(d - 1))) {
                    // Day d of month k starts at that column's line minus 2 plus 2d: January 1
                    // starts at x0 + 70 and January 31 at x0 + 130, ending on February's line at
                    // x0 + 132.
                    painter.fillRect(x0 + 68 + 62 * (k - 1) + 2 * d, y0 + 18 * j, 2, 13, kRed);
                }
            }
        }
    }
}

WeeklyChartView::WeeklyChartView(std::function<WeeklyChart()> source, QWidget *parent)
    : QWidget(parent), source_(std::move(source))
{
    setObjectName(QStringLiteral("WeeklyChart"));
    // The font is set here so that the painters' fontMetrics match the spacing they use.
    setFont(ChartFont(font()));
}

void WeeklyChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Reading the chart from source_ at every paint means a repaint alone is enough to show model
    // changes.
    PaintWeeklyChart(painter, source_(), kOrigin);
}

YearlyCalendarView::YearlyCalendarView(std::function<YearlyCalendar()> source,
                                       std::function<bool()> english, QWidget *parent)
    : QWidget(parent), source_(std::move(source)), english_(std::move(english))
{
    setObjectName(QStringLiteral("YearlyCalendar"));
    setFont(ChartFont(font()));
}

void YearlyCalendarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintYearlyCalendar(painter, source_(), kOrigin, english_());
}

} // namespace ziru
