// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/timer_form.h"

#include "model/ladder_declarations.h"
#include "params/param_tables.h"
#include "params/timer_functions.h"
#include "ui/tables/param_pictures.h"

#include <QLabel>

namespace ziru {

namespace {

// The size is set in pixels rather than points, so it does not change with the screen's
// resolution.
QLabel *BoldLabel(QWidget *parent, int pixelSize)
{
    auto *label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    label->setFont(font);
    return label;
}

// The same width is used for the fixed width of the help label and for its geometry in
// UpdateExtras.
constexpr int kHelpWidth = 240;

} // namespace

TTimerForm::TTimerForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TParamTableForm(TableEntryId::Timers, project, prompt, parent)
{
    setObjectName(QStringLiteral("TTimerForm"));
    functionName_ = BoldLabel(this, 13);
    picture_ = new ParamPicture(ParamPicture::Kind::TimerFunction, this);
    picture_->setObjectName(QStringLiteral("ImageTimer"));
    help_ = BoldLabel(this, 13);
    help_->setObjectName(QStringLiteral("RichEditTimer"));
    help_->setWordWrap(true);
    help_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help_->setFixedWidth(kHelpWidth);
    infoLabel1_ = BoldLabel(this, 12);
    infoLabel1_->setText(QStringLiteral("tB.Min. <= t.B <= tB.Max."));
    infoLabel2_ = BoldLabel(this, 12);
    infoLabel2_->setText(QStringLiteral("tA.Min. <= t.A <= tA.Max."));
}

int TTimerForm::LayOutExtras(int gridLeft, int gridWidth, int top)
{
    // The panel starts 4 pixels to the right of the grid's first column.
    panelLeft_ = gridLeft + table().columns()[0].width + 4;
    panelTop_ = top;
    infoLabel2_->adjustSize();
    infoLabel1_->adjustSize();
    // Both notes share one left edge, chosen so that the wider note ends at the grid's right edge.
    const int infoLeft =
        gridLeft + gridWidth - std::max(infoLabel1_->width(), infoLabel2_->width());
    infoLabel2_->move(infoLeft, top + 30);
    infoLabel1_->move(infoLeft, top + 50);
    UpdateExtras();
    // The area below the grid is 25 pixels for the function name plus the height of the timer
    // picture.
    return top + 25 + kTimerPictureHeight;
}

void TTimerForm::UpdateExtras()
{
    // currentRow is 1-based, so row 1 reads Timers[0].
    const int function = model().Timers[currentRow() - 1].TimerFunction;
    // A function number outside the names list gives an empty name, but the picture and the help
    // text still receive the raw number.
    const BilingualText name = function >= 0 && function < int(TimerFunctionNames().size())
                                   ? TimerFunctionNames()[std::size_t(function)]
                                   : BilingualText{};
    const bool en = english();
    functionName_->setText(QString::fromUtf8(name.in(en).data(), qsizetype(name.in(en).size())));
    functionName_->adjustSize();
    functionName_->move(panelLeft_, panelTop_);
    picture_->setFunction(function);
    picture_->setEnglish(en);
    picture_->move(panelLeft_, panelTop_ + 25);
    const BilingualText help = TimerFunctionHelp(function);
    help_->setText(QString::fromUtf8(help.in(en).data(), qsizetype(help.in(en).size())));
    // The help text sits 5 pixels right of the picture, starts 30 pixels below the panel top and
    // is as tall as the picture.
    help_->setGeometry(panelLeft_ + picture_->width() + 5, panelTop_ + 30, kHelpWidth,
                       picture_->height());
}

} // namespace ziru
