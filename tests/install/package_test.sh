#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs an already built tree with scripts/package.sh --from --quick and inspects the .deb:
# it holds what the install rules install, under /usr, with the manual pages and the Debian
# changelog compressed; its dependencies come from the libraries the programs link; lintian
# finds no error in it.
#   package_test.sh SOURCE_DIR BUILD_DIR OUT_DIR APP_ID
set -uo pipefail
source_dir=$1
build_dir=$2
out=$3
app_id=$4

failed=0
fail() { echo "FAIL: $*"; failed=1; }

rm -rf "$out"
output=$("$source_dir/scripts/package.sh" --from "$build_dir" --out "$out" --quick) ||
    { echo "$output"; fail "scripts/package.sh failed"; exit 1; }
deb=$(printf '%s\n' "$output" | tail -n 1)
[[ $deb == *.deb && -f $deb ]] || { fail "the last line '$deb' names no .deb"; exit 1; }

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
doc=./usr/share/doc/ziru-ladder
for file in ./usr/bin/ziru ./usr/bin/ziru-ladder ./usr/bin/lx7-emulator \
    "./usr/share/applications/$app_id.desktop" "./usr/share/mime/packages/$app_id.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" "./usr/share/metainfo/$app_id.metainfo.xml" \
    ./usr/share/man/man1/ziru.1.gz ./usr/share/man/man1/ziru-ladder.1.gz \
    ./usr/share/man/man1/lx7-emulator.1.gz ./usr/share/bash-completion/completions/ziru \
    "$doc/copyright" "$doc/changelog.Debian.gz" "$doc/README.md" \
    "$doc/examples/motor_start_stop.ldr"; do
    grep -qxF "$file" <<< "$contents" || fail "the package lacks $file"
done
outside=$(grep -v '^\./$' <<< "$contents" | grep -v '^\./usr/')
[[ -z $outside ]] || fail "files outside /usr: $outside"

[[ $(dpkg-deb -f "$deb" Package) == ziru-ladder ]] || fail "the package is not ziru-ladder"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6serialport6 libqt6svg6 libc6 qt6-qpa-plugins; do
    grep -q "\b$needed\b" <<< "$depends" || fail "Depends lacks $needed: $depends"
done

if ! report=$(lintian --tag-display-limit 0 "$deb" 2>&1); then
    grep -q '^E: ' <<< "$report" || fail "lintian did not run: $report"
fi
printf '%s\n' "$report"
if grep -q '^E: ' <<< "$report"; then
    fail "lintian reports errors"
fi

exit $failed
