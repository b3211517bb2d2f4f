#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a program's manual page from its own --help and --version, so that the page says
# what the program says. With --commands, each command listed under "Subcommands:" gets
# its section from `PROGRAM COMMAND --help`.
#   make-man-page.sh PROGRAM OUT.1 [--commands] [--see-also "a(1), b(1)"]
set -euo pipefail

program=$1
out=$2
shift 2
commands=0
see_also=
while [ $# -gt 0 ]; do
    case $1 in
    --commands) commands=1 ;;
    --see-also) see_also=$2; shift ;;
    *) echo "make-man-page.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done

name=$(basename "$program")
awk_script="$(dirname "$0")/help-to-man.awk"
help=$("$program" --help)
version=$("$program" --version | head -n 1)

render() { # TITLE DEPTH COMMANDS: one help text on stdin, roff on stdout
    awk -v title="$1" -v depth="$2" -v commands="$3" -f "$awk_script"
}

{
    printf '.TH "%s" "1" "" "%s" "User Commands"\n' \
        "$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')" "$version"
    # Names and sets of values are not words: no hyphenation, no stretching of blanks.
    printf '.nh\n.ad l\n'
    printf '%s\n' "$help" | render "$name" 0 "$commands" | while IFS= read -r line; do
        if [ "$line" != "@COMMANDS@" ]; then
            printf '%s\n' "$line"
            continue
        fi
        printf '%s\n' "$help" | awk '/^Subcommands:$/ { on = 1; next }
            on && /^  [^ ]/ { print $1; next }
            on && !/^   / { on = 0 }' | while IFS= read -r command; do
            "$program" "$command" --help </dev/null | render "$name $command" 1 0
        done
    done
    if [ -n "$see_also" ]; then
        printf '.SH "SEE ALSO"\n%s\n' "$(printf '%s' "$see_also" | sed 's/-/\\-/g')"
    fi
} > "$out.part"
mv "$out.part" "$out"
