// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/new_project_fixture.h"
#include "params/table_registry.h"
#include "print/print_documents.h"
#include "support/file_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// `ziru show` and `ziru set` on real files.
namespace {

namespace fs = std::filesystem;
using ziru::test::ReadFileText;
using ziru::test::ToolRun;

// Adds nothing to NewProjectTest; every test works on the project file it provides.
class TableCommands : public ziru::test::NewProjectTest
{
};

TEST_F(TableCommands, ShowPrintsTheTableAsTheWindowFillsIt)
{
    const ToolRun en = ziru("show " + file() + " timers");
    ASSERT_EQ(en.exitCode, 0) << en.output;
    EXPECT_EQ(en.output.substr(0, en.output.find('\n')),
              "No\tFunction\tRetentive\ttA\ttB\tUnit\ttA.Min.\ttA.Max.\ttB.Min.\ttB.Max.\t"
              "Ladder Comment (LC)\tLC\tComment");
    // A default timer: A:ON delay, tA 001.0 in 1/10 sec. within 000.0..999.9, and the tB columns
    // shown as ---.-.
    EXPECT_EQ(
        Line(en.output, "Tmr32"),
        "Tmr32\tA:ON delay\tNo\t001.0\t---.-\t1/10 sec.\t000.0\t999.9\t---.-\t---.-\t\tNo\t");
    // 33 newlines: the header plus one line for each of Tmr1..Tmr32.
    EXPECT_EQ(std::count(en.output.begin(), en.output.end(), '\n'), 33);

    // --lang tr translates values as well as headers: the LC column's No reads Yok.
    const ToolRun tr = ziru("show " + file() + " system-flags --lang tr");
    ASSERT_EQ(tr.exitCode, 0) << tr.output;
    EXPECT_EQ(tr.output.substr(0, tr.output.find('\n')), "No\tÇizim Açıklaması (ÇA)\tÇA\tNotlar");
    EXPECT_EQ(Line(tr.output, "ErrRTC"), "ErrRTC\t\tYok\t");

    const ToolRun help = ziru("show --help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char *name : {"discrete-inputs", "keys", "discrete-outputs", "auxiliaries",
                             "timer-ticks", "system-flags", "config-flags", "password-flags",
                             "timers", "counters", "fast-counters"}) {
        EXPECT_NE(help.output.find(name), std::string::npos) << name;
    }
    // An unknown table is wrong usage, exit 2.
    EXPECT_EQ(ziru("show " + file() + " lamps").exitCode, 2);
}

TEST_F(TableCommands, SetEditsCellsInOrderAndPrintsWarnings)
{
    // Edits run left to right: Unit=Min:Sec comes first so the later times read as
    // minutes:seconds, and the column name tA.max. matches tA.Max. in any case.
    const ToolRun run =
        ziru("set " + file() + " -o " + file("out.ldr") +
             " Tmr3/Unit=Min:Sec 'Tmr3/Function=I:Flashing with START' Tmr3/tB=00:10"
             " Tmr3/tA.max.=99:59 Tmr3/tA=01:30 Tmr3/tA.Min.=02:00 'Tmr3/Ladder Comment (LC)=Pump'"
             " Cnt12/Type=Down Cnt12/Max.SET=5 DIn5/FtON=2.5 Pswd3/Password=ab CfgFlg2/Value=ON"
             " Aux48/Retentive=Yes FstCnt1/Preset=250 'TimeZone=GMT +4; Baku'");
    // Warnings do not stop the command; it still exits 0 and writes out.ldr.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // tA.Min. 02:00 is set after tA 01:30, so the warning fires and tA is stored as 02:00, as the
    // row below shows.
    EXPECT_NE(run.output.find("tA.Min. value, you have entered, is GREATER than tA."),
              std::string::npos);
    EXPECT_NE(run.output.find("Max.SET value, you have entered, is LESS than Preset Value."),
              std::string::npos);

    const auto show = [&](const char *table) {
        return ziru("show " + file("out.ldr") + " " + table).output;
    };
    // Function is set before tB, so 00:10 is taken for the flashing timer, whereas an ON delay
    // refuses tB.
    EXPECT_EQ(
        Line(show("timers"), "Tmr3"),
        "Tmr3\tI:Flashing with START\tNo\t02:00\t00:10\tMin:Sec\t02:00\t99:59\t00:00\t99:59\t"
        "Pump\tYes\t");
    // Cnt12's Max.SET of 5, below its preset, draws the LESS warning and is still stored.
    EXPECT_EQ(Line(show("counters"), "Cnt12"), "Cnt12\tDown\tNo\t5\t0\t5\t\tNo\t");
    EXPECT_EQ(Line(show("discrete-inputs"), "DIn5"), "DIn5\t2.50\t0.00\t\tNo\t");
    // The two-character password is padded and upper-cased to 00AB.
    EXPECT_EQ(Line(show("password-flags"), "Pswd3"), "Pswd3\t00AB\t\tNo\t");
    EXPECT_EQ(Line(show("config-flags"), "CfgFlg2"), "CfgFlg2\tON\t\tNo\t");
    EXPECT_EQ(Line(show("auxiliaries"), "Aux48"), "Aux48\tYes\t\tNo\t");
    EXPECT_EQ(Line(show("fast-counters"), "FstCnt1"), "FstCnt1\t250\t\tNo\t");
    // TimeZone is checked in the JSON export, where GMT +4 is stored as 4.
    ASSERT_EQ(ziru("export " + file("out.ldr") + " -o " + file("out.json")).exitCode, 0);
    EXPECT_NE(ReadFileText(path("out.json")).find("\"timeZone\": 4"), std::string::npos);
}

TEST_F(TableCommands, SetSavesInPlaceKeepingABackup)
{
    // Without -o the file is saved in place with the old one kept as plant_backup_.ldr; the change
    // shows as FtOFF 0.25 in the DIn5 row.
    ASSERT_EQ(ziru("set " + file() + " DIn5/FtOFF=0.25").exitCode, 0);
    EXPECT_TRUE(fs::exists(path("plant_backup_.ldr")));
    EXPECT_EQ(Line(ziru("show " + file() + " discrete-inputs").output, "DIn5"),
              "DIn5\t0.00\t0.25\t\tNo\t");
}

TEST_F(TableCommands, RefusalsWriteNothing)
{
    const std::string before = ReadFileText(path("plant.ldr"));
    struct Case
    {
        const char *name;
        const char *edits;
        int exitCode;
        const char *message;
    };
    // Refused values exit 1; unknown names and malformed edits exit 2. The first case shows that
    // one bad edit cancels the good ones before it: the file stays as it was.
    const Case cases[] = {
        {"wrong time after good edits", "Tmr3/Unit=Min:Sec Tmr3/tA=01:75", 1,
         "Wrong time value..."},
        {"range", "Cnt1/Max.SET=65536", 1, "Valid range: Min.SET ... 65535."},
        {"filter", "DIn1/FtON=2.51", 1, "Valid filter time interval"},
        {"password character", "Pswd1/Password=12G", 1, "Valid Characters;"},
        {"LC without ladder comment", "Tmr1/LC=Yes", 1, "ladder comment"},
        {"tB without tB", "Tmr1/tB=1.0", 1, "does not apply"},
        {"more digits than the mask", "Tmr1/tA=1000.0", 1, "Valid range: tA.Min ... tA.Max"},
        {"unknown row", "Lamp1/Comment=x", 2, "Lamp1"},
        {"unknown column", "Tmr1/Colour=x", 2, "Colour"},
        {"unknown item", "Tmr1/Unit=Days", 2, "Min:Sec"},
        {"no equals sign", "Tmr1/tA", 2, "ROW/COLUMN=VALUE"},
    };
    // Every case must leave plant.ldr as it was and create no backup.
    for (const Case &c : cases) {
        const ToolRun run = ziru("set " + file() + " " + c.edits);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << ": " << run.output;
        EXPECT_EQ(ReadFileText(path("plant.ldr")), before) << c.name;
        EXPECT_FALSE(fs::exists(path("plant_backup_.ldr"))) << c.name;
    }
    const ToolRun tr = ziru("set " + file() + " Tmr3/Unit=Min:Sec Tmr3/tA=01:75 --lang tr");
    EXPECT_NE(tr.output.find("Hatalı giriş..."), std::string::npos) << tr.output;
}

// What a cell stored is noted when it is not what was typed, and the edits go on.
TEST_F(TableCommands, SetNotesAValueStoredOtherwiseThanTyped)
{
    struct Case
    {
        const char *name;
        const char *edits; // the last one is noted, or none is
        const char *note;  // empty: no note
    };
    // The first six are spellings the cell takes as typed, with no note; the last five store
    // something else and are noted, e.g. a column of 15 on row 2 stored as 12.
    const Case cases[] = {
        {"a number written shorter", "DIn5/FtON=2.5", ""},
        {"an item in other letters and blanks", "'Tmr3/Unit= min:sec '", ""},
        {"a day by its usual abbreviation", "RTCWA1.1/ON=Yes RTCWA1.1/Thu=Yes", ""},
        {"a list item without its trailing blank", "'Scr1.1/Parameter=Cnt; Counter'", ""},
        {"the degree sign's key in an LCD line", "'Scr1.1/Line 1=Oven 180\"C'", ""},
        {"the same key in a menu line", "'Menu1.1/Line 2=Set \"C'", ""},
        {"an empty number", "Cnt3/Preset=", "Cnt3/Preset = '' was stored as '0'"},
        {"a password completed", "Pswd3/Password=ab",
         "Pswd3/Password = 'ab' was stored as '00AB'"},
        {"a text cut to its field", "'Tmr3/Ladder Comment (LC)=Pump station north wing'",
         "Tmr3/Ladder Comment (LC) = 'Pump station north wing' was stored as "
         "'Pump station north w'"},
        {"a character the code page lacks", "'Tmr3/Comment=Pump 日'",
         "Tmr3/Comment = 'Pump 日' was stored as 'Pump ?'"},
        {"a column corrected to fit the line",
         "'Scr1.1/Parameter=Cnt; Counter' Scr1.1/Row=2 Scr1.1/Col.=15",
         "Scr1.1/Col. = '15' was stored as '12'"},
    };
    // Each case writes to out.ldr, so plant.ldr is the same starting point for every case.
    for (const Case &c : cases) {
        const ToolRun run = ziru("set " + file() + " -o " + file("out.ldr") + " " + c.edits);
        EXPECT_EQ(run.exitCode, 0) << c.name << ": " << run.output;
        // An empty note means "was stored as" appears nowhere; otherwise the whole note must
        // appear as its own line after the "ziru set: " prefix.
        if (*c.note == '\0') {
            EXPECT_EQ(run.output.find("was stored as"), std::string::npos)
                << c.name << ": " << run.output;
        } else {
            EXPECT_NE(run.output.find(std::string("ziru set: ") + c.note + "\n"),
                      std::string::npos)
                << c.name << ": " << run.output;
        }
    }
    // The Turkish note keeps the cell name and both values and translates the rest.
    const ToolRun tr =
        ziru("set " + file() + " -o " + file("out.ldr") + " Pswd3/Password=ab" + " --lang tr");
    EXPECT_NE(tr.output.find("Pswd3/Password = 'ab' değeri '00AB' olarak saklandı"),
              std::string::npos)
        << tr.output;
}

// A value the cell refuses is exit 1 however many digits it has; a value that is no number
// of the cell's form, or names nothing, is wrong usage (2).
TEST_F(TableCommands, RefusedValuesExitOneWhateverTheirLength)
{
    struct Case
    {
        const char *edit;
        int exitCode;
        const char *message;
    };
    // 65536 and 100000 get the same message: the value's length does not change the refusal. An
    // empty message matches any output, so the two screen cases check only the exit code.
    const Case cases[] = {
        {"Cnt1/Max.SET=65536", 1, "Valid range: Min.SET ... 65535."},
        {"Cnt1/Max.SET=100000", 1, "Valid range: Min.SET ... 65535."},
        {"Cnt1/Preset=99999999999", 1, "Valid range: Min.SET ... Max.SET."},
        {"Cnt1/Min.SET=-1", 1, "Valid range: 0 ... Max.SET."},
        {"FstCnt1/Preset=1000", 1, "Valid range: 1...250."},
        {"DIn1/FtON=10.00", 1, "Valid filter time interval"},
        {"Scr1.1/Duration=1000", 1, ""},
        {"Scr1/Loops=1000", 1, ""},
        {"Cnt1/Preset=12a", 2, "takes a number of the form 99999"},
        {"Cnt1/Preset=1.5", 2, "takes a number of the form 99999"},
    };
    for (const Case &c : cases) {
        const ToolRun run = ziru("set " + file() + " " + c.edit);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.edit << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.edit << ": " << run.output;
    }
}

TEST_F(TableCommands, NewAndSetChooseTheProjectLanguage)
{
    // The fixture's new project is Turkish; --project-language picks English or Turkish, and any
    // other language is wrong usage.
    const auto info = [&](const std::string &name) { return ziru("info " + file(name)).output; };
    EXPECT_NE(info("plant.ldr").find("language: Turkish\n"), std::string::npos);
    ASSERT_EQ(ziru("new " + file("en.ldr") + " --project-language en").exitCode, 0);
    EXPECT_NE(info("en.ldr").find("language: English\n"), std::string::npos);
    ASSERT_EQ(ziru("new " + file("tr.ldr") + " --project-language tr").exitCode, 0);
    EXPECT_NE(info("tr.ldr").find("language: Turkish\n"), std::string::npos);
    EXPECT_EQ(ziru("new " + file("de.ldr") + " --project-language de").exitCode, 2);

    // Language can be set alone or as Project/Language; the value is the language's own name, and
    // an unknown one lists the accepted names with exit 2.
    ASSERT_EQ(ziru("set " + file() + " Language=English").exitCode, 0);
    EXPECT_NE(info("plant.ldr").find("language: English\n"), std::string::npos);
    ASSERT_EQ(ziru("set " + file() + " Project/Language=Türkçe").exitCode, 0);
    EXPECT_NE(info("plant.ldr").find("language: Turkish\n"), std::string::npos);
    const ToolRun german = ziru("set " + file() + " Language=Deutsch");
    EXPECT_EQ(german.exitCode, 2);
    EXPECT_NE(german.output.find("'English', 'Türkçe'"), std::string::npos) << german.output;
}

TEST_F(TableCommands, ShowRefusesWhatItDoesNotUseAndSuggestsNames)
{
    struct Case
    {
        const char *arguments;
        int exitCode;
        const char *message;
    };
    // Options given to a table that does not use them are wrong usage and name the tables that do;
    // on their own tables they exit 0, and near-miss table names get a suggestion.
    const Case cases[] = {
        {"timers --conditions", 2,
         "--conditions is for counter-comparators and "
         "analog-comparators, not timers"},
        {"screens --conditions", 2, "--conditions is for"},
        {"counters --number 3", 2, "--number is for screen, not counters"},
        {"timers --alarm 0", 2, "--alarm and --from are for weekly-chart and yearly-chart"},
        {"counter-comparators --conditions", 0, "CntCmp1 = ON, if;"},
        {"screen --number 3", 0, "Scr3"},
        {"timer", 2, "unknown table 'timer'; did you mean 'timers'?"},
        {"sm-a-tabel", 2, "did you mean 'sm-a-table'?"},
        {"lamps", 2, "unknown table 'lamps'"},
    };
    // Exit-0 cases must also print their message, so the condition text and the screen name are
    // checked too.
    for (const Case &c : cases) {
        const ToolRun run = ziru("show " + file() + " " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos)
            << c.arguments << ": " << run.output;
    }
}

// Import holds a document to the tables' rules as the windows hold a user's entry.
TEST_F(TableCommands, ImportRefusesValuesThatBreakTheTablesRules)
{
    // Writes in.json with the format member plus the given members, then imports it into out.ldr;
    // English messages unless lang says otherwise, and more carries extra options.
    const auto import = [&](const std::string &members, const std::string &lang = "en",
                            const std::string &more = "") {
        std::ofstream(path("in.json"))
            << R"({"format": "ziru-ladder-project", )" << members << "}";
        return ziru("import " + file("in.json") + " -o " + file("out.ldr") + " --lang " + lang +
                    more);
    };
    struct Case
    {
        const char *name;
        const char *members;
        const char *message; // after "in.json: "
    };
    // Each case breaks a rule between fields, not a field's own range: preset above maxSet, tA
    // above taMax, a tA.Max. above the unit's 99:59, and a password holding G.
    const Case cases[] = {
        {"counter preset", R"("counters": [{"number": 3, "preset": 70, "maxSet": 50}])",
         "counters: Cnt3/Preset 70 breaks the rule \"Valid range: Min.SET ... Max.SET\" "
         "(Preset 70, Min.SET 0, Max.SET 50)"},
        {"timer tA", R"("timers": [{"number": 2, "ta": 50, "taMax": 40}])",
         "timers: Tmr2/tA 005.0 breaks the rule \"Valid range: tA.Min ... tA.Max\""},
        {"unit maximum", R"("timers": [{"number": 1, "timeUnit": 2, "ta": 120}])",
         "timers: Tmr1/tA.Max. 16:639 breaks the rule \"Valid range: tA.Min ... 99:59\""},
        {"password", R"("passwordFlags": [{"number": 4, "password": "12G4"}])",
         "password-flags: Pswd4/Password 12G4 breaks the rule"},
    };
    // A refused import writes no out.ldr at all.
    for (const Case &c : cases) {
        const ToolRun run = import(c.members);
        EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.output;
        EXPECT_NE(run.output.find(std::string("in.json: ") + c.message), std::string::npos)
            << c.name << ": " << run.output;
        EXPECT_FALSE(fs::exists(path("out.ldr"))) << c.name;
    }
    const ToolRun tr = import(cases[0].members, "tr");
    EXPECT_NE(tr.output.find("kuralına uymuyor"), std::string::npos) << tr.output;
    // --unchecked takes the export of a project whose values broke a rule back as it was.
    for (const Case &c : cases) {
        EXPECT_EQ(import(c.members, "en", " --unchecked").exitCode, 0) << c.name;
    }
    const ToolRun range =
        import(R"("counters": [{"number": 3, "preset": 70000}])", "en", " --unchecked");
    EXPECT_EQ(range.exitCode, 1) << "a field's own range still holds\n" << range.output;
    // The raw form takes a damaged project's values as they stand.
    EXPECT_EQ(
        import(R"("counters": [{"number": 3, "preset": {"raw": 70}, "maxSet": 50}])").exitCode, 0);
    // With taMax given as 5999 the same timer passes the checked import.
    EXPECT_EQ(
        import(R"("timers": [{"number": 1, "timeUnit": 2, "ta": 120, "taMax": 5999}])").exitCode,
        0);
    // Columns count from 1: the prefix import writes is 34 characters, so in [}] the '[' is column
    // 45 and the stray '}' column 46.
    const ToolRun broken = import(R"("timers": [}])");
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("in.json: not valid JSON: unexpected '}' at line 1, column 46"),
              std::string::npos)
        << broken.output;
}

TEST_F(TableCommands, ImageOfAProgramThatFailsTheCheckSaysSo)
{
    // The imported ladder holds one contact and no coil, so check fails with exit 1.
    std::ofstream(path("in.json")) << R"({"format": "ziru-ladder-project", "language": "english",
        "ladder": [{"line": 1, "contacts": ["DIn1"]}]})";
    ASSERT_EQ(ziru("import " + file("in.json") + " -o " + file("open.ldr")).exitCode, 0);
    const ToolRun check = ziru("check " + file("open.ldr"));
    ASSERT_EQ(check.exitCode, 1) << check.output;
    // image still writes both files, 15040 and 1024 bytes, exits 0 and repeats check's output.
    const ToolRun image = ziru("image " + file("open.ldr") + " --program " + file("p.bin") +
                               " --param " + file("q.bin"));
    EXPECT_EQ(image.exitCode, 0) << image.output;
    EXPECT_EQ(fs::file_size(path("p.bin")), 15040u);
    EXPECT_EQ(fs::file_size(path("q.bin")), 1024u);
    EXPECT_NE(image.output.find(check.output), std::string::npos) << image.output;
}

// Every page of the table registry is known to the commands: `ziru show` lists each page's
// names, `ziru set` each table, `ziru print` each page's document.
TEST_F(TableCommands, HelpListsEveryRegisteredPage)
{
    const ToolRun show = ziru("show --help");
    const ToolRun set = ziru("set --help");
    const ToolRun print = ziru("print --help");
    // For each registered page: show's help lists its name and any alias; set's help lists pages
    // that have a table, with their first entry and last column header; print's help lists pages
    // whose print place is above 0.
    for (const ziru::TablePage *page : ziru::TablePages()) {
        const std::string name(page->showName());
        EXPECT_NE(show.output.find("  " + name + " "), std::string::npos) << name;
        if (!page->alias.empty()) {
            EXPECT_NE(show.output.find("  " + std::string(page->alias) + " "), std::string::npos)
                << name;
        }
        if (page->table != nullptr) {
            EXPECT_NE(set.output.find("  " + name + " "), std::string::npos) << name;
            const ziru::ParamTable &table = page->table();
            EXPECT_NE(set.output.find(table.entryName(1)), std::string::npos) << name;
            EXPECT_NE(set.output.find(table.header(table.columnCount() - 1, true)),
                      std::string::npos)
                << name;
        }
        if (page->print.place > 0) {
            const std::string document(page->documentName());
            EXPECT_NE(print.output.find("  " + document + " "), std::string::npos) << document;
        }
    }
    // The table list in set's help is aligned: the name padded to a column, then the first and
    // last entries.
    EXPECT_NE(set.output.find("  timers            Tmr1 .. Tmr32\n"), std::string::npos)
        << set.output;
    EXPECT_NE(set.output.find("`ziru show FILE TABLE`"), std::string::npos);
    EXPECT_NE(set.output.find("Language=English|Türkçe"), std::string::npos);
}

// The commands' help ends as `ziru --help` does: the exit status, then examples.
TEST_F(TableCommands, HelpEndsWithTheExitStatusAndExamples)
{
    // The status block begins with code 0, and an example for the same command follows it.
    for (const char *command : {"set", "show", "import", "export", "new", "info", "image"}) {
        const std::string help = ziru(std::string(command) + " --help").output;
        const auto status = help.find("Exit status:\n  0  success\n");
        EXPECT_NE(status, std::string::npos) << command;
        EXPECT_NE(help.find("\nExample", status), std::string::npos) << command;
        EXPECT_NE(help.find(std::string("  ziru ") + command + " ", status), std::string::npos)
            << command;
    }
}

// A name copied from one command works in the other: `show` takes the print spelling of a
// table, and `print --docs` the show spelling of a document.
TEST_F(TableCommands, ShowAndPrintTakeEachOthersTableNames)
{
    struct Row
    {
        const char *showName;
        const char *printName;
    };
    // Each pair names one page: FindTablePage takes either spelling, and FindPrintDocument gives
    // the same document for both.
    const Row rows[] = {
        {"config-flags", "configuration-flags"},
        {"sm-a-table", "sma-table"},
        {"sm-a-inputs", "sma-inputs"},
        {"sm-a-outputs", "sma-outputs"},
        {"sm-b-table", "smb-table"},
        {"sm-b-inputs", "smb-inputs"},
        {"sm-b-outputs", "smb-outputs"},
        {"menus", "menu-design"},
        {"screens", "run-time-screens"},
    };
    std::string showNames;
    for (const Row &row : rows) {
        const ziru::TablePage *page = ziru::FindTablePage(row.printName);
        ASSERT_NE(page, nullptr) << row.printName;
        EXPECT_EQ(ziru::FindTablePage(row.showName), page) << row.showName;
        EXPECT_EQ(page->showName(), row.showName);
        EXPECT_EQ(page->documentName(), row.printName);
        EXPECT_EQ(ziru::FindPrintDocument(row.showName), ziru::FindPrintDocument(row.printName))
            << row.printName;
        // Gathers the show spellings into a comma list, e.g. config-flags,sm-a-table,..., for
        // print --docs.
        showNames += (showNames.empty() ? "" : ",") + std::string(row.showName);
    }
    // Where the spellings agree, as for timers, the document name is the show name.
    EXPECT_EQ(ziru::FindTablePage("timers")->documentName(), "timers");

    const ToolRun shown = ziru("show " + file() + " sm-b-inputs");
    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_EQ(ziru("show " + file() + " smb-inputs").output, shown.output);
    const ToolRun screens = ziru("show " + file() + " run-time-screens");
    EXPECT_EQ(screens.exitCode, 0) << screens.output;
    EXPECT_EQ(screens.output, ziru("show " + file() + " screens").output);

    // Printing every show spelling at once succeeds and writes all.pdf.
    const ToolRun print =
        ziru("print " + file() + " -o " + file("all.pdf") + " --docs " + showNames);
    EXPECT_EQ(print.exitCode, 0) << print.output;
    EXPECT_TRUE(fs::exists(path("all.pdf")));
    // Both spellings name one document.
    const ToolRun twice = ziru("print " + file() + " -o " + file("x.pdf") +
                               " --docs config-flags,configuration-flags");
    // Both spellings resolve to one document, so listing both is wrong usage, exit 2.
    EXPECT_EQ(twice.exitCode, 2);
    EXPECT_NE(twice.output.find("named twice"), std::string::npos) << twice.output;
}

} // namespace
