// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"
#include "model/project.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// F1 in any window of the editor opens the user guide's page about that window in the
// desktop's browser, in the project's language: the installed copy of the guide, or the
// source tree's when the editor runs from its build. When no browser opens it, a message
// says where the page is. One object, owned by the main window, watches the application's
// keys for F1.
namespace ziru {

class GuideHelp : public QObject
{
    Q_OBJECT

public:
    // Opens a URL; the desktop's browser (QDesktopServices::openUrl) unless a test sets
    // another. Returns false when nothing could open it.
    using Opener = std::function<bool(const QUrl &)>;

    GuideHelp(const Project &project, UserPrompt &prompt, QObject *parent);

    // The page about `widget`'s window: the nearest window, from `widget` up, that has a
    // page in the guide. The path is the guide's file with its place ("...#counters");
    // empty when no window above `widget` has a page.
    QString pagePath(const QWidget *widget) const;
    // What F1 does in `widget`.
    void showHelp(const QWidget *widget);

    void setOpener(Opener opener) { opener_ = std::move(opener); }
    void setGuideFolder(const QString &folder) { guideFolder_ = folder; }
    const QString &guideFolder() const { return guideFolder_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Project &project_;
    UserPrompt &prompt_;
    Opener opener_;
    QString guideFolder_;
};

} // namespace ziru
