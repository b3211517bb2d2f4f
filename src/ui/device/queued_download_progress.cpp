// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/device/queued_download_progress.h"

#include <QMetaObject>
#include <QObject>

#include <string>

namespace ziru {

void QueuedDownloadProgress::Start(std::string_view label)
{
    // The label is copied into a std::string because the string_view need not outlive the queued
    // call. The call runs on guiContext_'s thread and is dropped if guiContext_ is gone by then.
    QMetaObject::invokeMethod(
        &guiContext_, [target = &target_, text = std::string(label)] { target->Start(text); },
        Qt::QueuedConnection);
}

void QueuedDownloadProgress::AppendToLabel(std::string_view text)
{
    // The text is copied for the same reason as in Start.
    QMetaObject::invokeMethod(
        &guiContext_,
        [target = &target_, copy = std::string(text)] { target->AppendToLabel(copy); },
        Qt::QueuedConnection);
}

// The position is captured by value, so each queued step keeps its own number.
void QueuedDownloadProgress::SetPosition(int position)
{
    QMetaObject::invokeMethod(
        &guiContext_, [target = &target_, position] { target->SetPosition(position); },
        Qt::QueuedConnection);
}

void QueuedDownloadProgress::Finish()
{
    QMetaObject::invokeMethod(
        &guiContext_, [target = &target_] { target->Finish(); }, Qt::QueuedConnection);
}

} // namespace ziru
