// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/comm_link.h"
#include "messages/message_id.h"

#include <span>
#include <string>

// What every device operation (download, erase, check, reset, calibration) shares: the
// port opened and closed around it, and its repeated steps within one error budget.
namespace ziru {

class UserPrompt;

struct DeviceContext
{
    CommLink &link;
    UserPrompt &prompt;
    std::string portPath; // the device path of the project's COM port
    bool english = true;
};

// Opens and configures the port. On failure shows message 33 and leaves the port
// closed; the operation goes on and its transactions fail.
bool OpenCommPort(DeviceContext &context);

// What an operation shows when it ends with a result code: the message and its icon.
struct ResultMessage
{
    int result = 0;
    MessageId message = MessageId::kNone;
    int icon = 0;
};

// Shows the message that `messages` gives for `result` (OK button); a result they do not
// list means that the relay stopped answering.
void ShowResultMessage(DeviceContext &context, std::span<const ResultMessage> messages,
                       int result);

// Closes the port when the operation's scope ends, whatever happened.
class CommPortSession
{
public:
    explicit CommPortSession(DeviceContext &context) : context_(context)
    {
        OpenCommPort(context_);
    }
    CommPortSession(const CommPortSession &) = delete;
    CommPortSession &operator=(const CommPortSession &) = delete;
    ~CommPortSession() { context_.link.port().Close(); }

private:
    DeviceContext &context_;
};

// Runs `step` until it succeeds; gives up (false) once a failure leaves CommErrorCount
// at `limit` or more.
template <typename Step> bool RepeatStep(CommLink &link, int limit, Step step)
{
    for (;;) {
        if (step()) {
            return true;
        }
        if (link.CommErrorCount() >= limit) {
            return false;
        }
    }
}

// Attention until answered. After a failure, from `resetFrom` errors on, a key reset
// frame follows; gives up when CommErrorCount reaches `limit`.
bool SendAttentionRepeated(CommLink &link, int resetFrom, int limit);

// Budgets of the device operations.
constexpr int kDownloadAttentionResetFrom = 5;
constexpr int kDownloadAttentionLimit = 12;
constexpr int kCheckAttentionResetFrom = 2;
constexpr int kCheckAttentionLimit = 4;
constexpr int kStepErrorLimit = 7;

} // namespace ziru
