// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"
#include "cli/commands.h"
#include "tools/current_loop_conversion.h"

#include <charconv>
#include <iostream>

// `ziru convert-4-20ma --shunt OHMS --at-4ma V4 --at-20ma V20`: the 0 V and 10 V readings
// the conversion calculator shows for a shunt (400.0..599.9 ohm, one decimal) and the
// engineering values at 4 mA and 20 mA (-999..1999), and its limit warning when it shows
// one (exit 1: the readings are out of the relay's range).
namespace ziru::cli {

namespace {

// "500", "500.0" or "599.9" as tenths of an ohm.
std::optional<int> ParseShuntTenths(const std::string &text)
{
    // Splits at the first dot: "599.9" gives whole "599" and tenths "9", so 599*10+9 = 5999; with
    // no dot substr(0, npos) keeps the whole text and the tenths default to "0", so "500" gives
    // 5000.
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string tenths = dot == std::string::npos ? "0" : text.substr(dot + 1);
    int w = 0;
    int t = 0;
    // Accepts only a non-empty run of digits read to its end: from_chars would take a leading
    // minus for int, so that is refused here, and the empty parts of ".5" or "500." fail.
    const auto number = [](const std::string &s, int &v) {
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
        return !s.empty() && s.front() != '-' && error == std::errc() &&
               end == s.data() + s.size();
    };
    // Exactly one decimal digit, so "500.25" is refused; capping the whole part at 9999 keeps
    // w*10+t at most 99999, while the 400.0..599.9 range is not checked here.
    if (!number(whole, w) || tenths.size() != 1 || !number(tenths, t) || w > 9999) {
        return std::nullopt;
    }
    return w * 10 + t;
}

} // namespace

void AddConvertCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand(
        "convert-4-20ma", "The 0 V and 10 V readings for a 4-20 mA sensor on a shunt resistor");
    // The shunt stays text so ParseShuntTenths can read it as whole tenths and refuse a second
    // decimal; the three defaults match the help strings beside them.
    auto shunt = std::make_shared<std::string>("500.0");
    auto at4 = std::make_shared<int>(-100);
    auto at20 = std::make_shared<int>(500);
    cmd->add_option("--shunt", *shunt, "Shunt resistor in ohms, 400.0..599.9 (default 500.0)");
    cmd->add_option("--at-4ma", *at4, "Engineering value at 4 mA, -999..1999 (default -100)");
    cmd->add_option("--at-20ma", *at20, "Engineering value at 20 mA, -999..1999 (default 500)");
    auto options = AddMessageOptions(*cmd);
    AddHelpEnd(*cmd,
               {{0, "the readings are printed"},
                {1, "the readings are printed with the limit warning: they lie outside the "
                    "relay's range"},
                {2, "wrong usage, or a value outside its range"}},
               {{"ziru convert-4-20ma --shunt 500 --at-4ma 0 --at-20ma 1000",
                 "The readings for a 0..1000 sensor on a 500 ohm shunt"}});
    cmd->callback([&context, shunt, at4, at20, options] {
        const std::optional<int> tenths = ParseShuntTenths(*shunt);
        // value_or(0) only fills the struct; a failed parse is caught first by !tenths, which
        // short-circuits so BarsOfInputs never sees that 0.
        const ConversionInputs inputs{tenths.value_or(0), *at4, *at20};
        if (!tenths || !BarsOfInputs(inputs)) {
            std::cerr << "ziru convert-4-20ma: the shunt takes 400.0..599.9 ohm with at most one "
                         "decimal, the values -999..1999\n";
            // Exit 2 as the help end says: the parser only checks that the values are integers, so
            // their ranges are refused here.
            context.exitCode = 2;
            return;
        }
        const ConversionResult r = Convert4To20mA(inputs);
        const bool en = options->english();
        std::cout << kReading0VCaption.text.in(en) << ' ' << r.reading0V << '\n'
                  << kReading10VCaption.text.in(en) << ' ' << r.reading10V << '\n';
        // Both readings are already on stdout, so an exit 1 still shows them, followed by the
        // warning.
        if (r.limitViolation()) {
            std::cout << kLimitWarning.text.in(en) << '\n';
            context.exitCode = 1;
            return;
        }
        context.exitCode = 0;
    });
}

} // namespace ziru::cli
