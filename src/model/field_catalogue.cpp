// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/field_catalogue.h"

#include "model/ladder_declarations.h"
#include "model/timer_function.h"

#include <array>

namespace ziru {

namespace {

using Names = std::span<const std::string_view>;

// Builds a 32-bit integer field with size 0 and stride 0. Having no stride of its own, it uses its
// table key's stride. `names` is optional.
constexpr CatalogueField I32(std::string_view name, std::size_t offset, std::int32_t min,
                             std::int32_t max, Names names = {})
{
    return {name, FieldType::Int32, offset, min, max, 0, 0, names};
}
// This overload takes a FieldRange, so a range shared by many fields, such as kCounterValue or
// kTimeUnit, is written once and supplies both min and max.
constexpr CatalogueField I32(std::string_view name, std::size_t offset, FieldRange range,
                             Names names = {})
{
    return I32(name, offset, range.min, range.max, names);
}
// Builds a one-byte field, with no names list. It is used where the record keeps a byte, such as
// filterOn, filterOff, endMark and level1PasswordOn.
constexpr CatalogueField U8(std::string_view name, std::size_t offset, std::int32_t min,
                            std::int32_t max)
{
    return {name, FieldType::Byte, offset, min, max, 0, 0, {}};
}
constexpr CatalogueField U8(std::string_view name, std::size_t offset, FieldRange range)
{
    return U8(name, offset, range.min, range.max);
}
// Builds a text field with min and max 0. `capacity` goes into the size member, and FieldBytes
// counts capacity + 1 bytes, so a capacity-45 comment spans 46 bytes.
constexpr CatalogueField Text(std::string_view name, std::size_t offset, int capacity)
{
    return {name, FieldType::Text, offset, 0, 0, capacity, 0, {}};
}
// Builds an array of `count` int32 values that share one range. For example, a weekly channel's 7
// day values of 0..1 take 7 * 4 = 28 bytes.
constexpr CatalogueField Array(std::string_view name, std::size_t offset, int count,
                               std::int32_t min, std::int32_t max)
{
    return {name, FieldType::Int32Array, offset, min, max, count, 0, {}};
}
// Gives the field a stride of its own, which RecordOffset prefers over the table key's stride. It
// is needed where a table's values sit in separate parallel arrays rather than in one record per
// entry.
constexpr CatalogueField Parallel(CatalogueField field, std::size_t stride)
{
    field.stride = stride;
    return field;
}

// This is the largest unsigned 16-bit value, used as the upper bound of the timer and state time
// fields.
constexpr std::int32_t kU16 = 65535;
using namespace field_range;

// Each name list has as many entries as its field has values: language (0..1) has two, and
// transferSpeed (1..2) has two as well.
constexpr std::array<std::string_view, 2> kLanguageNames{"english", "turkish"};
constexpr std::array<std::string_view, 2> kSpeedNames{"fast", "normal"};
constexpr std::array<std::string_view, 2> kDiagramNames{"ladder", "electrical"};
constexpr std::array<std::string_view, 2> kDaylightNames{"manual", "automatic"};
constexpr std::array<std::string_view, 2> kCounterTypeNames{"up", "down"};

// Gives the byte offset of a member inside its struct, so every field below follows the struct
// layout without hand-counted numbers.
#define AT(Record, member) offsetof(Record, member)

// The operand comment pair and the free comment that most records end with.
#define COMMENTS(Record)                                                                          \
    I32("lc", AT(Record, LC), 0, 1), Text("ladderComment", AT(Record, LadderComment), 20),        \
        Text("comment", AT(Record, Comment), 45)

// Root fields are members of ProjectModel itself, so their offsets are absolute within the model
// image.
constexpr CatalogueField kRootFields[] = {
    I32("language", AT(ProjectModel, Language), 0, 1, kLanguageNames),
    I32("commPort", AT(ProjectModel, CommPort), 1, 4),
    I32("transferSpeed", AT(ProjectModel, TransferSpeed), 1, 2, kSpeedNames),
    I32("diagram", AT(ProjectModel, DiagramMode), 0, 1, kDiagramNames),
    I32("daylightSaving", AT(ProjectModel, DaylightSaving), 0, 1, kDaylightNames),
    I32("timeZone", AT(ProjectModel, TimeZone), kTimeZone),
};

// Offsets here are relative to one TimerRecord, and RecordOffset adds the table's offset and the
// record's position. timerFunction runs 0..kTimerFunctionCount-1, with kTimerFunctionLetters as
// its names.
constexpr CatalogueField kTimerFields[] = {
    I32("timerFunction", AT(TimerRecord, TimerFunction), 0, kTimerFunctionCount - 1,
        kTimerFunctionLetters),
    I32("retentive", AT(TimerRecord, Retentive), 0, 1),
    I32("timeUnit", AT(TimerRecord, TimeUnit), kTimeUnit),
    I32("ta", AT(TimerRecord, TA), 0, kU16),
    I32("tb", AT(TimerRecord, TB), 0, kU16),
    I32("taMin", AT(TimerRecord, TAMin), 0, kU16),
    I32("taMax", AT(TimerRecord, TAMax), 0, kU16),
    I32("tbMin", AT(TimerRecord, TBMin), 0, kU16),
    I32("tbMax", AT(TimerRecord, TBMax), 0, kU16),
    COMMENTS(TimerRecord),
};

// The preset and its two limits share the kCounterValue range.
constexpr CatalogueField kCounterFields[] = {
    I32("counterType", AT(CounterRecord, CounterType), 0, 1, kCounterTypeNames),
    I32("retentive", AT(CounterRecord, Retentive), 0, 1),
    I32("preset", AT(CounterRecord, Preset), kCounterValue),
    I32("minSet", AT(CounterRecord, MinSet), kCounterValue),
    I32("maxSet", AT(CounterRecord, MaxSet), kCounterValue),
    COMMENTS(CounterRecord),
};

// The fast counters keep only a preset, in their own kFastCounterPreset range, before the shared
// comment tail.
constexpr CatalogueField kFastCounterFields[] = {
    I32("preset", AT(FastCounterRecord, Preset), kFastCounterPreset),
    COMMENTS(FastCounterRecord),
};

// Input records carry two filter bytes between lc and the comments, so the shared COMMENTS tail is
// spelled out by hand. The keys table reuses this list.
constexpr CatalogueField kInputFields[] = {
    I32("lc", AT(DiscreteInputRecord, LC), 0, 1),
    U8("filterOn", AT(DiscreteInputRecord, FilterOn), kInputFilter),
    U8("filterOff", AT(DiscreteInputRecord, FilterOff), kInputFilter),
    Text("ladderComment", AT(DiscreteInputRecord, LadderComment), 20),
    Text("comment", AT(DiscreteInputRecord, Comment), 45),
};

// This list holds only the shared comment fields. The systemFlags and timerTicks tables reuse it.
constexpr CatalogueField kOutputFields[] = {COMMENTS(DiscreteOutputRecord)};

constexpr CatalogueField kAuxiliaryFields[] = {
    I32("retentive", AT(AuxiliaryRecord, Retentive), 0, 1),
    COMMENTS(AuxiliaryRecord),
};

constexpr CatalogueField kConfigFlagFields[] = {
    I32("powerOnValue", AT(ConfigFlagRecord, PowerOnValue), 0, 1),
    COMMENTS(ConfigFlagRecord),
};

// The password is a 4-character text, which takes 5 bytes by FieldBytes.
constexpr CatalogueField kPasswordFlagFields[] = {
    Text("password", AT(PasswordFlagRecord, Password), 4),
    COMMENTS(PasswordFlagRecord),
};

// Operand numbers run 1..32 and operators 0..5. The preset's comment follows the shared comment
// tail.
constexpr CatalogueField kCounterComparatorFields[] = {
    I32("paramAType", AT(CounterComparatorRecord, ParamAType), 0, 2),
    I32("paramANo", AT(CounterComparatorRecord, ParamANo), 1, 32),
    I32("offset", AT(CounterComparatorRecord, Offset), kCounterOffset),
    I32("operator", AT(CounterComparatorRecord, Operator), 0, 5),
    I32("paramBType", AT(CounterComparatorRecord, ParamBType), 0, 2),
    I32("paramBNo", AT(CounterComparatorRecord, ParamBNo), 1, 32),
    I32("preset", AT(CounterComparatorRecord, Preset), kCounterValue),
    I32("minSet", AT(CounterComparatorRecord, MinSet), kCounterValue),
    I32("maxSet", AT(CounterComparatorRecord, MaxSet), kCounterValue),
    COMMENTS(CounterComparatorRecord),
    Text("presetComment", AT(CounterComparatorRecord, PresetComment), 45),
};

constexpr CatalogueField kAnalogInputFields[] = {
    I32("reading0V", AT(AnalogInputRecord, Reading0V), kAnalogValue),
    I32("reading10V", AT(AnalogInputRecord, Reading10V), kAnalogValue),
    I32("samples", AT(AnalogInputRecord, Samples), 0, 4),
    I32("lcdFormat", AT(AnalogInputRecord, LCDFormat), kLcdFormat),
    Text("comment", AT(AnalogInputRecord, Comment), 45),
};

// Operand and hysteresis numbers run 1..16, and the operator runs 0..7, two codes more than the
// counter comparator's.
constexpr CatalogueField kAnalogComparatorFields[] = {
    I32("paramAType", AT(AnalogComparatorRecord, ParamAType), 0, 2),
    I32("paramANo", AT(AnalogComparatorRecord, ParamANo), 1, 16),
    I32("operator", AT(AnalogComparatorRecord, Operator), 0, 7),
    I32("paramBType", AT(AnalogComparatorRecord, ParamBType), 0, 2),
    I32("paramBNo", AT(AnalogComparatorRecord, ParamBNo), 1, 16),
    I32("hysNo", AT(AnalogComparatorRecord, HysNo), 1, 16),
    I32("filterOn", AT(AnalogComparatorRecord, FilterOn), kAnalogFilter),
    I32("filterOff", AT(AnalogComparatorRecord, FilterOff), kAnalogFilter),
    COMMENTS(AnalogComparatorRecord),
    I32("preset", AT(AnalogComparatorRecord, Preset), kAnalogValue),
    I32("minSet", AT(AnalogComparatorRecord, MinSet), kAnalogValue),
    I32("maxSet", AT(AnalogComparatorRecord, MaxSet), kAnalogValue),
    I32("presetLcdFormat", AT(AnalogComparatorRecord, PresetLCDFormat), kLcdFormat),
    Text("presetComment", AT(AnalogComparatorRecord, PresetComment), 45),
    I32("hys", AT(AnalogComparatorRecord, Hys), kHysteresis),
    I32("hysMinSet", AT(AnalogComparatorRecord, HysMinSet), kHysteresis),
    I32("hysMaxSet", AT(AnalogComparatorRecord, HysMaxSet), kHysteresis),
    I32("hysLcdFormat", AT(AnalogComparatorRecord, HysLCDFormat), kLcdFormat),
    Text("hysComment", AT(AnalogComparatorRecord, HysComment), 45),
};

// Offsets are relative to one channel. The weeklyAlarms table reaches a channel through two keys,
// alarm then channel.
constexpr CatalogueField kWeeklyChannelFields[] = {
    I32("lcdProg", AT(WeeklyAlarmChannel, LCDProg), 0, 1),
    I32("onEnabled", AT(WeeklyAlarmChannel, OnEnabled), 0, 1),
    I32("onTime", AT(WeeklyAlarmChannel, OnTime), kMinuteOfDay),
    I32("offEnabled", AT(WeeklyAlarmChannel, OffEnabled), 0, 1),
    I32("offTime", AT(WeeklyAlarmChannel, OffTime), kMinuteOfDay),
    Array("days", AT(WeeklyAlarmChannel, Days), 7, 0, 1),
    Text("channelComment", AT(WeeklyAlarmChannel, ChannelComment), 45),
    I32("lc", AT(WeeklyAlarmChannel, LC), 0, 1),
    Text("ladderComment", AT(WeeklyAlarmChannel, LadderComment), 20),
};

// The ON and OFF dates use the kAlarmDay, kAlarmMonth and kAlarmYear ranges. The yearlyAlarms
// table addresses each channel through the same two keys as the weekly one.
constexpr CatalogueField kYearlyChannelFields[] = {
    I32("lcdProg", AT(YearlyAlarmChannel, LCDProg), 0, 1),
    I32("onDay", AT(YearlyAlarmChannel, OnDay), kAlarmDay),
    I32("onMonth", AT(YearlyAlarmChannel, OnMonth), kAlarmMonth),
    I32("onYear", AT(YearlyAlarmChannel, OnYear), kAlarmYear),
    I32("offDay", AT(YearlyAlarmChannel, OffDay), kAlarmDay),
    I32("offMonth", AT(YearlyAlarmChannel, OffMonth), kAlarmMonth),
    I32("offYear", AT(YearlyAlarmChannel, OffYear), kAlarmYear),
    Text("channelComment", AT(YearlyAlarmChannel, ChannelComment), 45),
    I32("lc", AT(YearlyAlarmChannel, LC), 0, 1),
    Text("ladderComment", AT(YearlyAlarmChannel, LadderComment), 20),
};

// c1Next and c2Next share the states table key's range, 1..kStateCount. q holds 16 values of 0..2.
constexpr CatalogueField kStateFields[] = {
    I32("c1Operand", AT(StateRecord, C1Operand), 0, 17),
    I32("c1Status", AT(StateRecord, C1Status), 0, 3),
    I32("c1Next", AT(StateRecord, C1Next), 1, kStateCount),
    I32("c2Operand", AT(StateRecord, C2Operand), 0, 17),
    I32("c2Status", AT(StateRecord, C2Status), 0, 3),
    I32("c2Next", AT(StateRecord, C2Next), 1, kStateCount),
    Array("q", AT(StateRecord, Q), 16, 0, 2),
    I32("tSet", AT(StateRecord, TSet), 0, kU16),
    I32("unit", AT(StateRecord, Unit), kTimeUnit),
    I32("tMin", AT(StateRecord, TMin), 0, kU16),
    I32("tMax", AT(StateRecord, TMax), 0, kU16),
    Text("comment", AT(StateRecord, Comment), 45),
};

// The inputs' values are three parallel arrays in StateMachineAnnex, not records. Each stride is
// the field's own width: 4 for an int32, and 21 and 46 for texts of 20 and 45. Input n therefore
// sits n-1 strides past its array's start.
constexpr CatalogueField kMachineInputFields[] = {
    Parallel(I32("lc", AT(StateMachineAnnex, InputLC), 0, 1), 4),
    Parallel(Text("ladderComment", AT(StateMachineAnnex, InputLadderComment), 20), 21),
    Parallel(Text("comment", AT(StateMachineAnnex, InputComment), 45), 46),
};

// The outputs use the same parallel layout as the inputs, with their own arrays in the annex.
constexpr CatalogueField kMachineOutputFields[] = {
    Parallel(I32("lc", AT(StateMachineAnnex, OutputLC), 0, 1), 4),
    Parallel(Text("ladderComment", AT(StateMachineAnnex, OutputLadderComment), 20), 21),
    Parallel(Text("comment", AT(StateMachineAnnex, OutputComment), 45), 46),
};

// Offsets are relative to one screen page. The screens table addresses a page by screen and page
// number.
constexpr CatalogueField kScreenPageFields[] = {
    I32("active", AT(ScreenPage, Active), 0, 1),
    Text("line1", AT(ScreenPage, Line1), 16),
    Text("line2", AT(ScreenPage, Line2), 16),
    I32("column", AT(ScreenPage, Column), 1, 16),
    I32("row", AT(ScreenPage, Row), 1, 2),
    I32("duration", AT(ScreenPage, Duration), kScreenDuration),
    I32("backlight", AT(ScreenPage, Backlight), 0, 3),
    I32("paramType", AT(ScreenPage, ParamType), kScreenValueType),
    I32("paramNo", AT(ScreenPage, ParamNo), 1, 32),
    I32("loops", AT(ScreenPage, Loops), kScreenLoops),
    COMMENTS(ScreenPage),
};

// The display settings are one struct inside ProjectModel, so each offset adds the struct's own
// offset. The display group has fields only and no tables.
constexpr CatalogueField kDisplayFields[] = {
    I32("flashOnTime", AT(ProjectModel, Display) + AT(ScreenSettings, FlashOnTime), kFlashTime),
    I32("flashOffTime", AT(ProjectModel, Display) + AT(ScreenSettings, FlashOffTime), kFlashTime),
    I32("ioScreenBacklight", AT(ProjectModel, Display) + AT(ScreenSettings, IOScreenBacklight), 0,
        2),
};

// endMark is a single byte. paramNo shares the state numbers' range, 1..kStateCount.
constexpr CatalogueField kMenuItemFields[] = {
    U8("endMark", AT(MenuItem, EndMark), 0, 1),
    Text("line1", AT(MenuItem, Line1), 16),
    Text("line2", AT(MenuItem, Line2), 16),
    I32("column", AT(MenuItem, Column), 1, 16),
    I32("row", AT(MenuItem, Row), 1, 2),
    I32("itemType", AT(MenuItem, ItemType), kMenuItemType),
    I32("paramNo", AT(MenuItem, ParamNo), 1, kStateCount),
    Text("comment", AT(MenuItem, Comment), 45),
};

// A menu level's password entry gets its own two text lines and cursor position, next to the
// 4-character password.
constexpr CatalogueField kMenuPasswordFields[] = {
    Text("line1", AT(MenuLevelPassword, Line1), 16),
    Text("line2", AT(MenuLevelPassword, Line2), 16),
    I32("column", AT(MenuLevelPassword, Column), 1, 16),
    I32("row", AT(MenuLevelPassword, Row), 1, 2),
    I32("passwordActive", AT(MenuLevelPassword, PasswordActive), 0, 1),
    Text("password", AT(MenuLevelPassword, Password), 4),
};

// These setMenu group fields are members of ProjectModel, so their offsets are absolute.
constexpr CatalogueField kSetMenuFields[] = {
    U8("level1PasswordOn", AT(ProjectModel, Level1PasswordOn), 0, 1),
    Text("level1Password", AT(ProjectModel, Level1Password), 4),
    Text("level2Password", AT(ProjectModel, Level2Password), 4),
    Text("promptA", AT(ProjectModel, PromptA), 16),
    Text("promptB", AT(ProjectModel, PromptB), 16),
};

// item accepts -1 as well as 0..47.
constexpr CatalogueField kSetMenuItemFields[] = {
    I32("level", AT(SetMenuItem, Level), 0, 1),    I32("item", AT(SetMenuItem, Item), -1, 47),
    Text("textA", AT(SetMenuItem, TextA), 16),     Text("textB", AT(SetMenuItem, TextB), 16),
    Text("comment", AT(SetMenuItem, Comment), 45),
};

constexpr CatalogueField kSetMenuNoteFields[] = {
    I32("item", AT(SetMenuNote, Item), -1, 47),
    I32("noteDuration", AT(SetMenuNote, NoteDuration), 0, 999),
    Text("textA", AT(SetMenuNote, TextA), 16),
    Text("textB", AT(SetMenuNote, TextB), 16),
    Text("comment", AT(SetMenuNote, Comment), 45),
};

// Each machine's retentive flag is added to the state machine block's offset. A and B differ only
// in the member, and each goes into its own group.
constexpr CatalogueField kMachineAFields[] = {
    I32("retentive", AT(ProjectModel, StateMachines) + AT(StateMachineBlock, RetentiveA), 0, 1),
};
constexpr CatalogueField kMachineBFields[] = {
    I32("retentive", AT(ProjectModel, StateMachines) + AT(StateMachineBlock, RetentiveB), 0, 1),
};

// Builds a one-key table over a ProjectModel array: the key "number" runs from 1 to `count`, the
// stride is one element's size, and the second key is empty. TABLE("timers", Timers, 32, ...)
// covers Timers[0..31] as numbers 1..32.
#define TABLE(name, member, count, fields)                                                        \
    CatalogueTable                                                                                \
    {                                                                                             \
        name, AT(ProjectModel, member),                                                           \
            {{"number", 1, count, sizeof(ProjectModel::member[0])}, {}}, 1, fields                \
    }

// The two-key tables are written out by hand. Alarms are addressed as number 1..8 and channel
// 1..4. Screens number from 0 and pages from 1.
constexpr CatalogueTable kRootTables[] = {
    TABLE("timers", Timers, 32, kTimerFields),
    TABLE("counters", Counters, 32, kCounterFields),
    TABLE("fastCounters", FastCounters, 2, kFastCounterFields),
    TABLE("discreteInputs", DiscreteInputs, 28, kInputFields),
    TABLE("discreteOutputs", DiscreteOutputs, 20, kOutputFields),
    TABLE("auxiliaries", Auxiliaries, 48, kAuxiliaryFields),
    TABLE("keys", Keys, 3, kInputFields),
    TABLE("systemFlags", SystemFlags, 16, kOutputFields),
    TABLE("timerTicks", TimerTicks, 2, kOutputFields),
    TABLE("configFlags", ConfigFlags, 4, kConfigFlagFields),
    TABLE("passwordFlags", PasswordFlags, 4, kPasswordFlagFields),
    TABLE("counterComparators", CounterComparators, 32, kCounterComparatorFields),
    TABLE("analogInputs", AnalogInputs, 4, kAnalogInputFields),
    TABLE("analogComparators", AnalogComparators, 16, kAnalogComparatorFields),
    {"weeklyAlarms",
     AT(ProjectModel, WeeklyAlarms),
     {{"number", 1, 8, sizeof(WeeklyAlarmRecord)}, {"channel", 1, 4, sizeof(WeeklyAlarmChannel)}},
     2,
     kWeeklyChannelFields},
    {"yearlyAlarms",
     AT(ProjectModel, YearlyAlarms),
     {{"number", 1, 8, sizeof(YearlyAlarmRecord)}, {"channel", 1, 4, sizeof(YearlyAlarmChannel)}},
     2,
     kYearlyChannelFields},
    {"screens",
     AT(ProjectModel, Screens),
     {{"screen", 0, kScreenCount, sizeof(ScreenRecord)}, {"page", 1, 4, sizeof(ScreenPage)}},
     2,
     kScreenPageFields},
};

// This is the offset of the state machine block, which both machines' tables add to their member
// offsets.
constexpr std::size_t kMachines = AT(ProjectModel, StateMachines);

// The tables of one state machine: its states and the comments of its inputs and outputs.
constexpr std::array<CatalogueTable, 3> MachineTables(std::size_t states, std::size_t annex)
{
    // The inputs and outputs keys have stride 0 because every field in their lists carries its own
    // Parallel stride. Their counts are 20 and 16.
    return {{
        {"states",
         kMachines + states,
         {{"state", 1, kStateCount, sizeof(StateRecord)}, {}},
         1,
         kStateFields},
        {"inputs", kMachines + annex, {{"number", 1, 20, 0}, {}}, 1, kMachineInputFields},
        {"outputs", kMachines + annex, {{"number", 1, 16, 0}, {}}, 1, kMachineOutputFields},
    }};
}

// Machine A and machine B get identically shaped tables, placed at their own members of
// StateMachineBlock.
constexpr auto kMachineATables =
    MachineTables(AT(StateMachineBlock, StatesA), AT(StateMachineBlock, AnnexA));
constexpr auto kMachineBTables =
    MachineTables(AT(StateMachineBlock, StatesB), AT(StateMachineBlock, AnnexB));

// The menu items are one flat array split into levels of kMenuItemsPerLevel items. The level
// stride is a whole level's bytes, so level 2, item 3 lies kMenuItemsPerLevel + 2 items past the
// start.
constexpr CatalogueTable kMenuTables[] = {
    {"items",
     AT(ProjectModel, MenuItems),
     {{"level", 1, kMenuLevels, sizeof(MenuItem) * kMenuItemsPerLevel},
      {"item", 1, kMenuItemsPerLevel, sizeof(MenuItem)}},
     2,
     kMenuItemFields},
    {"passwords",
     AT(ProjectModel, MenuPasswords),
     {{"level", 1, kMenuLevels, sizeof(MenuLevelPassword)}, {}},
     1,
     kMenuPasswordFields},
};

// The setMenu items and notes are one-key tables of 32 and 8 entries.
constexpr CatalogueTable kSetMenuTables[] = {
    {"items",
     AT(ProjectModel, SetMenuItems),
     {{"number", 1, 32, sizeof(SetMenuItem)}, {}},
     1,
     kSetMenuItemFields},
    {"notes",
     AT(ProjectModel, SetMenuNotes),
     {{"number", 1, 8, sizeof(SetMenuNote)}, {}},
     1,
     kSetMenuNoteFields},
};

// The root group has the empty name. Table names repeat across groups: "items" in menuDesigner and
// setMenu, and "states", "inputs" and "outputs" in both machines.
constexpr CatalogueGroup kGroups[] = {
    {"", kRootFields, kRootTables},
    {"display", kDisplayFields, {}},
    {"menuDesigner", {}, kMenuTables},
    {"stateMachineA", kMachineAFields, kMachineATables},
    {"stateMachineB", kMachineBFields, kMachineBTables},
    {"setMenu", kSetMenuFields, kSetMenuTables},
};

#undef TABLE
#undef COMMENTS
#undef AT

} // namespace

// Returns a span over the static array, valid for the whole run.
std::span<const CatalogueGroup> FieldCatalogue()
{
    return kGroups;
}

// Returns the bytes the field takes in one record.
std::size_t FieldBytes(const CatalogueField &field)
{
    switch (field.type) {
    case FieldType::Int32:
        return 4;
    case FieldType::Byte:
        return 1;
    case FieldType::Text:
        // A text takes its capacity plus one byte, for example 20 + 1 = 21 for a ladder comment.
        return std::size_t(field.size) + 1;
    case FieldType::Int32Array:
        return 4 * std::size_t(field.size);
    }
    // Reached only for a type value outside the four enumerators.
    return 0;
}

// `position` counts from 0, whatever number the key starts from. With two keys it runs over all
// inner entries of one outer entry before moving to the next.
std::size_t RecordOffset(const CatalogueTable &table, const CatalogueField &field, int position)
{
    const CatalogueKey &outer = table.keys[0];
    // A Parallel stride takes the place of the outer key's stride. The inner stride is always the
    // key's own.
    const std::size_t outerStride = field.stride != 0 ? field.stride : outer.stride;
    if (table.keyCount == 1) {
        return table.offset + field.offset + std::size_t(position) * outerStride;
    }
    const CatalogueKey &inner = table.keys[1];
    // For example, weeklyAlarms position 5 gives i = 1 and j = 1, which is alarm 2, channel 2: one
    // record stride plus one channel stride past the field's offset.
    const auto i = std::size_t(position / inner.count);
    const auto j = std::size_t(position % inner.count);
    return table.offset + field.offset + i * outerStride + j * inner.stride;
}

// Groups are searched in catalogue order and the first match is returned. A bare "states" finds
// machine A's table and "items" the menu designer's. Returns nullptr when no table has the name.
const CatalogueTable *FindCatalogueTable(std::string_view name)
{
    for (const CatalogueGroup &group : FieldCatalogue()) {
        for (const CatalogueTable &table : group.tables) {
            if (table.name == name) {
                return &table;
            }
        }
    }
    return nullptr;
}

// Searches the fields in order and returns the first with the name, or nullptr when none has it.
const CatalogueField *FindCatalogueField(std::span<const CatalogueField> fields,
                                         std::string_view name)
{
    for (const CatalogueField &field : fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

} // namespace ziru
