#!/usr/bin/env bash
# sanitized_suite.sh [BUILD_DIR]
#
# Builds the sanitize preset (into BUILD_DIR, build-sanitize unless given) and runs the whole
# CTest suite in it with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. Any report
# fails the run, also one raised in a child process or in a test whose exit status is not looked
# at: ASan and LSan write each report to a file of its own, and UBSan reports, which always go to
# the process's error output, are looked for in the output of every test.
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
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen

status=0
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" || status=$?
grep -h -A12 'runtime error:' "$build/Testing/Temporary/LastTest.log" >"$reports/ubsan" || true
[ -s "$reports/ubsan" ] || rm -f "$reports/ubsan"

shopt -s nullglob
found=("$reports"/*)
count=0
for report in "${found[@]}"; do
    echo "==== $report"
    cat "$report"
    count=$((count + $(grep -c -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$report" || true)))
done
echo "sanitizer reports: $count"
[ ${#found[@]} -eq 0 ] || status=1
exit "$status"
