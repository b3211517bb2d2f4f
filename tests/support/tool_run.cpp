// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tool_run.h"

#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace ziru::test {

ToolRun RunTool(const std::string &tool, const std::string &arguments)
{
    // timeout stops a hung tool after 120 seconds. </dev/null gives it empty stdin, and 2>&1 sends
    // stderr into the same pipe. tool and arguments go to the shell unquoted.
    const std::string command =
        std::string("timeout 120 ") + tool + " " + arguments + " </dev/null 2>&1";
    ToolRun run;
    FILE *pipe = popen(command.c_str(), "r");
    // If popen fails, the result has exitCode -1 and empty output.
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 256> buffer;
    // fgets reads at most 255 characters at a time, so a long line arrives in pieces that are
    // appended in order.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    // pclose returns a wait status; a tool ended by a signal gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

ToolStreams RunToolStreams(const std::string &tool, const std::string &arguments,
                           const std::string &input)
{
    // The streams pass through files of a directory that lives as long as the run.
    const TempDir dir("ziru_tool_streams");
    const auto in = dir.path() / "stdin", out = dir.path() / "stdout", err = dir.path() / "stderr";
    std::ofstream(in, std::ios::binary) << input;
    // The temporary paths are wrapped in double quotes so they reach the tool intact even if they
    // contain spaces.
    const std::string command = "timeout 120 " + tool + " " + arguments + " <\"" + in.string() +
                                "\" >\"" + out.string() + "\" 2>\"" + err.string() + "\"";
    // std::system returns a wait status, decoded below like pclose's.
    const int status = std::system(command.c_str());
    ToolStreams run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Both files are read while `dir` still exists. It is removed, with the files, when the
    // function returns.
    run.out = ReadFileText(out);
    run.err = ReadFileText(err);
    return run;
}

} // namespace ziru::test
