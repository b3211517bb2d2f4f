// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"
#include "ziru_version.h"

#include <exception>
#include <iostream>

int main(int argc, char **argv)
{
    CLI::App app{"ZIRU Ladder Editor command-line tool for LX7 programmable relays", "ziru"};
    app.set_version_flag("--version", std::string("ziru ") + ziru::kVersion);
    // Exactly one subcommand is required, so running ziru with none is a parse error and exits 2.
    app.require_subcommand(1);
    ziru::cli::CommandContext context;
// ZIRU_CLI_COMMANDS expands this macro once for each command's adder, and each adder registers its
// subcommand against the shared context.
#define ZIRU_ADD_COMMAND(name) ziru::cli::name(app, context);
    ZIRU_CLI_COMMANDS(ZIRU_ADD_COMMAND)
#undef ZIRU_ADD_COMMAND
    // Set after the commands, which would take it over: only `ziru --help` ends with it. The
    // manual page ziru(1) is made from this help; its sections become the page's.
    app.footer("Run 'ziru COMMAND --help' for a command's options.\n"
               "\n"
               "Exit status:\n"
               "  0  success\n"
               "  1  refused: the reason is printed to stderr\n"
               "  2  wrong usage\n"
               "\n"
               "Examples:\n"
               "  ziru simulate motor_start_stop.ldr --script motor_start_stop.sim\n"
               "      Run the example's simulation script and report its expectations\n"
               "  lx7-emulator --exit-after-idle 5 | { read -r port; ziru download "
               "motor_start_stop.ldr --port \"$port\" --yes; }\n"
               "      Download the project to an emulated relay on a pseudo-terminal\n"
               "  ziru print motor_start_stop.ldr -o motor.pdf --docs ladder,timers\n"
               "      Print the ladder diagram and the timer table into a PDF file\n"
               "\n"
               "The examples come with the program, in share/doc/ziru-ladder/examples under its "
               "installation prefix.");
    try {
        // Subcommand callbacks run inside parse, so once it returns context.exitCode already holds
        // the command's status.
        app.parse(argc, argv);
    } catch (const CLI::ParseError &e) {
        // app.exit prints the help, version or error and returns CLI11's code. --help and
        // --version give 0, which is kept; every other parse error becomes 2.
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    } catch (const std::exception &e) {
        // Any other exception, such as one thrown from a command's callback, is printed with the
        // program's name and gives exit 1.
        std::cerr << "ziru: " << e.what() << '\n';
        return 1;
    }
    return context.exitCode;
}
