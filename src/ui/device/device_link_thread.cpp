// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/device/device_link_thread.h"

#include "device/comm_link.h"
#include "device/random_bytes.h"
#include "ui/device/qt_serial_port.h"
#include "ui/widgets/gui_thread_prompt.h"

#include <QMetaObject>
#include <QThread>

namespace ziru {

struct DeviceLinkThread::Link
{
    // The context refers to the `link` member, which is declared before it and so is built first.
    // The empty braces and `true` are only starting values, because Run sets the port path and
    // language before every job.
    explicit Link(UserPrompt &prompt) : context{link, prompt, {}, true} {}

    QtSerialPort port;
    SystemRandomBytes random;
    CommLink link{port, random};
    DeviceContext context;
};

// Runs the jobs' event loop; the link is destroyed here, on the thread that used it.
class DeviceLinkThread::Thread : public QThread
{
public:
    explicit Thread(std::unique_ptr<Link> &link) : link_(link) {}

protected:
    void run() override
    {
        exec();
        // exec returns once quit is called. The link, with its port, is then destroyed here on the
        // link thread. The destructor's wait therefore also waits for this reset.
        link_.reset();
    }

private:
    std::unique_ptr<Link> &link_;
};

DeviceLinkThread::DeviceLinkThread(UserPrompt &prompt, QObject *parent)
    : QObject(parent), prompt_(std::make_unique<GuiThreadPrompt>(prompt, *this)),
      thread_(std::make_unique<Thread>(link_)), receiver_(new QObject)
{
    thread_->setObjectName(QStringLiteral("DeviceLink"));
    // Jobs are queued to receiver_, so moving it to the thread makes them run there one at a time,
    // in order.
    receiver_->moveToThread(thread_.get());
    thread_->start();
}

DeviceLinkThread::~DeviceLinkThread()
{
    // stopping_ is set first, so every job still queued behind the running one returns without
    // touching the link. Cancel answers a question that is waiting, so the running job can return
    // and quit can take effect.
    stopping_ = true;
    prompt_->Cancel();
    thread_->quit();
    thread_->wait();
    // The thread has ended: the jobs still queued for the receiver go with it.
    delete receiver_;
}

void DeviceLinkThread::Run(std::string portPath, bool english, Job job, std::function<void()> done)
{
    // The count goes up before queuing, so busy() is true at once. A job dropped by stopping_
    // never reaches the decrement.
    ++pending_;
    QMetaObject::invokeMethod(
        receiver_,
        [this, portPath = std::move(portPath), english, job = std::move(job),
         done = std::move(done)]() mutable {
            if (stopping_) {
                return;
            }
            // The link is made on the first job, so it is created on the link thread.
            if (!link_) {
                link_ = std::make_unique<Link>(*prompt_);
            }
            link_->context.portPath = portPath;
            link_->context.english = english;
            job(link_->context);
            // Completion is queued back to `this`, so `done` and idle run on this object's thread
            // in job order. For example, with two jobs queued, pending_ goes 2 → 1 → 0, and idle
            // is emitted only after the second.
            QMetaObject::invokeMethod(
                this,
                [this, done = std::move(done)] {
                    if (done) {
                        done();
                    }
                    if (--pending_ == 0) {
                        emit idle();
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace ziru
