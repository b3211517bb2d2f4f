// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace ziru::cli {

namespace {

std::string SystemError(const std::string &name)
{
    return name + ": " + std::strerror(errno != 0 ? errno : EIO);
}

} // namespace

bool ReadWholeFile(const std::string &name, std::string &contents, std::string &error)
{
    errno = 0;
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        error = SystemError(name);
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = SystemError(name);
        return false;
    }
    contents = buffer.str();
    return true;
}

bool WriteWholeFile(const std::string &name, const std::string &contents, std::string &error)
{
    const std::string temporary = name + ".tmp";
    errno = 0;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = SystemError(name);
            return false;
        }
        out.write(contents.data(), std::streamsize(contents.size()));
        out.close();
        if (!out) {
            error = SystemError(name);
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), name.c_str()) != 0) {
        error = SystemError(name);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace ziru::cli
