// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/bash_completion.h"

#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// A tool of its own with a command that `ziru` has not: what it completes comes from the
// parser alone, so a command or option added to `ziru` completes without a change to the
// completion.
class BashCompletion : public ::testing::Test
{
protected:
    // Every option has to be on `app_` before the script is written at the end of SetUp, since the
    // script is made from the parser as it stands then. Positionals are added in order: DRAWING is
    // the first argument, SPEED the second and PARTS the last.
    void SetUp() override
    {
        // "frob" and "fry" share the prefix "f", so the line "tool f" has to offer both.
        auto *frob = app_.add_subcommand("frob", "A command the completion has never seen");
        // The "(.abc)" in this description is what the case table expects to narrow the first
        // argument's files to a.abc and B.ABC, leaving out c.txt.
        frob->add_option("DRAWING", text_, "Drawing file (.abc)")->required();
        frob->add_option("SPEED", text_, "fast or slow")->check(CLI::IsMember({"fast", "slow"}));
        // expected(1, -1) lets PARTS take one or more values, so after "nut" the set is offered
        // again ("bolt nut") rather than nothing.
        frob->add_option("PARTS", list_, "Parts")
            ->expected(1, -1)
            ->check(CLI::IsMember({"nut", "bolt"}));
        frob->add_option("--shape", text_, "Shape")->check(CLI::IsMember({"round", "square"}));
        // `number_` is an int, and the case table expects `--count` to complete to nothing.
        frob->add_option("--count", number_, "How many");
        // An option with no check and a text target completes to every file and folder, c.txt
        // included.
        frob->add_option("-o,--output", text_, "Where to write");
        // A flag consumes no word, so in "tool frob --quiet a.abc " the file is still the first
        // argument and SPEED's set comes next.
        frob->add_flag("--quiet", flag_, "Say nothing");
        app_.add_subcommand("fry", "Another command");

        // The script goes into the temporary folder, and each Offers call sources it from there,
        // so it must exist before any case runs.
        std::ofstream(dir_.path() / "tool.bash") << ziru::cli::BashCompletionScript(app_);
        // The folder "sub" must be offered beside matching files; B.ABC is upper case, so an
        // extension match that cared about case would drop it.
        fs::create_directories(work() / "sub");
        for (const char *name : {"a.abc", "B.ABC", "c.txt"}) {
            std::ofstream(work() / name) << "x";
        }
    }

    // The folder whose files the completion offers.
    fs::path work() const { return dir_.path() / "work"; }

    // What Tab offers at the end of `line` in work(), blank-separated and sorted.
    std::string Offers(const std::string &line)
    {
        // The harness defines `complete_line`, which the bash command below calls after sourcing
        // both scripts.
        const std::string harness =
            std::string(ZIRU_SOURCE_DIR) + "/tests/install/complete_line.bash";
        // The script text refers only to $1..$4 ("bash" fills $0), and the tool script, harness,
        // folder and line follow it as separate words.
        const ziru::test::ToolStreams run = ziru::test::RunToolStreams(
            "bash",
            "-c 'source \"$1\" && source \"$2\" && cd \"$3\" && complete_line \"$4\"' bash \"" +
                (dir_.path() / "tool.bash").string() + "\" \"" + harness + "\" \"" +
                work().string() + "\" \"" + line + "\"");
        // A failing run is reported with its line and stderr, but whatever bash printed is still
        // returned and compared.
        EXPECT_EQ(run.exitCode, 0) << line << ": " << run.err;
        std::string offers = run.out;
        // The harness output has one offer per line; newlines become blanks, so "round\nsquare\n"
        // becomes "round square ".
        for (char &c : offers) {
            c = c == '\n' ? ' ' : c;
        }
        // This drops the blank left by the final newline: "round square " gives "round square".
        // Empty output, as for `--count`, stays empty.
        return offers.empty() ? offers : offers.substr(0, offers.size() - 1);
    }

    // "tool" is the name the script completes, matching the first word of every line in the cases.
    CLI::App app_{"A tool", "tool"};
    std::string text_;
    std::vector<std::string> list_;
    int number_ = 0;
    bool flag_ = false;
    // The temporary folder holds both tool.bash and work().
    ziru::test::TempDir dir_{"ziru_bash_completion"};
};

TEST_F(BashCompletion, OffersWhatTheParserTakes)
{
    const struct
    {
        const char *name;
        const char *line;
        const char *offers;
    } cases[] = {
        {"commands", "tool f", "frob fry"},
        {"top-level options", "tool --", "--help"},
        {"files of the extension a description names, in either case, and folders", "tool frob ",
         "B.ABC a.abc sub"},
        {"a set of values for the second argument", "tool frob a.abc ", "fast slow"},
        {"the last argument repeats", "tool frob a.abc fast nut ", "bolt nut"},
        {"an option's set", "tool frob --shape ", "round square"},
        {"an option's set after =", "tool frob --shape=s", "square"},
        {"a number completes to nothing", "tool frob --count ", ""},
        {"any other text completes to files", "tool frob -o ", "B.ABC a.abc c.txt sub"},
        {"an option's value is no argument", "tool frob --count 3 ", "B.ABC a.abc sub"},
        {"a flag takes no value", "tool frob --quiet a.abc ", "fast slow"},
        {"a command's options", "tool frob --", "--count --help --output --quiet --shape"},
    };
    // Each case starts a fresh bash, so no completion state carries from one line to the next.
    for (const auto &c : cases) {
        EXPECT_EQ(Offers(c.line), c.offers) << c.name << ": '" << c.line << "'";
    }
}

} // namespace
