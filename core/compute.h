#pragma once
// The calculation behind the Compute button: a snapshot of the main window in, an outcome out.

#include <optional>
#include <string>
#include <variant>

namespace core {
struct Snapshot {
    std::string tag;
    bool check1 = false;
    bool check2 = false;
    std::string text1, text2, text3, text4, text6, text7, text8, text9;
};
struct Result {
    double value;
    std::string text;                        // into Text5
    std::string unit;                        // into Label9
    std::optional<std::string> printedLine;  // mode 1 only
};
enum class Failure { NegativeRoot, OutOfRange, NotANumber };
struct NoResult {};
using Outcome = std::variant<NoResult, Result, Failure>;
Outcome compute(const Snapshot& snapshot);
}  // namespace core
