#pragma once
// Works a formula line out as a checker with a calculator would, independently of the core:
// numbers plain or with an exponent ("7.85375E-07"), a negative number only in brackets
// ("(-7)"), symbols bound to numbers, + − × ÷, ² and ³, √(…), 10⁹ and brackets. × and ÷ bind
// tighter than + and −, operators of one rank apply from the left, each step is rounded to
// double, and powers are repeated multiplication.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace formula_reader {

using Symbols = std::map<std::string, double, std::less<>>;

// nullopt when the text is not such an expression as a whole (an unknown symbol too).
std::optional<double> evaluate(std::string_view expression, const Symbols& symbols = {});

}  // namespace formula_reader
