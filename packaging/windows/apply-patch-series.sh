#!/usr/bin/env bash
# apply-patch-series.sh SOURCE [LEFT_OUT...]: applies the patches that SOURCE/debian/patches/series
# lists, in order, less those named LEFT_OUT. Stops on a missing series, a listed patch that is
# missing or does not apply, and a LEFT_OUT that the series does not list (a renamed patch would
# otherwise be applied unseen). Prints how many it applied.
set -euo pipefail
source_dir=${1:?usage: apply-patch-series.sh SOURCE [LEFT_OUT...]}
shift
patches=$source_dir/debian/patches
series=$patches/series
[ -f "$series" ] || { echo "no patch series: $series" >&2; exit 1; }

declare -A left_out=()
for name in "$@"; do left_out[$name]=1; done
applied=0
# "|| [ -n ... ]": the last line counts also when the file does not end in a newline.
while IFS= read -r line || [ -n "$line" ]; do
    line=${line%%#*}
    read -r patch _ <<<"$line" || true
    [ -n "$patch" ] || continue
    if [ -n "${left_out[$patch]:-}" ]; then
        unset "left_out[$patch]"
        continue
    fi
    [ -f "$patches/$patch" ] || { echo "listed in the series but missing: $patch" >&2; exit 1; }
    patch -d "$source_dir" -p1 -s --forward < "$patches/$patch" ||
        { echo "does not apply: $patch" >&2; exit 1; }
    applied=$((applied + 1))
done < "$series"
if [ ${#left_out[@]} -gt 0 ]; then
    echo "to leave out, but not in the series: ${!left_out[*]}" >&2
    exit 1
fi
echo "applied $applied patches from $series"
