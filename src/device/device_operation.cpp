// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/device_operation.h"

#include "messages/composed_messages.h"
#include "messages/user_prompt.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace ziru {

namespace {

// The group that owns the device when the user may not read and write it (the user is
// not in it yet), else empty.
std::string GroupDenyingAccess(const std::string &path)
{
    struct stat info
    {
    };
    if (::access(path.c_str(), R_OK | W_OK) == 0 || errno != EACCES ||
        ::stat(path.c_str(), &info) != 0) {
        return {};
    }
    std::vector<char> buffer(16384);
    group entry{};
    group *found = nullptr;
    if (getgrgid_r(info.st_gid, &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->gr_name == nullptr) {
        return std::to_string(info.st_gid);
    }
    return found->gr_name;
}

} // namespace

bool OpenCommPort(DeviceContext &context)
{
    SerialPort &port = context.link.port();
    if (port.Open(context.portPath) && port.Configure()) {
        return true;
    }
    const std::string reason = port.LastError();
    port.Close();
    ShowMessageText(context.prompt, context.english,
                    CannotOpenPortText(context.portPath, reason,
                                       GroupDenyingAccess(context.portPath), context.english),
                    kIconError, kButtonsOk, 0);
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
