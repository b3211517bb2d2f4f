// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The messages of Data Transfer > Compare with Device and `ziru verify`: the label of the
// progress display and the outcome of a compare, in English or Turkish (UTF-8).
namespace ziru {

// "Comparing with device : " / "Cihaz ile karşılaştırılıyor : "; the model's name follows.
std::string_view RelayCompareProgressLabel(bool english);
// "The relay holds this project."
std::string RelayHoldsProjectText(bool english);
// "The relay holds a different program. Differences:" and one line per difference
// ("  ladder line 7"), the first 40 and how many more.
std::string RelayDiffersText(const std::vector<std::string> &differences, bool english);
// "The relay holds no program: its header does not validate a program."
std::string RelayHoldsNoProgramText(bool english);
// The relay did not answer, or the budget of failed transactions was spent.
std::string RelayNoAnswerText(bool english);
// Model code 1 or firmware 0: not a relay at the other end.
std::string RelayModemText(bool english);

} // namespace ziru
