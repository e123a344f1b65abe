/*
 * Recomputes the snapshot and, where that gives a result, joins up to two findings, diameters out
 * of order and a quantity at or below zero, into one note.
 */
#include "core/plausibility.h"

#include "core/branches.h"
#include "core/numeric_text.h"

namespace core {

std::optional<std::string> implausibilityNote(const Snapshot& snapshot) {
    const Outcome outcome = compute(snapshot);
    const Result* result = std::get_if<Result>(&outcome);
    if (result == nullptr)
        return std::nullopt;
    // Both dereferences are unchecked: they rely on compute() giving a result only for a tag that
    // reads as a number and has a branch.
    const Branch& branch = *findBranch(*readModeNumber(snapshot.tag), snapshot);

    std::string note;
    if (branch.outerThenInner) {
        // Both read, or there would be no result.
        const double outer = *readField(snapshot.*branch.fields[0]);
        const double inner = *readField(snapshot.*branch.fields[1]);
        const std::string outerName = "外径 " + std::string(branch.symbols[0]) + " ";
        const std::string innerName = "内径 " + std::string(branch.symbols[1]);
        if (outer < inner)
            note = outerName + "小于" + innerName;
        else if (outer == inner)
            note = outerName + "等于" + innerName;
    }
    if (!branch.quantity.empty() && result->value <= 0) {
        // The colon only joins a second finding: D 50, d 60 and a negative weight give "外径 D 小于内径
        // d：重量为负".
        note += note.empty() ? "" : "：";
        note += std::string(branch.quantity) + (result->value < 0 ? "为负" : "为 0");
    }
    if (note.empty())
        return std::nullopt;
    return note + "，请检查尺寸";
}

}  // namespace core
