// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_operation.h"

#include "device/posix_serial_port.h"
#include "messages/composed_messages.h"
#include "messages/user_prompt.h"

#include <algorithm>

namespace ziru {

bool OpenCommPort(DeviceContext &context)
{
    SerialPort &port = context.link.port();
    if (port.Open(context.portPath) && port.Configure()) {
        return true;
    }
    // The error is captured before Close, so the message reports why Open or Configure failed.
    const std::string reason = port.LastError();
    const bool denied = port.LastErrorDeniedAccess();
    port.Close();
    // The owning group is looked up only when access was denied; otherwise it stays empty.
    const std::string group = denied ? OwningGroupName(context.portPath) : std::string();
    ShowComposedMessage(
        context.prompt, context.english, MessageId::kCannotOpenPort,
        CannotOpenPortText(context.portPath, reason, denied, group, context.english), kIconError,
        kButtonsOk, 0);
    return false;
}

void ShowResultMessage(DeviceContext &context, std::span<const ResultMessage> messages, int result)
{
    // The first entry with a matching result wins.
    const auto listed =
        std::find_if(messages.begin(), messages.end(),
                     [result](const ResultMessage &m) { return m.result == result; });
    // An unlisted result falls back to the no-response message with the error icon.
    const ResultMessage shown =
        listed != messages.end() ? *listed
                                 : ResultMessage{result, MessageId::kDeviceNoResponse, kIconError};
    ShowMessageByNumber(context.prompt, context.english, shown.message, shown.icon, kButtonsOk, 0);
}

bool SendAttentionRepeated(CommLink &link, int resetFrom, int limit)
{
    // Trace for check's budget (reset from 2, limit 4): the first failure gives count 1 and a
    // retry. The second gives count 2 and a key reset, and a failed reset makes 3. The next
    // failure reaches 4 and gives up.
    for (;;) {
        if (link.SendAttention()) {
            return true;
        }
        if (link.CommErrorCount() >= limit) {
            return false;
        }
        if (link.CommErrorCount() >= resetFrom) {
            link.KeyReset();
            // A failed key reset counts too, so the limit is checked again before the next
            // attention.
            if (link.CommErrorCount() >= limit) {
                return false;
            }
        }
    }
}

} // namespace ziru
