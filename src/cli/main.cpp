#include "cli/commands.h"

#include <iostream>

int main(int argc, char **argv)
{
    CLI::App app{"ZIRU Ladder Editor command-line tool for LX7 programmable relays", "ziru"};
    app.set_version_flag("--version", "ziru 2.3 Rev.B");
    app.require_subcommand(1);
    ziru::cli::CommandContext context;
#define ZIRU_ADD_COMMAND(name) ziru::cli::name(app, context);
    ZIRU_CLI_COMMANDS(ZIRU_ADD_COMMAND)
#undef ZIRU_ADD_COMMAND
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    return context.exitCode;
}
