// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;

namespace ziru {

// The About window of the Miscellaneous menu: the product, its version, the maker's
// address and the version of Qt the program runs on. The menu shows the English window
// (TAboutForm) or the Turkish one (THakkindaForm) after the project's language.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    AboutWindow(bool english, QWidget *parent);

    // The window's texts, one per line, as it shows them.
    QStringList lines() const;

private:
    QList<QLabel *> labels_;
};

class TAboutForm : public AboutWindow
{
    Q_OBJECT
public:
    explicit TAboutForm(QWidget *parent = nullptr);
};

class THakkindaForm : public AboutWindow
{
    Q_OBJECT
public:
    explicit THakkindaForm(QWidget *parent = nullptr);
};

} // namespace ziru
