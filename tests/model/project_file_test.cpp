// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_test_support.h"

#include "messages/message_table.h"
#include "model/operands.h"
#include "model/project_file.h"
#include "support/scripted_prompt.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ziru;
using ziru::test::ReadBytes;
using ziru::test::TempDir;
using ziru::test::WriteBytes;

namespace {

// Fixed seed, so EncodeProjectFile output repeats from run to run. SaveFile draws its own seed
// (see TwoSavesDifferButOpenEqual).
constexpr FileSeed kSeed = {11, 22, 33, 44, 55, 66, 77, 88, 99, 110};

std::vector<std::uint8_t> Body(const std::vector<std::uint8_t> &file)
{
    // Strips the header and the trailing zeros and unscrambles what lies between. The length
    // passed is the body length, the file size less kFileHeaderSize and kFileTrailingZeros.
    return UnwrapBody(file, file.size() - kFileHeaderSize - kFileTrailingZeros);
}

// A valid file whose plain version word (and device code) are replaced.
std::vector<std::uint8_t> WithHeaderWords(std::vector<std::uint8_t> file, std::int32_t version,
                                          std::int32_t device)
{
    auto body = Body(file);
    // The body starts with the version word and then the device code, each a little-endian 32-bit
    // value.
    WriteU32Le(body.data(), std::uint32_t(version));
    WriteU32Le(body.data() + 4, std::uint32_t(device));
    // Rewrapped with the file's own seed. The cases below get version or device messages rather
    // than message 47, so the rewrapped file passes the damage checks.
    return WrapBody(body, SeedOf(file), kFileTrailingZeros);
}

bool SameBytes(const ProjectModel &a, const ProjectModel &b, std::size_t from, std::size_t to)
{
    // Compares the half-open byte range [from, to) of the two models' bytes.
    return std::memcmp(ModelBytes(a).data() + from, ModelBytes(b).data() + from, to - from) == 0;
}

// A project that differs from a new one in every block 3..40.
std::unique_ptr<Project> EditedProject()
{
    auto project = MakeProject();
    // Seed 7 makes the random fill repeatable.
    ziru::test::FillRandom(project->model, 7);
    // Language is set after the fill, so messages shown while this project stays in place come in
    // English, as UnsupportedVersionIsRefusedAsACleanState expects.
    project->model.Language = 0;
    return project;
}

} // namespace

TEST(Keystream, ZeroSeedFillsWithOnesUntilBothTapsAreOne)
{
    Keystream stream(FileSeed{});
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(stream.next());
    }
    EXPECT_EQ(first, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2}));
}

TEST(Keystream, TapsAreTheThirdAndSeventhByte)
{
    // 3 * 5 + 1 = 16; then S[2] = 0 (old S[3]) gives 1; the state shifts k in twice.
    Keystream stream(FileSeed{0, 0, 3, 0, 0, 0, 5, 0, 0, 200});
    EXPECT_EQ(stream.next(), 16);
    EXPECT_EQ(stream.next(), 1);
    // 255 * 255 mod 255 + 1 = 1: k is never 0.
    Keystream full(FileSeed{255, 255, 255, 255, 255, 255, 255, 255, 255, 255});
    EXPECT_EQ(full.next(), 1);
}

// The keystream step word for word: k from S[2] and S[6], S[9] = k, shift down by one.
std::vector<std::uint8_t> ReferenceStream(FileSeed s, std::size_t count)
{
    std::vector<std::uint8_t> out;
    for (std::size_t n = 0; n < count; ++n) {
        // The modulo gives 0 to 254 and the +1 shifts that to 1 to 255, so k is never 0.
        const auto k = std::uint8_t((s[2] * s[6]) % 255 + 1);
        s[9] = k;
        // k is written to S[9] and then every byte moves down one place, so k sits in both S[8]
        // and S[9]. It reaches the tap S[6] two steps later and S[2] six steps later.
        for (int i = 0; i < 9; ++i) {
            s[i] = s[i + 1];
        }
        out.push_back(k);
    }
    return out;
}

TEST(Keystream, SingleStepsAndBlocksFollowTheStepRule)
{
    const FileSeed seeds[] = {{}, kSeed, {255, 254, 253, 252, 251, 250, 249, 248, 247, 246}};
    for (const FileSeed &seed : seeds) {
        // 10000 reference bytes cover 100 single steps, a 5000-byte block, one more step and a
        // 4899-byte tail.
        const auto expected = ReferenceStream(seed, 10000);
        Keystream stepped(seed);
        for (std::size_t i = 0; i < 100; ++i) {
            ASSERT_EQ(stepped.next(), expected[i]) << i;
        }
        // Blocks after single steps, across the block sizes used inside.
        std::vector<std::uint8_t> zeros(9900, 0);
        // Applied to zero bytes, the block gives the keystream bytes themselves, which the equal
        // checks below compare.
        stepped.apply(std::span(zeros).first(5000));
        // 100 steps and a 5000-byte block put the next byte at index 5100, so a block advances the
        // state by exactly its length.
        EXPECT_EQ(stepped.next(), expected[5100]);
        // zeros[5000] stays zero because its keystream byte went to next(). The tail from 5001 to
        // 9899 is 4899 bytes and lines up with reference bytes 5101 to 9999.
        stepped.apply(std::span(zeros).subspan(5001));
        EXPECT_TRUE(std::equal(zeros.begin(), zeros.begin() + 5000, expected.begin() + 100));
        EXPECT_TRUE(std::equal(zeros.begin() + 5001, zeros.end(), expected.begin() + 5101));
    }
}

TEST(ProjectFile, SizesVersionTextsAndBackupNames)
{
    // 514 and 515 give the 2.2 and 2.3 file sizes, and any other version gives 20.
    EXPECT_EQ(GetLadderWorkFileSize(514), 109368);
    EXPECT_EQ(GetLadderWorkFileSize(515), 117300);
    EXPECT_EQ(GetLadderWorkFileSize(513), 20);
    EXPECT_EQ(GetLadderWorkFileSize(0), 20);

    // Values from 256 up read as high byte and low byte (515 = 0x203 gives V2.3). Smaller values
    // read as tens and last digit (123 gives V12.3).
    const std::pair<std::int32_t, const char *> texts[] = {
        {516, "V2.4"}, {515, "V2.3"}, {11, "V1.1"}, {123, "V12.3"},
        {5, "V0.5"},   {0, "V0.0"},   {256, "V1.0"}};
    for (const auto &[version, text] : texts) {
        EXPECT_EQ(VersionText(version), text) << version;
    }

    // The last four characters of the file name are dropped and "_backup_.ldr" is appended.
    // "plant.ldr" loses ".ldr" and "x.LDR" loses ".LDR", so the extension always comes out lower
    // case.
    EXPECT_EQ(BackupName("plant.ldr"), "plant_backup_.ldr");
    EXPECT_EQ(BackupName("/a/b/x.LDR"), "/a/b/x_backup_.ldr");
    EXPECT_EQ(BackupName("ab"), "_backup_.ldr");
    // A short file name gives way whole; its folder stays, so the backup sits beside it.
    EXPECT_EQ(BackupName("/a/b/c.x"), "/a/b/_backup_.ldr");
    // Characters, not bytes: "şş.ld" loses ".ld" and one "ş" whole.
    EXPECT_EQ(BackupName("\xC5\x9F\xC5\x9F.ld"), "\xC5\x9F_backup_.ldr");
}

TEST(ProjectFile, Version23FileLayout)
{
    auto project = MakeProject();
    const auto file = EncodeProjectFile(project->model, kFileVersion23, kSeed);
    ASSERT_EQ(file.size(), 117300u);
    // Layout: four fixed bytes, the ten seed bytes in plain at 4 to 13, zeros at 14 and 15, a
    // little-endian checksum at 16 to 19, the scrambled body, and three zero bytes at the end.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 4),
              (std::vector<std::uint8_t>{0x78, 0x56, 0x34, 0x12}));
    EXPECT_TRUE(std::equal(kSeed.begin(), kSeed.end(), file.begin() + 4));
    EXPECT_EQ(file[14], 0);
    EXPECT_EQ(file[15], 0);
    EXPECT_EQ(file[117297], 0);
    EXPECT_EQ(file[117298], 0);
    EXPECT_EQ(file[117299], 0);
    std::uint32_t sum = 0;
    // The checksum is a 32-bit sum of every byte from offset 20 to the end, the three trailing
    // zeros included.
    for (std::size_t i = 20; i < file.size(); ++i) {
        sum += file[i];
    }
    EXPECT_EQ(ReadU32Le(file.data() + 16), sum);
    // Encoding writes the version word and device code into the model it is given, not only into
    // the file.
    EXPECT_EQ(project->model.FileVersion, 515);
    EXPECT_EQ(project->model.DeviceCode, 256);

    // The body is the model's bytes, scrambled from the seed.
    const auto body = Body(file);
    const auto model = ModelBytes(project->model);
    EXPECT_TRUE(std::equal(body.begin(), body.end(), model.begin(), model.end()));
    // The 2.2 file is shorter; VersionWordsDecideWhatOpens shows it reads back only up to
    // kModelBytesV22.
    EXPECT_EQ(EncodeProjectFile(project->model, kFileVersion22, kSeed).size(), 109368u);
}

TEST(ProjectFile, AnyModelSurvivesOpenSaveOpenInEveryByte)
{
    TempDir dir;
    auto original = EditedProject();
    ScriptedPrompt prompt;
    ASSERT_TRUE(SaveFile(*original, dir.file("a.ldr"), kFileVersion23, prompt));

    auto first = MakeProject();
    ASSERT_EQ(OpenLadderFile(*first, dir.file("a.ldr"), prompt), OpenOutcome::Opened);
    ASSERT_TRUE(SaveFile(*first, dir.file("b.ldr"), kFileVersion23, prompt));
    auto second = MakeProject();
    ASSERT_EQ(OpenLadderFile(*second, dir.file("b.ldr"), prompt), OpenOutcome::Opened);
    // A current-version file opens without any message.
    EXPECT_TRUE(prompt.shown().empty());

    // Saving and opening keeps every byte of the model, and a second cycle changes nothing more.
    EXPECT_TRUE(SameBytes(original->model, first->model, 0, kModelBytes));
    EXPECT_TRUE(SameBytes(first->model, second->model, 0, kModelBytes));
    EXPECT_FALSE(IsModified(*second));
    // A successful open takes the file's name and leaves the project unmodified.
    EXPECT_EQ(second->fileName, dir.file("b.ldr"));
}

TEST(ProjectFile, TwoSavesDifferButOpenEqual)
{
    TempDir dir;
    auto project = MakeProject();
    project->model.contact(1, 1) = LadderCell{kDIn, 3, 0};
    ScriptedPrompt prompt;
    ASSERT_TRUE(SaveFile(*project, dir.file("1.ldr"), kFileVersion23, prompt));
    ASSERT_TRUE(SaveFile(*project, dir.file("2.ldr"), kFileVersion23, prompt));
    const auto one = ReadBytes(dir.file("1.ldr"));
    const auto two = ReadBytes(dir.file("2.ldr"));
    ASSERT_EQ(one.size(), two.size());
    // Each save draws a fresh seed, so the plain seed bytes 4 to 13 differ between the two files.
    EXPECT_FALSE(std::equal(one.begin() + 4, one.begin() + 14, two.begin() + 4));
    std::size_t differing = 0;
    for (std::size_t i = 20; i < one.size(); ++i) {
        differing += one[i] != two[i];
    }
    // With different keystreams, more than half of the bytes from offset 20 differ, yet both files
    // decode to the saved model.
    EXPECT_GT(differing, one.size() / 2);

    auto a = MakeProject();
    auto b = MakeProject();
    ASSERT_EQ(DecodeProjectFile(*a, one, prompt), OpenOutcome::Opened);
    ASSERT_EQ(DecodeProjectFile(*b, two, prompt), OpenOutcome::Opened);
    EXPECT_TRUE(SameBytes(a->model, b->model, 0, kModelBytes));
    EXPECT_TRUE(SameBytes(a->model, project->model, 0, kModelBytes));
}

TEST(ProjectFile, OpenSwitchesToTheFilesLanguageAndTakesItsName)
{
    TempDir dir;
    auto english = MakeProject();
    english->model.Language = 0;
    english->model.CommPort = 3;
    ScriptedPrompt prompt;
    ASSERT_TRUE(SaveFile(*english, dir.file("en.ldr"), kFileVersion23, prompt));
    EXPECT_EQ(english->fileName, dir.file("en.ldr"));
    EXPECT_FALSE(IsModified(*english));

    auto project = MakeProject();
    project->fileName = "old.ldr";
    ASSERT_EQ(OpenLadderFile(*project, dir.file("en.ldr"), prompt), OpenOutcome::Opened);
    // Opening replaces the project's language with the file's Language 0, so english() turns true.
    // CommPort also comes from the file.
    EXPECT_TRUE(project->model.english());
    EXPECT_EQ(project->model.CommPort, 3);
    EXPECT_EQ(project->fileName, dir.file("en.ldr"));
}

TEST(ProjectFile, Version22KeepsBlocks1To33AndOpensWithNewBlocks34To40)
{
    TempDir dir;
    auto project = EditedProject();
    ScriptedPrompt prompt;
    project->fileName = "kept.ldr";
    const auto before = std::make_unique<ProjectModel>(project->model);
    // Saving as 2.2 leaves the project's name and model bytes alone, and the project stays
    // unmodified.
    ASSERT_TRUE(SaveFile(*project, dir.file("old.ldr"), kFileVersion22, prompt));
    EXPECT_EQ(project->fileName, "kept.ldr"); // version 2.2 never takes the name
    EXPECT_TRUE(SameBytes(*before, project->model, 0, kModelBytes))
        << "only the file is version 2.2: the model stays as it was";
    EXPECT_FALSE(IsModified(*project));
    EXPECT_EQ(ReadBytes(dir.file("old.ldr")).size(), 109368u);

    auto opened = MakeProject();
    ASSERT_EQ(OpenLadderFile(*opened, dir.file("old.ldr"), prompt), OpenOutcome::Opened);
    // Opening a 2.2 file shows message 254 with an information icon, after the file's language has
    // been taken.
    ASSERT_EQ(prompt.numbers(), std::vector<int>{254});
    EXPECT_EQ(prompt.shown()[0].icon, kIconInformation);
    EXPECT_TRUE(prompt.shown()[0].english); // in the language just read from the file
    EXPECT_EQ(opened->model.FileVersion, 514);
    // The file holds the model with the version word and device code that saving sets.
    const auto written = std::make_unique<ProjectModel>(project->model);
    // Run on a copy only for its side effect on the version word and device code. The returned
    // bytes are dropped.
    EncodeProjectFile(*written, kFileVersion22, kSeed);
    EXPECT_TRUE(SameBytes(opened->model, *written, 0, kModelBytesV22));
    auto fresh = MakeProject();
    // Bytes past kModelBytesV22 are not in a 2.2 file, so they come from a new project.
    EXPECT_TRUE(SameBytes(opened->model, fresh->model, kModelBytesV22, kModelBytes));
    EXPECT_FALSE(IsModified(*opened));

    // Save then writes version 2.3 and keeps the old file as the backup.
    ASSERT_TRUE(FileSave(*opened, prompt));
    EXPECT_EQ(ReadBytes(dir.file("old.ldr")).size(), 117300u);
    EXPECT_EQ(ReadBytes(dir.file("old_backup_.ldr")).size(), 109368u);
}

TEST(ProjectFile, VersionWordsDecideWhatOpens)
{
    auto base = MakeProject();
    const auto v23 = EncodeProjectFile(base->model, kFileVersion23, kSeed);
    const auto v22 = EncodeProjectFile(base->model, kFileVersion22, kSeed);
    struct Case
    {
        const char *name;
        std::vector<std::uint8_t> file;
        OpenOutcome outcome;
        std::vector<int> messages;
    };
    // The version word, not the file size, decides: 515 in a 2.2-sized file opens silently, and
    // 514 in a 2.3-sized one shows 254. 513 is also read with 254. 512 and 516 are refused with
    // 59, and device code 257 with 58.
    const Case cases[] = {
        {"2.3", v23, OpenOutcome::Opened, {}},
        {"514 in a 2.3-sized file", WithHeaderWords(v23, 514, 256), OpenOutcome::Opened, {254}},
        {"513 is still read", WithHeaderWords(v22, 513, 256), OpenOutcome::Opened, {254}},
        {"515 in a 2.2-sized file", WithHeaderWords(v22, 515, 256), OpenOutcome::Opened, {}},
        {"516", WithHeaderWords(v23, 516, 256), OpenOutcome::Refused, {59}},
        {"512", WithHeaderWords(v22, 512, 256), OpenOutcome::Refused, {59}},
        {"device code", WithHeaderWords(v23, 515, 257), OpenOutcome::Refused, {58}},
    };
    for (const Case &c : cases) {
        auto project = MakeProject();
        ScriptedPrompt prompt;
        EXPECT_EQ(DecodeProjectFile(*project, c.file, prompt), c.outcome) << c.name;
        EXPECT_EQ(prompt.numbers(), c.messages) << c.name;
    }
}

TEST(ProjectFile, UnsupportedVersionIsRefusedAsACleanState)
{
    auto source = MakeProject();
    // Built as a valid file and then given the version word 516, so only the version refuses it.
    const auto file = WithHeaderWords(EncodeProjectFile(source->model, 515, kSeed), 516, 256);

    auto project = EditedProject();
    project->fileName = "mine.ldr";
    ASSERT_TRUE(IsModified(*project));
    const std::vector<std::uint8_t> before(ModelBytes(project->model).begin(),
                                           ModelBytes(project->model).end());
    ScriptedPrompt prompt;
    EXPECT_EQ(DecodeProjectFile(*project, file, prompt), OpenOutcome::Refused);
    ASSERT_EQ(prompt.shown().size(), 1u);
    const MessageRequest &shown = prompt.shown()[0];
    EXPECT_EQ(shown.icon, kIconError);
    // The message carries VersionText(516).
    EXPECT_NE(shown.text.find("V2.4"), std::string::npos);
    EXPECT_EQ(shown.text, "The version of the file that you want to load is V2.4. This editor "
                          "does not support this version.");
    // After this refusal the model bytes and the name stay as they were, yet the project counts as
    // unmodified. The damaged files below leave it modified.
    EXPECT_FALSE(IsModified(*project));
    EXPECT_TRUE(std::equal(before.begin(), before.end(), ModelBytes(project->model).begin()));
    EXPECT_EQ(project->fileName, "mine.ldr");
}

TEST(ProjectFile, DamagedFilesGiveMessage47AndChangeNothing)
{
    auto base = MakeProject();
    const auto good = EncodeProjectFile(base->model, kFileVersion23, kSeed);
    auto flipped = good;
    flipped[60000] ^= 0x01;
    auto badMagic = good;
    badMagic[0] = 0x79;
    auto wrongChecksum = good;
    // Flips the top bit of the first checksum byte.
    wrongChecksum[16] ^= 0x80;
    auto tooLong = good;
    // One extra byte makes the size wrong although the rest is a good file.
    tooLong.push_back(0);
    const std::pair<const char *, std::vector<std::uint8_t>> cases[] = {
        {"flipped body byte", flipped},
        {"magic", badMagic},
        {"checksum field", wrongChecksum},
        {"size", tooLong},
        {"empty", {}},
    };
    for (const auto &[name, file] : cases) {
        auto project = EditedProject();
        const std::vector<std::uint8_t> before(ModelBytes(project->model).begin(),
                                               ModelBytes(project->model).end());
        ScriptedPrompt prompt;
        EXPECT_EQ(DecodeProjectFile(*project, file, prompt), OpenOutcome::Refused) << name;
        // Every damage case, the empty file included, gives message 47 alone.
        EXPECT_EQ(prompt.numbers(), std::vector<int>{47}) << name;
        EXPECT_TRUE(IsModified(*project)) << name; // no snapshot either
        EXPECT_TRUE(std::equal(before.begin(), before.end(), ModelBytes(project->model).begin()))
            << name;
    }
}

TEST(ProjectFile, OpenOfAMissingOrWrongSizedFile)
{
    TempDir dir;
    auto project = MakeProject();
    ScriptedPrompt prompt;
    const std::string missing = dir.file("none.ldr");
    EXPECT_EQ(OpenLadderFile(*project, missing, prompt), OpenOutcome::Refused);
    ASSERT_EQ(prompt.numbers(), std::vector<int>{196});
    // The quoted path goes in front of the message text. A new project shows it in Turkish
    // (false).
    EXPECT_EQ(prompt.shown()[0].text,
              "\"" + missing + "\"" + std::string(MessageText(196, false)));
    EXPECT_EQ(prompt.shown()[0].icon, kIconError);

    prompt.clear();
    WriteBytes(dir.file("small.ldr"), {1, 2, 3});
    EXPECT_EQ(OpenLadderFile(*project, dir.file("small.ldr"), prompt), OpenOutcome::Refused);
    // A file too short for any version counts as damaged and gets message 47, like the decoded
    // cases.
    EXPECT_EQ(prompt.numbers(), std::vector<int>{47});

    // A folder exists and passes the tests before reading; reading it fails with the
    // folder's name and the system's reason, in the project's language.
    prompt.clear();
    EXPECT_EQ(OpenLadderFile(*project, dir.path().string(), prompt), OpenOutcome::Refused);
    ASSERT_EQ(prompt.numbers(), std::vector<int>{MessageNumber(MessageId::kFileNotRead)});
    EXPECT_EQ(prompt.shown()[0].text,
              "\"" + dir.path().string() + "\" dosyası okunamadı: Bu bir klasör.");
}

// A file without write permission is read-only for the superuser too: the editor would
// not be able to save it. A command that only reads it opens it.
TEST(ProjectFile, ReadOnlyFileIsNotOpenedToEditButOpensToRead)
{
    TempDir dir;
    const std::string name = dir.file("locked.ldr");
    auto source = MakeProject();
    source->model.Timers[0].TA = 7;
    ScriptedPrompt prompt;
    ASSERT_TRUE(SaveFile(*source, name, kFileVersion23, prompt));
    // 0444 removes every write bit.
    ASSERT_EQ(::chmod(name.c_str(), 0444), 0);
    auto project = MakeProject();
    project->model.Language = 0;
    project->model.Timers[0].TA = 5;
    // Opening to edit refuses with message 197 in English, because this project's Language is 0.
    // The model and its modified state stay as they were.
    EXPECT_EQ(OpenLadderFile(*project, name, prompt), OpenOutcome::Refused);
    ASSERT_EQ(prompt.numbers(), std::vector<int>{197});
    EXPECT_EQ(prompt.shown()[0].text, "\"" + name + "\"" + std::string(MessageText(197, true)));
    EXPECT_EQ(project->model.Timers[0].TA, 5);
    EXPECT_TRUE(IsModified(*project));

    prompt.clear();
    // OpenMode::Read opens the same file without a message and loads its TA of 7.
    EXPECT_EQ(OpenLadderFile(*project, name, prompt, OpenMode::Read), OpenOutcome::Opened);
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(project->model.Timers[0].TA, 7);
}

TEST(ProjectFile, FailedSaveNamesTheFileAndTheReasonAndKeepsState)
{
    TempDir dir;
    auto project = EditedProject();
    project->fileName = "before.ldr";
    ScriptedPrompt prompt;
    const std::string name = dir.file("no/such/dir/x.ldr");
    // The parent folders do not exist, so the write fails with ENOENT, whose text appears in the
    // message.
    EXPECT_FALSE(SaveFile(*project, name, kFileVersion23, prompt));
    ASSERT_EQ(prompt.numbers(), std::vector<int>{MessageNumber(MessageId::kFileNotWritten)});
    EXPECT_EQ(prompt.shown()[0].text, "\"" + name +
                                          "\" could not be written: No such file or directory. "
                                          "The file was left as it was.");
    EXPECT_EQ(prompt.shown()[0].icon, kIconError);
    EXPECT_EQ(project->fileName, "before.ldr");
    EXPECT_TRUE(IsModified(*project)); // no snapshot on failure
}

// Guards against the save that truncates the target first: a write that fails half way
// must leave the previous file whole and no temporary file behind.
TEST(ProjectFile, WriteFailureLeavesThePreviousFileIntact)
{
    TempDir dir;
    const std::string name = dir.file("plant.ldr");
    auto project = MakeProject();
    ScriptedPrompt prompt;
    ASSERT_TRUE(SaveFile(*project, name, kFileVersion23, prompt));
    const auto previous = ReadBytes(name);

    project->model.contact(2, 2) = LadderCell{kAux, 1, 0};
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Past RLIMIT_FSIZE the process receives SIGXFSZ, which by default would end it. Ignoring the
    // signal turns the overflow into a write error, EFBIG.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = limit;
    // A 2.3 file is 117300 bytes, far past 4096, so both save attempts here fail.
    small.rlim_cur = 4096; // files may not grow past 4 KiB: the write fails with EFBIG
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Save As over the existing name and then FileSave each fail and show one message each.
    const bool savedAs = SaveFile(*project, name, kFileVersion23, prompt);
    const auto afterSaveAs = ReadBytes(name);
    const bool saved = FileSave(*project, prompt);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(savedAs);
    EXPECT_FALSE(saved);
    ASSERT_EQ(prompt.shown().size(), 2u);
    // The copy of the previous file is the first to be written (a new project: Turkish).
    EXPECT_EQ(prompt.shown()[0].text, "\"" + dir.file("plant_backup_.ldr") +
                                          "\" dosyası yazılamadı: Dosya çok büyük. Dosya olduğu "
                                          "gibi bırakıldı.");
    EXPECT_EQ(prompt.shown()[1].icon, kIconError);
    // Both failed saves leave the file on disk byte for byte as the first save wrote it.
    EXPECT_EQ(afterSaveAs, previous);
    EXPECT_EQ(ReadBytes(name), previous);
    EXPECT_TRUE(IsModified(*project));
    std::vector<std::string> files;
    for (const auto &entry : std::filesystem::directory_iterator(dir.path())) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"plant.ldr"}); // no temporary file left
}

TEST(ProjectFile, SaveKeepsOneBackupGeneration)
{
    TempDir dir;
    const std::string name = dir.file("plant.ldr");
    auto project = MakeProject();
    ScriptedPrompt prompt;
    EXPECT_FALSE(FileSave(*project, prompt)); // no file name yet: the caller runs Save As
    EXPECT_TRUE(prompt.shown().empty());

    ASSERT_TRUE(SaveFile(*project, name, kFileVersion23, prompt));
    const auto first = ReadBytes(name);
    project->model.coil(1) = LadderCell{kDQ, 1, 0};
    ASSERT_TRUE(FileSave(*project, prompt));
    const auto second = ReadBytes(name);
    // After the second save the backup holds the first file, and after the third it holds the
    // second. Only one older generation is kept.
    EXPECT_EQ(ReadBytes(dir.file("plant_backup_.ldr")), first);
    project->model.coil(2) = LadderCell{kDQ, 2, 0};
    ASSERT_TRUE(FileSave(*project, prompt));
    EXPECT_EQ(ReadBytes(dir.file("plant_backup_.ldr")), second);
    EXPECT_FALSE(IsModified(*project));

    auto opened = MakeProject();
    ASSERT_EQ(OpenLadderFile(*opened, name, prompt), OpenOutcome::Opened);
    EXPECT_EQ(opened->model.coil(2).Kind, kDQ);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST(ProjectFile, CheckVer2_3NamesWhatVersion22Lacks)
{
    auto project = MakeProject();
    ProjectModel &m = project->model;
    // A new project uses nothing that version 2.2 lacks.
    EXPECT_EQ(CheckVer2_3(m, true), "");

    m.contact(3, 10) = LadderCell{kSysFlag, kErrRTC, 0};
    m.contact(1, 1) = LadderCell{kPswd, 2, 0};
    m.contact(2, 5) = LadderCell{kSysFlag, 6, 0}; // other system flags are fine
    // Each missing feature is named once in a comma list.
    EXPECT_EQ(CheckVer2_3(m, true), "Pswd, ErrRTC");

    // A screen page with ParamType 19 adds a screen feature, joined to the list by messages 257
    // and 258.
    m.page(4, 2).ParamType = 19;
    const std::string english = "Pswd, ErrRTC" + std::string(MessageText(257, true)) +
                                "Time; HR:MM:SC" + std::string(MessageText(258, true));
    EXPECT_EQ(CheckVer2_3(m, true), english);
    // Together with the check before it, this fixes the English texts those two messages add.
    EXPECT_EQ(CheckVer2_3(m, true), "Pswd, ErrRTC, and Time; HR:MM:SC in Runtime Screens");

    auto menus = MakeProject();
    // Menu item types 11 and 9 and page ParamType 20 are named in Turkish, with message 256 after
    // the menu names.
    menus->model.MenuItems[2][31].ItemType = 11;
    menus->model.MenuItems[0][0].ItemType = 9;
    menus->model.page(0, 1).ParamType = 20;
    EXPECT_EQ(CheckVer2_3(menus->model, false),
              "PTC Offset, Özel Şifre" + std::string(MessageText(256, false)) +
                  std::string(MessageText(257, false)) + "Tarih; GG/AA/YYYY" +
                  std::string(MessageText(258, false)));
}

TEST(ProjectFile, SaveAsV22RefusesWithMessage244)
{
    {
        auto english = MakeProject();
        english->model.Language = 0;
        english->model.contact(1, 1) = LadderCell{kPswd, 1, 0};
        english->model.contact(4, 256) = LadderCell{kSysFlag, kErrRTC, 1};
        english->model.page(32, 4).ParamType = 19;
        ScriptedPrompt prompt;
        // CanSaveAsV22 only checks and reports. Its message is the full refusal with the list that
        // CheckVer2_3 builds.
        EXPECT_FALSE(CanSaveAsV22(*english, prompt));
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text,
                  "Can not save as Ver 2.2. The following Contact(s)/Coil(s) or feature(s) used "
                  "in Ladder Diagram are not defined in Ver 2.2: Pswd, ErrRTC, and Time; "
                  "HR:MM:SC in Runtime Screens.");
    }

    TempDir dir;
    auto project = MakeProject();
    project->model.Language = 0;
    project->model.contact(1, 1) = LadderCell{kRTCWA, 1, 0};
    ScriptedPrompt prompt;
    // SaveAsV22 refuses with message 244 naming RTCWA and writes no file.
    EXPECT_FALSE(SaveAsV22(*project, dir.file("v22.ldr"), prompt));
    ASSERT_EQ(prompt.numbers(), std::vector<int>{244});
    EXPECT_EQ(prompt.shown()[0].text, std::string(MessageText(244, true)) + "RTCWA.");
    EXPECT_EQ(prompt.shown()[0].icon, kIconError);
    EXPECT_FALSE(std::filesystem::exists(dir.file("v22.ldr")));

    project->model.contact(1, 1).clear();
    prompt.clear();
    // With the contact cleared, the 2.2 save goes through without a message. The project's name
    // stays empty, as with SaveFile to version 2.2.
    EXPECT_TRUE(SaveAsV22(*project, dir.file("v22.ldr"), prompt));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(ReadBytes(dir.file("v22.ldr")).size(), 109368u);
    EXPECT_EQ(project->fileName, "");
}
