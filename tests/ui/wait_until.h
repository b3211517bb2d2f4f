// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace ziru::testing {

// Processes events as they come until `done` holds. The limit only ends a run that
// hangs; a working one returns as soon as the events it waits for have arrived.
inline bool WaitUntil(const std::function<bool()> &done,
                      std::chrono::milliseconds limit = std::chrono::minutes(2))
{
    QDeadlineTimer deadline(limit);
    QTimer wake; // looks at the limit again when nothing else happens
    wake.start(100);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace ziru::testing
