# Callgrind writes a name once as "(id) name" and afterwards as "(id)" alone; this gives back the
# name either way. Each script that loads it reads one kind of name only (objects or functions),
# so one table of ids serves.
function compressed_name(field,    id, rest) {
    if (match(field, /^\([0-9]+\)/)) {
        id = substr(field, 2, RLENGTH - 2)
        rest = substr(field, RLENGTH + 1)
        sub(/^ /, "", rest)
        if (rest != "") names[id] = rest
        return names[id]
    }
    return field
}
