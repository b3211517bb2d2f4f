// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_operation.h"

#include "messages/user_prompt.h"

namespace ziru {

bool OpenCommPort(DeviceContext &context)
{
    SerialPort &port = context.link.port();
    if (port.Open(context.portPath) && port.Configure()) {
        return true;
    }
    port.Close();
    ShowMessageByNumber(context.prompt, context.english, MessageId::kCannotOpenPort, kIconError,
                        kButtonsOk, 0);
    return false;
}

bool SendAttentionRepeated(CommLink &link, int resetFrom, int limit)
{
    for (;;) {
        if (link.SendAttention()) {
            return true;
        }
        if (link.CommErrorCount() >= limit) {
            return false;
        }
        if (link.CommErrorCount() >= resetFrom) {
            link.KeyReset();
            if (link.CommErrorCount() >= limit) {
                return false;
            }
        }
    }
}

} // namespace ziru
