// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/cross_reference_form.h"

#include "model/project.h"
#include "ui/tools/insight_window_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ziru {

using namespace insight_window;

// Every filter change runs fill, which filters the entries already read without reading the
// project again. The watch timer is started by ShowList, not here.
TCrossReferenceForm::TCrossReferenceForm(const Project &project, Navigator navigate,
                                         QWidget *parent)
    : QDialog(parent), project_(project), navigate_(std::move(navigate))
{
    setObjectName(QStringLiteral("TCrossReferenceForm"));
    setModal(false);
    kind_ = new QComboBox(this);
    text_ = new QLineEdit(this);
    text_->setClearButtonEnabled(true);
    neverWritten_ = new QCheckBox(this);
    neverRead_ = new QCheckBox(this);
    count_ = new QLabel(this);
    list_ = new QTableWidget(0, kXrefColumns, this);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    // Clicking a header sorts the list; fill turns sorting off while it inserts rows.
    list_->setSortingEnabled(true);

    auto *filters = new QHBoxLayout;
    filters->addWidget(kind_);
    filters->addWidget(text_, 1);
    filters->addWidget(neverWritten_);
    filters->addWidget(neverRead_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(list_, 1);
    layout->addWidget(count_);
    resize(980, 560);

    // The kind combo's signal is blocked while setCaptions rebuilds its items, so rebuilding does
    // not refill.
    connect(kind_, &QComboBox::currentIndexChanged, this, &TCrossReferenceForm::fill);
    connect(text_, &QLineEdit::textChanged, this, &TCrossReferenceForm::fill);
    connect(neverWritten_, &QCheckBox::toggled, this, &TCrossReferenceForm::fill);
    connect(neverRead_, &QCheckBox::toggled, this, &TCrossReferenceForm::fill);
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenRow(row); });
    watch_ = new QTimer(this);
    watch_->setInterval(kWatchInterval);
    connect(watch_, &QTimer::timeout, this, &TCrossReferenceForm::RefreshIfChanged);
}

void TCrossReferenceForm::ShowList()
{
    // Refills before showing, so the window never opens on a stale list.
    Refill();
    show();
    raise();
    activateWindow();
    watch_->start();
}

void TCrossReferenceForm::setCaptions()
{
    const bool en = project_.model.english();
    setWindowTitle(Pick(en, "Cross Reference", "Çapraz Referans"));
    text_->setPlaceholderText(Pick(en, "Filter by text", "Metne göre süz"));
    neverWritten_->setText(Pick(en, "Used but never written", "Okunuyor, hiç yazılmıyor"));
    neverRead_->setText(Pick(en, "Written but never read", "Yazılıyor, hiç okunmuyor"));
    // The selected family's key is saved before the combo is cleared, so the choice survives a
    // language switch.
    const QString key = kind_->currentData().toString();
    const QSignalBlocker block(kind_);
    kind_->clear();
    // The entry with an empty key is the first one, and it is the fallback below.
    kind_->addItem(Pick(en, "All kinds", "Tüm türler"), QString());
    for (const XrefFamily &f : XrefFamilies(en)) {
        kind_->addItem(FromUtf8(f.caption), FromUtf8(f.key));
    }
    // findData returns -1 when the key is gone, and max turns that into index 0.
    kind_->setCurrentIndex(std::max(0, kind_->findData(key)));
    QStringList headers;
    for (int c = 0; c < kXrefColumns; ++c) {
        headers << FromUtf8(XrefHeader(c, en));
    }
    list_->setHorizontalHeaderLabels(headers);
}

void TCrossReferenceForm::Refill()
{
    const bool en = project_.model.english();
    // language_ starts at -1, so the first Refill always sets the captions.
    if (language_ != project_.model.Language) {
        language_ = project_.model.Language;
        setCaptions();
    }
    // The entries are rebuilt from the model; fill derives rows_ from them.
    entries_ = CrossReference(project_.model, en);
    revision_ = project_.history.revision();
    fill();
}

void TCrossReferenceForm::RefreshIfChanged()
{
    // Unlike the compare window, a language change alone also refills, and that rewrites the
    // captions.
    if (revision_ != project_.history.revision() || language_ != project_.model.Language) {
        Refill();
    }
}

void TCrossReferenceForm::fill()
{
    const bool en = project_.model.english();
    XrefFilter filter;
    filter.family = kind_->currentData().toString().toStdString();
    filter.text = text_->text().toStdString();
    filter.neverWritten = neverWritten_->isChecked();
    filter.neverRead = neverRead_->isChecked();
    rows_ = FilterCrossReference(entries_, filter);

    // With sorting on, each setItem could move its row at once, scattering a row's cells; sorting
    // is turned on again after all rows are in.
    list_->setSortingEnabled(false);
    list_->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        for (int c = 0; c < kXrefColumns; ++c) {
            auto *item = new QTableWidgetItem(FromUtf8(XrefCell(rows_[std::size_t(r)], c, en)));
            if (c == 0) {
                item->setData(Qt::UserRole, r); // the row of rows_, whatever the sorting
            }
            // The last column is drawn red only where it has text.
            if (c == kXrefColumns - 1 && !item->text().isEmpty()) {
                item->setForeground(Qt::red);
            }
            list_->setItem(r, c, item);
        }
    }
    list_->setSortingEnabled(true);
    list_->resizeColumnsToContents();
    // The count shows filtered uses against all operands: 12 rows from 5 entries gives "12 uses of
    // 5 operands".
    count_->setText(Pick(en, "%1 uses of %2 operands", "%2 operandın %1 kullanımı")
                        .arg(rows_.size())
                        .arg(entries_.size()));
}

void TCrossReferenceForm::OpenRow(int row)
{
    // row is the row as displayed after sorting; its first cell carries the index into rows_ set
    // by fill.
    const QTableWidgetItem *item = list_->item(row, 0);
    if (item == nullptr) {
        return;
    }
    const int index = item->data(Qt::UserRole).toInt();
    // Ignores stale indices and rows with no use to go to.
    if (index < 0 || index >= int(rows_.size()) || rows_[std::size_t(index)].use == nullptr) {
        return;
    }
    const ProjectPlace place = rows_[std::size_t(index)].use->place; // the list may refill
    if (navigate_) {
        navigate_(place);
    }
}

} // namespace ziru
