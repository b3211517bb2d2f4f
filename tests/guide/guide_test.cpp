// SPDX-License-Identifier: GPL-3.0-or-later
// The user guide and the README as a reader meets them: every command shown in a code block
// runs as shown, every link and picture leads somewhere, and the message reference is the
// message table.
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"
#include "tools/guide_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using ziru::test::ReadFileText;
using ziru::test::RunTool;
using ziru::test::TempDir;

namespace {

const fs::path kGuide = fs::path(ZIRU_DOCS_DIR) / "guide";

struct Page
{
    std::string name; // "first-program.md"
    fs::path path;
    std::string text;
};

std::vector<Page> Pages(const std::string &language)
{
    std::vector<Page> pages;
    for (const auto &entry : fs::directory_iterator(kGuide / language)) {
        if (entry.path().extension() == ".md") {
            pages.push_back(
                {entry.path().filename().string(), entry.path(), ReadFileText(entry.path())});
        }
    }
    std::sort(pages.begin(), pages.end(),
              [](const Page &a, const Page &b) { return a.name < b.name; });
    return pages;
}

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A fenced code block. A block right under the comment "<!-- not run: REASON -->" is
// shown to the reader only (it installs, opens a window or needs hardware).
struct CodeBlock
{
    std::string info; // "sh", "console", ...
    std::vector<std::string> lines;
    int firstLine = 0; // line of the opening fence, counted from 1
    bool run = true;
};

std::vector<CodeBlock> CodeBlocks(const std::string &text)
{
    std::vector<CodeBlock> blocks;
    const std::vector<std::string> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with("```")) {
            continue;
        }
        CodeBlock block;
        block.info = lines[i].substr(3);
        block.firstLine = int(i) + 1;
        block.run = !(i > 0 && lines[i - 1].starts_with("<!-- not run"));
        for (++i; i < lines.size() && !lines[i].starts_with("```"); ++i) {
            block.lines.push_back(lines[i]);
        }
        blocks.push_back(block);
    }
    return blocks;
}

std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) {
        text += line + '\n';
    }
    return text;
}

// One command of a console block: the lines after "$ " (continued by a trailing
// backslash) and the output printed under it.
struct ConsoleCommand
{
    std::string command;
    std::string output;
};

std::vector<ConsoleCommand> ConsoleCommands(const CodeBlock &block)
{
    std::vector<ConsoleCommand> commands;
    bool continued = false;
    for (const std::string &line : block.lines) {
        if (continued) {
            commands.back().command += line + '\n';
            continued = line.ends_with('\\');
        } else if (line.starts_with("$ ")) {
            commands.push_back({line.substr(2) + '\n', {}});
            continued = line.ends_with('\\');
        } else if (!commands.empty()) {
            commands.back().output += line + '\n';
        }
    }
    return commands;
}

// A folder as the guide asks the reader to make one: the examples' projects, JSON forms
// and simulation scripts, with the programs on the path. For the README, whose commands name
// the programs and examples of a build tree, `build/release` leads to the build at hand.
class ExampleFolder
{
public:
    explicit ExampleFolder(const std::string &name, bool buildTree = false)
        : dir_("ziru_guide_" + name)
    {
        if (buildTree) {
            fs::create_directory(dir_.path() / "build");
            fs::create_directory_symlink(ZIRU_BINARY_DIR, dir_.path() / "build" / "release");
        }
        for (const fs::path &source :
             {fs::path(ZIRU_BUILT_EXAMPLES_DIR), fs::path(ZIRU_EXAMPLES_DIR)}) {
            for (const auto &entry : fs::directory_iterator(source)) {
                const std::string ext = entry.path().extension().string();
                if (ext == ".ldr" || ext == ".json" || ext == ".sim") {
                    fs::copy_file(entry.path(), dir_.path() / entry.path().filename(),
                                  fs::copy_options::overwrite_existing);
                }
            }
        }
    }

    // Runs a shell text in the folder; stdout and stderr together, as a terminal shows them.
    ziru::test::ToolRun Run(const std::string &shell, bool stopOnError) const
    {
        const fs::path script = dir_.path() / ".guide-command.sh";
        std::ofstream(script) << (stopOnError ? "set -e\n" : "") << "set -o pipefail\n"
                              << "cd '" << dir_.path().string() << "'\n"
                              << "export PATH='" << fs::path(ZIRU_CLI_PATH).parent_path().string()
                              << "':\"$PATH\"\nunset SOURCE_DATE_EPOCH\n"
                              << shell;
        return RunTool("bash", "'" + script.string() + "'");
    }

private:
    TempDir dir_;
};

// Whether a block is a console session: "console", or no language and every command line
// shown after "$ ".
bool IsConsole(const CodeBlock &block)
{
    if (block.info == "console") {
        return true;
    }
    return block.info.empty() && !block.lines.empty() && block.lines.front().starts_with("$ ");
}

// Whether a shell text runs the command-line tool (`ziru`, `build/release/ziru`).
bool RunsZiru(const std::vector<std::string> &lines)
{
    static const std::regex kZiru(R"((^|[\s;|{(/])ziru\s)");
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string &line) { return std::regex_search(line, kZiru); });
}

// Every code block of a page, in order, in a folder of the page's own: an "sh" block must
// succeed, a "console" block's commands must print what is shown under them. Gives what
// differed, one text per failure. With `onlyZiru` (the README), blocks that do not run the
// command-line tool are left alone and each block gets a fresh folder.
std::vector<std::string> RunPageCommands(const std::string &language, const Page &page,
                                         bool onlyZiru = false)
{
    std::vector<std::string> failures;
    const std::string name = language + "_" + page.path.stem().string();
    std::unique_ptr<ExampleFolder> shared;
    if (!onlyZiru) {
        shared = std::make_unique<ExampleFolder>(name);
    }
    for (const CodeBlock &block : CodeBlocks(page.text)) {
        const std::string where =
            language + "/" + page.name + ":" + std::to_string(block.firstLine) + ": ";
        if (!block.run || (onlyZiru && !RunsZiru(block.lines))) {
            continue;
        }
        std::unique_ptr<ExampleFolder> own;
        if (onlyZiru) {
            own = std::make_unique<ExampleFolder>(name + "_" + std::to_string(block.firstLine),
                                                  true);
        }
        const ExampleFolder &folder = onlyZiru ? *own : *shared;
        if (block.info == "sh") {
            const auto run = folder.Run(Joined(block.lines), true);
            if (run.exitCode != 0) {
                failures.push_back(where + "exit " + std::to_string(run.exitCode) + "\n" +
                                   Joined(block.lines) + run.output);
            }
        } else if (IsConsole(block)) {
            for (const ConsoleCommand &c : ConsoleCommands(block)) {
                const auto run = folder.Run(c.command, false);
                if (run.output != c.output) {
                    failures.push_back(where + "$ " + c.command + "printed:\n" + run.output +
                                       "shown:\n" + c.output);
                }
            }
        }
    }
    return failures;
}

// The pages run one after the other: the relay emulator of a command leaves after a few
// idle seconds, so the command that talks to it must not wait for a busy processor.
void RunGuideCommands(const std::string &language)
{
    for (const Page &page : Pages(language)) {
        for (const std::string &failure : RunPageCommands(language, page)) {
            ADD_FAILURE() << failure;
        }
    }
}

TEST(GuideCommands, English)
{
    RunGuideCommands("en");
}
TEST(GuideCommands, Turkish)
{
    RunGuideCommands("tr");
}

// The README's examples: every block that runs `ziru` runs as written, in a folder with
// the shipped examples (plant.ldr among them), and prints what the README shows.
TEST(GuideCommands, Readme)
{
    const fs::path path = fs::path(ZIRU_SOURCE_DIR) / "README.md";
    const Page readme{"README.md", path, ReadFileText(path)};
    int run = 0;
    for (const CodeBlock &block : CodeBlocks(readme.text)) {
        run += block.run && RunsZiru(block.lines) ? 1 : 0;
    }
    ASSERT_GT(run, 0) << "no block of the README runs ziru";
    for (const std::string &failure : RunPageCommands("readme", readme, true)) {
        ADD_FAILURE() << failure;
    }
}

// The anchor a heading gets: lower case, blanks as hyphens, punctuation dropped; letters
// beyond ASCII (ğ, ı, ş, ü, ...) stay as they are.
std::string Anchor(const std::string &heading)
{
    std::string anchor;
    for (const char c : heading) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 || std::isalnum(u) || c == '-' || c == '_') {
            anchor += char(std::tolower(u));
        } else if (c == ' ') {
            anchor += '-';
        }
    }
    return anchor;
}

// A page's places: its headings' anchors and the ids it marks with <a id="...">.
std::set<std::string> Anchors(const std::string &text)
{
    static const std::regex kId(R"re(<a id="([^"]+)"></a>)re");
    std::set<std::string> anchors;
    for (std::sregex_iterator m(text.begin(), text.end(), kId), end; m != end; ++m) {
        anchors.insert((*m)[1].str());
    }
    bool inCode = false;
    for (const std::string &line : Lines(text)) {
        inCode = line.starts_with("```") ? !inCode : inCode;
        if (!inCode && line.starts_with("#")) {
            const std::size_t start = line.find_first_not_of("# ");
            anchors.insert(Anchor(start == std::string::npos ? "" : line.substr(start)));
        }
    }
    return anchors;
}

TEST(GuideLinks, EveryLinkAndPictureResolves)
{
    static const std::regex kLink(R"(\]\(([^)\s]+)\))");
    for (const std::string language : {"en", "tr"}) {
        for (const Page &page : Pages(language)) {
            for (std::sregex_iterator m(page.text.begin(), page.text.end(), kLink), end; m != end;
                 ++m) {
                const std::string target = (*m)[1].str();
                if (target.starts_with("http://") || target.starts_with("https://")) {
                    continue;
                }
                const std::string where = language + "/" + page.name + ": " + target;
                const std::size_t hash = target.find('#');
                const std::string file = target.substr(0, hash);
                const fs::path path = file.empty() ? page.path : page.path.parent_path() / file;
                ASSERT_TRUE(fs::is_regular_file(path)) << where;
                if (hash != std::string::npos) {
                    EXPECT_TRUE(Anchors(ReadFileText(path)).contains(target.substr(hash + 1)))
                        << where;
                }
            }
        }
    }
}

// F1 opens these pages: each window's file and place exist in both languages.
TEST(GuideLinks, EveryWindowsPageAndPlaceExist)
{
    for (const ziru::WindowGuidePage &entry : ziru::GuideWindowPages()) {
        for (const std::string language : {"en", "tr"}) {
            const fs::path file = kGuide / language / entry.page.file;
            ASSERT_TRUE(fs::is_regular_file(file)) << entry.window << ": " << file;
            EXPECT_TRUE(entry.page.anchor.empty() ||
                        Anchors(ReadFileText(file)).contains(std::string(entry.page.anchor)))
                << entry.window << ": " << language << "/" << entry.page.file << "#"
                << entry.page.anchor;
        }
    }
}

TEST(GuideLinks, BothLanguagesHaveTheSamePages)
{
    std::vector<std::string> english, turkish;
    for (const Page &page : Pages("en")) {
        english.push_back(page.name);
    }
    for (const Page &page : Pages("tr")) {
        turkish.push_back(page.name);
    }
    EXPECT_EQ(english, turkish);
}

// The committed message reference is what `ziru messages --markdown` makes of the table.
TEST(GuideMessages, ReferenceIsTheMessageTable)
{
    for (const std::string language : {"en", "tr"}) {
        const auto made = RunTool(ZIRU_CLI_PATH, "messages --markdown --lang " + language);
        ASSERT_EQ(made.exitCode, 0);
        EXPECT_EQ(made.output, ReadFileText(kGuide / language / "messages.md"))
            << language << ": run `ziru messages --markdown --lang " << language
            << " > docs/guide/" << language << "/messages.md`";
    }
}

// Each named message id has its row in both references, so a message added to the
// table without a text in either language shows up here.
TEST(GuideMessages, EveryMessageIdIsListedInBothLanguages)
{
    static const std::regex kId(R"(\b(k\w+) = (\d+),)");
    const std::string ids = ReadFileText(fs::path(ZIRU_SOURCE_DIR) / "src/messages/message_id.h");
    int named = 0;
    for (const std::string language : {"en", "tr"}) {
        const std::string reference = ReadFileText(kGuide / language / "messages.md");
        for (std::sregex_iterator m(ids.begin(), ids.end(), kId), end; m != end; ++m) {
            ++named;
            EXPECT_NE(reference.find("\n| " + (*m)[2].str() + " | "), std::string::npos)
                << language << ": " << (*m)[1] << " = " << (*m)[2];
        }
    }
    EXPECT_GT(named, 0) << "no message id read from message_id.h";
}

} // namespace
