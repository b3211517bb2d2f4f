// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tables/fast_input_scaler_form.h"

#include "params/param_tables.h"
#include "ui/tables/param_pictures.h"

#include <QLabel>

namespace ziru {

namespace {

// clang-format off
constexpr BilingualText kInfo[4] = {
    {"- In1 input is the input of 1.Fast Input Counter (FstCnt1) and In2 input is the input of "
     "2.Fast Input Counter (FstCnt2).",
     "- In1 girişi 1.Hızlı Sayıcının (FstCnt1), In2 girişi 2.Hızlı sayıcının (FstCnt2) "
     "girişidir."},
    {"- Fast Counter periodically counts 'Preset' number of Rising edges of In(x) and FstCnt(x) "
     "becomes ON for 1 Scan Time.",
     "- Hızlı Sayıcı periyodik olarak, In(x) girişinden 'Preset' adet Yükselen Kenar sayar ve "
     "FstCnt(x) kontağı 1 tarama süresince ON olur."},
    {"- Duration of 'Preset' number of Rising edges of In(x) should be greater than 2xScan time "
     "so that FstCnt(x) shall be ON and OFF periodically.",
     "- FstCnt(x) kontağının düzenli şekilde ON ve OFF olabilmesi için, In(x) girişindeki "
     "'Preset' adet Yükselen Kenarın,"},
    {"- Please refer to Technical Specification and User's Manual for correct use and timing "
     "information.",
     "  2xTarama süresinden uzun olması gerekir. Zamanlamalar ve doğru kullanım için Teknik "
     "Özellikler ve Kullanıcı Kılavuzuna bakın."},
};
// clang-format on

constexpr int kGridLeftGap = 60; // room for the warning sign left of the grid

} // namespace

// Creates the four note labels, named 1 to 4, the warning sign and the counting picture.
TFastInputScalerForm::TFastInputScalerForm(Project &project, UserPrompt &prompt, QWidget *parent)
    : TParamTableForm(TableEntryId::FastCounters, project, prompt, parent)
{
    setObjectName(QStringLiteral("TFastInputScalerForm"));
    for (std::size_t i = 0; i < info_.size(); ++i) {
        info_[i] = new QLabel(this);
        info_[i]->setObjectName(QStringLiteral("FstCntInfo%1Label").arg(i + 1));
    }
    warning_ = new ParamPicture(ParamPicture::Kind::Warning, this);
    warning_->setObjectName(QStringLiteral("WarningImage"));
    picture_ = new ParamPicture(ParamPicture::Kind::FastCounter, this);
    picture_->setObjectName(QStringLiteral("ImageFastInputScaler"));
}

// Writes and sizes the notes in the current language and records the widest in widestInfo_.
// LayOutExtras centres the notes with that width, so it depends on this running first. The result
// is the wider of the widest note and the grid plus kGridLeftGap on each side; a 500-wide grid
// needs 620, and notes 700 wide give 700.
int TFastInputScalerForm::ExtrasWidth()
{
    const bool en = english();
    widestInfo_ = 0;
    for (std::size_t i = 0; i < info_.size(); ++i) {
        const std::string_view text = kInfo[i].in(en);
        info_[i]->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
        info_[i]->adjustSize();
        widestInfo_ = std::max(widestInfo_, info_[i]->width());
    }
    return std::max(widestInfo_, table().layout().gridWidth + 2 * kGridLeftGap);
}

// The notes are centred as one left-aligned block using widestInfo_, 16 pixels apart; the left
// edge is clamped to 0 when the window is narrower than the widest note.
int TFastInputScalerForm::LayOutExtras(int gridLeft, int gridWidth, int top)
{
    const bool en = english();
    const int left = std::max(0, (windowWidth() - widestInfo_) / 2);
    for (std::size_t i = 0; i < info_.size(); ++i) {
        info_[i]->move(left, top + 16 * int(i));
    }
    // The warning sign is placed 10 pixels left of the grid and 10 below kGridTop, independent of
    // `top`, so it stays beside the table's top.
    warning_->move(gridLeft - warning_->width() - 10, kGridTop + 10);
    picture_->setEnglish(en);
    // The picture starts 10 pixels below the four notes (4 x 16 pixels) and is centred under the
    // grid; its bottom is returned.
    const int pictureTop = top + 4 * 16 + 10;
    picture_->move(gridLeft + (gridWidth - picture_->width()) / 2, pictureTop);
    return pictureTop + picture_->height();
}

} // namespace ziru
