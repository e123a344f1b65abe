#pragma once
// readField and readModeNumber for Compute, which reads many fields per click: GCC passes a
// returned std::optional<double> through memory, which costs more than reading a short field.

#include <string_view>

namespace core {

// false where readField and readModeNumber give nullopt; `value` is then 0.
bool readFieldInto(std::string_view text, double& value);
bool readModeNumberInto(std::string_view text, double& value);

}  // namespace core
