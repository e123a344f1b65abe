#pragma once
// The calculation behind the Compute button: a snapshot of the main window in, an outcome out.

#include <optional>
#include <string>
#include <variant>

#include "core/snapshot.h"

namespace core {
struct Result {
    double value;
    std::string text;                        // into Text5
    std::string unit;                        // into Label9
    std::optional<std::string> printedLine;  // mode 1 only
};
struct NoResult {};
using Outcome = std::variant<NoResult, Result, Failure>;
Outcome compute(const Snapshot& snapshot);
}  // namespace core
