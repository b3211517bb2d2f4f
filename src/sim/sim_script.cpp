// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/sim_script.h"

#include "sim/script_runner.h"

#include <memory>

namespace ziru {

ScriptResult RunSimulationScript(const ProjectModel &model, std::string_view script,
                                 std::ostream &out, const ScriptOptions &options)
{
    // The runner holds a whole simulation: too large for the stack.
    auto runner = std::make_unique<ScriptRunner>(model, out, options);
    return runner->Run(script);
}

} // namespace ziru
