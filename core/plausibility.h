#pragma once
// A note for dimensions no real part can have, shown beside the result, which stays as computed.

#include <optional>
#include <string>

#include "core/compute.h"

namespace core {

// For a weight, area or volume at or below 0, and for a hollow cylinder whose outer diameter is
// not larger than its inner one: "外径 D 小于内径 d：重量为负，请检查尺寸". nullopt where
// compute() gives no result, and for every value a real part can have.
std::optional<std::string> implausibilityNote(const Snapshot& snapshot);

}  // namespace core
