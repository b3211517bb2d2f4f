#include "support/tool_run.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace ziru::test {

ToolRun RunTool(const std::string &tool, const std::string &arguments)
{
    const std::string command =
        std::string("timeout 120 ") + tool + " " + arguments + " </dev/null 2>&1";
    ToolRun run;
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 256> buffer;
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace ziru::test
