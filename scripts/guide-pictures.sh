#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the user guide's pictures (docs/guide/LANG/img/) with the editor itself, off
# screen, from the guide's example projects: the English pages show the English windows,
# the Turkish pages the Turkish windows (a project's language decides its windows' language,
# so the Turkish pictures come from Turkish copies of the examples). The same build on the
# same fonts makes the same bytes: nothing drawn depends on the date or the clock, and the
# printed page takes its date from SOURCE_DATE_EPOCH. scripts/screenshots.sh builds the
# release configuration and runs this script with it; run it alone with a build directory
# whose ziru-ladder, ziru and examples are built: scripts/guide-pictures.sh build/release
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/guide-pictures.sh BUILD_DIR}
editor="$build/ziru-ladder"
ziru="$build/ziru"
export QT_QPA_PLATFORM=offscreen
export SOURCE_DATE_EPOCH=1767225600
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The examples in a language: the English ones as built, the Turkish ones as built from
# their Turkish twin or with the project's language switched to Turkish.
in_language() { # LANG NAME -> prints the project's path
    local lang=$1 name=$2
    if [ "$lang" = en ]; then
        echo "$build/examples/$name.ldr"
    elif [ -f "$build/examples/${name}_tr.ldr" ]; then
        echo "$build/examples/${name}_tr.ldr"
    else
        "$ziru" export "$build/examples/$name.ldr" |
            sed 's/"language": "english"/"language": "turkish"/' >"$work/$name-tr.json"
        "$ziru" import "$work/$name-tr.json" -o "$work/$name-tr.ldr" >/dev/null
        echo "$work/$name-tr.ldr"
    fi
}

for name in motor_run_on motor_run_on_tr bottling tank_batch; do
    if [ ! -f "$build/examples/$name.ldr" ]; then
        echo "guide-pictures.sh: $build/examples/$name.ldr is missing: build the examples" >&2
        exit 1
    fi
done
for lang in en tr; do
    out=docs/guide/$lang/img
    mkdir -p "$out"
    shot() { "$editor" --screenshot "$out/$1" "${@:2}"; }
    first=$(in_language "$lang" motor_run_on)
    bottling=$(in_language "$lang" bottling)
    tank=$(in_language "$lang" tank_batch)
    # An empty project in the page's language (a new project is Turkish).
    language=english
    [ "$lang" = tr ] && language=turkish
    printf '{"format": "ziru-ladder-project", "formatVersion": 1, "language": "%s"}\n' \
        "$language" >"$work/new.json"
    "$ziru" import "$work/new.json" -o "$work/new-$lang.ldr" >/dev/null

    shot main-window.png --diagram ladder "$bottling"
    shot first-program-new.png "$work/new-$lang.ldr"
    shot first-program-timer.png --window timers --row 0 "$first"
    shot first-program-done.png --diagram ladder "$first"
    # START pressed; then START and STOP, ten seconds into the fan's run-on.
    shot simulation-running.png --simulate 10 --press DIn1 "$first"
    shot simulation-run-on.png --simulate 100 --press DIn1,DIn2 "$first"
    # A tooltip over the run-on timer's coil, and Replace Operand moving STOP to DIn5.
    shot tooltip.png --size 1100x420 --tooltip 3,11 "$first"
    shot replace-operand.png --window replace --operand DIn2 "$first"
    shot bottling.png --diagram electrical "$bottling"
    shot counters.png --window counters "$bottling"
    shot weekly-alarms.png --window weekly-alarms "$bottling"
    shot state-machine.png --window sm-a-table --row 3 "$tank"
    shot state-diagram.png --window sm-a-diagram "$tank"
    shot screens.png --window screens --row 1 "$bottling"
    shot menus.png --window menus --row 1 "$bottling"
    shot print-window.png --window print "$first"
    # The cross reference of the first program, and the first program compared with a
    # copy whose run-on time was changed.
    shot cross-reference.png --window cross-reference "$first"
    cp "$first" "$work/changed-$lang.ldr"
    "$ziru" set "$work/changed-$lang.ldr" Tmr1/tA=00:45 >/dev/null
    shot compare.png --window compare --compare-with "$work/changed-$lang.ldr" "$first"
    "$ziru" print "$first" -o "$work/first.pdf" --lines 1-8
    pdftoppm -r 100 -f 1 -l 1 -W 827 -H 420 -png -singlefile "$work/first.pdf" "$work/page"
    cp "$work/page.png" "$out/print-ladder.png"
done
echo "docs/guide/en/img/*.png docs/guide/tr/img/*.png"
