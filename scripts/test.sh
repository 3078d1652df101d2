#!/usr/bin/env bash
# Sets up what is missing, checks the formatting, then builds and runs the whole
# test suite twice: with warnings as errors, and under AddressSanitizer and
# UndefinedBehaviorSanitizer. Between the two, the layout property-list reader
# is fuzzed for a minute from the program's own lists.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

bash scripts/build.sh build/ci -DTAMRIX_WERROR=ON
ctest --test-dir build/ci --output-on-failure -j"$jobs"

bash scripts/fuzz.sh 60

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
bash scripts/build.sh build/sanitize -DTAMRIX_WERROR=ON -DTAMRIX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build/sanitize --output-on-failure -j"$jobs"
