#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the editor, the command-line tool and the relay emulator and
# prints the path of the .deb as the last line of its output.
#   scripts/package.sh               installs what is missing, builds the release
#                                    configuration (build/release) and packs it
#   scripts/package.sh --from DIR    packs the already built tree DIR as it is
#   --out DIR                        where the .deb goes (default: build/package)
#   --quick                          gzip instead of xz: a bigger .deb, packed sooner (tests)
set -euo pipefail
cd "$(dirname "$0")/.."

from=
out=build/package
cpack_options=()
while [ $# -gt 0 ]; do
    case $1 in
    --from) from=$2; shift ;;
    --out) out=$2; shift ;;
    --quick) cpack_options=(-D CPACK_DEBIAN_COMPRESSION_TYPE=gzip) ;;
    *) echo "usage: scripts/package.sh [--from BUILD_DIR] [--out DIR] [--quick]" >&2; exit 2 ;;
    esac
    shift
done

if [ -z "$from" ]; then
    scripts/setup.sh
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZIRU_BUILD_TESTS=OFF >/dev/null
    cmake --build build/release
    from=build/release
fi

mkdir -p "$out"
out=$(cd "$out" && pwd)
report=$(cpack --config "$from/CPackConfig.cmake" -B "$out" "${cpack_options[@]}")
printf '%s\n' "$report"
deb=$(printf '%s\n' "$report" | sed -n 's/^CPack: - package: \(.*\.deb\) generated\.$/\1/p')
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    echo "scripts/package.sh: CPack made no .deb" >&2
    exit 1
fi
echo "$deb"
