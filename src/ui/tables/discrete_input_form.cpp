// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/discrete_input_form.h"

#include "params/param_tables.h"
#include "ui/tables/param_pictures.h"

#include <QLabel>

namespace ziru {

namespace {

// The note on the OFF to ON filter time, placed first under the grid.
constexpr BilingualText kOnNote{"FtON: OFF->ON filter time (0 - 2.50 seconds)",
                                "FtON: OFF->ON filtre süresi (0 - 2.50 saniye)"};
// The note on the ON to OFF filter time, placed second.
constexpr BilingualText kOffNote{"FtOFF: ON->OFF filter time (0 - 2.50 seconds)",
                                 "FtOFF: ON->OFF filtre süresi (0 - 2.50 saniye)"};

// Picks the text for the window's language and converts it using the view's length.
QString Text(BilingualText text, bool english)
{
    const std::string_view t = text.in(english);
    return QString::fromUtf8(t.data(), qsizetype(t.size()));
}

} // namespace

// Delegates with labelGap 0, which makes LayOutExtras use the default note spacing.
TDiscreteInputForm::TDiscreteInputForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TDiscreteInputForm(TableEntryId::DiscreteInputs, project, prompt, parent, 0)
{
    setObjectName(QStringLiteral("TDiscreteInputForm"));
}

// Shared by both windows; labelGap chooses where the notes sit, and the two windows differ only in
// entry, labelGap and object name.
TDiscreteInputForm::TDiscreteInputForm(TableEntryId entry, Project &project, UserPrompt &prompt,
                                       QWidget *parent, int labelGap)
    : TParamTableForm(entry, project, prompt, parent), labelGap_(labelGap)
{
    tonLabel_ = new QLabel(this);
    tonLabel_->setObjectName(QStringLiteral("TONLabel"));
    toffLabel_ = new QLabel(this);
    toffLabel_->setObjectName(QStringLiteral("TOFFLabel"));
    picture_ = new ParamPicture(ParamPicture::Kind::InputFilter, this);
    picture_->setObjectName(QStringLiteral("DInF_Image"));
}

// With labelGap 0 the notes go 15 and 35 pixels under the grid; with a positive gap they go gap
// and gap + 24 under it. For the keys window, top = 300 gives gridBottom 290 and notes at 310 and
// 334.
int TDiscreteInputForm::LayOutExtras(int gridLeft, int gridWidth, int top)
{
    const bool en = english();
    tonLabel_->setText(Text(kOnNote, en));
    toffLabel_->setText(Text(kOffNote, en));
    tonLabel_->adjustSize();
    toffLabel_->adjustSize();
    const int gridBottom = top - 10;
    const int labelsTop = gridBottom + (labelGap_ > 0 ? labelGap_ : 15);
    tonLabel_->move(gridLeft, labelsTop);
    toffLabel_->move(gridLeft, labelsTop + (labelGap_ > 0 ? 24 : 20));
    picture_->setEnglish(en);
    // The picture sits 10 pixels under the second note, right-aligned to the grid's right edge,
    // and its bottom is returned.
    const int pictureTop = toffLabel_->y() + toffLabel_->height() + 10;
    picture_->move(gridLeft + gridWidth - picture_->width(), pictureTop);
    return pictureTop + picture_->height();
}

// The keys window passes 20 as labelGap, so its notes sit lower and further apart than in the
// discrete input window.
TKeysForm::TKeysForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TDiscreteInputForm(TableEntryId::Keys, project, prompt, parent, 20)
{
    setObjectName(QStringLiteral("TKeysForm"));
}

} // namespace ziru
