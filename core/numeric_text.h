#pragma once
// The four rules that turn field texts into numbers and numbers into texts. Texts are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace core {
std::optional<double> readField(std::string_view text);  // rule (a); nullopt: beyond double range
std::optional<double> readModeNumber(
    std::string_view text);              // rule (b); nullopt: not a number as a whole
std::string numberToText(double value);  // rule (c)
std::string patternText(double value);   // rule (d), "########.##"

// True when digits follow where rule (a) stops reading, so that the field reads fewer digits
// than it shows: "219,5" (reads 219), "1.2.3", "kg12". Letters or signs after the number
// ("12.5 kg", "219*") are no such case.
bool readsFewerDigitsThanShown(std::string_view text);
}  // namespace core
