// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/gui_thread_prompt.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace ziru {

struct GuiThreadPrompt::Shared
{
    std::mutex mutex;
    std::condition_variable answered;
    bool cancelled = false;
};

GuiThreadPrompt::GuiThreadPrompt(UserPrompt &target, QObject &guiContext)
    : target_(target), guiContext_(guiContext), shared_(std::make_shared<Shared>())
{
}

GuiThreadPrompt::~GuiThreadPrompt()
{
    Cancel();
}

int GuiThreadPrompt::Show(const MessageRequest &request)
{
    if (QThread::currentThread() == guiContext_.thread()) {
        return target_.Show(request);
    }
    // One answer per question; the user-interface side may outlive this call when the
    // question is cancelled, so it holds its own reference.
    auto answer = std::make_shared<std::optional<int>>();
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->cancelled) {
            return 0;
        }
    }
    QMetaObject::invokeMethod(
        &guiContext_,
        [target = &target_, request, answer, shared = shared_] {
            {
                std::lock_guard lock(shared->mutex);
                if (shared->cancelled) {
                    return;
                }
            }
            const int chosen = target->Show(request);
            {
                std::lock_guard lock(shared->mutex);
                *answer = chosen;
            }
            shared->answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(shared_->mutex);
    shared_->answered.wait(lock, [&] { return answer->has_value() || shared_->cancelled; });
    // A cancelled question is answered No even when the dialog answered it meanwhile: the
    // window that asked is going away.
    return shared_->cancelled ? 0 : answer->value_or(0);
}

void GuiThreadPrompt::Cancel()
{
    {
        std::lock_guard lock(shared_->mutex);
        shared_->cancelled = true;
    }
    shared_->answered.notify_all();
}

} // namespace ziru
