// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/guide_help.h"

#include "messages/composed_messages.h"
#include "tools/guide_pages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

namespace ziru {

namespace {

// A folder counts as the guide only when both the English and Turkish index pages are in it.
bool HoldsGuide(const std::string &folder)
{
    return QFileInfo::exists(QString::fromStdString(folder + "/en/index.md")) &&
           QFileInfo::exists(QString::fromStdString(folder + "/tr/index.md"));
}

// The installed guide lies at ZIRU_GUIDE_INSTALLED_RELATIVE from the program's folder;
// the build knows the source tree's.
QString DefaultGuideFolder()
{
    const std::string program = QCoreApplication::applicationDirPath().toStdString();
    std::string folder =
        FindGuideFolder(program, ZIRU_GUIDE_INSTALLED_RELATIVE, ZIRU_GUIDE_SOURCE_DIR, HoldsGuide);
    // When no candidate holds the guide, the installed location is still used, so a failure
    // message names the place the guide belongs.
    if (folder.empty()) {
        folder = program + "/" + ZIRU_GUIDE_INSTALLED_RELATIVE;
    }
    return QFileInfo(QString::fromStdString(folder)).absoluteFilePath();
}

} // namespace

GuideHelp::GuideHelp(const Project &project, UserPrompt &prompt, QObject *parent)
    : QObject(parent), project_(project), prompt_(prompt),
      opener_([](const QUrl &url) { return QDesktopServices::openUrl(url); }),
      guideFolder_(DefaultGuideFolder())
{
    // The filter sits on the application, so it sees a key press for every widget of every window
    // before that widget does.
    qApp->installEventFilter(this);
}

QString GuideHelp::pagePath(const QWidget *widget) const
{
    // The walk starts at the widget's own window and then climbs to each parent's window. A dialog
    // without a page of its own therefore shows the page of the window that opened it.
    for (const QWidget *w = widget ? widget->window() : nullptr; w != nullptr;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (const auto page = GuidePageOfWindow(w->objectName().toStdString())) {
            // The page is in the project's language, not the user interface's.
            return QString::fromStdString(
                GuidePagePath(guideFolder_.toStdString(), project_.model.english(), *page));
        }
    }
    return {};
}

void GuideHelp::showHelp(const QWidget *widget)
{
    const QString path = pagePath(widget);
    if (path.isEmpty()) {
        return;
    }
    // The text after '#' becomes the URL's fragment instead of part of the file path. For
    // "page.md#counters", the file is page.md and the fragment is "counters". Without a '#', hash
    // is -1, left(-1) returns the whole path, and no fragment is set.
    const qsizetype hash = path.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(path.left(hash));
    if (hash >= 0) {
        url.setFragment(path.mid(hash + 1));
    }
    // When nothing opens the page, an information message gives its path so the user can open it
    // by hand.
    if (!opener_(url)) {
        const bool english = project_.model.english();
        ShowComposedMessage(prompt_, english, MessageId::kGuideNotOpened,
                            GuideNotOpenedText(path.toStdString(), english), kIconInformation,
                            kButtonsOk, 0);
    }
}

bool GuideHelp::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses aimed at widgets are looked at; every other event and object passes through
    // to the default filter.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        showHelp(static_cast<QWidget *>(watched));
        // F1 is consumed here, so the widget that had focus never sees it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ziru
