#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the release configuration and starts the editor.
# Any arguments are passed to the editor (for example a project file).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRU_BUILD_TESTS=OFF >/dev/null
cmake --build build/release
if [ $# -eq 0 ] && [ -f build/release/examples/motor_start_stop.ldr ]; then
    set -- build/release/examples/motor_start_stop.ldr
fi
exec build/release/ziru-ladder "$@"
