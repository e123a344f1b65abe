/*
 * Writes out a branch's formula by running it on traced numbers, which carry their symbols and
 * digits along with their value. formulaText picks the branch and reads its fields with the same
 * functions as compute(), and formulaOf then runs the trace and words the ending: a result, a
 * fault or the unreadable fields.
 */
#include "core/formula_text.h"

#include <array>
#include <cstddef>

#include "core/branch_work.h"
#include "core/numeric_text.h"
#include "core/traced_number.h"

namespace core {
namespace {

std::string withoutFaultMarks(std::string text) {
    std::erase(text, TracedNumber::kFaultMark);
    return text;
}

}  // namespace

FormulaText formulaOf(const Branch& branch, const Readings& read) {
    std::array<TracedNumber, kMaxFields> in;
    std::string unread;  // the symbols of fields beyond range, "D、L"
    for (std::size_t i = 0; i < branch.fieldCount; ++i) {
        if (read[i]) {
            in[i] = TracedNumber::field(branch.symbols[i], *read[i]);
        } else {
            // The trace still runs with such a field, so that the formula can be shown whole.
            in[i] = TracedNumber::unreadField(branch.symbols[i]);
            unread += (unread.empty() ? "" : "、") + std::string(branch.symbols[i]);
        }
    }
    Evaluation evaluation;
    const TracedNumber result = branch.trace(in.data(), evaluation);

    const std::string head = std::string(branch.resultSymbol) + " = ";
    FormulaText text{head + result.symbols().text, head};
    // Compute reads every field before it works anything out: a field beyond range is its
    // failure, whatever the formula would have met after it.
    if (!unread.empty()) {
        // Marks may stand anywhere in the traced text; here they are removed and nothing is cut
        // off.
        text.numbers += withoutFaultMarks(result.numbers().text) + "：" + unread + " 超出数值范围";
    } else if (!result.fault().empty()) {
        const std::string& numbers = result.numbers().text;
        // Cuts at the first mark, leaving the formula up to the failing part.
        text.numbers +=
            numbers.substr(0, numbers.find(TracedNumber::kFaultMark)) + "：" + result.fault();
    } else {
        text.numbers += result.numbers().text + " = " + numberToText(result.value()) + " " +
                        std::string(branch.unit);
    }
    return text;
}

std::optional<FormulaText> formulaText(const Snapshot& snapshot) {
    const Branch* branch = branchOf(snapshot);
    if (branch == nullptr)
        return std::nullopt;
    return formulaOf(*branch, readBranchFields(*branch, snapshot));
}

}  // namespace core
