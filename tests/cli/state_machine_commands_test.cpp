// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/new_project_fixture.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

// `ziru show`, `ziru set` and `ziru graph` on the state machines of real files.
namespace {

namespace fs = std::filesystem;
using ziru::test::ReadFileText;
using ziru::test::ToolRun;

// Runs the tool on the project the NewProjectTest fixture creates; show() runs `ziru show` on
// plant.ldr or a named file, expects exit 0 and returns the printed table.
class StateMachineCommands : public ziru::test::NewProjectTest
{
protected:
    std::string show(const std::string &table, const std::string &name = "plant.ldr")
    {
        const ToolRun run = ziru("show " + file(name) + " " + table);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }
};

TEST_F(StateMachineCommands, ShowPrintsTheSixPages)
{
    const std::string table = show("sm-a-table");
    // Tab-separated header: two conditions, each with status and next state, sixteen outputs
    // Q1..Q16, then the time columns and a comment.
    EXPECT_EQ(table.substr(0, table.find('\n')),
              "State No\tC1\tC1 Status\tC1 Next\tC2\tC2 Status\tC2 Next\tQ1\tQ2\tQ3\tQ4\tQ5\tQ6\t"
              "Q7\tQ8\tQ9\tQ10\tQ11\tQ12\tQ13\tQ14\tQ15\tQ16\tt.SET\tUnit\tt.Min.\tt.Max.\t"
              "Comment");
    // State 1 (Rst) by default: six --- for the empty conditions, OFF for every output, and a
    // t.SET of 001.0 in 1/10 sec. within 000.0..999.9.
    EXPECT_EQ(
        Line(table, "1 (Rst)"), "1 (Rst)\t---\t---\t---\t---\t---\t---\t" + [] {
            std::string offs;
            for (int i = 0; i < 16; ++i) {
                offs += "OFF\t";
            }
            return offs;
        }() + "001.0\t1/10 sec.\t000.0\t999.9\t");
    // 49 newlines: the header plus one line for each of the 48 states.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 49);
    EXPECT_EQ(Line(show("sm-b-inputs"), "SmBJmp"), "SmBJmp\t\tNo\t");
    EXPECT_EQ(Line(show("sm-a-outputs"), "SmAQ16"), "SmAQ16\t\tNo\t");
    const ToolRun tr = ziru("show " + file() + " sm-b-table --lang tr");
    EXPECT_EQ(tr.output.substr(0, tr.output.find('\t')), "Durum No");
}

TEST_F(StateMachineCommands, SetEditsStatesInputsOutputsAndRetentive)
{
    const ToolRun run = ziru(
        "set " + file() + " -o " + file("out.ldr") +
        " SmA.5/C1=In3 'SmA.5/C1 Status=Ris.Edge' 'SmA.5/C1 Next=9' SmA.5/Q3=ON SmA.5/Q4=PLS"
        " SmA.5/Unit=Min:Sec SmA.5/t.Max.=10:00 SmA.5/t.SET=12:59 SmA.5/t.SET=01:30"
        " 'SmA.5/Comment=Fill tank' 'SmAIn4/Ladder Comment (LC)=Level high' SmBQ7/Comment=Pump"
        " SmB.12/C2=Tmr 'SmB.12/C2 Next=12' SmA/Retentive=Yes SmARst/Comment=Stop");
    // Edits apply in order: t.Max. is already 10:00 when t.SET=12:59 is checked, and the whole
    // command fails even though a later t.SET=01:30 would fit.
    EXPECT_EQ(run.exitCode, 1) << run.output; // 12:59 is above t.Max 10:00
    EXPECT_NE(run.output.find("Valid range: t.Min ... t.Max."), std::string::npos) << run.output;

    // The same edits without 12:59 succeed.
    const ToolRun good = ziru(
        "set " + file() + " -o " + file("out.ldr") +
        " SmA.5/C1=In3 'SmA.5/C1 Status=Ris.Edge' 'SmA.5/C1 Next=9' SmA.5/Q3=ON SmA.5/Q4=PLS"
        " SmA.5/Unit=Min:Sec SmA.5/t.Max.=10:00 SmA.5/t.SET=01:30"
        " 'SmA.5/Comment=Fill tank' 'SmAIn4/Ladder Comment (LC)=Level high' SmBQ7/Comment=Pump"
        " SmB.12/C2=Tmr 'SmB.12/C2 Next=12' SmA/Retentive=Yes SmARst/Comment=Stop");
    ASSERT_EQ(good.exitCode, 0) << good.output;
    const std::string a = show("sm-a-table", "out.ldr");
    const std::string line = Line(a, "5");
    // C1 Next=9 shows as "9. State"; C2 was not edited and keeps its dashes.
    EXPECT_EQ(line.substr(0, line.find("\tOFF")), "5\tIn3\tRis.Edge\t9. State\t---\t---\t---");
    EXPECT_NE(line.find("\tOFF\tOFF\tON\tPLS\tOFF"), std::string::npos) << line;
    EXPECT_NE(line.find("\t01:30\tMin:Sec\t00:00\t10:00\tFill tank"), std::string::npos) << line;
    EXPECT_NE(Line(show("sm-b-table", "out.ldr"), "12").find("Tmr\t---\t12. State"),
              std::string::npos);
    // Setting SmAIn4's ladder comment also shows its LC as Yes.
    EXPECT_EQ(Line(show("sm-a-inputs", "out.ldr"), "SmAIn4"), "SmAIn4\tLevel high\tYes\t");
    EXPECT_EQ(Line(show("sm-a-inputs", "out.ldr"), "SmARst"), "SmARst\t\tNo\tStop");
    EXPECT_EQ(Line(show("sm-b-outputs", "out.ldr"), "SmBQ7"), "SmBQ7\t\tNo\tPump");
    const ToolRun json = ziru("export " + file("out.ldr") + " -o " + file("out.json"));
    ASSERT_EQ(json.exitCode, 0) << json.output;
    // Retentive is checked through the JSON export, where Yes is written as 1.
    EXPECT_NE(ReadFileText(path("out.json")).find("\"retentive\": 1"), std::string::npos);
}

TEST_F(StateMachineCommands, InsertAndDeleteAskFirst)
{
    // State 7 jumps to 5 and state 9 carries a comment, so both can be followed through the insert
    // and delete below.
    ASSERT_EQ(
        ziru("set " + file() + " SmA.7/C1=Tmr 'SmA.7/C1 Next=5' 'SmA.9/Comment=nine'").exitCode,
        0);
    const std::string before = ReadFileText(path("plant.ldr"));

    // No terminal and no --yes: the question is answered No, nothing is written.
    const ToolRun no = ziru("set " + file() + " 'SmA.5/State No=Insert State'");
    EXPECT_EQ(no.exitCode, 1) << no.output;
    // The question names the last state, 48, as the one the insert removes.
    EXPECT_NE(no.output.find("A new state will be inserted at line 5 and the state at line 48 "
                             "will be deleted."),
              std::string::npos)
        << no.output;
    EXPECT_EQ(ReadFileText(path("plant.ldr")), before);

    // With --yes the insert goes ahead: state 7 moves to 8 and its Next 5 becomes 6; state 9 moves
    // to 10.
    const ToolRun yes = ziru("set " + file() + " 'SmA.5/State No=Insert State' --yes");
    ASSERT_EQ(yes.exitCode, 0) << yes.output;
    const std::string a = show("sm-a-table");
    EXPECT_NE(Line(a, "8").find("Tmr\t---\t6. State"), std::string::npos) << Line(a, "8");
    EXPECT_NE(Line(a, "10").find("nine"), std::string::npos);

    // The state now on 6 is the target of state 8: it cannot go.
    const ToolRun refused = ziru("set " + file() + " 'SmA.6/State No=Delete State' --yes");
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("This state can not be deleted"), std::string::npos);
    // Deleting 5, which nothing targets, is accepted and moves the commented state back from 10 to
    // 9.
    const ToolRun del = ziru("set " + file() + " 'SmA.5/State No=Delete State' --yes");
    ASSERT_EQ(del.exitCode, 0) << del.output;
    EXPECT_NE(Line(show("sm-a-table"), "9").find("nine"), std::string::npos);

    // Inserting at state 2 and the unknown action Move State are wrong usage, exit 2; an output
    // edit on state 1 is a refusal, exit 1.
    EXPECT_EQ(ziru("set " + file() + " 'SmA.2/State No=Insert State' --yes").exitCode, 2);
    EXPECT_EQ(ziru("set " + file() + " 'SmA.5/State No=Move State' --yes").exitCode, 2);
    EXPECT_EQ(ziru("set " + file() + " SmA.1/Q5=ON").exitCode, 1);
}

TEST_F(StateMachineCommands, GraphWritesTheTransitionsInDot)
{
    // Transitions: 1 to 3 on In1, 3 to 1 on Tmr, 3 to itself on a falling edge of In2, and 9 to 1
    // on In4; no edge enters 9.
    ASSERT_EQ(ziru("set " + file() +
                   " SmB.1/C1=In1 'SmB.1/C1 Next=3' SmB.3/C1=Tmr 'SmB.3/C1 Next=1' SmB.3/C2=In2"
                   " 'SmB.3/C2 Status=Fal.Edge' 'SmB.3/C2 Next=3' SmB.3/Q2=ON 'SmB.3/Comment=Fill'"
                   " SmB.9/C1=In4 'SmB.9/C1 Next=1'")
                  .exitCode,
              0);
    const ToolRun run = ziru("graph " + file() + " B");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A state's label adds its comment and the outputs that are ON; state 9, which no edge enters,
    // is dashed and grey; C1 edges are blue4, and the C2 edge is dashed red with ↓ for Fal.Edge.
    const std::string expected =
        "digraph SmB {\n"
        "    rankdir=TB;\n"
        "    node [shape=box, style=rounded, fontname=\"Helvetica\"];\n"
        "    edge [fontname=\"Helvetica\", fontsize=10];\n"
        "    s1 [label=\"1 (Rst)\"];\n"
        "    s2 [label=\"2 (Jmp)\"];\n"
        "    s3 [label=\"3\\nFill\\nQ2\"];\n"
        "    s9 [label=\"9\", style=\"rounded,dashed\", color=grey50, "
        "fontcolor=grey50];\n"
        "    s1 -> s3 [label=\"C1: In1 ON\", color=blue4];\n"
        "    s3 -> s1 [label=\"C1: Tmr\", color=blue4];\n"
        "    s3 -> s3 [label=\"C2: In2 \u2193\", style=dashed, color=red, "
        "fontcolor=red];\n"
        "    s9 -> s1 [label=\"C1: In4 ON\", color=blue4];\n"
        "}\n";
    EXPECT_EQ(run.output, expected);
    // The machine letter is taken in either case; C names no machine, exit 2.
    EXPECT_EQ(ziru("graph " + file() + " a").exitCode, 0);
    EXPECT_EQ(ziru("graph " + file() + " C").exitCode, 2);
}

} // namespace
