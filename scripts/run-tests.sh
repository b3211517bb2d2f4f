#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite (GUI tests offscreen).
#   --tsan   instead builds only the link thread's tests (test_link_thread: the device
#            link thread, its question bridge and the calibration window) with
#            ThreadSanitizer in build/tsan and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
if [[ "${1:-}" == "--tsan" ]]; then
    cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
        -DZIRU_TSAN=ON -DZIRU_WERROR=ON -DZIRU_BUILD_BENCH=OFF >/dev/null
    cmake --build build/tsan --target test_link_thread
    export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/scripts/tsan.supp"
    ctest --test-dir build/tsan --output-on-failure -R '^test_link_thread$'
    exit
fi
# Line tables are all a sanitizer's report needs, and they build and link in far less time.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DZIRU_SANITIZE=ON -DZIRU_WERROR=ON >/dev/null
cmake --build build/test
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
