#include "core/plausibility.h"

#include "core/branches.h"
#include "core/field_value.h"

namespace core {

std::optional<std::string> implausibilityNote(const Snapshot& snapshot) {
    const Outcome outcome = compute(snapshot);
    const Result* result = std::get_if<Result>(&outcome);
    if (result == nullptr)
        return std::nullopt;
    double mode = 0;
    readModeNumberInto(snapshot.tag, mode);
    const Branch& branch = *findBranch(mode, snapshot);

    std::string note;
    if (branch.outerThenInner) {
        // Both read, or there would be no result.
        double outer = 0, inner = 0;
        readFieldInto(snapshot.*branch.fields[0], outer);
        readFieldInto(snapshot.*branch.fields[1], inner);
        const std::string outerName = "外径 " + std::string(branch.symbols[0]) + " ";
        const std::string innerName = "内径 " + std::string(branch.symbols[1]);
        if (outer < inner)
            note = outerName + "小于" + innerName;
        else if (outer == inner)
            note = outerName + "等于" + innerName;
    }
    if (!branch.quantity.empty() && result->value <= 0) {
        note += note.empty() ? "" : "：";
        note += std::string(branch.quantity) + (result->value < 0 ? "为负" : "为 0");
    }
    if (note.empty())
        return std::nullopt;
    return note + "，请检查尺寸";
}

}  // namespace core
