#pragma once
// What a branch gives from its fields as read: the outcome, the formula and the note on
// dimensions no real part has. The caller reads each field once and hands the values to all three.

#include <array>
#include <optional>
#include <string>

#include "core/branches.h"
#include "core/compute.h"
#include "core/formula_text.h"

namespace core {

// The branch's fields in its order; nullopt for one beyond the double range.
using Readings = std::array<std::optional<double>, kMaxFields>;

// The branch that the snapshot's mode text and choice pair select; nullptr where the mode text
// is no number or no branch matches.
const Branch* branchOf(const Snapshot& snapshot);
Readings readBranchFields(const Branch& branch, const Snapshot& snapshot);
Outcome outcomeOf(const Branch& branch, const Readings& in);
FormulaText formulaOf(const Branch& branch, const Readings& in);
// For a result `value` the branch gave from `in`.
std::optional<std::string> implausibilityOf(const Branch& branch, const Readings& in, double value);

}  // namespace core
