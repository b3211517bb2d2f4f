// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/download.h"

class QObject;

namespace ziru {

// The progress of an operation on the device link thread, passed on to `target` on the
// thread of `guiContext`, in order and without waiting. Steps still on their way when
// `guiContext` is destroyed are dropped.
class QueuedDownloadProgress : public DownloadProgress
{
public:
    QueuedDownloadProgress(DownloadProgress &target, QObject &guiContext)
        : target_(target), guiContext_(guiContext)
    {
    }

    void Start(std::string_view label) override;
    void AppendToLabel(std::string_view text) override;
    void SetPosition(int position) override;
    void Finish() override;

private:
    DownloadProgress &target_;
    QObject &guiContext_;
};

} // namespace ziru
