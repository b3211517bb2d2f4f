// SPDX-License-Identifier: GPL-3.0-or-later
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

// What a tool printed on stdout and on stderr, kept apart.
struct ToolStreams
{
    int exitCode = -1; // -1 when the tool could not be started or did not exit normally
    std::string out;
    std::string err;
};

// Runs `tool arguments` like RunTool, with `input` on stdin and stdout and stderr kept apart.
ToolStreams RunToolStreams(const std::string &tool, const std::string &arguments,
                           const std::string &input = {});

} // namespace ziru::test
