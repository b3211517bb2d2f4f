// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/cell_tooltip.h"

#include "editor/grid_layout.h"
#include "model/operands.h"
#include "model/project.h"
#include "sim/simulator.h"
#include "support/ladder_lines.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ziru;
using test::AddLine;
using test::Cell;

namespace {

// A plant whose cells the rows below point at.
class CellTooltip : public testing::Test
{
protected:
    CellTooltip()
    {
        AddLine(model, 1, {Cell(kDIn, 1)}, Cell(kTmr, 3));
        AddLine(model, 2, {Cell(kTmr, 3)}, Cell(kDQ, 1));
        AddLine(model, 3, {Cell(kCntCmp, 1), Cell(kAnCmp, 2)}, Cell(kCnt, 4));
        AddLine(model, 4, {Cell(kSmA, 2)}, Cell(kSmA, kSmIn1));
        for (int line = 5; line <= 16; ++line) {
            AddLine(model, line, {Cell(kDQ, 1, kNormallyClosed)}, Cell(kAux, line));
        }
        model.lineComment(2).assign("Fan");
        // The arrays are zero-based while operand names count from 1, so Timers[2] is Tmr3.
        TimerRecord &timer = model.Timers[2];
        // TA is kept in tenths of a second, so 100 is expected to show as tA 010.0 with the unit
        // 1/10 sec.
        timer.TA = 100;
        timer.LadderComment.assign("Fan run-on");
        timer.Comment.assign("Runs the fan after the stop");
        AnalogComparatorRecord &cmp = model.AnalogComparators[1];
        cmp.ParamAType = 1, cmp.ParamANo = 2; // AnIn2 against PTC1
        // AnalogInputs[1] is the AnIn2 that AnCmp2 reads, so its settings line is appended to the
        // AnCmp2 tooltip.
        model.AnalogInputs[1].LCDFormat = 1;
        model.StateMachines.StatesA[2].Q[1] = 1; // Q2 ON in state 3
        model.StateMachines.StatesA[6].Q[1] = 2; // PLS in state 7
        model.StateMachines.StatesA[9].Q[1] = 1; // ON in state 10
    }

    // Wraps the function under test. English is the default, and with no simulator the tooltip has
    // no live part.
    std::string tip(int row, int column, bool english = true, const Simulator *sim = nullptr)
    {
        return ziru::CellTooltip(model, GridCell{row, column}, english, sim);
    }

    // project is declared before model, so it is constructed first, and model can bind to a member
    // of the project it owns.
    std::unique_ptr<Project> project = MakeProject();
    ProjectModel &model = project->model;
};

} // namespace

TEST_F(CellTooltip, ExplainsOperandsLinesAndNothingElseInBothLanguages)
{
    struct Row
    {
        const char *name;
        int row;
        int column;
        bool english;
        const char *text;
    };
    const Row rows[] = {
        {"timer coil", 1, kCoilGridColumn, true,
         "Tmr3 (Timer)\nLadder comment: Fan run-on\nComment: Runs the fan after the stop\n"
         "Tmr3  A:ON delay  tA 010.0  1/10 sec."},
        {"timer contact, Turkish", 2, 1, false,
         "Tmr3 (Zaman Rölesi)\nÇizim açıklaması: Fan run-on\nNot: Runs the fan after the stop\n"
         "Tmr3  A:ON ile gecikme  tA 010.0  1/10 san."},
        {"input", 1, 1, true, "DIn1 (Discrete Input)\nDIn1  FtON 0.00  FtOFF 0.00"},
        {"counter comparator: its condition", 3, 1, true,
         "CntCmp1 (Counter Comparator)\nCntCmp1 = ON, if;   (Cnt1) > (Cnt1)"},
        {"analog comparator: the input it reads", 3, 3, true,
         "AnCmp2 (Analog Comparator)\nAnCmp2 = ON, if;   (AnIn2) > (PTC1)\n"
         "An10VIn2  0V Reading Value 0  10V Reading Value 1000  Samples 8  LCD Format # . #"},
        {"state machine output: its states", 4, 1, true,
         "SmAQ2 (State Machine A)\nON in states: 3, 10\nPLS in states: 7"},
        {"state machine output, Turkish", 4, 1, false,
         "SmAQ2 (Durum Makinesi A)\nON olduğu durumlar: 3, 10\nPLS olduğu durumlar: 7"},
        {"line number: comment and readers", 2, 0, true,
         "Line 2: Fan\nDQ1 is read on lines: "
         "5, 6, 7, 8, 9, 10, 11, 12, 13, 14, …"},
        {"line number, Turkish", 1, 0, false, "Satır 1\nTmr3 okunduğu satırlar: 2"},
        {"line of a coil nobody reads", 5, 0, true, "Line 5\nAux5 is read on no line"},
        {"empty line number", 40, 0, true, ""},
        {"wire-through cell", 1, 3, true, ""},
        {"link", 1, 2, true, ""},
        {"empty cell", 40, 1, true, ""},
        {"comment column", 2, kCommentGridColumn, true, ""},
        {"header", 0, 1, true, ""},
        {"outside", 257, 1, true, ""},
    };
    // Streaming the row's name lets a failing case identify itself.
    for (const Row &row : rows) {
        EXPECT_EQ(tip(row.row, row.column, row.english), row.text) << row.name;
    }
}

TEST_F(CellTooltip, SimulationAddsTheLiveStateAndValue)
{
    Simulator sim(model);
    sim.InitializeSimulation(TrackBars{});
    SimulationState &s = sim.mutableState();
    // Remaining time uses the same tenths as TA, so 70 is expected as 007.0.
    s.timers[2].remaining = 70;
    s.timers[2].q = 1;
    s.counters[3].count = 12;
    s.machines[0].state = 4;
    // Cutting off the length of the offline tooltip checks that simulation only appends lines
    // after the offline text, which it leaves unchanged.
    EXPECT_EQ(tip(2, 1, true, &sim).substr(tip(2, 1).size()),
              "\nSimulation: ON\nRemaining time: 007.0");
    EXPECT_NE(tip(3, kCoilGridColumn, false, &sim).find("Simülasyon: OFF\nSayım: 12"),
              std::string::npos);
    EXPECT_NE(tip(4, kCoilGridColumn, true, &sim).find("\nState: 4"), std::string::npos);
    EXPECT_EQ(tip(2, 0, true, &sim), tip(2, 0)) << "a line number has no live value";
}

TEST_F(CellTooltip, DamagedCellsExplainNothingAndNeverFail)
{
    model.contact(1, 20) = Cell(99, 3);
    model.contact(2, 20) = Cell(kTmr, 400);
    model.coil(20) = Cell(kSmA, -7);
    // A stored comment length of 255 must not stop the line tooltip, so only its prefix is
    // checked.
    model.lineComment(21).Length = 255;
    for (int column = 0; column < kGridColumnCount; ++column) {
        EXPECT_EQ(tip(20, column), "") << column;
    }
    // rfind from position 0 is the starts-with check: it returns 0 only when the text begins with
    // the prefix.
    EXPECT_EQ(tip(21, 0).rfind("Line 21: ", 0), 0u);
}
