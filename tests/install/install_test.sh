#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a tree that `cmake --install` made: the files a desktop installation needs, that the
# desktop entry, the metainfo, the file type and the manual pages pass their tools, that
# each program runs from the prefix, and that ziru(1) names every command of `ziru --help`.
#   install_test.sh PREFIX APP_ID MIME_TYPE VERSION
set -uo pipefail
prefix=$1
app_id=$2
mime_type=$3
version=$4

failed=0
fail() { echo "FAIL: $*"; failed=1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

doc=share/doc/ziru-ladder
for file in bin/ziru bin/ziru-ladder bin/lx7-emulator \
    "share/applications/$app_id.desktop" "share/mime/packages/$app_id.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" \
    "share/icons/hicolor/scalable/mimetypes/${mime_type//\//-}.svg" \
    "share/metainfo/$app_id.metainfo.xml" \
    share/man/man1/ziru.1 share/man/man1/ziru-ladder.1 share/man/man1/lx7-emulator.1 \
    share/bash-completion/completions/ziru \
    "$doc/README.md" "$doc/LICENSE" "$doc/copyright" "$doc/docs/editor-ladder.png" \
    "$doc/examples/motor_start_stop.ldr" "$doc/examples/motor_start_stop.sim" \
    "$doc/docs/guide/en/index.md" "$doc/docs/guide/tr/index.md" \
    "$doc/docs/guide/tr/img/first-program-done.png" "$doc/examples/motor_run_on_tr.ldr"; do
    [[ -f $prefix/$file ]] || fail "$file is not installed"
done

# The desktop entry and the metainfo as their tools see them: no error, no warning.
report=$(desktop-file-validate "$prefix/share/applications/$app_id.desktop" 2>&1) ||
    fail "desktop-file-validate failed"
[[ -z $report ]] || fail "desktop-file-validate: $report"
grep -qx "Exec=ziru-ladder %f" "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not start ziru-ladder with the file"
grep -qx "MimeType=$mime_type;" "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not open $mime_type"
report=$(appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate: $report"
if grep -E '^[EW]:' <<< "$report"; then
    fail "appstreamcli validate reports errors or warnings"
fi

# The file type compiles into a MIME database that knows *.ldr and the header's magic.
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" || fail "update-mime-database refuses the file type"
grep -q "$mime_type:\*\.ldr" "$work/mime/globs2" || fail "*.ldr is not $mime_type"
grep -aq "$mime_type" "$work/mime/magic" || fail "$mime_type has no magic rule"

# Each program says its name and the one version, from the prefix and without a display.
for program in ziru ziru-ladder lx7-emulator; do
    said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$program" --version)
    [[ $? -eq 0 && $said == "$program $version" ]] ||
        fail "$program --version says '$said', not '$program $version'"
done

# The manual pages: groff finds nothing to warn about, and ziru(1) has a section for every
# command, its exit codes and its examples.
for page in "$prefix"/share/man/man1/*.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "$(basename "$page"): $warnings"
done
ziru_page=$prefix/share/man/man1/ziru.1
commands=$("$prefix/bin/ziru" --help | awk '/^Subcommands:$/ { on = 1; next }
    on && /^  [^ ]/ { print $1; next } on && !/^   / { on = 0 }')
[[ -n $commands ]] || fail "ziru --help lists no command"
for command in $commands; do
    grep -qF ".SS \"ziru ${command//-/\\-}\"" "$ziru_page" || fail "ziru.1 lacks '$command'"
done
for section in OPTIONS COMMANDS "EXIT STATUS" EXAMPLES; do
    grep -qx ".SH \"$section\"" "$ziru_page" || fail "ziru.1 has no $section section"
done

# The installed programs work on their own: a new project, and the editor drawing an
# installed example, from a folder outside the build.
cd "$work" || exit 1
"$prefix/bin/ziru" new x.ldr && "$prefix/bin/ziru" info x.ldr >/dev/null ||
    fail "ziru new x.ldr && ziru info x.ldr failed"
QT_QPA_PLATFORM=offscreen "$prefix/bin/ziru-ladder" --screenshot shot.png \
    "$prefix/$doc/examples/motor_start_stop.ldr" && [[ -s shot.png ]] ||
    fail "the installed editor does not draw the installed example"

exit $failed
