// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tools/about_form.h"

#include "tools/about_texts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace ziru {

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Builds the labels from the texts of the chosen language, in a fixed order, and records each
// label in labels_ for lines().
AboutWindow::AboutWindow(bool english, QWidget *parent) : QDialog(parent)
{
    const AboutTexts &t = AboutTextsIn(english);
    setModal(true);
    setWindowTitle(Utf8(t.windowTitle));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 24, 30, 18);
    layout->setSpacing(8);
    // sizeStep is added to the label's default point size, so 6 makes the product name six points
    // larger.
    const auto add = [&](const QString &text, int sizeStep, bool bold) {
        auto *label = new QLabel(text, this);
        QFont font = label->font();
        font.setPointSize(font.pointSize() + sizeStep);
        font.setBold(bold);
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
        labels_ << label;
    };
    add(Utf8(t.productName), 6, true);
    add(Utf8(t.version), 2, false);
    add(Utf8(t.description), 0, false);
    layout->addSpacing(8);
    add(Utf8(t.maker), 0, true);
    add(Utf8(t.address), 0, false);
    layout->addSpacing(8);
    // qVersion gives the Qt version the program is running with, not the one it was built with.
    add(Utf8(t.qtVersionCaption) + QString::fromLatin1(qVersion()), -1, false);
    auto *ok = new QPushButton(Utf8(t.closeButton), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addSpacing(6);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The dialog cannot be resized; it is at least 460 pixels wide and as tall as its layout asks.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
}

// Returns the label texts in the order they were added, from the product name to the Qt version
// line.
QStringList AboutWindow::lines() const
{
    QStringList texts;
    for (const QLabel *label : labels_) {
        texts << label->text();
    }
    return texts;
}

// The English texts are used here; THakkindaForm below builds the same window with the other
// language.
TAboutForm::TAboutForm(QWidget *parent) : AboutWindow(true, parent)
{
    setObjectName(QStringLiteral("TAboutForm"));
}

THakkindaForm::THakkindaForm(QWidget *parent) : AboutWindow(false, parent)
{
    setObjectName(QStringLiteral("THakkindaForm"));
}

} // namespace ziru
