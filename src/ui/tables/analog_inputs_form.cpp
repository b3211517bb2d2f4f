// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/analog_inputs_form.h"

#include "params/param_tables.h"
#include "ui/tables/analog_input_picture.h"

#include <QLabel>

namespace ziru {

// Creates the note and the picture; LayOutExtras gives them their texts and positions.
T_0_10V_AnalogInputsForm::T_0_10V_AnalogInputsForm(Project &project, UserPrompt &prompt,
                                                   QWidget *parent)
    : TParamTableForm(TableEntryId::AnalogInputs, project, prompt, parent)
{
    setObjectName(QStringLiteral("T_0_10V_AnalogInputsForm"));
    infoLabel_ = new QLabel(this);
    infoLabel_->setObjectName(QStringLiteral("LCDFormatInfoLabel"));
    picture_ = new AnalogInputPicture(this);
    picture_->setObjectName(QStringLiteral("_0_10V_AnalogInputsImage"));
}

// "0V Reading Value, 10V Reading Value; Valid range: -999 ... +1000" 10 pixels under the
// grid, the picture 30 pixels under it.
int T_0_10V_AnalogInputsForm::LayOutExtras(int gridLeft, int gridWidth, int top)
{
    // The note is built from column headers 1 and 2 in the current language, so it follows the
    // table's own captions.
    const bool en = english();
    const std::string text = table().header(1, en) + ", " + table().header(2, en) + "; " +
                             (en ? "Valid range: " : "Tanımlı aralık: ") + "-999 ... +1000";
    infoLabel_->setText(QString::fromStdString(text));
    infoLabel_->adjustSize();
    infoLabel_->move(gridLeft, top);
    picture_->setEnglish(en);
    // The picture goes 20 pixels below the note's top and is centred across the grid; for example,
    // a grid 600 wide and a picture 520 wide put it 40 pixels in. Its bottom is returned as the
    // end of the extras.
    const int pictureTop = top + 20;
    picture_->move(gridLeft + (gridWidth - picture_->width()) / 2, pictureTop);
    return pictureTop + picture_->height();
}

} // namespace ziru
