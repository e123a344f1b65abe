#!/usr/bin/env bash
# sanitized_suite.sh [BUILD_DIR]
#
# Builds the sanitize preset (into BUILD_DIR, build-sanitize unless given) and runs the whole
# CTest suite in it with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. Every
# report is written to a file of its own, so that one raised in a child process, or in a test
# whose exit status is not looked at, still fails the run. Tests labelled no-sanitizer are left
# out; each such label says why where it is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
source .ci/setup.sh
build=$(realpath -m "${1:-build-sanitize}")

cmake --preset sanitize -B "$build"
cmake --build "$build" --parallel

reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$root/tests/reliability/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
export QT_QPA_PLATFORM=offscreen

status=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --label-exclude no-sanitizer \
    || status=$?

shopt -s nullglob
found=("$reports"/*)
for report in "${found[@]}"; do
    echo "==== $report"
    cat "$report"
done
echo "sanitizer reports: ${#found[@]}"
[ ${#found[@]} -eq 0 ] || status=1
exit "$status"
