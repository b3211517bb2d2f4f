// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "messages/message_id.h"

#include <string>
#include <string_view>

// The messages the parameter tables answer an edit with. An edit function returns the id
// and, where the text quotes a value, that value; the window, the command line or a test
// composes the text in its language.
namespace ziru {

enum class ParamMessage {
    WrongTimeValue,       // minutes:seconds entry with 60 or more seconds
    TimerTaRange,         // tA outside tA.Min ... tA.Max
    TimerTbRange,         // tB outside tB.Min ... tB.Max
    TimerTaMinRange,      // tA.Min above tA.Max
    TimerTbMinRange,      // tB.Min above tB.Max
    TimerTaMaxRange,      // tA.Max outside tA.Min ... unit maximum (argument: the maximum)
    TimerTbMaxRange,      // tB.Max outside tB.Min ... unit maximum (argument: the maximum)
    TimerTaRaised,        // warning: tA follows a raised tA.Min
    TimerTaLowered,       // warning: tA follows a lowered tA.Max
    TimerTbRaised,        // warning: tB follows a raised tB.Min
    TimerTbLowered,       // warning: tB follows a lowered tB.Max
    CounterPresetRange,   // preset outside Min.SET ... Max.SET
    CounterMinSetRange,   // Min.SET above Max.SET
    CounterMaxSetRange,   // Max.SET outside Min.SET ... 65535
    CounterPresetRaised,  // warning: the preset follows a raised Min.SET
    CounterPresetLowered, // warning: the preset follows a lowered Max.SET
    FastCounterRange,     // fast counter preset outside 1 ... 250
    FilterTimeRange,      // filter time above 2.50 seconds
    PasswordCharacters,   // a password character outside 0-9, A-F
    CntCmpOffsetRange,    // counter comparator offset outside -9999 ... 9999
    AnalogReadingRange,   // 0 V or 10 V reading outside -999 ... 1000
    AnCmpFilterRange,     // analog comparator filter time above 25.0 seconds
    AnCmpMinSetRange,     // analog preset Min.SET outside -999 ... Max.SET
    AnCmpMaxSetRange,     // analog preset Max.SET outside Min.SET ... 1000
    HysMinSetRange,       // hysteresis Min.SET outside 1 ... Max.SET
    HysMaxSetRange,       // hysteresis Max.SET outside Min.SET ... 250
    HysRaised,            // warning: the hysteresis follows a raised Min.SET
    HysLowered,           // warning: the hysteresis follows a lowered Max.SET
    StateTSetRange,       // a state's t.SET outside t.Min ... t.Max
    StateTMinRange,       // t.Min above t.Max
    StateTMaxRange,       // t.Max outside t.Min ... unit maximum (argument: the maximum)
    StateTSetRaised,      // warning: t.SET follows a raised t.Min
    StateTSetLowered,     // warning: t.SET follows a lowered t.Max
    ResetStateOutputs,    // information: the outputs of the RESET state are always OFF
    // The screen and menu designers'
    ScreenDurationRange,    // a page's duration outside 1 ... 240 seconds
    FlashTimeRange,         // a flashing time outside its range
    LoopsRange,             // a timed screen's loops outside 1 ... 255
    ReservedLevel3Password, // a level 3 password the relay keeps for itself
};

// Whether the message is a warning (the value was stored and another followed it) rather
// than an error (nothing was stored).
bool IsParamWarning(ParamMessage message);
// Whether the message only informs (nothing was asked, nothing changed).
bool IsParamInformation(ParamMessage message);

// The message table's entry that the message is (its text, or the start of it); kNone for
// a text of the tables' own.
MessageId ParamMessageEntry(ParamMessage message);

// The message's text in the language, with `argument` where the text quotes a value.
std::string ParamMessageText(ParamMessage message, std::string_view argument, bool english);

} // namespace ziru
