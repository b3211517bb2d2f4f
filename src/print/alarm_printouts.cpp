// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/alarm_printouts.h"

#include "model/ladder_declarations.h"
#include "params/alarm_tables.h"
#include "print/parameter_printouts.h"
#include "print/print_document.h"

namespace ziru {

namespace {

constexpr int kFirstTitleTop = 40; // screen pixels below the top margin
constexpr int kTitleToGrid = 26;   // from a title's top to its table's top
constexpr int kTableGap = 14;      // from a table's bottom to the next title

// The top of the footer, in printer pixels: nothing may reach into it.
int FooterTop(const PrintDocument &doc)
{
    // A copy is changed, not the document's metrics, so the footer is measured at the default
    // scale whatever the scale denominator is at the time.
    PageMetrics m = doc.metrics();
    m.D = kDefaultScaleDenominator;
    return m.Y0 + m.H - TextHeight(FontOf(FontRole::Header, doc.orientation(), m));
}

void StartAlarmPage(PrintDocument &doc, int scale)
{
    // The page header is printed at the default scale, then the tables' scale is set; every page
    // of the printout starts through here.
    doc.SetScaleDenominator(kDefaultScaleDenominator);
    doc.PrintPageHeader();
    doc.SetScaleDenominator(scale);
}

void PrintAlarms(PrintDocument &doc, const ProjectModel &model, AlarmKind kind)
{
    const bool english = model.english();
    // The scale is read from alarm 1's tab and used for all eight.
    const int scale = AlarmTab(kind, 1).print().scale;
    StartAlarmPage(doc, scale);
    int top = kFirstTitleTop;
    for (int alarm = 1; alarm <= kAlarmCount; ++alarm) {
        const ParamTable &tab = AlarmTab(kind, alarm);
        // Estimated bottom of this alarm: its title gap plus one printed row per channel and one
        // for the header; a one-row yearly tab ends at top + 26 + 2 * kPrintRowHeight.
        const int bottom = top + kTitleToGrid + kPrintRowHeight * (tab.rowCount() + 1);
        // The first alarm always goes on the current page; a later one starts a fresh page only
        // when its bottom would reach the footer.
        if (alarm > 1 && doc.metrics().Y0 + doc.PrintScale(bottom) > FooterTop(doc)) {
            doc.NewPage();
            StartAlarmPage(doc, scale);
            top = kFirstTitleTop;
        }
        const PageMetrics &m = doc.metrics();
        const int titleHeight = doc.TextHeight(FontRole::Title);
        doc.AddText({doc.Font(FontRole::Title), AlarmPrintTitle(kind, alarm, english), m.X0,
                     m.Y0 + doc.PrintScale(top), m.W, titleHeight, HAlign::Centre, VAlign::Top});
        const PrintGridTexts grid = PrintedTableTexts(tab, model, english);
        PrintGrid(doc, grid, top + kTitleToGrid, 1, int(grid.cells.size()));
        // The next title starts kTableGap below the table's last printed row.
        top += kTitleToGrid + kPrintRowHeight * int(grid.cells.size()) + kTableGap;
    }
}

} // namespace

void PrintRTCWeeklyAlarms(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintAlarms(doc, model, AlarmKind::Weekly);
}

void PrintRTCYearlyAlarms(PrintDocument &doc, const ProjectModel &model, const PrintLines &)
{
    PrintAlarms(doc, model, AlarmKind::Yearly);
}

} // namespace ziru
