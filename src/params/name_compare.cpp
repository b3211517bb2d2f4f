// SPDX-License-Identifier: GPL-3.0-or-later
#include "params/name_compare.h"

namespace ziru {

namespace {

// Case-insensitive edit distance kept in two rows of the table instead of the whole matrix: each
// cell is the cheapest of dropping, adding or changing one letter, so "tmr" against "Tmr3" costs 1
// (case ignored, one letter added).
int Distance(std::string_view a, std::string_view b)
{
    std::vector<int> previous(b.size() + 1);
    std::vector<int> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        previous[j] = int(j);
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            current[j] =
                std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
        }
        // After the swap `previous` holds row i; when `a` is empty the loop never runs and the
        // result is b.size().
        std::swap(previous, current);
    }
    return previous[b.size()];
}

} // namespace

std::string NearestName(std::string_view typed, const std::vector<std::string> &names)
{
    // Names are short; a third of the typed letters (at least two) may be wrong.
    const int allowed = std::max<int>(2, int(typed.size()) / 3);
    std::string nearest;
    // Starting one above the allowance admits only names within it, and the strict comparison
    // keeps the first of equally near names; 9 typed letters allow 3, 4 letters allow 2.
    int best = allowed + 1;
    for (const std::string &name : names) {
        const int d = Distance(typed, name);
        if (d < best) {
            best = d;
            nearest = name;
        }
    }
    return nearest;
}

} // namespace ziru
