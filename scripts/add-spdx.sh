#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line at the top of every source, build and script file that lacks it.
set -euo pipefail
cd "$(dirname "$0")/.."
line='SPDX-License-Identifier: GPL-3.0-or-later'
git ls-files -co --exclude-standard -- '*.cpp' '*.h' '*.h.in' '*.cmake' '*CMakeLists.txt' '*.sh' \
    '*.py' '*.awk' '*.bash' |
while read -r f; do
    [ -f "$f" ] || continue
    grep -q "$line" "$f" && continue
    case "$f" in
        *.cpp|*.h|*.h.in) printf '// %s\n' "$line" | cat - "$f" > "$f.spdx" ;;
        *)
            if head -1 "$f" | grep -q '^#!'; then
                { head -1 "$f"; printf '# %s\n' "$line"; tail -n +2 "$f"; } > "$f.spdx"
            else
                printf '# %s\n' "$line" | cat - "$f" > "$f.spdx"
            fi ;;
    esac
    chmod --reference="$f" "$f.spdx"
    mv "$f.spdx" "$f"
done
