#pragma once
// The formula behind a result, for a checker: in its symbols, and with the numbers Compute read
// from the same snapshot put in.

#include <optional>
#include <string>

#include "core/compute.h"

namespace core {

struct FormulaText {
    // "W = 3.14 × ((D ÷ 10)² − (d ÷ 10)²) ÷ 4 × L ÷ 10 × ρ ÷ 1000"
    std::string symbols;
    // "W = 3.14 × ((219 ÷ 10)² − (200 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × 7.9 ÷ 1000 = 49.3701415 kg":
    // each number as read, so that worked out again it gives the result to the last bit;
    // negative numbers bracketed. Where compute() fails, the formula up to the part that fails,
    // then "：" and why (a field beyond range stays a symbol in a whole formula instead).
    std::string numbers;
};

// nullopt where compute() gives NoResult or finds no mode number.
std::optional<FormulaText> formulaText(const Snapshot& snapshot);

}  // namespace core
