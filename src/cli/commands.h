// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <CLI/CLI.hpp>

// Each command of the `ziru` tool adds itself to the application. Its callback leaves
// the process's exit code in `exitCode`: 0 success, 1 refused (the editor's message
// was printed to stderr), 2 wrong usage.
namespace ziru::cli {

// Each command's callback captures this by reference, so it must outlive the parse that runs the
// callback.
struct CommandContext
{
    // Starts at 0, which stands if no callback writes it; a callback such as calibrate's sets 1
    // first and 0 only once STOP completed, so any early return reports failure.
    int exitCode = 0;
};

// One line per command; keep the list in the order `ziru --help` shows them.
#define ZIRU_CLI_COMMANDS(X)                                                                      \
    X(AddNewCommand)                                                                              \
    X(AddInfoCommand)                                                                             \
    X(AddExportCommand)                                                                           \
    X(AddImportCommand)                                                                           \
    X(AddShowCommand)                                                                             \
    X(AddSetCommand)                                                                              \
    X(AddLinesCommand)                                                                            \
    X(AddReplaceCommand)                                                                          \
    X(AddGraphCommand)                                                                            \
    X(AddXrefCommand)                                                                             \
    X(AddDiffCommand)                                                                             \
    X(AddCheckCommand)                                                                            \
    X(AddConvertCommand)                                                                          \
    X(AddPrintCommand)                                                                            \
    X(AddSimulateCommand)                                                                         \
    X(AddImageCommand)                                                                            \
    X(AddDownloadCommand)                                                                         \
    X(AddVerifyCommand)                                                                           \
    X(AddEraseCommand)                                                                            \
    X(AddDeviceInfoCommand)                                                                       \
    X(AddResetCommand)                                                                            \
    X(AddCalibrateCommand)                                                                        \
    X(AddMessagesCommand)                                                                         \
    X(AddCompletionCommand)

#define ZIRU_DECLARE_COMMAND(name) void name(CLI::App &app, CommandContext &context);
// Expands the whole list at namespace scope, so the declarations land in ziru::cli;
// ZIRU_DECLARE_COMMAND is undefined right after so the short name does not leak into files that
// include this header, while ZIRU_CLI_COMMANDS stays defined for other expansions of the same
// list.
ZIRU_CLI_COMMANDS(ZIRU_DECLARE_COMMAND)
#undef ZIRU_DECLARE_COMMAND

} // namespace ziru::cli
