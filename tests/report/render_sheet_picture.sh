#!/usr/bin/env bash
# Renders the first page of the sample calculation sheet into the README's picture:
#   render_sheet_picture.sh SHEET_PDF_WRITER OUTPUT.png
set -euo pipefail
writer=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$writer" "$work"
pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/计算书 样张.pdf" "${output%.png}"
