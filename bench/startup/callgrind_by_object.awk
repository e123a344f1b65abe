# Sums a callgrind profile's own (exclusive) instruction counts per shared object, to show where
# start-up instructions go: fontconfig, FreeType, Qt's libraries, the program itself.
# Usage: awk -f callgrind_names.awk -f callgrind_by_object.awk callgrind.out
/^ob=/ { current = compressed_name(substr($0, 4)); next }
/^cob=/ { compressed_name(substr($0, 5)); next }
/^calls=/ { skip_next = 1; next }
/^[0-9+*-]/ {
    if (skip_next) { skip_next = 0; next }
    self[current] += $2
    total += $2
    next
}
END {
    for (name in self) printf "%d\t%s\n", self[name], name
    printf "%d\t(total)\n", total
}
