#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sources the installed completion of ziru in a non-interactive bash and checks what Tab
# offers on typical lines: commands, table names, fixed option values, state machines and
# project files.
#   completion_test.sh PREFIX
set -uo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$prefix/share/bash-completion/completions/ziru"
source "$here/complete_line.bash"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && touch motor.ldr OLD.LDR notes.txt && mkdir projects

failed=0
expect() # LINE EXPECTED: EXPECTED lists the offers, separated by blanks
{
    local got
    got=$(complete_line "$1" | tr '\n' ' ')
    if [[ "${got% }" != "$2" ]]; then
        echo "FAIL: '$1' offers '${got% }', expected '$2'"
        failed=1
    fi
}

expect "ziru do" "download"
expect "ziru show motor.ldr ti" "timer-ticks timers"
expect "ziru print --page " "a4 letter"
expect "ziru print motor.ldr --page=l" "letter"
expect "ziru graph motor.ldr " "A B"
expect "ziru info " "OLD.LDR motor.ldr projects"
expect "ziru show " "OLD.LDR motor.ldr projects"
expect "ziru check --lang " "en tr"
expect "ziru show motor.ldr timers --number " ""
expect "ziru completion " "bash"

# Every command that `ziru --help` lists completes, and nothing else does.
commands=$("$prefix/bin/ziru" --help | awk '/^Subcommands:$/ { on = 1; next }
    on && /^  [^ ]/ { print $1; next } on && !/^   / { on = 0 }' | LC_ALL=C sort | tr '\n' ' ')
expect "ziru " "${commands% }"

exit $failed
