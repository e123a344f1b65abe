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
}  // namespace core
