// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/compare_form.h"

#include "model/project.h"
#include "model/project_file.h"
#include "ui/tools/insight_window_texts.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ziru {

using namespace insight_window;

// Keeps references to the project and the prompt, so both must outlive the window. The timer built
// here is not started; CompareWith starts it, so RefreshIfChanged runs only after a file was read.
TCompareForm::TCompareForm(const Project &project, UserPrompt &prompt, Navigator navigate,
                           QWidget *parent)
    : QDialog(parent), project_(project), prompt_(prompt), navigate_(std::move(navigate))
{
    setObjectName(QStringLiteral("TCompareForm"));
    setModal(false);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    // The three columns are where the difference is, the other file's text and this project's
    // text, filled in that order by Refill.
    list_ = new QTableWidget(0, 3, this);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    close_ = new QPushButton(this);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenRow(row); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addWidget(close_, 0, Qt::AlignRight);
    resize(900, 520);
    watch_ = new QTimer(this);
    watch_->setInterval(kWatchInterval);
    connect(watch_, &QTimer::timeout, this, &TCompareForm::RefreshIfChanged);
}

TCompareForm::~TCompareForm() = default;

bool TCompareForm::CompareWith(const std::string &fileName)
{
    // The file goes into a fresh project first, so a refused file leaves the earlier other file,
    // its name and the list untouched.
    auto other = MakeProject();
    // Only a Refused outcome aborts; any other outcome is compared.
    if (OpenLadderFile(*other, fileName, prompt_) == OpenOutcome::Refused) {
        return false;
    }
    other_ = std::move(other);
    otherName_ = fileName;
    Refill();
    show();
    raise();
    activateWindow();
    watch_->start();
    return true;
}

void TCompareForm::setCaptions()
{
    const bool en = project_.model.english();
    // Only the last part of the name is shown, decoded from the file system's bytes:
    // "dir/plant.ldr" becomes "plant.ldr".
    const QString other = QFileInfo(QString::fromLocal8Bit(otherName_.c_str())).fileName();
    setWindowTitle(Pick(en, "Compare with %1", "%1 ile karşılaştırma").arg(other));
    list_->setHorizontalHeaderLabels({Pick(en, "Where", "Yer"),
                                      Pick(en, "In %1", "%1 dosyasında").arg(other),
                                      Pick(en, "In this project", "Bu projede")});
    close_->setText(Pick(en, "Close", "Kapat"));
    // With 3 entries the English summary reads "3 differences between plant.ldr and this
    // project."; the Turkish text swaps the placeholders, so %1 stays the count and %2 the name.
    summary_->setText(
        comparison_.equal()
            ? Pick(en, "%1 and this project are the same.", "%1 ile bu proje aynı.").arg(other)
            : Pick(en, "%1 differences between %2 and this project.",
                   "%2 ile bu proje arasında %1 fark var.")
                  .arg(comparison_.entries.size())
                  .arg(other));
}

void TCompareForm::Refill()
{
    // Nothing to compare until CompareWith has read a file.
    if (!other_) {
        return;
    }
    // The other file is passed first, so each entry's before is the other file and after is this
    // project.
    comparison_ = CompareModels(other_->model, project_.model, project_.model.english());
    // The revision is taken with the comparison, so RefreshIfChanged compares again only after a
    // later edit.
    revision_ = project_.history.revision();
    setCaptions();
    list_->setRowCount(int(comparison_.entries.size()));
    for (int r = 0; r < int(comparison_.entries.size()); ++r) {
        const DiffEntry &e = comparison_.entries[std::size_t(r)];
        int c = 0;
        for (const std::string *text : {&e.where, &e.before, &e.after}) {
            list_->setItem(r, c++, new QTableWidgetItem(FromUtf8(*text)));
        }
    }
    list_->resizeColumnsToContents();
}

void TCompareForm::RefreshIfChanged()
{
    // Only a new history revision triggers a refill.
    if (revision_ != project_.history.revision()) {
        Refill();
    }
}

void TCompareForm::OpenRow(int row)
{
    // The list is never sorted, so row r is entries[r]; rows outside the list are ignored.
    if (row < 0 || row >= int(comparison_.entries.size())) {
        return;
    }
    const ProjectPlace place = comparison_.entries[std::size_t(row)].place;
    // With no navigator a double-click does nothing.
    if (navigate_) {
        navigate_(place);
    }
}

} // namespace ziru
