// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/user_prompt.h"

#include <memory>

class QObject;

namespace ziru {

// The question interface of an operation that runs on the device link thread: each
// question is handed to the user-interface thread, shown there by `target` (the window's
// message dialog, or a test's script), and the link thread waits for the answer. After
// Cancel every question, waiting or new, is answered 0 (No / Cancel), so that a window
// that goes away never leaves the link thread waiting.
class GuiThreadPrompt : public UserPrompt
{
public:
    // `target` is shown questions on the thread of `guiContext`; the questions are
    // dropped when `guiContext` is destroyed (Cancel first).
    GuiThreadPrompt(UserPrompt &target, QObject &guiContext);
    ~GuiThreadPrompt() override;
    GuiThreadPrompt(const GuiThreadPrompt &) = delete;
    GuiThreadPrompt &operator=(const GuiThreadPrompt &) = delete;

    int Show(const MessageRequest &request) override;
    void Cancel();

private:
    struct Shared;

    UserPrompt &target_;
    QObject &guiContext_;
    std::shared_ptr<Shared> shared_;
};

} // namespace ziru
