#pragma once

#include <string>

// Runs a built command-line tool the way a user's shell would and keeps what it printed.
namespace ziru::test {

struct ToolRun
{
    int exitCode = -1;  // -1 when the tool could not be started or did not exit normally
    std::string output; // stdout and stderr, interleaved as written
};

// Runs `tool arguments` with a two-minute time limit. stdin is empty, so every question
// the tool asks that --yes does not answer is answered No.
ToolRun RunTool(const std::string &tool, const std::string &arguments);

} // namespace ziru::test
