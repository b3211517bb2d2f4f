// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operand_uses.h"

#include "model/operands.h"
#include "model/project.h"
#include "support/ladder_lines.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ziru;
using test::AddLine;
using test::Cell;

namespace {

std::unique_ptr<ProjectModel> NewModel()
{
    auto model = std::make_unique<ProjectModel>();
    InitializeLadder(*model);
    return model;
}

} // namespace

// Guards against a default record counted as a use: every comparator of a new project
// compares Cnt1 with Cnt1, yet the new project names no operand anywhere.
TEST(OperandUses, NewProjectNamesNothing)
{
    EXPECT_TRUE(OperandUses(*NewModel()).empty());
}

// Guards against a use that names one field and a replacement that writes another: the
// number each use's StoredNumber reads is the number that names its operand, and writing
// it is seen by the next walk.
TEST(OperandUses, StoredNumberIsTheFieldThatNamesTheOperand)
{
    auto model = NewModel();
    AddLine(*model, 3, {Cell(kDIn, 2), Cell(kAnCmp, 4)}, Cell(kSmB, kSmIn1 + 2));
    CounterComparatorRecord &cmp = model->CounterComparators[4];
    cmp.ParamAType = 1, cmp.ParamANo = 6; // CntPrst6
    cmp.ParamBType = 2, cmp.ParamBNo = 9; // CntCmpPrst9
    AnalogComparatorRecord &an = model->AnalogComparators[3];
    an.ParamAType = 0, an.ParamANo = 2, an.Operator = 6, an.HysNo = 11; // PTC2, AnCmpHys11
    an.ParamBType = 2, an.ParamBNo = 4;                                 // AnCmpPrst4
    model->page(7, 2).Active = 1, model->page(7, 2).ParamType = 17, model->page(7, 2).ParamNo = 3;
    model->MenuItems[1][0].EndMark = 0;
    model->MenuItems[1][0].ItemType = 11, model->MenuItems[1][0].ParamNo = 4; // Pswd4
    model->StateMachines.StatesB[5].C2Operand = 4;                            // In3
    model->Timers[8].TimeUnit = 7;                                            // TmrTick1

    struct Expected
    {
        UseKind kind;
        std::int32_t operandKind;
        std::int32_t operandIndex;
        std::int32_t stored;
    };
    const Expected expected[] = {
        {UseKind::Contact, kDIn, 2, 2},
        {UseKind::Contact, kAnCmp, 4, 4},
        {UseKind::Coil, kSmB, kSmIn1 + 2, kSmIn1 + 2},
        {UseKind::CounterComparator, kCnt, 6, 6},
        {UseKind::CounterComparator, kCntCmp, 9, 9},
        {UseKind::AnalogComparator, kPtcOperand, 2, 2},
        {UseKind::AnalogComparator, kAnCmp, 4, 4},
        {UseKind::AnalogComparator, kAnCmp, 11, 11},
        {UseKind::ScreenValue, kAnalogInputOperand, 3, 3},
        {UseKind::MenuValue, kPswd, 4, 4},
        {UseKind::StateCondition, kSmB, kSmIn1 + 2, 4},
        {UseKind::TimerUnit, kTmrTick, 1, 7},
    };
    const std::vector<OperandUse> uses = OperandUses(*model);
    ASSERT_EQ(uses.size(), std::size(expected));
    for (std::size_t i = 0; i < uses.size(); ++i) {
        const OperandUse &use = uses[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(use.kind, expected[i].kind);
        EXPECT_EQ(use.operandKind, expected[i].operandKind);
        EXPECT_EQ(use.operandIndex, expected[i].operandIndex);
        EXPECT_EQ(StoredNumber(*model, use).get(), expected[i].stored);
    }

    StoredNumber(*model, uses[10]) = 2; // In1
    EXPECT_EQ(OperandUses(*model)[10].operandIndex, kSmIn1);
}
