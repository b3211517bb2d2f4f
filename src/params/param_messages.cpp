// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/param_messages.h"

#include "messages/bilingual_text.h"
#include "messages/message_table.h"

namespace ziru {

namespace {

// The message table's entries are ParamMessageEntry's; these are the tables' own.

// clang-format off
BilingualText FixedTexts(ParamMessage message)
{
    // Texts the message table does not hold; some are only the start of a message, which
    // ParamMessageText completes.
    switch (message) {
    case ParamMessage::TimerTaRange:
        return {"Valid range: tA.Min ... tA.Max. Enter a new value...",
                "Tanımlı aralık: tA.Min ... tA.Mak. Yeni bir değer girin..."};
    case ParamMessage::TimerTbRange:
        return {"Valid range: tB.Min ... tB.Max. Enter a new value...",
                "Tanımlı aralık: tB.Min ... tB.Mak. Yeni bir değer girin..."};
    case ParamMessage::TimerTaMinRange:
        return {"Valid range: 0 ... tA.Max. Enter a new value...",
                "Tanımlı aralık: 0 ... tA.Mak. Yeni bir değer girin..."};
    case ParamMessage::TimerTbMinRange:
        return {"Valid range: 0 ... tB.Max. Enter a new value...",
                "Tanımlı aralık: 0 ... tB.Mak. Yeni bir değer girin..."};
    // Only the start: ParamMessageText appends the quoted unit maximum and the common ending.
    case ParamMessage::TimerTaMaxRange:
        return {"Valid range: tA.Min ... ", "Tanımlı aralık: tA.Min ... "};
    case ParamMessage::TimerTbMaxRange:
        return {"Valid range: tB.Min ... ", "Tanımlı aralık: tB.Min ... "};
    case ParamMessage::TimerTaRaised:
        return {"tA.Min. value, you have entered, is GREATER than tA. tA value will be set to "
                "tA.Min. value.",
                "Girdiğiniz tA.Min. değeri tA değerinden daha BÜYÜK. tA değeri tA.Min. "
                "değerine eşitlenecek."};
    case ParamMessage::TimerTaLowered:
        return {"tA.Max. value, you have entered, is LESS than tA. tA value will be set to "
                "tA.Max. value.",
                "Girdiğiniz tA.Mak. değeri tA değerinden daha KÜÇÜK. tA değeri tA.Mak. "
                "değerine eşitlenecek."};
    case ParamMessage::TimerTbRaised:
        return {"tB.Min. value, you have entered, is GREATER than tB. tB value will be set to "
                "tB.Min. value.",
                "Girdiğiniz tB.Min. değeri tB değerinden daha BÜYÜK. tB değeri tB.Min. "
                "değerine eşitlenecek."};
    case ParamMessage::TimerTbLowered:
        return {"tB.Max. value, you have entered, is LESS than tB. tB value will be set to "
                "tB.Max. value.",
                "Girdiğiniz tB.Mak. değeri tB değerinden daha KÜÇÜK. tB değeri tB.Mak. "
                "değerine eşitlenecek."};
    case ParamMessage::CounterPresetRange:
        return {"Valid range: Min.SET ... Max.SET. Enter a new value...",
                "Tanımlı aralık: Min.SET ... Maks.SET. Yeni bir değer girin..."};
    case ParamMessage::CounterMinSetRange:
        return {"Valid range: 0 ... Max.SET. Enter a new value...",
                "Tanımlı aralık: 0 ... Maks.SET. Yeni bir değer girin..."};
    case ParamMessage::CounterMaxSetRange:
        return {"Valid range: Min.SET ... 65535. Enter a new value...",
                "Tanımlı aralık: Min.SET ... 65535. Yeni bir değer girin..."};
    case ParamMessage::CounterPresetRaised:
        return {"Min.SET value, you have entered, is GREATER than Preset Value. Preset value "
                "will be set to Min.SET value.",
                "Girdiğiniz Min.SET değeri Preset değerinden daha BÜYÜK. Preset değeri "
                "Min.SET değerine eşitlenecek."};
    case ParamMessage::CounterPresetLowered:
        return {"Max.SET value, you have entered, is LESS than Preset Value. Preset value will "
                "be set to Max.SET value.",
                "Girdiğiniz Maks.SET değeri Preset değerinden daha KÜÇÜK. Preset değeri "
                "Maks.SET değerine eşitlenecek."};
    // Only the start: ParamMessageText appends the fixed range 1...250 and the common ending.
    case ParamMessage::FastCounterRange:
        return {"Valid range: ", "Tanımlı aralık: "};
    case ParamMessage::FilterTimeRange:
        return {"Valid filter time interval is: 0.00 - 2.50 seconds. Please enter a new "
                "value...",
                "Tanımlı filtre süresi aralığı: 0.00 - 2.50 saniyedir. Lütfen yeni bir değer "
                "girin..."};
    // These two carry their range but no ending; ParamMessageText appends it.
    case ParamMessage::CntCmpOffsetRange:
        return {"Valid range: -9999...9999", "Tanımlı aralık: -9999...9999"};
    case ParamMessage::AnalogReadingRange:
        return {"Valid range: -999...1000", "Tanımlı aralık: -999...1000"};
    case ParamMessage::AnCmpFilterRange:
        return {"Valid filter time interval is: 0.0 - 25.0 seconds. Please enter a new value...",
                "Tanımlı filtre süresi aralığı: 0.0 - 25.0 saniyedir. Lütfen yeni bir değer "
                "girin..."};
    case ParamMessage::AnCmpMinSetRange:
        return {"Valid range: -999 ... Max.SET. Enter a new value...",
                "Tanımlı aralık: -999 ... Maks.SET. Yeni bir değer girin..."};
    case ParamMessage::AnCmpMaxSetRange:
        return {"Valid range: Min.SET ... 1000. Enter a new value...",
                "Tanımlı aralık: Min.SET ... 1000. Yeni bir değer girin..."};
    case ParamMessage::HysMinSetRange:
        return {"Valid range: 1 ... Max.SET. Enter a new value...",
                "Tanımlı aralık: 1 ... Maks.SET. Yeni bir değer girin..."};
    case ParamMessage::HysMaxSetRange:
        return {"Valid range: Min.SET ... 250. Enter a new value...",
                "Tanımlı aralık: Min.SET ... 250. Yeni bir değer girin..."};
    case ParamMessage::HysRaised:
        return {"Min.SET value, you have entered, is GREATER than Hysteresis Value. Hysteresis "
                "value will be set to Min.SET value.",
                "Girdiğiniz Min.SET değeri Histeresiz değerinden daha BÜYÜK. Histeresiz değeri "
                "Min.SET değerine eşitlenecek."};
    case ParamMessage::HysLowered:
        return {"Max.SET value, you have entered, is LESS than Hysteresis Value. Hysteresis "
                "value will be set to Max.SET value.",
                "Girdiğiniz Maks.SET değeri Histeresiz değerinden daha KÜÇÜK. Histeresiz "
                "değeri Maks.SET değerine eşitlenecek."};
    // These messages take their text from the message table through ParamMessageEntry, so
    // ParamMessageText never asks for them here and they fall through to the empty text.
    case ParamMessage::WrongTimeValue:
    case ParamMessage::PasswordCharacters:
    case ParamMessage::StateTSetRange:
    case ParamMessage::StateTMinRange:
    case ParamMessage::StateTMaxRange:
    case ParamMessage::StateTSetRaised:
    case ParamMessage::StateTSetLowered:
    case ParamMessage::ResetStateOutputs:
    case ParamMessage::ScreenDurationRange:
    case ParamMessage::FlashTimeRange:
    case ParamMessage::LoopsRange:
    case ParamMessage::ReservedLevel3Password:
        break;
    }
    return {};
}
// clang-format on

std::string_view EnterNewValueEnding(bool english)
{
    // Begins with its own period, so it goes straight after a number: the argument "9999" gives
    // "Valid range: tA.Min ... 9999. Enter a new value...".
    return english ? ". Enter a new value..." : ". Yeni bir değer girin...";
}

} // namespace

// The Raised and Lowered pairs of tA, tB, the counter preset, the hysteresis and a state's t.SET:
// the value was stored and a dependent one followed it; every other message, ResetStateOutputs
// included, is not a warning.
bool IsParamWarning(ParamMessage message)
{
    switch (message) {
    case ParamMessage::TimerTaRaised:
    case ParamMessage::TimerTaLowered:
    case ParamMessage::TimerTbRaised:
    case ParamMessage::TimerTbLowered:
    case ParamMessage::CounterPresetRaised:
    case ParamMessage::CounterPresetLowered:
    case ParamMessage::HysRaised:
    case ParamMessage::HysLowered:
    case ParamMessage::StateTSetRaised:
    case ParamMessage::StateTSetLowered:
        return true;
    default:
        return false;
    }
}

// ResetStateOutputs is the one information; ShowEditMessage gives it the information icon.
bool IsParamInformation(ParamMessage message)
{
    return message == ParamMessage::ResetStateOutputs;
}

// Twelve messages are entries of the message table; the rest answer kNone, which sends
// ParamMessageText to FixedTexts and tells ShowEditMessage that no entry stands behind the text.
MessageId ParamMessageEntry(ParamMessage message)
{
    switch (message) {
    case ParamMessage::WrongTimeValue:
        return MessageId::kWrongTimeValue;
    case ParamMessage::PasswordCharacters:
        return MessageId::kPasswordCharacters;
    case ParamMessage::StateTSetRange:
        return MessageId::kStateTSetRange;
    case ParamMessage::StateTMinRange:
        return MessageId::kStateTMinRange;
    case ParamMessage::StateTMaxRange:
        return MessageId::kStateTMaxRange;
    case ParamMessage::StateTSetRaised:
        return MessageId::kStateTSetRaised;
    case ParamMessage::StateTSetLowered:
        return MessageId::kStateTSetLowered;
    case ParamMessage::ResetStateOutputs:
        return MessageId::kResetStateOutputs;
    case ParamMessage::ScreenDurationRange:
        return MessageId::kScreenDurationRange;
    case ParamMessage::FlashTimeRange:
        return MessageId::kFlashTimeRange;
    case ParamMessage::LoopsRange:
        return MessageId::kLoopsRange;
    case ParamMessage::ReservedLevel3Password:
        return MessageId::kReservedLevel3Password;
    default:
        return MessageId::kNone;
    }
}

// Three routes: the split StateTMaxRange text, a whole message-table entry, or a fixed text that
// the switch below may complete.
std::string ParamMessageText(ParamMessage message, std::string_view argument, bool english)
{
    // Tested before the entry lookup because its entry is only the start; without this the quoted
    // maximum and the kStateTMaxRangeEnd ending would be lost.
    if (message == ParamMessage::StateTMaxRange) {
        return std::string(MessageText(MessageId::kStateTMaxRange, english))
            .append(argument)
            .append(MessageText(MessageId::kStateTMaxRangeEnd, english));
    }
    // The other entries are whole texts; `argument` is not used for them.
    if (const MessageId entry = ParamMessageEntry(message); entry != MessageId::kNone) {
        return std::string(MessageText(entry, english));
    }
    const BilingualText texts = FixedTexts(message);
    std::string text(english ? texts.english : texts.turkish);
    // Only texts that end open are completed; for every other message the fixed text is returned
    // as it stands and `argument` is ignored.
    switch (message) {
    case ParamMessage::TimerTaMaxRange:
    case ParamMessage::TimerTbMaxRange:
        // The argument is the unit maximum, as in "Valid range: tA.Min ... " followed by it and ".
        // Enter a new value...".
        text.append(argument).append(EnterNewValueEnding(english));
        break;
    case ParamMessage::FastCounterRange:
        text.append("1...250").append(EnterNewValueEnding(english));
        break;
    // "Valid range: -9999...9999" becomes "Valid range: -9999...9999. Enter a new value...".
    case ParamMessage::CntCmpOffsetRange:
    case ParamMessage::AnalogReadingRange:
        text.append(EnterNewValueEnding(english));
        break;
    default:
        break;
    }
    return text;
}

} // namespace ziru
