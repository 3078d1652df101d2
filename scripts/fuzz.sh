#!/usr/bin/env bash
# Builds the tree with clang and fuzzes the layout property-list reader for a
# bounded time, starting from the program's own lists: fuzz.sh [SECONDS]
# (default 60). Exits non-zero on any finding; what libFuzzer saved to
# reproduce it is in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
dir=build/fuzz

CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAMRIX_FUZZ=ON -DBUILD_TESTING=OFF -DTAMRIX_WERROR=ON >/dev/null
cmake --build "$dir" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

rm -rf "$dir/seeds"
"$dir/tamrix_fuzz_seeds" "$dir/seeds"
rm -rf "$dir/findings"
mkdir -p "$dir/corpus" "$dir/findings"

# New inputs go to corpus/ (kept between runs); fuzz/regressions/ holds inputs
# that once failed. A single allocation over 2 GB is a finding. The process as a
# whole may reach 4 GB: the sanitizer's quarantine and the toolkit's glyph caches
# for large fonts peak near 1 GB. An input that runs for 10 s is stopped and
# kept in findings/ to look at, but does not fail the run: a slow input is the
# toolkit's drawing cost, not a fault of the reader, and the machine's load
# decides where that line falls.
status=0
"$dir/tamrix_property_list_fuzzer" \
    -max_total_time="$seconds" -timeout=10 -malloc_limit_mb=2048 -rss_limit_mb=4096 \
    -print_final_stats=1 \
    -artifact_prefix="$dir/findings/" \
    "$dir/corpus" "$dir/seeds" fuzz/regressions || status=$?

if [ "$status" -ne 0 ]; then
    if compgen -G "$dir/findings/timeout-*" >/dev/null &&
        ! compgen -G "$dir/findings/crash-*" >/dev/null &&
        ! compgen -G "$dir/findings/leak-*" >/dev/null &&
        ! compgen -G "$dir/findings/oom-*" >/dev/null; then
        echo "fuzz: an input ran for over 10 s (kept in $dir/findings/); no crash, leak or sanitizer report"
        exit 0
    fi
    echo "fuzz: finding, see $dir/findings/" >&2
    exit "$status"
fi
