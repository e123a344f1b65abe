# Splits a start-up profile into its phases by what main() calls, each with its inclusive
# instruction count; what runs before main() is loading and relocating the shared libraries.
# pvcalc makes its application in one function, whose calls are split the same way.
# Usage: awk -f callgrind_names.awk -f callgrind_phases.awk callgrind.out
function phase(callee) {
    if (callee ~ /^program::(answerCommandLine|setIdentity)/) return "command line and identity"
    if (callee ~ /^QApplication::QApplication|optional<QApplication>::emplace/) return "application object"
    if (callee ~ /installQtChinese/) return "Qt's Chinese translation"
    if (callee ~ /installFontSubstitutions/) return "font mapping"
    if (callee ~ /installApplicationStyle/) return "application style"
    if (callee ~ /^MainWindow::MainWindow|makeReferenceWindow/) return "window built"
    if (callee ~ /^QWidget::show/) return "shown"
    if (callee ~ /::exec\(\)/) return "event loop until the first paint"
    return "other calls of main()"
}
function makes_application(fn) { return fn ~ /^program::startApplication/ }
/^fn=/ { current = compressed_name(substr($0, 4)); next }
/^cfn=/ { callee = compressed_name(substr($0, 5)); next }
/^calls=/ { in_call = 1; next }
/^[0-9+*-]/ {
    if (in_call && current == "main") {
        in_main += $2
        if (makes_application(callee)) made += $2
        else cost[phase(callee)] += $2
    } else if (in_call && makes_application(current)) {
        split_off += $2
        # What it calls besides the named steps (the display guard) belongs to making the
        # application object.
        p = phase(callee)
        cost[p == "other calls of main()" ? "application object" : p] += $2
    }
    in_call = 0
    next
}
/^(summary|totals):/ { summary = $2 }
END {
    cost["application object"] += made - split_off
    printf "%d\tlibraries loaded, before main()\n", summary - in_main
    split("command line and identity|application object|Qt's Chinese translation|font mapping|application style|window built|shown|event loop until the first paint|other calls of main()", phases, "|")
    for (i = 1; i in phases; i++) printf "%d\t%s\n", cost[phases[i]], phases[i]
    printf "%d\t(total)\n", summary
}
