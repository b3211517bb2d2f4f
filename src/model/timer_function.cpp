// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/timer_function.h"

#include <array>

namespace ziru {

namespace {

// clang-format off
constexpr std::array<TimerFunctionTraits, kTimerFunctionCount> kTraits{{
    {{"A:ON delay", "A:ON ile gecikme"}, false, true, false},
    {{"B:Pulsed delay, OFF with RESET", "B:ON tetik ile gecikme, RESET ile sıfırla"},
     false, true, true},
    {{"C:Retriggerable one shot", "C:Tekrar tetiklenebilir tek darbe"}, false, true, false},
    {{"D:Non-retriggerable one shot", "D:Tekrar tetiklenemez tek darbe"}, false, true, false},
    {{"E:Delay after Power ON", "E:Enerji ile gecikme"}, false, false, false},
    {{"F:OFF delay", "F:OFF ile gecikme"}, false, true, false},
    {{"G:One shot after OFF", "G:OFF ile tek darbe"}, false, true, false},
    {{"H:One shot after ON and OFF", "H:ON ve OFF ile darbe"}, false, true, false},
    {{"I:Flashing with START", "I:START ON ile flaşör"}, true, true, false},
    {{"J:Flashing with START/RESET", "J:Flaşör; START ile başla, RESET ile dur"},
     true, true, true},
    {{"K:Delayed one shot after OFF", "K:OFF ile gecikmeli darbe"}, true, true, false},
    {{"L:Independent ON delay, OFF delay", "L:Bağımsız ON ve OFF ile gecikme"},
     true, true, false},
}};
// clang-format on

} // namespace

// The range is checked before the cast, so a TimerFunction from here always indexes the tables.
// Stored 12 or -1 gives nullopt.
std::optional<TimerFunction> TimerFunctionOf(std::int32_t stored)
{
    if (stored < 0 || stored >= kTimerFunctionCount) {
        return std::nullopt;
    }
    return TimerFunction(stored);
}

// Indexes kTraits by enum value, so the table rows must follow the enum order A..L. There is no
// bounds check; the argument must be one of the twelve values, as TimerFunctionOf ensures.
const TimerFunctionTraits &TraitsOf(TimerFunction function)
{
    return kTraits[std::size_t(function)];
}

// Uses the same index as kTraits, so kTimerFunctionLetters must follow the same order.
std::string_view LetterOf(TimerFunction function)
{
    return kTimerFunctionLetters[std::size_t(function)];
}

// Stored 8 (I) gives true, 0 (A) gives false, and 42 gives false because it names no function.
bool TimerUsesTb(std::int32_t stored)
{
    const std::optional<TimerFunction> function = TimerFunctionOf(stored);
    return function && TraitsOf(*function).usesTb;
}

} // namespace ziru
