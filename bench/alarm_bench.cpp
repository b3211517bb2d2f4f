// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/project.h"
#include "params/alarm_charts.h"
#include "params/alarm_tables.h"
#include "support/alarm_channels.h"
#include "ui/tables/alarm_chart_views.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

// The clock alarm windows: the weekly chart (7 x 1440 = 10,080 state evaluations) and the
// eleven-year calendar (11 x 12 x 31 = 4,092), computed and painted as a repaint of the
// window does, each far below 10 ms; filling the alarm grids and one time edit, far below
// a millisecond.
namespace {

using namespace ziru;

// Four busy channels: every weekday, both switches enabled.
void FillWeeklyAlarm(WeeklyAlarmRecord &alarm)
{
    for (int c = 0; c < 4; ++c) {
        test::SetWeekly(alarm.Channels[c], 60 * (1 + 5 * c), 60 * (3 + 5 * c) + 17,
                        test::kEveryDay);
    }
}

// 10 March 2012 to 20 September 2017.
void FillYearlyAlarm(YearlyAlarmRecord &alarm)
{
    YearlyAlarmChannel &c = alarm.Channels[0];
    test::SetYearly(c, 10, 3, 20, 9);
    c.OnYear = 4, c.OffYear = 9;
}

void BM_WeeklyChartEvaluations(benchmark::State &state)
{
    WeeklyAlarmRecord alarm{};
    FillWeeklyAlarm(alarm);
    for (auto _ : state) {
        benchmark::DoNotOptimize(WeeklyAlarmChart(alarm));
    }
}
BENCHMARK(BM_WeeklyChartEvaluations)->Unit(benchmark::kMillisecond);

void BM_YearlyCalendarEvaluations(benchmark::State &state)
{
    YearlyAlarmRecord alarm{};
    FillYearlyAlarm(alarm);
    for (auto _ : state) {
        benchmark::DoNotOptimize(YearlyAlarmCalendar(alarm, 2010));
    }
}
BENCHMARK(BM_YearlyCalendarEvaluations)->Unit(benchmark::kMillisecond);

// A whole repaint of the chart: evaluations and drawing into an image of its size.
void BM_WeeklyChartRepaint(benchmark::State &state)
{
    WeeklyAlarmRecord alarm{};
    FillWeeklyAlarm(alarm);
    QImage image(700, 180, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintWeeklyChart(painter, WeeklyAlarmChart(alarm), QPoint(0, 20));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_WeeklyChartRepaint)->Unit(benchmark::kMillisecond);

void BM_YearlyCalendarRepaint(benchmark::State &state)
{
    YearlyAlarmRecord alarm{};
    FillYearlyAlarm(alarm);
    QImage image(830, 230, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        PaintYearlyCalendar(painter, YearlyAlarmCalendar(alarm, 2010), QPoint(0, 20), true);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_YearlyCalendarRepaint)->Unit(benchmark::kMillisecond);

// Filling a tab's grid, and `ziru show`'s table of all eight alarms.
void BM_FillAlarmTable(benchmark::State &state)
{
    const ParamTable *tables[] = {&WeeklyAlarmTab(3), &YearlyAlarmTab(3), &WeeklyAlarmsTable(),
                                  &YearlyAlarmsTable()};
    const ParamTable &table = *tables[state.range(0)];
    auto project = MakeProject();
    FillWeeklyAlarm(project->model.WeeklyAlarms[2]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FillTable(table, project->model, false));
    }
    state.SetLabel(std::string(table.name()) + (table.rowCount() > 4 ? " (all)" : " (tab)"));
}
BENCHMARK(BM_FillAlarmTable)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_EditAlarmTime(benchmark::State &state)
{
    const ParamTable &table = WeeklyAlarmTab(3);
    auto project = MakeProject();
    FillWeeklyAlarm(project->model.WeeklyAlarms[2]);
    std::int32_t n = 0;
    for (auto _ : state) {
        n = (n + 7) % 2400;
        benchmark::DoNotOptimize(
            table.Edit(project->model, 2, kWeeklyOnTime, CellInput::Number(n)));
    }
}
BENCHMARK(BM_EditAlarmTime)->Unit(benchmark::kMicrosecond);

} // namespace
