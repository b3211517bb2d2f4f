// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/ladder_editing.h"
#include "editor/line_clipboard.h"
#include "editor_fixture.h"
#include "model/operands.h"
#include "model/text_codec.h"

#include <cstring>

using namespace ziru;

namespace {

// Compares a line of one model with a line of another. Contacts and coil are compared as whole
// LadderCell bytes, so every field counts; links are compared by value and the comment by its
// text.
bool SameLine(const ProjectModel &a, int lineA, const ProjectModel &b, int lineB)
{
    for (int c = 1; c <= kContactColumns; ++c) {
        if (std::memcmp(&a.contact(c, lineA), &b.contact(c, lineB), sizeof(LadderCell)) != 0 ||
            a.link(c, lineA) != b.link(c, lineB)) {
            return false;
        }
    }
    return std::memcmp(&a.coil(lineA), &b.coil(lineB), sizeof(LadderCell)) == 0 &&
           a.lineComment(lineA).view() == b.lineComment(lineB).view();
}

} // namespace

class LineClipboardTest : public EditorFixture
{
protected:
    // Fills contacts 1 and 2, links 1 and 2, the coil and a non-ASCII comment, all tied to index,
    // so lines filled with different indexes never compare equal.
    void fillLine(int line, std::int32_t index)
    {
        putContact(1, line, kDIn, index, 1);
        model.link(1, line) = 1;
        putContact(2, line, kTmr, index);
        model.link(2, line) = 2;
        putCoil(line, kAux, index, 3);
        model.lineComment(line).assign(Utf8ToCp1254("Çıkış " + std::to_string(index)));
    }
};

// Lines copied from one project and pasted into another through the clipboard text arrive
// whole, before the selected line, with the lines below moved down; empty lines inside the
// block keep their place; the operands' comments stay behind.
TEST_F(LineClipboardTest, PasteBetweenTwoProjects)
{
    fillLine(10, 1);
    fillLine(12, 2);
    // The timer comment belongs to the operand, not to a line; the paste must not carry it over.
    model.Timers[0].Comment.assign("timer comment");
    const std::string text = LinesToClipboardText(model, 10, 12);

    auto other = MakeProject();
    EditorState otherState;
    other->model.contact(1, 4).Kind = kDQ;
    other->model.contact(1, 4).Index = 5;
    other->model.lineComment(5).assign("stays below");
    otherState.selection = {4, 1};
    ASSERT_TRUE(PasteLines(*other, otherState, prompt, text));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(SameLine(other->model, 4, model, 10));
    EXPECT_TRUE(LineIsEmpty(other->model, 5));
    EXPECT_TRUE(SameLine(other->model, 6, model, 12));
    EXPECT_EQ(other->model.contact(1, 7).Kind, kDQ) << "the old line 4 moved down by three";
    EXPECT_EQ(other->model.lineComment(8).view(), "stays below");
    EXPECT_TRUE(other->model.Timers[0].Comment.empty());
    // The whole paste, including the moved lines, is one undo step.
    EXPECT_EQ(other->history.undoCount(), 1u);
    EXPECT_EQ(ParseClipboardLines(text, true).block.lineCount, 3);
}

// Refusals change nothing and say why: text that is no block of lines, and a block that
// would push lines holding content past line 256.
TEST_F(LineClipboardTest, RefusedPastesChangeNothing)
{
    fillLine(255, 3);
    const std::string twoLines = LinesToClipboardText(model, 1, 2);
    const struct
    {
        const char *name;
        std::string text;
        int line;
    } cases[] = {
        {"not JSON", "DIn1 -- DQ1", 1},
        {"another JSON document", R"({"format": "ziru-project", "lineCount": 1})", 1},
        {"line beyond the block",
         R"({"format":"ziru-ladder-lines","lineCount":1,"lines":[{"line":2}]})", 1},
        {"unknown operand",
         R"({"format":"ziru-ladder-lines","lineCount":1,"lines":[{"line":1,"coil":"Foo9"}]})", 1},
        {"line count out of range", R"({"format":"ziru-ladder-lines","lineCount":300})", 1},
        {"content pushed past line 256", twoLines, 200},
    };
    for (const auto &c : cases) {
        // The model bytes are copied before each attempt, so a refusal can be checked to leave
        // every byte unchanged.
        const auto before =
            std::vector<std::uint8_t>(ModelBytes(model).begin(), ModelBytes(model).end());
        // Clearing the prompt each time lets each case be checked for exactly one message of its
        // own.
        prompt.clear();
        state.selection = {c.line, 1};
        EXPECT_FALSE(PasteLines(*project, state, prompt, c.text)) << c.name;
        ASSERT_EQ(prompt.shown().size(), 1u) << c.name;
        EXPECT_FALSE(prompt.shown()[0].text.empty()) << c.name;
        EXPECT_TRUE(std::equal(before.begin(), before.end(), ModelBytes(model).begin())) << c.name;
        EXPECT_EQ(project->history.stepCount(), 0u) << c.name;
    }
    state.selection = {254, 1};
    EXPECT_FALSE(PasteLines(*project, state, prompt, twoLines)) << "line 255 would leave";
    state.selection = {256, 1};
    model.contact(1, 255).clear();
    EXPECT_TRUE(RoomToInsertLines(model, 254, 1));
}

// Cut is Copy and Delete Line over the block without its question, as one step.
TEST_F(LineClipboardTest, CutDeletesTheLinesAsOneStep)
{
    fillLine(1, 1);
    fillLine(2, 2);
    fillLine(3, 3);
    auto expected = MakeProject();
    // A copy of the model taken before the cut gives the line to compare against and the text Copy
    // would have produced.
    expected->model = model;
    const std::string text = CutLines(*project, state, 1, 2);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(SameLine(model, 1, expected->model, 3));
    EXPECT_TRUE(LineIsEmpty(model, 2));
    // Copy and delete together form one undo step, and no question is shown.
    EXPECT_EQ(project->history.undoCount(), 1u);
    EXPECT_EQ(text, LinesToClipboardText(expected->model, 1, 2));
}
