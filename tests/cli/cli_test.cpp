// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/import_v11.h"
#include "model/project_file.h"
#include "support/file_bytes.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace ziru;
namespace fs = std::filesystem;

namespace {

using ::ziru::test::ReadFileText;

// The file is opened in binary and truncated, so it holds exactly `bytes`, with no conversion of
// line ends.
void WriteAll(const fs::path &path, std::string_view bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Each test works in a folder of its own and runs the built tool with stdin closed.
class Cli : public testing::Test
{
protected:
    // The folder name joins the test name and the process id; anything left there by an earlier
    // run is removed before the folder is made again.
    void SetUp() override
    {
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               (std::string("ziru_cli_") + info->name() + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path path(const std::string &name) const { return dir_ / name; }

    // The literals join into the quoted path of the built tool, and `args` follows as the rest of
    // the command.
    static ziru::test::ToolStreams run(const std::string &args)
    {
        return ziru::test::RunToolStreams("\"" ZIRU_CLI_PATH "\"", args);
    }

    // Quoting a path keeps it one argument, even if the temporary folder's path has blanks.
    std::string quoted(const std::string &name) const { return "\"" + path(name).string() + "\""; }

private:
    fs::path dir_;
};

// These are the info lines after "version:" for any new project, whichever version was written.
constexpr const char *kNewProjectInfo = "language: Turkish\n"
                                        "port: COM1\n"
                                        "speed: Fast\n"
                                        "diagram: ladder\n"
                                        "lines used: 0\n";

} // namespace

TEST_F(Cli, NewWritesBothVersionsAndInfoReadsThem)
{
    struct Case
    {
        const char *flag;
        std::uintmax_t size;
        const char *version;
        const char *message; // information message of the open, if any
    };
    // The default writes V2.3 and opens with no message; `--v22` writes a file of the V2.2 size,
    // and `info` then reports converting it on stderr.
    for (const Case &c : {Case{"", kFileSizeV23, "V2.3", ""},
                          Case{"--v22", kFileSizeV22, "V2.2",
                               "Older version work file has been converted to current "
                               "version...\n"}}) {
        SCOPED_TRACE(c.version);
        const std::string name = std::string(c.version) + ".ldr";
        const ziru::test::ToolStreams created =
            run(std::string("new ") + c.flag + " " + quoted(name));
        EXPECT_EQ(created.exitCode, 0) << created.err;
        EXPECT_EQ(fs::file_size(path(name)), c.size);
        const ziru::test::ToolStreams info = run("info " + quoted(name));
        EXPECT_EQ(info.exitCode, 0);
        EXPECT_EQ(info.out, std::string("version: ") + c.version + "\n" + kNewProjectInfo);
        EXPECT_EQ(info.err, c.message);
    }
}

TEST_F(Cli, RefusedFilesExitOneWithTheEditorsMessage)
{
    // WriteAll leaves the bytes unchanged, so the tool sees exactly this text and must refuse it
    // as not a project.
    WriteAll(path("bad.ldr"), "not a project");
    ziru::test::ToolStreams r = run("info " + quoted("bad.ldr"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Wrong file or file corrupted!\n");

    // `--lang tr` changes only the message's language; the exit code stays 1.
    r = run("info --lang tr " + quoted("bad.ldr"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "Yanlış dosya veya dosya bozuk!\n");

    // The missing-file message is checked without `--lang` and carries both languages in one line
    // after the quoted path.
    r = run("export " + quoted("missing.ldr"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "\"" + path("missing.ldr").string() +
                         "\" dosyası bulunamadı... / file does not exist...\n");
}

TEST_F(Cli, InfoImportsVersion11FilesAsFileOpenDoes)
{
    // The version 1.1 body is expected to show: Language 0 as English, CommPort 2 as COM2, and the
    // one coil set at index 4 as "lines used: 1".
    auto body = std::make_unique<ProjectModelV11>();
    body->FileVersion = kV11Version;
    body->DeviceCode = kV11DeviceCode;
    body->Language = 0;
    body->CommPort = 2;
    body->Coils[4] = LadderCell{3, 1, 0};
    const auto file = BuildV11File(*body, FileSeed{});
    // The file's bytes are written unchanged, so `info` reads the same content as a version 1.1
    // file.
    WriteAll(path("old.ldr"),
             std::string_view(reinterpret_cast<const char *>(file.data()), file.size()));
    const ziru::test::ToolStreams r = run("info " + quoted("old.ldr"));
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "version: V1.1\nlanguage: English\nport: COM2\nspeed: Fast\n"
                     "diagram: ladder\nlines used: 1\n");
    // The conversion notice is only searched for on stderr, since stdout must be the plain info
    // lines.
    EXPECT_NE(r.err.find("Successfully converted file from Ver 1.1."), std::string::npos);
}

TEST_F(Cli, ExportImportRoundTripsAndRefusesBadJsonWritingNothing)
{
    // The input sets a port, speed and diagram other than a new project's and carries non-ASCII
    // comments, so the info and export below show that each was taken.
    WriteAll(path("in.json"), R"({"format": "ziru-ladder-project", "language": "english",
        "commPort": 4, "transferSpeed": "normal", "diagram": "electrical",
        "ladder": [{"line": 3, "contacts": ["DIn1"], "links": ["LR"], "coil": "DQ1",
                    "comment": "Işık"}],
        "timers": [{"number": 2, "timerFunction": "F", "ladderComment": "Merdiven"}]})");
    ziru::test::ToolStreams r = run("import " + quoted("in.json") + " -o " + quoted("a.ldr"));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    r = run("info " + quoted("a.ldr"));
    EXPECT_EQ(r.out, "version: V2.3\nlanguage: English\nport: COM4\nspeed: Normal\n"
                     "diagram: electrical\nlines used: 1\n");

    const ziru::test::ToolStreams first = run("export " + quoted("a.ldr"));
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_NE(first.out.find("\"comment\": \"Işık\""), std::string::npos);
    // Export to a file must write the same text as the export to stdout.
    r = run("export " + quoted("a.ldr") + " -o " + quoted("a.json"));
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(ReadFileText(path("a.json")), first.out);
    r = run("import " + quoted("a.json") + " -o " + quoted("b.ldr") + " --v22");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(fs::file_size(path("b.ldr")), kFileSizeV22);
    // Version 2.2 has no transfer speed block: the file reads back with a new project's.
    std::string expected = first.out;
    // Replacing 8 characters swaps "\"normal\"" (8 characters with its quotes) for "\"fast\"";
    // only its first occurrence in the export is replaced.
    expected.replace(expected.find("\"normal\""), 8, "\"fast\"");
    EXPECT_EQ(run("export " + quoted("b.ldr")).out, expected);

    // timeUnit 12 is outside 0..8, so the import fails: the message names the file and the JSON
    // path of the value, and no output file is left.
    WriteAll(path("bad.json"), R"({"format": "ziru-ladder-project",
        "timers": [{"number": 3, "timeUnit": 12}]})");
    r = run("import " + quoted("bad.json") + " -o " + quoted("bad.ldr"));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              path("bad.json").string() + ": timers[0].timeUnit: 12 is out of range 0..8\n");
    EXPECT_FALSE(fs::exists(path("bad.ldr")));
    r = run("import --lang tr " + quoted("bad.json") + " -o " + quoted("bad.ldr"));
    EXPECT_EQ(r.err,
              path("bad.json").string() + ": timers[0].timeUnit: 12, 0..8 aralığının dışında\n");
}

TEST_F(Cli, ImportAsVersion22RefusesWhatItCannotHold)
{
    // A Pswd contact is kept in version 2.3 but not in 2.2, so importing with `--v22` must fail
    // and write nothing.
    WriteAll(path("v23.json"), R"({"format": "ziru-ladder-project",
        "ladder": [{"line": 1, "contacts": ["Pswd1"], "links": ["LR"], "coil": "DQ1"}]})");
    const ziru::test::ToolStreams r =
        run("import " + quoted("v23.json") + " -o " + quoted("v22.ldr") + " --v22");
    EXPECT_EQ(r.exitCode, 1);
    // rfind from position 0 returning 0 means the message starts with this text.
    EXPECT_EQ(r.err.rfind("Can not save as Ver 2.2.", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("Pswd."), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(path("v22.ldr")));
}

TEST_F(Cli, HelpVersionAndWrongUsage)
{
    // Help and version go to stdout with exit 0.
    for (const char *args : {"--help", "info --help", "import --help", "--version"}) {
        const ziru::test::ToolStreams r = run(args);
        EXPECT_EQ(r.exitCode, 0) << args;
        EXPECT_FALSE(r.out.empty()) << args;
    }
    EXPECT_NE(run("--help").out.find("export"), std::string::npos);
    // Each of these is a usage error with exit 2 and a message on stderr: no command, an unknown
    // command, `new` without a file, an unsupported language, `import` without `-o`, and an
    // unknown option.
    for (const char *args : {"", "frobnicate", "new", "info a.ldr --lang de", "import x.json",
                             "export a.ldr --bogus"}) {
        const ziru::test::ToolStreams r = run(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_FALSE(r.err.empty()) << args;
    }
}

// Every command's help ends with its exit status and at least one example, as `ziru --help`
// does; the commands are those `ziru --help` lists.
TEST_F(Cli, EveryCommandsHelpEndsWithExitStatusAndExamples)
{
    const std::string help = run("--help").out;
    const std::size_t list = help.find("\nSubcommands:\n");
    ASSERT_NE(list, std::string::npos) << help;
    // 14 is the length of "\nSubcommands:\n", so the text read starts at the first listed command.
    std::istringstream lines(help.substr(list + 14));
    int commands = 0;
    // The loop ends at the first line not indented by two blanks, which closes the command list.
    for (std::string line; std::getline(lines, line) && line.starts_with("  ");) {
        // The command is the word from column 2 up to the next blank; a line indented deeper, such
        // as "   more", gives an empty word and is skipped.
        const std::string command = line.substr(2, line.find(' ', 2) - 2);
        if (command.empty()) {
            continue;
        }
        ++commands;
        const std::string text = run(command + " --help").out;
        // The exit status section must list status 0 first, and both example checks search only
        // after it.
        const std::size_t status = text.find("\nExit status:\n  0  ");
        EXPECT_NE(status, std::string::npos) << command << "\n" << text;
        EXPECT_NE(text.find("\nExample", status), std::string::npos) << command << "\n" << text;
        EXPECT_NE(text.find("\n  ziru " + command, status), std::string::npos)
            << command << ": an example of the command itself\n"
            << text;
    }
    // At least 20 commands are expected, so a help text that lists almost none fails here.
    EXPECT_GE(commands, 20) << help;
}

TEST_F(Cli, ExamplesImportPassTheSyntaxCheckAndExportAsWritten)
{
    // The examples are hand-written JSON; each must be a valid, checked ladder whose export
    // gives back the same project.
    for (const char *name : {"motor_start_stop", "staircase_light", "interlock", "tank_batch"}) {
        SCOPED_TRACE(name);
        // The examples folder path comes from the build, and the quotes keep it one argument.
        const std::string json = std::string("\"") + ZIRU_EXAMPLES_DIR + "/" + name + ".json\"";
        ziru::test::ToolStreams r = run("import " + json + " -o " + quoted("e.ldr"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        r = run("check --lang en " + quoted("e.ldr"));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const ziru::test::ToolStreams exported =
            run("export " + quoted("e.ldr") + " -o " + quoted("e.json"));
        ASSERT_EQ(exported.exitCode, 0);
        r = run("import " + quoted("e.json") + " -o " + quoted("f.ldr"));
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The second export must equal the first, so import followed by export is stable for each
        // example.
        EXPECT_EQ(run("export " + quoted("f.ldr")).out, ReadFileText(path("e.json")));
        // The examples carry comments, and these must survive the import and export.
        EXPECT_NE(ReadFileText(path("e.json")).find("\"comment\""), std::string::npos);
    }
}
