// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/terminal_prompt.h"
#include "messages/message_table.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace ziru;
using ziru::cli::AnswerMode;
using ziru::cli::TerminalPrompt;

namespace {

// Outcome of one prompt: the value Show returned and everything the prompt wrote to its output
// stream.
struct Shown
{
    int answer;
    std::string printed;
};

// Each call builds its own prompt over fresh string streams, so no answer or output carries over
// between checks. The default empty input means any read meets end of input at once.
Shown ShowOnce(const MessageRequest &request, bool english, AnswerMode mode,
               const std::string &input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    TerminalPrompt prompt(english, mode, in, out);
    const int answer = prompt.Show(request);
    return {answer, out.str()};
}

// Fills the request with the table text in the request's language and records the number and
// language too. The first test shows that this lets the prompt print the table text in its own
// language instead.
MessageRequest Numbered(int number, bool english, int buttons = kButtonsOk, int def = 0)
{
    MessageRequest r;
    r.number = number;
    r.english = english;
    r.text = std::string(MessageText(number, english));
    r.buttons = buttons;
    r.defaultButton = def;
    return r;
}

} // namespace

TEST(TerminalPrompt, NumberedMessagesComeOutInTheCommandsLanguage)
{
    // The model asked in Turkish (a project's language); the command runs in English.
    EXPECT_EQ(ShowOnce(Numbered(47, false), true, AnswerMode::AllNo).printed,
              "Wrong file or file corrupted!\n");
    EXPECT_EQ(ShowOnce(Numbered(47, true), false, AnswerMode::AllNo).printed,
              "Yanlış dosya veya dosya bozuk!\n");
    // The request text is the table text plus a suffix. The expected output swaps the table part
    // into English and keeps the suffix as it was.
    MessageRequest composed = Numbered(244, false);
    composed.text += "Pswd.";
    EXPECT_EQ(ShowOnce(composed, true, AnswerMode::AllNo).printed,
              std::string(MessageText(244, true)) + "Pswd.\n");
    // A request built without Numbered gets no number or language set here, and its text is
    // printed unchanged even though the prompt runs in Turkish.
    MessageRequest plain;
    plain.text = "No such device";
    EXPECT_EQ(ShowOnce(plain, false, AnswerMode::AllNo).printed, "No such device\n");
}

TEST(TerminalPrompt, QuestionsAreAnsweredByModeOrInput)
{
    // With defaultButton 1, the case table below expects a bare Enter to give 0.
    const MessageRequest question = Numbered(53, true, kButtonsYesNo, 1);
    struct Case
    {
        const char *name;
        AnswerMode mode;
        const char *input;
        int answer;
    };
    // AllYes and AllNo answer without reading, so "y" typed under AllNo is ignored. Ask reads
    // lines and also accepts Turkish "evet" and capital "Y". After an unrecognised line it reads
    // the next one, and at end of input it answers 0.
    for (const Case &c : {Case{"yes flag", AnswerMode::AllYes, "", 1},
                          Case{"no terminal", AnswerMode::AllNo, "y\n", 0},
                          Case{"typed yes", AnswerMode::Ask, "y\n", 1},
                          Case{"typed evet", AnswerMode::Ask, "evet\n", 1},
                          Case{"typed no", AnswerMode::Ask, "no\n", 0},
                          Case{"enter takes the default", AnswerMode::Ask, "\n", 0},
                          Case{"asks again after nonsense", AnswerMode::Ask, "maybe\nY\n", 1},
                          Case{"end of input", AnswerMode::Ask, "", 0}}) {
        // Streaming the case name into the failure message tells which row of the loop failed.
        EXPECT_EQ(ShowOnce(question, true, c.mode, c.input).answer, c.answer) << c.name;
    }
    // An OK box needs no answer.
    EXPECT_EQ(ShowOnce(Numbered(47, true), true, AnswerMode::AllNo).answer, 1);
}
