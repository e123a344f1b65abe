#pragma once
// The four rules that turn field texts into numbers and numbers into texts. Texts are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace core {
// A field's value: the longest number at the start of the text, blanks and full-width forms read
// as plain, "&H"/"&O" numbers, anything else 0; nullopt when it lies beyond the double range.
std::optional<double> readField(std::string_view text);
// The mode number kept as text: the whole text, blanks around it aside, must be one decimal
// number; nullopt otherwise.
std::optional<double> readModeNumber(std::string_view text);
// A result as shown: rounded to 15 significant digits, no trailing zeros, and an exponent
// ("1E-05", "1E+15") below 0.0001 and from 10^15 in magnitude.
std::string numberToText(double value);
// The printed line, "########.##": rounded half away from zero to two decimals, written without
// leading or trailing zeros ("1234.", ".5", "." for zero).
std::string patternText(double value);

// True when the field reads another number than it shows: digits or numerals follow where
// readField stops ("219,5" reads 219, "1.2.3", "kg12", "二百一十九" and "1二" read 0 and 1),
// a percent sign or a superscript right after the number ("50%", "10³"), or a number too small
// for a double ("1e-400" reads 0). Letters or signs after the number ("12.5 kg", "219*",
// "12 mm²", "12.5千克") are no such case.
bool readsOtherwiseThanShown(std::string_view text);
}  // namespace core
