#!/usr/bin/env bash
# Renders the pictures in docs/ with the editor itself (off screen), from the example
# projects: the editor with ladder and with electrical symbols, simulation mode after
# START was pressed, the print window, and the top of a printed ladder page (through
# `ziru print` and poppler's pdftoppm). Builds the release configuration first; pass another build
# directory as the first argument to use that one.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ $# -eq 0 ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRU_BUILD_TESTS=OFF >/dev/null
    cmake --build "$build" --target ziru-ladder ziru examples
fi
editor="$build/ziru-ladder"
example="$build/examples/motor_start_stop.ldr"
export QT_QPA_PLATFORM=offscreen
"$editor" --screenshot docs/editor-ladder.png --diagram ladder "$example"
"$editor" --screenshot docs/editor-electrical.png --diagram electrical "$example"
"$editor" --screenshot docs/simulation.png --diagram ladder --simulate 10 --press DIn1 "$example"
"$editor" --screenshot docs/print-window.png --window print "$example"
pdf=$(mktemp -d)
SOURCE_DATE_EPOCH=1767225600 "$build/ziru" print "$build/examples/interlock.ldr" \
    -o "$pdf/interlock.pdf" --lines 1-24
pdftoppm -r 100 -f 1 -l 1 -W 827 -H 420 -png -singlefile "$pdf/interlock.pdf" "$pdf/page"
cp "$pdf/page.png" docs/print-ladder.png
rm -rf "$pdf"
echo "docs/editor-ladder.png docs/editor-electrical.png docs/simulation.png" \
    "docs/print-window.png docs/print-ladder.png"
