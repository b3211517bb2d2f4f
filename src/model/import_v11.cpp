// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/import_v11.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace ziru {

namespace {

// Menu designer item types the SET menu's presets become.
constexpr std::int32_t kMenuTimerTA = 0;
constexpr std::int32_t kMenuTimerTB = 1;
constexpr std::int32_t kMenuCounterPreset = 2;

// Copies only the kV11LadderLines lines that version 1.1 had, column by column; model lines past
// that count are not touched and keep what the model held before.
void CopyLadder(ProjectModel &model, const ProjectModelV11 &old)
{
    for (int c = 0; c < kContactColumns; ++c) {
        std::copy_n(old.Contacts[c], kV11LadderLines, model.Contacts[c]);
    }
    for (int c = 0; c < kLinkColumns; ++c) {
        std::copy_n(old.Links[c], kV11LadderLines, model.Links[c]);
    }
    std::copy_n(old.Coils, kV11LadderLines, model.Coils);
    std::copy_n(old.LineComments, kV11LadderLines, model.LineComments);
}

// Copies field by field, because the version 1.1 records have their own layout (a trailing padding
// byte and fewer fields); fields of the model's records that version 1.1 lacks keep their current
// values. The counts 16, 16, 12, 8 and 32 match the old arrays.
void CopyParameters(ProjectModel &model, const ProjectModelV11 &old)
{
    for (int i = 0; i < 16; ++i) {
        const TimerRecordV11 &from = old.Timers[i];
        TimerRecord &to = model.Timers[i];
        to.TimerFunction = from.TimerFunction, to.TimeUnit = from.TimeUnit;
        to.TA = from.TA, to.TB = from.TB, to.LC = from.LC;
        to.LadderComment = from.LadderComment, to.Comment = from.Comment;
    }
    for (int i = 0; i < 16; ++i) {
        const CounterRecordV11 &from = old.Counters[i];
        CounterRecord &to = model.Counters[i];
        to.CounterType = from.CounterType, to.Preset = from.Preset, to.LC = from.LC;
        to.LadderComment = from.LadderComment, to.Comment = from.Comment;
    }
    // A generic lambda, so one copy serves the model's input, output and auxiliary records,
    // whatever their types are.
    auto copyIo = [](auto &to, const IoRecordV11 &from) {
        to.LC = from.LC, to.LadderComment = from.LadderComment, to.Comment = from.Comment;
    };
    for (int i = 0; i < 12; ++i) {
        copyIo(model.DiscreteInputs[i], old.DiscreteInputs[i]);
    }
    for (int i = 0; i < 8; ++i) {
        copyIo(model.DiscreteOutputs[i], old.DiscreteOutputs[i]);
    }
    for (int i = 0; i < 32; ++i) {
        copyIo(model.Auxiliaries[i], old.Auxiliaries[i]);
    }
}

// Blocks 15 to 21 lie in the same order and layout in both generations.
void CopySetMenu(ProjectModel &model, const ProjectModelV11 &old)
{
    // Copies one byte run: from SetMenuItems up to Screens in the model, and from SetMenuItems up
    // to Unused in the old body. The static_assert stops the build if the two runs ever differ in
    // length.
    constexpr std::size_t first = offsetof(ProjectModel, SetMenuItems);
    constexpr std::size_t end = offsetof(ProjectModel, Screens);
    constexpr std::size_t oldFirst = offsetof(ProjectModelV11, SetMenuItems);
    static_assert(end - first == offsetof(ProjectModelV11, Unused) - oldFirst);
    std::memcpy(ModelBytes(model).data() + first,
                reinterpret_cast<const std::uint8_t *>(&old) + oldFirst, end - first);
}

// The default, timer TA of number 1, is what TargetOf returns for a code outside 0..47.
struct MenuTarget
{
    std::int32_t type = kMenuTimerTA;
    std::int32_t number = 1;
};

// The SET menu's preset code (0..47) as a menu designer item type and parameter number.
MenuTarget TargetOf(std::int32_t item)
{
    // Even codes are TA and odd codes TB of the same timer: 6 gives TA of timer 4, and 7 gives TB
    // of timer (7+1)/2 = 4.
    if (item >= 0 && item <= 31) {
        return item % 2 == 0 ? MenuTarget{kMenuTimerTA, item / 2 + 1}
                             : MenuTarget{kMenuTimerTB, (item + 1) / 2};
    }
    // Counter presets run from 32 (counter 1) to 47 (counter 16).
    if (item >= 32 && item <= 47) {
        return MenuTarget{kMenuCounterPreset, item - 31};
    }
    return MenuTarget{};
}

// Fills the two menu designer lists in the order of the SET items. It skips negative items and
// levels above 1, and it drops items once a list holds kMenuItemsPerLevel. Items above 47 still
// take a slot with the default target.
void ConvertSetMenu(ProjectModel &model, const ProjectModelV11 &old)
{
    int next[2] = {0, 0}; // next free item of list 1 and list 2
    for (const SetMenuItem &set : old.SetMenuItems) {
        const std::int32_t item = set.Item;
        const std::int32_t level = set.Level; // 0-based; below 0 counts as the first level
        if (item < 0 || level > 1) {
            continue;
        }
        // Level -3 and level 0 both go to list 0, and level 1 goes to list 1.
        const int list = level <= 0 ? 0 : 1;
        if (next[list] >= kMenuItemsPerLevel) {
            continue;
        }
        MenuItem &to = model.MenuItems[list][next[list]++];
        const MenuTarget target = TargetOf(item);
        to.EndMark = 0;
        to.Line1 = set.TextA;
        to.ItemType = target.type;
        to.ParamNo = target.number;
        to.Comment = set.Comment;
    }
}

// Left-pads with the character 0 to the four characters a level password has.
PasswordText PaddedPassword(const PasswordText &password)
{
    // With a capacity of four, "12" becomes "0012" and an empty password becomes "0000".
    std::string text = password.str();
    text.insert(0, std::size_t(PasswordText::Capacity - int(text.size())), '0');
    PasswordText result;
    result.assign(text);
    return result;
}

// Both levels get PromptA as their first line. Level 1 is switched on only when the old flag is
// exactly 1; otherwise it keeps the model's current setting. Level 2 is always switched on.
void ConvertPasswords(ProjectModel &model, const ProjectModelV11 &old)
{
    MenuLevelPassword &level1 = model.MenuPasswords[0];
    level1.Line1 = old.PromptA;
    level1.Password = PaddedPassword(old.Level1Password);
    if (old.Level1PasswordOn == 1) {
        level1.PasswordActive = 1;
    }
    MenuLevelPassword &level2 = model.MenuPasswords[1];
    level2.Line1 = old.PromptA;
    level2.Password = PaddedPassword(old.Level2Password);
    level2.PasswordActive = 1;
}

} // namespace

void ConvertV11(ProjectModel &model, const ProjectModelV11 &old)
{
    model.Language = old.Language;
    model.CommPort = old.CommPort;
    model.DiagramMode = old.DiagramMode;
    CopyLadder(model, old);
    CopyParameters(model, old);
    CopySetMenu(model, old);
    ConvertSetMenu(model, old);
    ConvertPasswords(model, old);
}

// Size and envelope are checked before unwrapping. Version and device code can only be checked
// after the body is unscrambled. The roughly 25 KB old body is kept on the heap, and on any
// failure the model is left as it was.
bool ImportV11(Project &project, std::span<const std::uint8_t> file, UserPrompt &prompt)
{
    bool valid = file.size() == kV11FileSize && EnvelopeValid(file);
    auto old = std::make_unique<ProjectModelV11>();
    if (valid) {
        const auto body = UnwrapBody(file, sizeof(ProjectModelV11));
        std::memcpy(old.get(), body.data(), body.size());
        valid = old->FileVersion == kV11Version && old->DeviceCode == kV11DeviceCode;
    }
    if (!valid) {
        ShowMessageByNumber(prompt, project.model.english(), MessageId::kImportV11Damaged,
                            kIconError, kButtonsOk, 0);
        return false;
    }
    ConvertV11(project.model, *old);
    ShowMessageByNumber(prompt, project.model.english(), MessageId::kImportV11Done,
                        kIconInformation, kButtonsOk, 0);
    return true;
}

// Scrambles the raw bytes of `body` as the whole body; unwrapping it gives back the same struct.
std::vector<std::uint8_t> BuildV11File(const ProjectModelV11 &body, const FileSeed &seed)
{
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(&body);
    return WrapBody(std::span(bytes, sizeof body), seed, 0);
}

} // namespace ziru
