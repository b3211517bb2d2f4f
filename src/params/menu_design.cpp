// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/menu_design.h"

#include "model/text_codec.h"
#include "params/lcd_value_types.h"

#include <algorithm>

namespace ziru {

namespace {

// The password always shows four characters, so on row 2 it can start no later than kLcdColumns -
// 3, which is column 13 on a 16-column LCD.
constexpr std::int32_t kPasswordFieldLength = 4;
constexpr std::int32_t kLastPasswordColumnOnRow2 = kLcdColumns + 1 - kPasswordFieldLength;
// EnterMenuPassword refuses a level-3 password that starts with this prefix.
constexpr std::string_view kReservedLevel3Prefix = "B7D";

MenuItem &Item(ProjectModel &model, int level, int item)
{
    // `level` and `item` are 1-based and are not checked here.
    return model.MenuItems[level - 1][item - 1];
}
const MenuItem &Item(const ProjectModel &model, int level, int item)
{
    return model.MenuItems[level - 1][item - 1];
}

bool ValidLevel(int level)
{
    return level >= 1 && level <= kMenuLevels;
}

std::string Placeholder(const ProjectModel &model, const MenuItem &item)
{
    return MenuPlaceholder(model, item.ItemType, item.ParamNo);
}

// Gives the column the LCD really uses. A row-2 value whose placeholder would run past the last
// column is shifted left by CorrectedValueColumn.
std::int32_t ShownColumn(const ProjectModel &model, const MenuItem &item)
{
    return CorrectedValueColumn(item.Row, item.Column, Placeholder(model, item).size());
}

std::int32_t ShownPasswordColumn(const MenuLevelPassword &p)
{
    // Row 1 keeps its stored column. On row 2 the column is capped so that the four password
    // characters fit.
    return p.Row == 2 ? std::min(p.Column.get(), kLastPasswordColumnOnRow2) : p.Column.get();
}

// The text is already Windows-1254, so it is only cut to the field capacity. It returns Unchanged
// when the cut text equals the stored one.
template <class Text> EditResult StoreText(Text &field, std::string_view cp1254)
{
    const std::string_view cut =
        cp1254.substr(0, std::min<std::size_t>(cp1254.size(), std::size_t(Text::Capacity)));
    if (field.view() == cut) {
        return EditResult::Unchanged();
    }
    field.assign(cut);
    return EditResult::Stored();
}

EditResult StoreInt(Int32Le &field, std::int32_t value)
{
    if (field == value) {
        return EditResult::Unchanged();
    }
    field = value;
    return EditResult::Stored();
}

// A new line has type 0, number 1, row 2 and column 6. `endMark` is passed in so that an inserted
// line can take over the end state of the line it displaces.
MenuItem EmptyItem(std::uint8_t endMark)
{
    MenuItem item;
    item.EndMark = endMark;
    item.Column = 6;
    item.Row = 2;
    item.ItemType = 0;
    item.ParamNo = 1;
    return item;
}

// Gives "1" to `count`, or an empty list for a count of 0 or below.
std::vector<std::string> Numbers(int count)
{
    std::vector<std::string> items;
    for (int n = 1; n <= count; ++n) {
        items.push_back(std::to_string(n));
    }
    return items;
}

bool Ask(UserPrompt &prompt, bool english, MessageId question)
{
    // Returns true only when the prompt returns 1; any other answer counts as no.
    return ShowMessageByNumber(prompt, english, question, kIconWarning, kButtonsYesNo, 0) == 1;
}

EditResult InsertLine(ProjectModel &model, int level, int item, UserPrompt &prompt, bool english)
{
    // At the last line there is no following item whose EndMark could be read after the shift, so
    // insertion there is refused with a message.
    if (item == kMenuItemsPerLevel) {
        ShowMessageByNumber(prompt, english, MessageId::kInsertMenuLineRefused, kIconWarning,
                            kButtonsOk, 0);
        return EditResult::Ignored();
    }
    if (!Ask(prompt, english, MessageId::kInsertMenuLineQuestion)) {
        return EditResult::Unchanged();
    }
    MenuItem *items = model.MenuItems[level - 1];
    // Items item..N-1 move down one place, and the old last item is dropped. The ranges overlap
    // with the destination to the right, so the copy must run backwards.
    std::copy_backward(items + item - 1, items + kMenuItemsPerLevel - 1,
                       items + kMenuItemsPerLevel);
    // After the shift, items[item] holds the line that used to sit here, so the new line takes
    // over its end mark. Inserting inside the end-marked tail therefore gives an end-marked line.
    items[item - 1] = EmptyItem(items[item].EndMark);
    return EditResult::Stored();
}

EditResult DeleteLine(ProjectModel &model, int level, int item, UserPrompt &prompt, bool english)
{
    if (!Ask(prompt, english, MessageId::kDeleteMenuLineQuestion)) {
        return EditResult::Unchanged();
    }
    MenuItem *items = model.MenuItems[level - 1];
    // The lines after the deleted one move up one place, and the freed last slot gets an empty
    // line with EndMark 1.
    std::copy(items + item, items + kMenuItemsPerLevel, items + item - 1);
    items[kMenuItemsPerLevel - 1] = EmptyItem(1);
    return EditResult::Stored();
}

EditResult MoveLine(ProjectModel &model, int level, int item, int target)
{
    // `target` is 1-based like `item`. An out-of-range target is Ignored, while a move onto the
    // same line is Unchanged.
    if (target < 1 || target > kMenuItemsPerLevel) {
        return EditResult::Ignored();
    }
    if (target == item) {
        return EditResult::Unchanged();
    }
    MenuItem *items = model.MenuItems[level - 1];
    if (target > item) {
        // Moving down: the line goes to `target` and the lines in between move up one. For
        // example, moving item 2 to 5 turns 1,2,3,4,5 into 1,3,4,5,2.
        std::rotate(items + item - 1, items + item, items + target);
    } else {
        // Moving up: the range target..item rotates right by one. For example, moving item 5 to 2
        // turns 1,2,3,4,5 into 1,5,2,3,4.
        std::rotate(items + target - 1, items + item - 1, items + item);
    }
    return EditResult::Stored();
}

EditResult SetEndMarks(ProjectModel &model, int level, int first, int last, std::uint8_t mark)
{
    bool changed = false;
    // Every line in first..last is written. `changed` records whether any of them had a different
    // mark, so re-marking a range that is already marked does not count as a change.
    for (int i = first; i <= last; ++i) {
        changed = changed || Item(model, level, i).EndMark != mark;
        Item(model, level, i).EndMark = mark;
    }
    return EditResult::StoredIf(changed);
}

} // namespace

const std::vector<TableColumn> &PasswordGridColumns()
{
    // The order must match the kPassword* column constants that PasswordCell, PasswordChoiceItems
    // and the store functions use.
    static const std::vector<TableColumn> columns = {
        {{"Password Active", "Şifre Aktif"}, 100, ColumnKind::Toggle, {kNoYes[0], kNoYes[1]}, 0},
        {{"Line 1", "1.Satır"}, 135, ColumnKind::Comment, {}, 0},
        {{"Line 2", "2.Satır"}, 135, ColumnKind::Comment, {}, 0},
        {{"Password", "Şifre"}, 60, ColumnKind::Password, {}, 56},
        {{"Row", "Satır"}, 35, ColumnKind::Choice, {}, 0},
        {{"Col.", "Kol."}, 35, ColumnKind::Choice, {}, 0},
    };
    return columns;
}

const std::vector<TableColumn> &MenuGridColumns()
{
    // The order must match the kMenu* column constants that MenuCell, MenuChoiceItems and
    // ChooseMenuItem switch on.
    static const std::vector<TableColumn> columns = {
        {{"Seq.No", "Sıra No"}, 60, ColumnKind::Choice, LineCommandNames(), 130},
        {{"Line 1", "1.Satır"}, 135, ColumnKind::Comment, {}, 0},
        {{"Line 2", "2.Satır"}, 135, ColumnKind::Comment, {}, 0},
        {{"Parameter", "Parametre"}, 120, ColumnKind::Choice, MenuItemTypeNames(), 130},
        {{"Param.No", "Param.No"}, 85, ColumnKind::Choice, {}, 0},
        {{"Row", "Satır"}, 35, ColumnKind::Choice, {}, 0},
        {{"Col.", "Kol."}, 35, ColumnKind::Choice, {}, 0},
        {{"Comment", "Notlar"}, 280, ColumnKind::Comment, {}, 0},
    };
    return columns;
}

const std::vector<BilingualText> &LineCommandNames()
{
    static const std::vector<BilingualText> names = {
        {"Insert Line", "Satır Ekle"},
        {"Delete Line", "Satır Sil"},
        {"Move Line", "Satır Taşı"},
        {"Mark as Last Line", "Son Satır Olarak İşaretle"},
        {"Erase Last Line Mark", "Son Satır İşaretini Sil"},
    };
    return names;
}

BilingualText MenuLevelName(int level)
{
    static const BilingualText names[kMenuLevels] = {
        {"Level-1", "Seviye-1"}, {"Level-2", "Seviye-2"}, {"Level-3", "Seviye-3"}};
    // An out-of-range level is clamped to the nearest valid one, so level 0 gives "Level-1".
    return names[std::clamp(level, 1, kMenuLevels) - 1];
}

bool ValidMenuItem(int level, int item)
{
    return ValidLevel(level) && item >= 1 && item <= kMenuItemsPerLevel;
}

int MenuItemCount(const ProjectModel &model, int level)
{
    // Counts lines up to the first one with EndMark 1. A level with no end mark counts all
    // kMenuItemsPerLevel lines, and an invalid level counts 0.
    int count = 0;
    while (ValidLevel(level) && count < kMenuItemsPerLevel &&
           model.MenuItems[level - 1][count].EndMark != 1) {
        ++count;
    }
    return count;
}

TableCell PasswordCell(const ProjectModel &model, int level, int column, bool english)
{
    if (!ValidLevel(level)) {
        return {};
    }
    const MenuLevelPassword &p = model.MenuPasswords[level - 1];
    if (column == kPasswordActive) {
        // The flag's cell is highlighted only while the password is active.
        return {ItemText({kNoYes[0], kNoYes[1]}, p.PasswordActive, english),
                p.PasswordActive == 1};
    }
    if (p.PasswordActive != 1) {
        // While the password is off, the row and column cells show two dashes and the text cells
        // show four. This relies on kPasswordRow and the columns after it being the numeric ones.
        return {column >= kPasswordRow ? "--" : "----", false};
    }
    switch (column) {
    case kPasswordLine1:
        return {Cp1254ToUtf8(p.Line1.view()), false};
    case kPasswordLine2:
        return {Cp1254ToUtf8(p.Line2.view()), false};
    case kPasswordText:
        return {Cp1254ToUtf8(p.Password.view()), false};
    case kPasswordRow:
        return {std::to_string(p.Row), false};
    case kPasswordColumn:
        // Shows the column the LCD will use, which can differ from the stored one until it is
        // corrected.
        return {std::to_string(ShownPasswordColumn(p)), false};
    default:
        return {};
    }
}

TableCell MenuCell(const ProjectModel &model, int level, int item, int column, bool english)
{
    if (!ValidMenuItem(level, item)) {
        return {};
    }
    const MenuItem &m = Item(model, level, item);
    // A line with EndMark 1 is highlighted in every column, and its sequence cell also gets " -
    // End" or " - Son".
    const bool red = m.EndMark == 1;
    switch (column) {
    case kMenuSeqNo: {
        std::string text = std::to_string(item);
        if (m.EndMark == 1) {
            text += english ? " - End" : " - Son";
        }
        return {text, red};
    }
    case kMenuLine1:
        return {Cp1254ToUtf8(m.Line1.view()), red};
    case kMenuLine2:
        return {Cp1254ToUtf8(m.Line2.view()), red};
    case kMenuParameter:
        return {ItemText(MenuItemTypeNames(), m.ItemType, english), red};
    case kMenuParamNo:
        return {MenuNumberName(m.ItemType, m.ParamNo), red};
    case kMenuRow:
        return {std::to_string(m.Row), red};
    case kMenuColumn:
        return {std::to_string(ShownColumn(model, m)), red};
    case kMenuComment:
        return {Cp1254ToUtf8(m.Comment.view()), red};
    default:
        return {};
    }
}

bool PasswordCellApplies(const ProjectModel &model, int level, int column)
{
    if (!ValidLevel(level) || column < 0 || column >= kPasswordColumnCount) {
        return false;
    }
    if (column == kPasswordActive) {
        // The last level's password flag cannot be switched. Its other cells still apply whenever
        // the password is active.
        return level != kMenuLevels;
    }
    return model.MenuPasswords[level - 1].PasswordActive == 1;
}

bool MenuCellApplies(const ProjectModel &, int level, int item, int column)
{
    return ValidMenuItem(level, item) && column >= 0 && column < kMenuColumnCount;
}

std::vector<std::string> MenuChoiceItems(const ProjectModel &model, int level, int item,
                                         int column, bool english)
{
    std::vector<std::string> items;
    switch (column) {
    case kMenuSeqNo:
        for (const BilingualText &name : LineCommandNames()) {
            items.emplace_back(name.in(english));
        }
        break;
    case kMenuParameter:
        for (const BilingualText &name : MenuItemTypeNames()) {
            items.emplace_back(name.in(english));
        }
        break;
    case kMenuParamNo:
        if (ValidMenuItem(level, item)) {
            const std::int32_t type = Item(model, level, item).ItemType;
            // The number list depends on the line's current type, so it changes whenever the type
            // does. A type without numbers gives an empty list.
            for (int n = 1; n <= MenuNumberCount(type); ++n) {
                items.push_back(MenuNumberName(type, n));
            }
        }
        break;
    case kMenuRow:
        items = Numbers(kLcdLines);
        break;
    case kMenuColumn:
        items = Numbers(kLcdColumns);
        break;
    default:
        break;
    }
    return items;
}

int MenuChoiceSelected(const ProjectModel &model, int level, int item, int column)
{
    if (!ValidMenuItem(level, item)) {
        return -1;
    }
    const MenuItem &m = Item(model, level, item);
    switch (column) {
    case kMenuParameter:
        return m.ItemType;
    case kMenuParamNo:
        // Row, column and number are stored 1-based while list positions are 0-based. ItemType is
        // already a position.
        return m.ParamNo - 1;
    case kMenuRow:
        return m.Row - 1;
    case kMenuColumn:
        return m.Column - 1;
    default:
        return -1;
    }
}

std::vector<std::string> PasswordChoiceItems(int column)
{
    return column == kPasswordRow      ? Numbers(kLcdLines)
           : column == kPasswordColumn ? Numbers(kLcdColumns)
                                       : std::vector<std::string>();
}

int PasswordChoiceSelected(const ProjectModel &model, int level, int column)
{
    if (!ValidLevel(level)) {
        return -1;
    }
    const MenuLevelPassword &p = model.MenuPasswords[level - 1];
    return column == kPasswordRow ? p.Row - 1 : column == kPasswordColumn ? p.Column - 1 : -1;
}

EditResult FlipPasswordActive(ProjectModel &model, int level)
{
    if (!PasswordCellApplies(model, level, kPasswordActive)) {
        return EditResult::Ignored();
    }
    Int32Le &active = model.MenuPasswords[level - 1].PasswordActive;
    // Any value other than 1 counts as off and switches on.
    active = active == 1 ? 0 : 1;
    return EditResult::Stored();
}

EditResult StorePasswordLine(ProjectModel &model, int level, int line, std::string_view cp1254)
{
    if (!PasswordCellApplies(model, level, kPasswordLine1) || (line != 1 && line != 2)) {
        return EditResult::Ignored();
    }
    MenuLevelPassword &p = model.MenuPasswords[level - 1];
    return StoreText(line == 1 ? p.Line1 : p.Line2, cp1254);
}

EditResult EnterMenuPassword(ProjectModel &model, int level, std::string_view typed)
{
    if (!PasswordCellApplies(model, level, kPasswordText)) {
        return EditResult::Ignored();
    }
    std::string text;
    for (char c : typed.substr(0, std::min<std::size_t>(typed.size(), 4))) {
        // At most four characters are taken; spaces become '0' and letters are upper-cased. For
        // example, "a 1" becomes "A01" and is then padded to "0A01".
        text += c == ' ' ? '0' : char(std::toupper(static_cast<unsigned char>(c)));
    }
    if (text.size() < 4) {
        text.insert(0, 4 - text.size(), '0');
    }
    // Only hexadecimal digits are accepted, after padding.
    const bool valid = std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    });
    if (!valid) {
        return EditResult::Refused(ParamMessage::PasswordCharacters);
    }
    if (level == kMenuLevels && text.starts_with(kReservedLevel3Prefix)) {
        return EditResult::Refused(ParamMessage::ReservedLevel3Password);
    }
    return StoreText(model.MenuPasswords[level - 1].Password, text);
}

EditResult ChoosePasswordItem(ProjectModel &model, int level, int column, int index)
{
    if (!PasswordCellApplies(model, level, column) ||
        index >= int(PasswordChoiceItems(column).size()) || index < 0) {
        return EditResult::Ignored();
    }
    MenuLevelPassword &p = model.MenuPasswords[level - 1];
    EditResult result = StoreInt(column == kPasswordRow ? p.Row : p.Column, index + 1);
    // Moving the password to row 2 can leave the stored column past the last allowed one. For
    // example, column 15 is pulled back to 13 on a 16-column LCD, and the edit then reports Stored
    // even if the chosen value was unchanged.
    if (ShownPasswordColumn(p) != p.Column) {
        p.Column = ShownPasswordColumn(p);
        result = EditResult::Stored();
    }
    return result;
}

EditResult StoreMenuLine(ProjectModel &model, int level, int item, int line,
                         std::string_view cp1254)
{
    if (!ValidMenuItem(level, item) || (line != 1 && line != 2)) {
        return EditResult::Ignored();
    }
    MenuItem &m = Item(model, level, item);
    // The typed text goes through LcdLineFromTyped before it is cut and stored.
    return StoreText(line == 1 ? m.Line1 : m.Line2, LcdLineFromTyped(cp1254));
}

EditResult ChooseMenuItem(ProjectModel &model, int level, int item, int column, int index)
{
    // The item count doubles as the range check for `index`. The English list is enough because
    // both languages have the same number of items.
    const int count = int(MenuChoiceItems(model, level, item, column, true).size());
    if (column == kMenuSeqNo || index < 0 || index >= count) {
        return EditResult::Ignored();
    }
    MenuItem &m = Item(model, level, item);
    EditResult result;
    switch (column) {
    case kMenuParameter:
        // A new type resets the number to 1, since the old number may lie outside the new type's
        // list.
        if (m.ItemType == index) {
            return EditResult::Unchanged();
        }
        m.ItemType = index;
        m.ParamNo = 1;
        result = EditResult::Stored();
        break;
    case kMenuParamNo:
        result = StoreInt(m.ParamNo, index + 1);
        break;
    case kMenuRow:
        result = StoreInt(m.Row, index + 1);
        break;
    case kMenuColumn:
        result = StoreInt(m.Column, index + 1);
        break;
    default:
        return EditResult::Ignored();
    }
    // A new type, number, row or column can change where the value fits, so the stored column is
    // corrected after every choice.
    if (ShownColumn(model, m) != m.Column) {
        m.Column = ShownColumn(model, m);
        result = EditResult::Stored();
    }
    return result;
}

EditResult StoreMenuComment(ProjectModel &model, int level, int item, std::string_view cp1254)
{
    if (!ValidMenuItem(level, item)) {
        return EditResult::Ignored();
    }
    return StoreText(Item(model, level, item).Comment, cp1254);
}

EditResult RunLineCommand(ProjectModel &model, int level, int item, LineCommand command,
                          int target, UserPrompt &prompt, bool english)
{
    if (!ValidMenuItem(level, item)) {
        return EditResult::Ignored();
    }
    switch (command) {
    case LineCommand::Insert:
        return InsertLine(model, level, item, prompt, english);
    case LineCommand::Delete:
        return DeleteLine(model, level, item, prompt, english);
    case LineCommand::Move:
        return MoveLine(model, level, item, target);
    case LineCommand::MarkLast:
        // MarkLast marks this line and every line after it as end. EraseMark clears the marks from
        // the first line down to this one.
        return SetEndMarks(model, level, item, kMenuItemsPerLevel, 1);
    case LineCommand::EraseMark:
        return SetEndMarks(model, level, 1, item, 0);
    }
    // Reached only for a command value outside the named enumerators.
    return EditResult::Ignored();
}

bool CorrectMenuColumns(ProjectModel &model, int level)
{
    if (!ValidLevel(level)) {
        return false;
    }
    bool changed = false;
    // Every line's stored column, and then the password column, is set to the column the LCD
    // shows. The function returns whether any of them changed.
    for (int i = 1; i <= kMenuItemsPerLevel; ++i) {
        MenuItem &m = Item(model, level, i);
        const std::int32_t column = ShownColumn(model, m);
        changed = changed || column != m.Column;
        m.Column = column;
    }
    MenuLevelPassword &p = model.MenuPasswords[level - 1];
    changed = changed || ShownPasswordColumn(p) != p.Column;
    p.Column = ShownPasswordColumn(p);
    return changed;
}

LcdPreview MenuItemPreview(const ProjectModel &model, int level, int item)
{
    // An end-marked line previews as a blank LCD with no value.
    if (!ValidMenuItem(level, item) || Item(model, level, item).EndMark == 1) {
        return PreviewLcd({}, {}, 0, {});
    }
    const MenuItem &m = Item(model, level, item);
    return PreviewLcd(m.Line1.view(), m.Line2.view(),
                      LcdValuePosition(m.Row, ShownColumn(model, m)), Placeholder(model, m));
}

LcdPreview PasswordPreview(const ProjectModel &model, int level)
{
    if (!ValidLevel(level)) {
        return PreviewLcd({}, {}, 0, {});
    }
    const MenuLevelPassword &p = model.MenuPasswords[level - 1];
    const bool active = p.PasswordActive == 1;
    // An inactive password still previews its two lines, but with no placeholder.
    return PreviewLcd(p.Line1.view(), p.Line2.view(),
                      LcdValuePosition(p.Row, ShownPasswordColumn(p)), active ? "####" : "");
}

} // namespace ziru
