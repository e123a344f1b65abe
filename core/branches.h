#pragma once
// The ten branches of Compute: the mode and box each needs, the fields it reads, the symbols its
// formula gives them and the formula itself, written once for the value and for its text.

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/snapshot.h"

namespace core {

class TracedNumber;

// Remembers the first fault met while a formula is worked out on doubles; a traced number
// keeps its own.
class Evaluation {
public:
    double root(double x) {
        if (!fault_ && !std::isfinite(x))
            fault_ = Failure::OutOfRange;
        if (!fault_ && x < 0)
            fault_ = Failure::NegativeRoot;
        return std::sqrt(x);
    }
    TracedNumber root(const TracedNumber& x);
    std::optional<Failure> fault() const { return fault_; }

private:
    std::optional<Failure> fault_;
};

// The formulas take their symbols in the order their branch lists the fields.
template <class Number>
using Formula = Number (*)(const Number* in, Evaluation& e);

enum class Choice { Any, Check1, Check2 };  // which box of the choice pair must be ticked

constexpr std::size_t kMaxFields = 7;

struct Branch {
    double mode;
    Choice choice;
    std::size_t fieldCount;
    std::array<Field, kMaxFields> fields;              // only these are read
    std::array<std::string_view, kMaxFields> symbols;  // as the formula names the fields
    std::string_view resultSymbol;
    Formula<double> compute;
    Formula<TracedNumber> trace;
    std::string_view unit;
    bool printsLine;
    // What the result is of a real part ("重量"), which then is above 0; empty where a real
    // part can have any value.
    std::string_view quantity;
    // The first two fields are an outer and an inner diameter.
    bool outerThenInner;
};

// Tried in this order; the first that matches is computed.
extern const std::span<const Branch> kBranches;

// The first branch that the mode number and the choice pair select; nullptr when none does.
// Inline, so that Compute pays no call for it.
inline const Branch* findBranch(double mode, const Snapshot& snapshot) {
    for (const Branch& branch : kBranches) {
        if (branch.mode != mode)
            continue;
        switch (branch.choice) {
            case Choice::Check1:
                if (snapshot.check1)
                    return &branch;
                break;
            case Choice::Check2:
                if (snapshot.check2)
                    return &branch;
                break;
            case Choice::Any:
                return &branch;
        }
    }
    return nullptr;
}

}  // namespace core
