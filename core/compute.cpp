#include "core/compute.h"

#include <cmath>
#include <cstddef>

#include "core/branch_work.h"
#include "core/decimal_form.h"
#include "core/numeric_text.h"

namespace core {

const Branch* branchOf(const Snapshot& snapshot) {
    const std::optional<double> mode = readModeNumber(snapshot.tag);
    return mode ? findBranch(*mode, snapshot) : nullptr;
}

Readings readBranchFields(const Branch& branch, const Snapshot& snapshot) {
    Readings in;
    for (std::size_t i = 0; i < branch.fieldCount; ++i)
        in[i] = readField(snapshot.*branch.fields[i]);
    return in;
}

Outcome outcomeOf(const Branch& branch, const Readings& read) {
    std::array<double, kMaxFields> in{};
    for (std::size_t i = 0; i < branch.fieldCount; ++i) {
        if (!read[i])
            return Failure::OutOfRange;
        in[i] = *read[i];
    }
    Evaluation evaluation;
    const double value = branch.compute(in.data(), evaluation);
    if (const auto fault = evaluation.fault())
        return *fault;
    // Infinities and NaNs never vanish again in these formulas, so a non-finite
    // intermediate always shows in the value.
    if (!std::isfinite(value))
        return Failure::OutOfRange;
    const DecimalForm form = decimalForm(value);
    // Filled in place: moving a Result into the outcome would copy its short texts again.
    Outcome outcome{std::in_place_type<Result>};
    Result& result = std::get<Result>(outcome);
    result.value = value;
    result.text = displayText(form);
    result.unit = branch.unit;
    if (branch.printsLine)
        result.printedLine = patternText(form);
    return outcome;
}

Outcome compute(const Snapshot& snapshot) {
    const std::optional<double> mode = readModeNumber(snapshot.tag);
    if (!mode)
        return Failure::NotANumber;
    if (const Branch* branch = findBranch(*mode, snapshot))
        return outcomeOf(*branch, readBranchFields(*branch, snapshot));
    return NoResult{};
}

}  // namespace core
