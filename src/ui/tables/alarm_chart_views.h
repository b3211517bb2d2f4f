// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "params/alarm_charts.h"

#include <QWidget>

#include <functional>

class QPainter;

// The charts under the clock alarm grids, drawn from the charts the core reads off the
// alarms' state functions. Coordinates follow the windows' layout rules, counted from
// the chart's origin (x0, y0): the grid's left edge and a fixed distance under it.
namespace ziru {

// Weekly chart: hour lines at x0 + 65 + 24h from y0 - 5 to y0 + 135 with the hours over
// them; a red line for every ON minute at x0 + 65 + (m x 24) div 60 in the row of its
// weekday, from 14 to 2 pixels above the bottom of the weekday's label (label k's top is
// y0 + 20 (k - 1), its height kDayLabelHeight).
constexpr int kDayLabelHeight = 16;
// The charts' texts, small enough for the month names in 62 pixels.
QFont ChartFont(const QFont &base);
void PaintWeeklyChart(QPainter &painter, const WeeklyChart &chart, QPoint origin);

// Yearly calendar: month lines at x0 + 70 + 62(k - 1) from y0 - 5 to y0 + 200 with the
// month names centred between them, the eleven years at (x0 + 30, y0 + 18j), and a red
// mark 2 pixels wide for every ON day d of month k of year j at x0 + 68 + 62(k - 1) + 2d,
// from y0 + 18j to y0 + 18j + 12.
void PaintYearlyCalendar(QPainter &painter, const YearlyCalendar &calendar, QPoint origin,
                         bool english);

// A widget that paints one of them; `source` gives the chart afresh at every paint (the
// window's model may have changed). The origin is where (x0, y0) falls in the widget.
class WeeklyChartView : public QWidget
{
    Q_OBJECT
public:
    WeeklyChartView(std::function<WeeklyChart()> source, QWidget *parent);
    static constexpr QPoint kOrigin{0, 20};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<WeeklyChart()> source_;
};

class YearlyCalendarView : public QWidget
{
    Q_OBJECT
public:
    YearlyCalendarView(std::function<YearlyCalendar()> source, std::function<bool()> english,
                       QWidget *parent);
    static constexpr QPoint kOrigin{0, 20};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<YearlyCalendar()> source_;
    std::function<bool()> english_;
};

} // namespace ziru
