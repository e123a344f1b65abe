#pragma once
// A double rounded to 15 significant decimal digits, the form both number-to-text rules
// start from. Compute writes a result and its printed line from one rounding.

#include <array>
#include <string>

namespace core {

struct DecimalForm {
    // Set only where a non-finite value reached decimalForm() in a build without assertions.
    enum class Special : unsigned char { None, Infinity, NotANumber };
    Special special = Special::None;
    bool negative = false;
    bool zero = true;
    std::array<char, 15> digits{};  // the first is not '0' unless zero
    int exponent = 0;               // power of ten of the first digit
};

// Callers keep infinities and NaNs away (asserted); a build without assertions gives them the
// texts numberToText() and patternText() give, never a number.
DecimalForm decimalForm(double value);
std::string displayText(const DecimalForm& form);  // as numberToText()
std::string patternText(const DecimalForm& form);  // as patternText(double)

// numberToText()'s text where it reads back as `value` (any number typed with at most 15
// digits); otherwise the shortest digits that do, up to 17, laid out the same way. Negative
// zero is "0". Finite values only.
std::string exactText(double value);

}  // namespace core
