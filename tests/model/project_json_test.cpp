// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operands.h"
#include "model/project.h"
#include "model/project_file.h"
#include "model/project_json.h"
#include "model/text_codec.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <random>

using namespace ziru;
using Json = nlohmann::ordered_json;

namespace {

// Converts the UTF-8 literal to Windows-1254 before storing it, because the model's texts hold
// that code page. The import test reads such a field back through Cp1254ToUtf8 to compare it with
// UTF-8.
void SetText(auto &text, std::string_view utf8)
{
    text.assign(Utf8ToCp1254(utf8));
}

// A project with something in every table, Turkish texts and a drawn ladder.
std::unique_ptr<Project> BusyProject()
{
    // Starts from new-project defaults and overwrites chosen fields, so that the round trips below
    // compare values that differ from what a fresh import would fill in.
    auto project = MakeProject();
    ProjectModel &m = project->model;
    // Most settings move away from a new project's values (CommPort 1, TransferSpeed 1,
    // DiagramMode 0, DaylightSaving 1, TimeZone 2, as project_test checks), so dropping one of
    // them on export would show up as a difference.
    m.Language = 1, m.CommPort = 3, m.TransferSpeed = 2, m.DiagramMode = 1;
    m.DaylightSaving = 0, m.TimeZone = 4;
    // contact(column, line) takes the column first. The readable-form test expects this line to
    // export as "DIn1" (a normally open contact as a bare name), an object for DIn2 normally
    // closed, "wire", "inverter", and an object for ErrRTC with a rising edge.
    m.contact(1, 1) = LadderCell{kDIn, 1, kNormallyOpen};
    m.contact(2, 1) = LadderCell{kDIn, 2, kNormallyClosed};
    m.contact(3, 1) = LadderCell{kWire, 0, 0};
    m.contact(4, 1) = LadderCell{kInverter, 0, 0};
    m.contact(5, 1) = LadderCell{kSysFlag, kErrRTC, kRisingEdge};
    m.link(1, 1) = 2, m.link(2, 1) = 1, m.link(3, 1) = 1, m.link(4, 1) = 1, m.link(5, 1) = 1;
    m.contact(1, 2) = LadderCell{kDQ, 1, kFallingEdge};
    m.link(1, 2) = 10;
    m.coil(1) = LadderCell{kDQ, 1, kCoilSetLatch};
    m.coil(7) = LadderCell{kSmB, 3, 0};
    m.coil(8) = LadderCell{kScr, 32, kCoilToggle};
    m.coil(9) = LadderCell{kCnt, 5, kCntDirection};
    SetText(m.lineComment(1), "Çalıştır / Durdur ğüşİö");
    SetText(m.lineComment(256), "son satır");
    // Every one of the 32 timers, counters, comparators and set-menu items gets values that vary
    // with i, so a record swapped or dropped by number would differ. TimeUnit i % 9 stays inside
    // the 0..8 the importer allows. The readable-form test expects TimerFunction 5 (i = 5) to
    // export as "F".
    for (int i = 0; i < 32; ++i) {
        auto &t = m.Timers[i];
        t.TimerFunction = i % 12, t.Retentive = i % 2, t.TimeUnit = i % 9, t.TA = 100 + i;
        t.TB = i, t.TAMin = 1, t.TAMax = 5000, t.TBMin = 0, t.TBMax = 4000, t.LC = 1;
        SetText(t.LadderComment, "Zaman " + std::to_string(i));
        SetText(t.Comment, "Işık gecikmesi ŞĞÜ " + std::to_string(i));
        m.Counters[i].CounterType = 1, m.Counters[i].Preset = 500 + i;
        SetText(m.Counters[i].Comment, "Sayıcı");
        // Negative offsets, starting at -9999, check that signed values keep their sign through
        // JSON.
        m.CounterComparators[i].Offset = -9999 + i, m.CounterComparators[i].Operator = 5;
        SetText(m.CounterComparators[i].PresetComment, "önayar");
        m.SetMenuItems[i].Level = 1, m.SetMenuItems[i].Item = i;
    }
    for (auto &r : m.DiscreteInputs) {
        // FilterOn 250 is the top of the 0..250 range the ByteField refusal enforces, so the
        // maximum itself must be accepted.
        r.FilterOn = 250, r.FilterOff = 17, SetText(r.LadderComment, "Giriş");
    }
    for (auto &r : m.Keys) {
        r.FilterOff = 3;
    }
    for (auto &r : m.DiscreteOutputs) {
        SetText(r.Comment, "Çıkış");
    }
    for (auto &r : m.Auxiliaries) {
        r.Retentive = 1;
    }
    for (auto &r : m.SystemFlags) {
        r.LC = 1;
    }
    for (auto &r : m.TimerTicks) {
        SetText(r.LadderComment, "tik");
    }
    for (auto &r : m.ConfigFlags) {
        r.PowerOnValue = 1;
    }
    for (auto &r : m.PasswordFlags) {
        // The password is assigned raw, without SetText, since it is plain ASCII.
        r.Password.assign("0F0F");
    }
    for (auto &r : m.FastCounters) {
        r.Preset = 250;
    }
    for (auto &r : m.AnalogInputs) {
        // Reading0V is negative and Samples is 0, so an exporter that skipped zero-valued or
        // negative fields would lose them.
        r.Reading0V = -999, r.Samples = 0, r.LCDFormat = 2;
    }
    for (auto &r : m.AnalogComparators) {
        r.Operator = 7, r.HysNo = 16, r.Preset = -5, r.HysLCDFormat = 1;
        SetText(r.HysComment, "histerezis");
    }
    for (auto &alarm : m.WeeklyAlarms) {
        for (auto &ch : alarm.Channels) {
            // OnTime 1439 and Days[6], the last of the seven days the DaysLength case requires,
            // sit at the edges of their arrays and ranges.
            ch.OnEnabled = 1, ch.OnTime = 1439, ch.Days[6] = 1;
            SetText(ch.ChannelComment, "Pazar");
        }
    }
    for (auto &alarm : m.YearlyAlarms) {
        alarm.Channels[0].OnDay = 31, alarm.Channels[0].OffYear = 91;
    }
    // StatesB[47] and AnnexA.InputComment[19] are the last elements used, so indexing up to the
    // end of these arrays is covered.
    auto &sm = m.StateMachines;
    sm.RetentiveB = 1;
    sm.StatesA[0].C1Operand = 17, sm.StatesA[0].Q[15] = 2, sm.StatesB[47].Unit = 8;
    SetText(sm.AnnexA.InputComment[19], "giriş 16");
    sm.AnnexB.OutputLC[15] = 1;
    // page(32, 4) is the last screen page. The readable-form test expects its exported entry to
    // hold only its keys, active and paramType.
    m.page(32, 4).Active = 1, m.page(32, 4).ParamType = 20;
    SetText(m.page(0, 2).Line1, "Hoş geldiniz");
    m.Display.FlashOnTime = 20;
    // MenuItems[2][31] is the final menu item.
    m.MenuItems[2][31].EndMark = 0, m.MenuItems[2][31].ItemType = 11;
    m.MenuPasswords[0].PasswordActive = 1;
    m.SetMenuNotes[7].NoteDuration = 999;
    m.Level1PasswordOn = 1;
    SetText(m.PromptB, "Parola:");
    return project;
}

// Any bytes at all, as a file that passes its checksum may carry.
std::unique_ptr<Project> RandomProject(unsigned seed)
{
    // Overwrites every model byte with mt19937 output from a fixed seed, so each run tests the
    // same bytes. The cast keeps the low 8 bits of each 32-bit draw.
    auto project = MakeProject();
    std::mt19937 random(seed);
    for (auto &b : ModelBytes(project->model)) {
        b = std::uint8_t(random());
    }
    return project;
}

// Offset of the first significant byte in which two models differ; -1 when none does.
long FirstDifference(const ProjectModel &a, const ProjectModel &b)
{
    // Both images are compared instead of the raw models, so padding and the words that saving
    // sets (see the catalogue test) cannot cause false differences.
    const auto x = SignificantImage(a);
    const auto y = SignificantImage(b);
    // The result is the byte offset of the first mismatch. For example, images that first differ
    // at index 40 give 40.
    const auto at = std::mismatch(x.begin(), x.end(), y.begin());
    return at.first == x.end() ? -1 : long(at.first - x.begin());
}

// ldr model -> JSON -> model: the offset of the first significant difference, or -1.
long RoundTrip(const ProjectModel &model, bool full = false)
{
    // {full} selects the export form. The busy test runs both forms.
    const std::string text = ExportProjectJson(model, {full});
    // Imports into a fresh project, so any field the JSON leaves out takes its new-project default
    // (see ImportFillsNewProjectDefaults). A field the exporter omitted while it differed from the
    // default then shows up as a difference.
    auto back = MakeProject();
    const std::string error = ImportProjectJson(text, back->model);
    // EXPECT rather than ASSERT, since the helper must still return an offset. An import error is
    // reported, and the comparison usually fails as well.
    EXPECT_EQ(error, "");
    return FirstDifference(model, back->model);
}

} // namespace

TEST(ProjectJson, BusyProjectRoundTripsThroughJsonAndBothFileVersions)
{
    auto busy = BusyProject();
    EXPECT_EQ(RoundTrip(busy->model), -1);
    EXPECT_EQ(RoundTrip(busy->model, true), -1);

    // ldr -> json -> ldr: decode a saved file, export, import, encode, decode again.
    const std::array<std::uint8_t, 10> seed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // A fixed 10-byte seed makes both encodings of this test deterministic.
    const auto file = EncodeProjectFile(busy->model, kFileVersion23, seed);
    auto opened = MakeProject();
    ScriptedPrompt prompt;
    ASSERT_EQ(DecodeProjectFile(*opened, file, prompt), OpenOutcome::Opened);
    auto imported = MakeProject();
    // Exports the model decoded from the file and imports that text into another fresh project.
    // This checks that decoding a file yields a model the JSON path can carry whole.
    ASSERT_EQ(ImportProjectJson(ExportProjectJson(opened->model), imported->model), "");
    auto reopened = MakeProject();
    ASSERT_EQ(DecodeProjectFile(*reopened,
                                EncodeProjectFile(imported->model, kFileVersion23, seed), prompt),
              OpenOutcome::Opened);
    // Encodes and decodes again, then compares with the original busy model. The data has passed
    // through the file format twice and JSON once.
    EXPECT_EQ(FirstDifference(reopened->model, busy->model), -1);
}

TEST(ProjectJson, ArbitraryModelBytesRoundTrip)
{
    // Out-of-range kinds, codes, lengths and bytes that Windows-1254 leaves undefined must
    // all come back: the model is taken unchecked from files.
    for (unsigned seed : {1u, 2u, 3u}) {
        // Each seed gives a model with out-of-range values in every field. `<< seed` names the
        // seed that failed.
        auto project = RandomProject(seed);
        EXPECT_EQ(RoundTrip(project->model), -1) << seed;
    }
}

TEST(ProjectJson, NewProjectExportsOnlyTheSettingsAndAnEmptyLadder)
{
    auto project = MakeProject();
    // Json is nlohmann::ordered_json, so the parsed members keep the order in which the exporter
    // wrote them.
    const Json doc = Json::parse(ExportProjectJson(project->model));
    // Defaults are exported by name: Language 1 as "turkish", TransferSpeed 1 as "fast",
    // DiagramMode 0 as "ladder", DaylightSaving 1 as "automatic". The tables are absent and the
    // ladder is an empty array.
    const Json expected = {{"format", "ziru-ladder-project"}, {"formatVersion", 1},
                           {"language", "turkish"},           {"commPort", 1},
                           {"transferSpeed", "fast"},         {"diagram", "ladder"},
                           {"daylightSaving", "automatic"},   {"timeZone", 2},
                           {"ladder", Json::array()}};
    EXPECT_EQ(doc, expected);
}

TEST(ProjectJson, FieldCatalogueCoversEveryByteButPaddingAndTheFileWords)
{
    // A field missing from the JSON form would be lost silently. With every byte 0xFF (text
    // lengths then read as the capacity), the significant image may clear exactly the
    // records' padding and the version word and device code that saving sets.
    auto project = MakeProject();
    // With every byte 0xFF, any zero in the image can only be a byte that SignificantImage
    // cleared.
    for (auto &b : ModelBytes(project->model)) {
        b = 0xFF;
    }
    const auto image = SignificantImage(project->model);
    // Each term is a record count times that record's padding bytes; for example, 28 discrete
    // inputs times 3 gives 84. The sum is 1660, so the expected zero count is 1668 once the 8
    // bytes of the file words are added. An extra zero means a field outside the JSON catalogue,
    // and a missing zero means a padding byte the catalogue claims as a field.
    const std::size_t padding = 32 * 1    // timers
                                + 32 * 1  // counters
                                + 28 * 3  // discrete inputs
                                + 20 * 1  // discrete outputs
                                + 48 * 1  // auxiliaries
                                + 132 * 3 // screen pages
                                + 96 * 3  // menu items
                                + 3 * 5   // menu passwords
                                + 96 * 2  // state rows
                                + 3 * 3   // keys
                                + 32 * 3  // counter comparators
                                + 2 * 1   // fast counters
                                + 16 * 1  // system flags
                                + 4 * 2   // analog inputs
                                + 2 * 1   // timer ticks
                                + 16 * 5  // analog comparators
                                + 4 * 1   // configuration flags
                                + 4 * 4   // password flags
                                + 32 * 5  // weekly alarm channels
                                + 32 * 5; // yearly alarm channels
    EXPECT_EQ(std::size_t(std::count(image.begin(), image.end(), 0)), padding + 8);
}

TEST(ProjectJson, ReadableFormOfCellsLinksAndTexts)
{
    auto project = BusyProject();
    ProjectModel &m = project->model;
    // Values the readable names cannot express must still export: an unknown kind, a variant Pswd
    // lacks, link code 12 above 0..11, and byte 0x81.
    m.contact(1, 3) = LadderCell{99, 4, 0};              // no such kind
    m.contact(2, 3) = LadderCell{kPswd, 1, kRisingEdge}; // a variant Pswd does not offer
    m.link(2, 3) = 12;
    m.lineComment(3).assign("a\x81z"); // 0x81 is undefined in Windows-1254
    const Json doc = Json::parse(ExportProjectJson(m));
    const Json &line1 = doc["ladder"][0];
    EXPECT_EQ(line1["line"], 1);
    EXPECT_EQ(line1["contacts"],
              Json::parse(R"(["DIn1", {"operand": "DIn2", "variant": "normallyClosed"}, "wire",
                             "inverter", {"operand": "ErrRTC", "variant": "risingEdge"}])"));
    EXPECT_EQ(line1["links"], Json::parse(R"(["LRD", "LR", "LR", "LR", "LR"])"));
    EXPECT_EQ(line1["coil"], Json::parse(R"({"operand": "DQ1", "type": "setLatch"})"));
    EXPECT_EQ(line1["comment"], "Çalıştır / Durdur ğüşİö");
    const Json &line3 = doc["ladder"][2];
    // A kind with no name falls back to raw numbers for kind, index and variant. A known kind with
    // an unsupported variant also goes numeric, giving kind 19 and variant 2.
    EXPECT_EQ(line3["contacts"][0], Json::parse(R"({"kind": 99, "index": 4, "variant": 0})"));
    EXPECT_EQ(line3["contacts"][1], Json::parse(R"({"kind": 19, "index": 1, "variant": 2})"));
    EXPECT_EQ(line3["links"][1], Json::parse(R"({"raw": 12})"));
    // The undefined byte 0x81 comes back as U+0081, so the importer can restore the same byte.
    EXPECT_EQ(line3["comment"], "a\u0081z");
    EXPECT_EQ(doc["ladder"][3]["coil"], "SmBInt");
    EXPECT_EQ(doc["ladder"][4]["coil"], Json::parse(R"({"operand": "Scr32", "type": "timed"})"));
    EXPECT_EQ(doc["timers"][5]["timerFunction"], "F");
    // TransferSpeed 2 exports as "normal", against "fast" for the default 1.
    EXPECT_EQ(doc["transferSpeed"], "normal");
    EXPECT_EQ(doc["screens"].back(), Json::parse(R"({"screen": 32, "page": 4, "active": 1,
                                                     "paramType": 20})"));
}

TEST(ProjectJson, ImportFillsNewProjectDefaults)
{
    auto model = MakeProject();
    // This value must be overwritten even though timer 1 is absent from the JSON, because the
    // import rebuilds the whole model from new-project defaults.
    model->model.Timers[0].TA = 77; // replaced as a whole
    const std::string error = ImportProjectJson(R"({
        "format": "ziru-ladder-project",
        "language": "english",
        "ladder": [{"line": 4, "contacts": ["DIn3", null, "KeyFlt2"], "links": [1, "RL", "DL"],
                    "coil": {"operand": "Tmr2", "type": "reset"}}],
        "timers": [{"number": 2, "timeUnit": 2, "ta": 90}],
        "screens": [{"screen": 3, "page": 2, "line1": "Sıcaklık"}]
    })",
                                                model->model);
    ASSERT_EQ(error, "");
    const ProjectModel &m = model->model;
    // "english" maps to Language 0. CommPort, which the JSON omits, takes its default of 1.
    EXPECT_EQ(m.Language, 0);
    EXPECT_EQ(m.CommPort, 1);
    // Timer numbers are one-based, so "number": 2 fills Timers[1], and Timers[0] keeps the default
    // TA of 10 instead of 77.
    EXPECT_EQ(m.Timers[0].TA, 10);
    EXPECT_EQ(m.Timers[1].TimeUnit, 2);
    EXPECT_EQ(m.Timers[1].TA, 90);
    // The other fields of a record the JSON does name still take defaults, here TAMax 9999.
    EXPECT_EQ(m.Timers[1].TAMax, 9999);
    EXPECT_EQ(m.contact(3, 4).Kind, kKeyFlt);
    EXPECT_EQ(m.contact(3, 4).Index, 2);
    // Links accept a raw code (1) or side letters in any order: "RL" gives code 1 (LR) and "DL"
    // gives 8 (LD).
    EXPECT_EQ(m.link(2, 4), 1);
    EXPECT_EQ(m.link(3, 4), 8);
    EXPECT_EQ(m.coil(4).Kind, kTmr);
    EXPECT_EQ(m.coil(4).Variant, kTmrReset);
    EXPECT_EQ(Cp1254ToUtf8(m.page(3, 2).Line1.str()), "Sıcaklık");
    // Pages the JSON omits keep their default texts, such as "3. Ekran".
    EXPECT_EQ(m.page(3, 1).Line1.str(), "3. Ekran");
    EXPECT_EQ(CountUsedLines(m), 1);
}

struct RefusedCase
{
    // Becomes the instantiated test's name through the lambda at the end of
    // INSTANTIATE_TEST_SUITE_P.
    const char *name;
    const char *members; // JSON members after the format tag
    const char *error;   // expected message
};

class ProjectJsonRefusal : public testing::TestWithParam<RefusedCase>
{
};

TEST_P(ProjectJsonRefusal, NamesTheFieldAndLeavesTheModel)
{
    const RefusedCase &c = GetParam();
    auto project = BusyProject();
    // Captured before the import, so a refusal can be checked to leave every significant byte of a
    // non-default model as it was.
    const auto before = SignificantImage(project->model);
    std::string text = R"({"format": "ziru-ladder-project")";
    // Adds the comma only when there are members, so an empty case still gives valid JSON.
    text += c.members[0] != '\0' ? std::string(", ") + c.members + "}" : "}";
    // The message names the field by its path, with array indices counted from 0 in document
    // order.
    EXPECT_EQ(ImportProjectJson(text, project->model), c.error);
    EXPECT_EQ(SignificantImage(project->model), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ProjectJsonRefusal, testing::Values(
    RefusedCase{"UnknownRootField", R"("colour": 1)", "colour: unknown field"},
    RefusedCase{"UnitOutOfRange", R"("timers": [{"number": 4, "timeUnit": 12}])",
                "timers[0].timeUnit: 12 is out of range 0..8"},
    RefusedCase{"WrongType", R"("commPort": "one")", "commPort: expected an integer"},
    RefusedCase{"Fraction", R"("commPort": 1.5)", "commPort: expected an integer"},
    RefusedCase{"UnknownName", R"("language": "german")",
                R"(language: "german" is not one of "english", "turkish")"},
    RefusedCase{"UnknownRecordField", R"("timers": [{"number": 1, "tA": 5}])",
                "timers[0].tA: unknown field"},
    RefusedCase{"MissingKey", R"("timers": [{"ta": 5}])", "timers[0].number: missing"},
    RefusedCase{"KeyOutOfRange", R"("timers": [{"number": 33}])",
                "timers[0].number: 33 is out of range 1..32"},
    RefusedCase{"SecondKeyMissing", R"("screens": [{"screen": 1}])", "screens[0].page: missing"},
    RefusedCase{"RecordTwice", R"("counters": [{"number": 2}, {"number": 2, "preset": 1}])",
                "counters[1]: names a record given before"},
    RefusedCase{"TextTooLong", R"("discreteInputs": [{"number": 1, )"
                                R"("ladderComment": "123456789012345678901"}])",
                "discreteInputs[0].ladderComment: is longer than 20 characters"},
    RefusedCase{"TextOutsideCodePage", R"("ladder": [{"line": 1, "comment": "日本"}])",
                "ladder[0].comment: holds a character that Windows-1254 (Turkish) lacks"},
    RefusedCase{"DaysLength", R"("weeklyAlarms": [{"number": 1, "channel": 1, "days": [1, 0]}])",
                "weeklyAlarms[0].days: expected an array of 7 integers"},
    RefusedCase{"DayValue", R"("weeklyAlarms": [{"number": 1, "channel": 1, )"
                             R"("days": [0, 0, 0, 0, 0, 0, 2]}])",
                "weeklyAlarms[0].days[6]: 2 is out of range 0..1"},
    RefusedCase{"GroupField", R"("setMenu": {"items": [{"number": 1, "level": 5}]})",
                "setMenu.items[0].level: 5 is out of range 0..1"},
    RefusedCase{"UnknownGroupField", R"("display": {"color": 1})", "display.color: unknown field"},
    RefusedCase{"ByteField", R"("discreteInputs": [{"number": 1, "filterOn": 251}])",
                "discreteInputs[0].filterOn: 251 is out of range 0..250"},
    RefusedCase{"RawExtraMember", R"("language": {"raw": 5, "x": 1})", "language.x: unknown field"},
    RefusedCase{"RawTooLarge", R"("timeZone": {"raw": 4294967296})",
                "timeZone.raw: 4294967296 is out of range -2147483648..2147483647"},
    RefusedCase{"NoContactOperand", R"("ladder": [{"line": 1, "contacts": ["DIn29"]}])",
                R"(ladder[0].contacts[0]: "DIn29" is not a contact operand)"},
    RefusedCase{"NoCoilOperand", R"("ladder": [{"line": 1, "coil": "DIn1"}])",
                R"(ladder[0].coil: "DIn1" is not a coil operand)"},
    RefusedCase{"VariantNotOffered", R"("ladder": [{"line": 2, "contacts": )"
                                      R"([{"operand": "Pswd1", "variant": "risingEdge"}]}])",
                R"(ladder[0].contacts[0].variant: "risingEdge" is not one of )"
                R"("normallyOpen", "normallyClosed")"},
    RefusedCase{"CoilTypeNotOffered", R"("ladder": [{"line": 2, )"
                                       R"("coil": {"operand": "Tmr1", "type": "setLatch"}}])",
                R"(ladder[0].coil.type: "setLatch" is not one of "start", "reset", "gate")"},
    RefusedCase{"BadLink", R"("ladder": [{"line": 1, "links": ["LR", "LX"]}])",
                R"(ladder[0].links[1]: "LX" is not a link (a code 0..11 or the sides it joins: )"
                "LR, LRD, LRU, RUD, LUD, UD, LRUD, LD, RD, LU, RU)"},
    RefusedCase{"LinkCode", R"("ladder": [{"line": 1, "links": [12]}])",
                "ladder[0].links[0]: 12 is out of range 0..11"},
    RefusedCase{"LineTwice", R"("ladder": [{"line": 1}, {"line": 1}])",
                "ladder[1].line: line 1 appears twice"},
    RefusedCase{"LineZero", R"("ladder": [{"line": 0}])", "ladder[0].line: 0 is out of range 1..256"},
    RefusedCase{"SixContacts", R"("ladder": [{"line": 1, )"
                               R"("contacts": [null, null, null, null, null, null]}])",
                "ladder[0].contacts: has more than 5 entries"},
    RefusedCase{"UnknownLineField", R"("ladder": [{"line": 1, "coils": "DQ1"}])",
                "ladder[0].coils: unknown field"},
    RefusedCase{"FormatVersion", R"("formatVersion": 2)", "formatVersion: 2 is out of range 1..1"}),
    [](const testing::TestParamInfo<RefusedCase> &info) { return info.param.name; });
// clang-format on

TEST(ProjectJson, RefusesDocumentsThatAreNotProjects)
{
    auto project = MakeProject();
    // The format tag is checked before any other member, so "language" is never reached here.
    EXPECT_EQ(ImportProjectJson(R"({"language": "english"})", project->model), "format: missing");
    EXPECT_EQ(ImportProjectJson(R"({"format": "other"})", project->model),
              R"(format: expected "ziru-ladder-project")");
    EXPECT_EQ(ImportProjectJson("[]", project->model), "expected a JSON object");
    // rfind(prefix, 0) == 0 only checks the prefix. The rest of the message is covered by the next
    // test.
    EXPECT_EQ(ImportProjectJson("{", project->model).rfind("not valid JSON: ", 0), 0u);
}

// A text that is no JSON is refused in a sentence of the program's own that says where,
// in lines and characters, not in the parser library's words.
TEST(ProjectJson, TextThatIsNoJsonIsRefusedWithItsLineAndColumn)
{
    struct Case
    {
        const char *name;
        std::string_view text;
        const char *english;
        const char *turkish;
    };
    // Columns count characters: in the second case each "ş" is two UTF-8 bytes, yet 'x' is
    // reported at column 17, where byte counting would give 19. A line break is reported as
    // U+000A. For a text that ends early, the column is one past its last character (10 characters
    // give column 11; empty gives 1).
    const Case cases[] = {
        {"a comma before the end", "{\n  \"format\": 1,\n}",
         "not valid JSON: unexpected '}' at line 3, column 1",
         "geçerli JSON değil: satır 3, sütun 1 konumunda beklenmeyen '}'"},
        {"columns count characters", "{\"format\": \"şş\" x}",
         "not valid JSON: unexpected 'x' at line 1, column 17",
         "geçerli JSON değil: satır 1, sütun 17 konumunda beklenmeyen 'x'"},
        {"a line break in a string", "{\"a\": \"x\ny\"}",
         "not valid JSON: unexpected U+000A at line 1, column 9",
         "geçerli JSON değil: satır 1, sütun 9 konumunda beklenmeyen U+000A"},
        {"the end comes early", "{\"format\":",
         "not valid JSON: the text ends at line 1, column 11 before the document is complete",
         "geçerli JSON değil: metin, belge tamamlanmadan satır 1, sütun 11 konumunda bitiyor"},
        {"nothing at all", "",
         "not valid JSON: the text ends at line 1, column 1 before the document is complete",
         "geçerli JSON değil: metin, belge tamamlanmadan satır 1, sütun 1 konumunda bitiyor"},
    };
    auto project = MakeProject();
    for (const Case &c : cases) {
        // The third argument chooses the language of the message: true for English, false for
        // Turkish.
        EXPECT_EQ(ImportProjectJson(c.text, project->model, true), c.english) << c.name;
        EXPECT_EQ(ImportProjectJson(c.text, project->model, false), c.turkish) << c.name;
    }
}

TEST(ProjectJson, ImportReportsRawValues)
{
    auto project = MakeProject();
    // The same report is reused, so the second import must set rawValues itself.
    JsonImportReport report;
    ASSERT_EQ(ImportProjectJson(R"({"format": "ziru-ladder-project", "counters": [{"number": 1,
                                    "preset": 70, "maxSet": 50}]})",
                                project->model, true, &report),
              "");
    // Plain values leave rawValues false. A preset of 70 above a maxSet of 50 is still accepted.
    EXPECT_FALSE(report.rawValues);
    ASSERT_EQ(ImportProjectJson(R"({"format": "ziru-ladder-project", "counters": [{"number": 1,
                                    "preset": {"raw": 70000}}]})",
                                project->model, true, &report),
              "");
    // A {"raw": ...} value sets rawValues and is stored as given. This lets a preset of 70000 into
    // the model.
    EXPECT_TRUE(report.rawValues);
    EXPECT_EQ(project->model.Counters[0].Preset, 70000);
}

TEST(ProjectJson, RefusalsSpeakTurkishWhenAsked)
{
    auto project = MakeProject();
    // Only the sentence is translated: the field path and numbers stay as in English.
    EXPECT_EQ(ImportProjectJson(R"({"format": "ziru-ladder-project", "timers": [{"number": 1,
                                    "timeUnit": 12}]})",
                                project->model, false),
              "timers[0].timeUnit: 12, 0..8 aralığının dışında");
    EXPECT_EQ(ImportProjectJson(R"({"format": "ziru-ladder-project", "renk": 1})", project->model,
                                false),
              "renk: bilinmeyen alan");
}
