#pragma once
// What a calculation is made from, the main window's inputs as texts, and the ways it can fail:
// below both the branches and the calculation that works them.

#include <string>

namespace core {

struct Snapshot {
    std::string tag;
    bool check1 = false;
    bool check2 = false;
    std::string text1, text2, text3, text4, text6, text7, text8, text9;

    bool operator==(const Snapshot&) const = default;
};

// One of the snapshot's texts.
using Field = std::string Snapshot::*;

enum class Failure { NegativeRoot, OutOfRange, NotANumber };

}  // namespace core
