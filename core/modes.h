#pragma once
// The calculation modes, one record each: how the menu offers it, the rows it asks for, what
// its choice pair chooses and its diagram. Its branches are those of its number in
// core/branches.h. The windows derive their menu, Enter order, shown controls, copies and what
// a screen reader hears from these; only places on the screen are theirs.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "core/branches.h"

namespace core {

enum class ModeMenu { Weight, Assembly, HeatTransfer };

// What the two boxes of the rows 6 and 7 choose: nothing (hidden), a steel (不锈钢 ticks the
// first, 碳钢 the second, the default) or a head (椭圆, the default, and 圆桶).
enum class ChoicePair { None, Steel, Head };

// One row of caption, input field and unit. The rows of a mode are the first of the window's
// seven, top to bottom, and Enter walks them in that order.
struct ModeRow {
    std::string_view caption;  // as the label shows it, leading blanks and all
    std::string_view symbol;   // as the diagram and the formula name it
    // What the unit label beside the field shows ("mm"); empty: the label is hidden. A count
    // still shows "mm" there, as the form always did.
    std::string_view unit;
    std::string_view unitSaid;  // the quantity's unit, told with the field; empty for a count
};

constexpr std::size_t kRowCount = 7;

struct Diagram {
    std::string_view file;     // resources/diagrams/<file>.svg, and its picture box's name
    std::string_view name;     // what a screen reader calls it
    std::string_view letters;  // what it shows and its letters, in words
};

struct Mode {
    int number;                // Tag holds it as text; the branches are chosen by it
    std::string_view command;  // the menu command's objectName
    ModeMenu menu;
    std::string_view title;  // the command's caption, also the calculation's name
    char accessKey;          // the caption's underlined letter
    std::span<const ModeRow> rows;
    ChoicePair choice;
    Diagram diagram;
};

// In the order their menus list them; as many as core/modes.cpp writes.
extern const std::span<const Mode> kModes;

// The mode of that number; nullptr for any other.
const Mode* modeNumbered(int number);

// The unit the mode's results come in ("kg", "M2").
std::string_view resultUnit(const Mode& mode);

// A result's unit as a voice says it: "M2" is 平方米; units a voice reads right stay.
std::string_view spokenUnit(std::string_view unit);

// What the caption of row `row` (0 to 6) shows in the mode: its own rows' captions, and in the
// last two rows those of the choice pair's boxes; empty where the caption is hidden.
std::string_view rowCaption(const Mode& mode, std::size_t row);

}  // namespace core
