#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ source of the project with its .clang-format; the source_format test
# checks the same set of files.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz examples \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format -i --style=file
