#include "cli/commands.h"

#include <iostream>

namespace ziru::cli {

void AddNewCommand(CLI::App &app, CommandContext &context)
{
    auto *cmd = app.add_subcommand("new", "Write a new project file");
    auto out = std::make_shared<std::string>();
    auto v22 = std::make_shared<bool>(false);
    cmd->add_option("OUT", *out, "Project file to write (.ldr)")->required();
    cmd->add_flag("--v22", *v22, "Write the version 2.2 format");
    cmd->callback([&context, out, v22] {
        std::cerr << "ziru new: project files are not written yet\n";
        context.exitCode = 1;
    });
}

} // namespace ziru::cli
