// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/device_operation.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QThread;

namespace ziru {

class UserPrompt;
class GuiThreadPrompt;

// The thread on which every device operation of the editor talks to the relay, so that
// the window keeps repainting while the blocking link works. The serial port, the key
// source and the link are created on this thread and used only there (a Qt serial port
// belongs to the thread that made it). Operations run one after the other in the order
// they were queued; their questions go through a GuiThreadPrompt to the prompt given
// here, on the user-interface thread.
class DeviceLinkThread : public QObject
{
    Q_OBJECT
public:
    // What an operation does on the link thread. The context's link is this thread's;
    // it lives as long as this object, so a job may keep it for later jobs (calibration
    // keeps its session from START to STOP).
    using Job = std::function<void(DeviceContext &context)>;

    // `prompt` answers the operations' questions on the thread that creates this object.
    explicit DeviceLinkThread(UserPrompt &prompt, QObject *parent = nullptr);
    // Answers a question that is waiting with No, waits for the running job to end and
    // drops the jobs still queued (they do not run, nor does their `done`).
    ~DeviceLinkThread() override;

    // Queues `job`, to run with the port `portPath` and messages in English or Turkish.
    // `done` runs on this object's thread once the job has returned.
    void Run(std::string portPath, bool english, Job job, std::function<void()> done = {});

    // Jobs queued or running.
    bool busy() const { return pending_ > 0; }

signals:
    // The last queued job is done (after its `done`).
    void idle();

private:
    struct Link;
    class Thread;

    std::unique_ptr<GuiThreadPrompt> prompt_;
    std::unique_ptr<Link> link_; // made, used and destroyed on the link thread
    std::unique_ptr<Thread> thread_;
    QObject *receiver_ = nullptr; // lives on the link thread; jobs are delivered to it
    int pending_ = 0;
    std::atomic<bool> stopping_{false}; // set by the destructor; a job that sees it is dropped
};

} // namespace ziru
