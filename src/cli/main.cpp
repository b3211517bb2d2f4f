// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commands.h"

#include <exception>
#include <iostream>

int main(int argc, char **argv)
{
    CLI::App app{"ZIRU Ladder Editor command-line tool for LX7 programmable relays", "ziru"};
    app.set_version_flag("--version", "ziru 2.3 Rev.B");
    app.require_subcommand(1);
    app.footer("Exit status: 0 success, 1 refused (the reason is printed to stderr), "
               "2 wrong usage.\nRun 'ziru COMMAND --help' for a command's options.");
    ziru::cli::CommandContext context;
#define ZIRU_ADD_COMMAND(name) ziru::cli::name(app, context);
    ZIRU_CLI_COMMANDS(ZIRU_ADD_COMMAND)
#undef ZIRU_ADD_COMMAND
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    } catch (const std::exception &e) {
        std::cerr << "ziru: " << e.what() << '\n';
        return 1;
    }
    return context.exitCode;
}
