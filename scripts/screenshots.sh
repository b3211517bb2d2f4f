#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the pictures in docs/ with the editor itself (off screen), from the example
# projects: the editor with ladder and with electrical symbols, simulation mode after
# START was pressed, the print window, every parameter table window, the top of a printed
# ladder page (through `ziru print` and poppler's pdftoppm), a tooltip, the replace window,
# one picture of each kind of window at twice the density (docs/hidpi) and the user guide's
# pictures (scripts/guide-pictures.sh). Builds the release configuration first; pass another build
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
# One picture per parameter table window, named after its `ziru show` table.
for table in discrete-inputs keys discrete-outputs auxiliaries timer-ticks system-flags \
    config-flags password-flags timers counters fast-counters; do
    "$editor" --screenshot "docs/params-$table.png" --window "$table" \
        "$build/examples/staircase_light.ldr"
done
tank="$build/examples/tank_batch.ldr"
"$editor" --screenshot docs/params-state-machines.png --window sm-a-table --row 3 "$tank"
"$editor" --screenshot docs/state-diagram.png --window sm-a-diagram "$tank"
# The clock alarm windows over the example with its first alarms set from the command line.
alarms=$(mktemp -d)
cp "$example" "$alarms/alarms.ldr"
"$build/ziru" set "$alarms/alarms.ldr" --lang en \
    'RTCWA1.1/ON=Yes' 'RTCWA1.1/OFF=Yes' 'RTCWA1.1/ON Time=08:00' 'RTCWA1.1/OFF Time=17:00' \
    'RTCWA1.1/Mon=Yes' 'RTCWA1.1/Tue=Yes' 'RTCWA1.1/Wed=Yes' 'RTCWA1.1/Thr=Yes' \
    'RTCWA1.1/Fri=Yes' 'RTCWA1.1/Comment=Office hours' \
    'RTCWA1.2/ON=Yes' 'RTCWA1.2/OFF=Yes' 'RTCWA1.2/ON Time=09:30' 'RTCWA1.2/OFF Time=13:00' \
    'RTCWA1.2/Sat=Yes' 'RTCWA1.2/LCD Prog.=Yes' 'RTCWA1.2/Comment=Saturday morning' \
    'RTCWA1/Ladder Comment=Office lights' \
    'RTCYA1/ON Day=1' 'RTCYA1/ON Month=June' 'RTCYA1/OFF Day=15' 'RTCYA1/OFF Month=September' \
    'RTCYA1/Comment=Summer irrigation' 'RTCYA1/Ladder Comment=Irrigation' \
    >/dev/null
"$editor" --screenshot docs/params-weekly-alarms.png --window weekly-alarms "$alarms/alarms.ldr"
"$editor" --screenshot docs/params-yearly-alarms.png --window yearly-alarms "$alarms/alarms.ldr"
mkdir -p docs/hidpi
QT_SCALE_FACTOR=2 "$editor" --screenshot docs/hidpi/params-weekly-alarms.png \
    --window weekly-alarms "$alarms/alarms.ldr"
"$editor" --screenshot docs/tools-calculator.png --window calculator "$example"
"$editor" --screenshot docs/tools-about.png --window about "$example"
rm -rf "$alarms"
# The LCD designers on a copy of the example with a designed screen and menu.
designed=$(mktemp -d)
"$build/ziru" set "$example" -o "$designed/panel.ldr" \
    'Scr1.1/Line 1=Motor çalışıyor' 'Scr1.1/Line 2=Süre:' 'Scr1.1/Parameter=Tmr; Timer' \
    'Scr1.1/Row=2' 'Scr1.1/Col.=8' 'Scr1.1/Comment=Shown while the motor runs' \
    'Scr1.2/Active=Yes' 'Scr1.2/Line 1=Ölçüm  "C' 'Scr1.2/Parameter=PTC; Reading' \
    'Scr1.2/Row=2' 'Scr1.2/B/Light=Flashing' 'Scr1/Loops=5' \
    'Menu1.3/Seq.No=Erase Last Line Mark' 'Menu1.1/Line 1=Start delay' \
    'Menu1.1/Line 2=tA:' 'Menu1.2/Line 1=Run-on time' 'Menu1.2/Parameter=Tmr; tB' \
    'Menu1.3/Line 1=Max. temperature' 'Menu1.3/Parameter=AnCmp; Preset' \
    'Menu1/Password Active=Yes' >/dev/null
"$editor" --screenshot docs/screens.png --window screens --row 1 "$designed/panel.ldr"
"$editor" --screenshot docs/menus.png --window menus --row 1 "$designed/panel.ldr"
rm -rf "$designed"
pdf=$(mktemp -d)
SOURCE_DATE_EPOCH=1767225600 "$build/ziru" print "$build/examples/interlock.ldr" \
    -o "$pdf/interlock.pdf" --lines 1-24
pdftoppm -r 100 -f 1 -l 1 -W 827 -H 420 -png -singlefile "$pdf/interlock.pdf" "$pdf/page"
cp "$pdf/page.png" docs/print-ladder.png
rm -rf "$pdf"
# The comparator and analog input windows, from the motor example with a few rows set.
cmp=$(mktemp -d)
cp "$example" "$cmp/plant.ldr"
"$build/ziru" set "$cmp/plant.ldr" --lang en 'CntCmp1/Parameter A=CntPrst' CntCmp1/Offset=-5 \
    'CntCmp1/Operator=>=' 'CntCmp1/Param.B No=2' 'CntCmp1/Ladder Comment (LC)=Batch full' \
    'CntCmp1/Comment=Batch reached its preset minus five' 'CntCmp2/Parameter B=CntCmpPrst' \
    'CntCmp2/Param.B No=2' 'CntCmp2/Operator=<' 'CntCmp2/Comment=Below the refill mark' \
    'CntCmp2/Ladder Comment (LC)=Refill' CntCmp3/Offset=120 'CntCmp3/Operator=<>, !=' \
    'An10VIn1/LCD Format=# . #' 'An10VIn1/Comment=Tank level, 0.0 ... 100.0 %' \
    'An10VIn2/0V Reading Value=1000' 'An10VIn2/10V Reading Value=-999' \
    'An10VIn2/Comment=Valve position, falling' An10VIn3/Samples=16 'AnCmp1/Parameter A=AnIn' \
    'AnCmp1/Operator=(-) Hys' 'AnCmp1/Parameter B=AnCmpPrst' 'AnCmp1/AnCmpHys No=2' \
    'AnCmp1/FtON(sec)=2.5' 'AnCmp1/Ladder Comment (LC)=Tank low' \
    'AnCmp1/Comment=Refill below the low mark' 'AnCmpPrst1/LCD Format=# . #' \
    AnCmpPrst1/Preset=150 'AnCmpHys2/LCD Format=# . #' 'AnCmp2/Operator=>=' \
    'AnCmp2/Parameter B=AnIn' 'AnCmp2/Comment=PTC1 against An10VIn1: formats differ' \
    'AnCmp3/Operator=<' 'AnCmp3/FtOFF(sec)=10.0' >/dev/null
for table in counter-comparators analog-inputs analog-comparators; do
    "$editor" --screenshot "docs/params-$table.png" --window "$table" --row 1 "$cmp/plant.ldr"
done
rm -rf "$cmp"
# Program insight: the cross-reference of the tank example, and the staircase example
# compared with a copy whose button contact, comment and light time were changed.
"$editor" --screenshot docs/cross-reference.png --window cross-reference "$tank"
changed=$(mktemp -d)
stairs="$build/examples/staircase_light.ldr"
"$build/ziru" export "$stairs" -o "$changed/stairs.json"
sed -e 's/"DIn2"/{"operand": "DIn3", "variant": "normallyClosed"}/' \
    -e 's/"Lights off at once"/"Lights off, key switch"/' "$changed/stairs.json" >"$changed/new.json"
"$build/ziru" import "$changed/new.json" -o "$changed/stairs.ldr" >/dev/null
"$build/ziru" set "$changed/stairs.ldr" Tmr1/tA=03:00 >/dev/null
"$editor" --screenshot docs/compare.png --window compare --compare-with "$stairs" \
    "$changed/stairs.ldr"
rm -rf "$changed"
# A tooltip over the staircase light's timer coil, and Edit > Replace Operand.
"$editor" --screenshot docs/tooltip.png --size 1100x520 --tooltip 1,11 \
    "$build/examples/staircase_light.ldr"
"$editor" --screenshot docs/replace-operand.png --window replace --operand DIn1 "$example"
# One picture per kind of window at a device pixel ratio of 2: every pixel drawn, none scaled
# (the weekly alarm chart is made above, with the alarms).
export QT_SCALE_FACTOR=2
"$editor" --screenshot docs/hidpi/editor.png --size 1100x520 --zoom 150 "$example"
"$editor" --screenshot docs/hidpi/simulation.png --size 1400x860 --simulate 10 --press DIn1 \
    "$example"
"$editor" --screenshot docs/hidpi/params-timers.png --window timers \
    "$build/examples/staircase_light.ldr"
"$editor" --screenshot docs/hidpi/state-diagram.png --window sm-a-diagram "$tank"
"$editor" --screenshot docs/hidpi/screens.png --window screens --row 0 "$example"
"$editor" --screenshot docs/hidpi/replace-operand.png --window replace --operand DIn1 "$example"
"$editor" --screenshot docs/hidpi/print-window.png --window print "$example"
"$editor" --screenshot docs/hidpi/tools-calculator.png --window calculator "$example"
unset QT_SCALE_FACTOR
# The user guide's pictures, in English and Turkish.
scripts/guide-pictures.sh "$build" >/dev/null
echo "docs/guide/*/img/*.png docs/editor-ladder.png docs/editor-electrical.png docs/simulation.png" \
    "docs/print-window.png docs/print-ladder.png docs/params-*.png docs/tools-*.png" \
    "docs/state-diagram.png docs/screens.png docs/menus.png docs/cross-reference.png" \
    "docs/compare.png docs/tooltip.png docs/replace-operand.png docs/hidpi/*.png"
