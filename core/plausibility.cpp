/*
 * Builds a warning about dimensions that no real part can have, by finding the snapshot's branch,
 * computing its outcome again and then checking the diameters and the sign of the value.
 */
#include "core/plausibility.h"

#include "core/branch_work.h"
#include "core/numeric_text.h"

namespace core {

std::optional<std::string> implausibilityOf(const Branch& branch, const Readings& in,
                                            double value) {
    std::string note;
    if (branch.outerThenInner) {
        // Both read, or there would be no result.
        const double outer = *in[0];
        const double inner = *in[1];
        const std::string outerName = "外径 " + std::string(branch.symbols[0]) + " ";
        const std::string innerName = "内径 " + std::string(branch.symbols[1]);
        if (outer < inner)
            note = outerName + "小于" + innerName;
        else if (outer == inner)
            note = outerName + "等于" + innerName;
    }
    // A branch with an empty quantity skips the sign check. The colon joins only when the
    // diameters already gave a note: D 200, d 200 and a weight of 0 give "外径 D 等于内径 d：重量为
    // 0，请检查尺寸".
    if (!branch.quantity.empty() && value <= 0) {
        note += note.empty() ? "" : "：";
        note += std::string(branch.quantity) + (value < 0 ? "为负" : "为 0");
    }
    if (note.empty())
        return std::nullopt;
    return note + "，请检查尺寸";
}

std::optional<std::string> implausibilityNote(const Snapshot& snapshot) {
    const Branch* branch = branchOf(snapshot);
    if (branch == nullptr)
        return std::nullopt;
    const Readings in = readBranchFields(*branch, snapshot);
    const Outcome outcome = outcomeOf(*branch, in);
    const Result* result = std::get_if<Result>(&outcome);
    // A failure must leave here, since implausibilityOf may dereference the first two readings
    // unchecked.
    if (result == nullptr)
        return std::nullopt;
    return implausibilityOf(*branch, in, result->value);
}

}  // namespace core
