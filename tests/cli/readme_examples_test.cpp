// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The README's examples run as written: every code block that calls `ziru` is run in a
// directory where `ziru` is on the PATH, `build/release` is the build directory and
// `examples` the shipped examples. A transcript block ("$ command" followed by what it
// prints) must print exactly what the README shows; the commands of a block run one after
// another on the same files, as a reader who copies them would.
namespace {

namespace fs = std::filesystem;
using ziru::test::ReadFileText;

struct Command
{
    std::string text;     // one command, continuation lines included
    std::string expected; // what a transcript shows it printing
    int line = 0;         // where it stands in its file
};

struct Block
{
    std::string file;
    int line = 0;
    bool transcript = false; // "$ command" lines followed by their output
    std::vector<Command> commands;
    std::string script; // a block of plain commands, run as one shell script
};

// Whether a line runs the `ziru` tool (or the emulator beside it).
bool CallsZiru(const std::string &line)
{
    for (const char *tool : {"ziru ", "lx7-emulator"}) {
        const std::size_t at = line.find(tool);
        if (at != std::string::npos && (at == 0 || line[at - 1] == ' ' || line[at - 1] == '/' ||
                                        line[at - 1] == '$' || line[at - 1] == '=')) {
            return true;
        }
    }
    return false;
}

Block ReadBlock(const std::vector<std::string> &lines, const std::string &file, int first)
{
    Block block{file, first, false, {}, {}};
    bool continues = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string &line = lines[i];
        const int number = first + int(i) + 1;
        if (line.rfind("$ ", 0) == 0) {
            block.transcript = true;
            block.commands.push_back({line.substr(2), {}, number});
            continues = line.ends_with("\\");
        } else if (continues) {
            block.commands.back().text += "\n" + line;
            continues = line.ends_with("\\");
        } else if (!block.commands.empty()) {
            block.commands.back().expected += line + "\n";
        }
        block.script += line + "\n";
    }
    return block;
}

// The fenced blocks of a Markdown file that call `ziru`.
std::vector<Block> ZiruBlocks(const fs::path &markdown, const std::string &name)
{
    std::istringstream in(ReadFileText(markdown));
    std::vector<Block> blocks;
    std::vector<std::string> lines;
    int number = 0;
    int opened = -1;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.rfind("```", 0) != 0) {
            if (opened >= 0) {
                lines.push_back(line);
            }
            continue;
        }
        if (opened < 0) {
            opened = number;
            lines.clear();
            continue;
        }
        Block block = ReadBlock(lines, name, opened);
        opened = -1;
        const bool calls = std::any_of(lines.begin(), lines.end(), CallsZiru);
        if (calls) {
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

class ReadmeExamples : public testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(dir_.path() / "build");
        fs::create_directory_symlink(ZIRU_BINARY_DIR, dir_.path() / "build" / "release");
        fs::create_directory_symlink(ZIRU_SOURCE_DIR "/examples", dir_.path() / "examples");
    }

    // Runs shell text in the directory with `ziru` on the PATH; stdout and stderr together.
    ziru::test::ToolRun Run(const std::string &text) const
    {
        const fs::path script = dir_.path() / "command.sh";
        std::ofstream(script) << "cd '" << dir_.path().string() << "'\n" << text << "\n";
        return ziru::test::RunTool("env PATH='" ZIRU_BINARY_DIR "':\"$PATH\" bash",
                                   "'" + script.string() + "'");
    }

    void RunBlocks(const fs::path &markdown, const std::string &name)
    {
        const std::vector<Block> blocks = ZiruBlocks(markdown, name);
        ASSERT_FALSE(blocks.empty()) << name << " shows no ziru command";
        for (const Block &block : blocks) {
            if (!block.transcript) {
                const ziru::test::ToolRun run = Run("set -e\n" + block.script);
                EXPECT_EQ(run.exitCode, 0) << name << ":" << block.line << ": the block fails:\n"
                                           << block.script << "printed:\n"
                                           << run.output;
                continue;
            }
            for (const Command &command : block.commands) {
                const ziru::test::ToolRun run = Run(command.text);
                EXPECT_EQ(run.output, command.expected)
                    << name << ":" << command.line << ": $ " << command.text;
            }
        }
    }

private:
    ziru::test::TempDir dir_{"ziru_readme_examples"};
};

TEST_F(ReadmeExamples, TheReadmesCommandsPrintWhatItShows)
{
    RunBlocks(ZIRU_SOURCE_DIR "/README.md", "README.md");
}

TEST_F(ReadmeExamples, TheExamplesReadmesCommandsRun)
{
    RunBlocks(ZIRU_SOURCE_DIR "/examples/README.md", "examples/README.md");
}

} // namespace
