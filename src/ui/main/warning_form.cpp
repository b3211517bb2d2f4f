// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/warning_form.h"

#include "messages/message_table.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ziru {

namespace {

// Converts a UTF-8 view using its explicit length, so no terminating zero is needed.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// The captions start in the non-English language until UpdateLanguage(true) is called.
TWarningForm::TWarningForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TWarningForm"));
    setModal(true);
    resize(720, 420);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("WarningMemo"));
    memo_->setReadOnly(true);
    // The vertical bar stays visible and lines wrap at the widget's width, so long warnings never
    // need a horizontal scroll.
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    done_ = new QPushButton(this);
    done_->setObjectName(QStringLiteral("DoneButton"));
    done_->setDefault(true);
    // Done accepts the dialog, which ends the exec() in ShowModal. The close box closes it as
    // well.
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(done_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    layout->addLayout(buttons);

    UpdateLanguage(false);
}

// Joins the lines with '\n' and moves the cursor to the start, so the view opens at the summary
// line rather than the end.
void TWarningForm::SetWarningLines(const std::vector<std::string> &lines)
{
    QStringList text;
    text.reserve(qsizetype(lines.size()));
    for (const std::string &line : lines) {
        text.append(FromUtf8(line));
    }
    memo_->setPlainText(text.join(QLatin1Char('\n')));
    memo_->moveCursor(QTextCursor::Start);
}

// Splits the memo on '\n'. Lines set by SetWarningLines come back unchanged unless one of them
// held a '\n' itself. An empty memo gives one empty line, not an empty vector.
std::vector<std::string> TWarningForm::warningLines() const
{
    std::vector<std::string> lines;
    const QStringList text = memo_->toPlainText().split(QLatin1Char('\n'));
    lines.reserve(std::size_t(text.size()));
    for (const QString &line : text) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

void TWarningForm::UpdateLanguage(bool english)
{
    setWindowTitle(FromUtf8(MessageText(MessageId::kWarnings, english)));
    done_->setText(FromUtf8(MessageText(MessageId::kDone, english)));
}

// Focus goes to Done, so Enter or Space closes the window. exec() blocks until it closes.
void TWarningForm::ShowModal()
{
    done_->setFocus(Qt::OtherFocusReason);
    exec();
}

} // namespace ziru
