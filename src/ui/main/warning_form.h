// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace ziru {

// The warnings list: a read-only memo holding the lines of the last warnings check (the
// summary line, an empty line, then one numbered line per warning) and a Done button.
// Shown modally; it keeps nothing but the lines it was given.
class TWarningForm : public QDialog
{
    Q_OBJECT
public:
    explicit TWarningForm(QWidget *parent = nullptr);

    // Replaces the memo's lines.
    void SetWarningLines(const std::vector<std::string> &lines);
    // The memo's lines as shown.
    std::vector<std::string> warningLines() const;

    // Caption and Done button in the language (message 54 and 24).
    void UpdateLanguage(bool english);

    // Shows the window modally until Done (or the close box).
    void ShowModal();

    QPlainTextEdit *warningMemo() const { return memo_; }
    QPushButton *doneButton() const { return done_; }

private:
    QPlainTextEdit *memo_ = nullptr;
    QPushButton *done_ = nullptr;
};

} // namespace ziru
