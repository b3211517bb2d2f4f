// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

namespace ziru {

// The splash window shown for about two seconds at start: the product name and version
// on a drawn face, centred and without a border.
class TWellcomeForm : public QDialog
{
    Q_OBJECT
public:
    explicit TWellcomeForm(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ziru
