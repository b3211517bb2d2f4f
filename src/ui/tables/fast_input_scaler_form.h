// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/tables/param_table_form.h"

#include <array>

class QLabel;

namespace ziru {

class ParamPicture;

// The fast counter window: the table, four notes on how the fast inputs count, a warning
// sign beside the table and a picture of the counting.
class TFastInputScalerForm : public TParamTableForm
{
    Q_OBJECT
public:
    TFastInputScalerForm(Project &project, UserPrompt &prompt, QWidget *parent = nullptr);

    const std::array<QLabel *, 4> &infoLabels() const { return info_; }

protected:
    int LayOutExtras(int gridLeft, int gridWidth, int top) override;
    int ExtrasWidth() override;

private:
    std::array<QLabel *, 4> info_{};
    ParamPicture *warning_ = nullptr;
    ParamPicture *picture_ = nullptr;
    int widestInfo_ = 0;
};

} // namespace ziru
