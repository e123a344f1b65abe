#!/usr/bin/env bash
# kit_patch_series_test.sh APPLY: the Windows kit's patch step on small source trees, each case
# a tree whose debian/patches/series is written as the case says.
set -euo pipefail
apply=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree with file.txt holding "0" and patches one.patch .. three.patch, each appending its line.
make_tree() {
    local tree=$work/$1
    rm -rf "$tree" && mkdir -p "$tree/debian/patches"
    echo 0 > "$tree/file.txt"
    local previous=0 n
    for n in one two three; do
        cp "$tree/file.txt" "$work/before"
        { cat "$work/before"; echo "$n"; } > "$work/after"
        (cd "$work" && diff -u --label a/file.txt --label b/file.txt before after) \
            > "$tree/debian/patches/$n.patch" || true
        cp "$work/after" "$tree/file.txt"
    done
    echo 0 > "$tree/file.txt"
    echo "$tree"
}

failed=0
check() { # NAME EXPECTED_STATUS EXPECTED_FILE_LINES EXPECTED_MESSAGE TREE [LEFT_OUT...]
    local name=$1 status=$2 lines=$3 message=$4 tree=$5
    shift 5
    local output actual=0
    output=$("$apply" "$tree" "$@" 2>&1) || actual=$?
    local got
    got=$(paste -sd' ' "$tree/file.txt")
    if { [ "$status" = ok ] && [ "$actual" -ne 0 ]; } || { [ "$status" = fails ] && [ "$actual" -eq 0 ]; } \
            || [ "$got" != "$lines" ] || ! grep -qF -- "$message" <<<"$output"; then
        echo "FAIL: $name: status $actual, file '$got', said: $output"
        failed=1
    else
        echo "ok: $name"
    fi
}

tree=$(make_tree plain)
printf 'one.patch\ntwo.patch\nthree.patch\n' > "$tree/debian/patches/series"
check "every listed patch, in order" ok "0 one two three" "applied 3 patches" "$tree"

tree=$(make_tree no_final_newline)
printf 'one.patch\n# a comment\n\ntwo.patch\nthree.patch' > "$tree/debian/patches/series"
check "the last line without a newline" ok "0 one two three" "applied 3 patches" "$tree"

tree=$(make_tree left_out)
printf 'one.patch\ntwo.patch\nthree.patch\n' > "$tree/debian/patches/series"
# three.patch was made on top of two: with two left out it must stop the step, not be passed over.
check "one left out" fails "0 one" "does not apply: three.patch" "$tree" two.patch

tree=$(make_tree left_out_last)
printf 'one.patch\ntwo.patch\nthree.patch\n' > "$tree/debian/patches/series"
check "the last left out" ok "0 one two" "applied 2 patches" "$tree" three.patch

tree=$(make_tree missing_series)
check "no series" fails "0" "no patch series" "$tree"

tree=$(make_tree left_out_unknown)
printf 'one.patch\n' > "$tree/debian/patches/series"
check "a patch to leave out that the series lacks" fails "0 one" "not in the series: renamed.patch" \
    "$tree" renamed.patch

tree=$(make_tree listed_missing)
printf 'one.patch\nfour.patch\n' > "$tree/debian/patches/series"
check "a listed patch that is missing" fails "0 one" "missing: four.patch" "$tree"
exit $failed
