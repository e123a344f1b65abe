#pragma once
// A calculation as one value, made once per Compute (or per sum of the total-weight sheet): what
// was computed, the outcome, the formula and the notes. Whatever shows or hands on a calculation
// takes it from here, so that no two of them can tell it otherwise.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clipboard_text.h"
#include "core/compute.h"
#include "core/formula_text.h"

namespace core {

// A field as the window shows it: its row's caption and unit, and which text it is.
struct ShownField {
    std::string caption;  // "圆柱体外径（D）"
    std::string unit;     // "mm"; empty where the window shows none
    Field field;
};

// What the window hands over: its inputs, and the words it shows them under.
struct CalculationInput {
    std::string title;  // "圆桶重量"
    Snapshot snapshot;
    std::vector<ShownField> fields;  // in the order Enter visits them
    std::string choice;              // the ticked box's caption; empty where none shows
    std::string resultCaption;       // "计算结果"
};

struct CalculationRow {
    std::string caption;
    std::string_view symbol;     // as the formula names the field; empty where it reads none
    std::string text;            // as shown
    std::optional<double> read;  // nullopt beyond the double range
    std::string unit;
};

struct Calculation {
    std::string title;
    std::vector<CalculationRow> rows;
    std::string choice;
    std::string resultCaption;
    Outcome outcome;
    // The text the result's display shows for it: the result's, or on the sheet 超出范围;
    // empty where the display keeps what it showed.
    std::string shownText;
    std::string resultUnit;
    std::optional<FormulaText> formula;
    // Fields read otherwise than shown, dimensions no real part has, why it failed: in that
    // order, one a line.
    std::vector<std::string> notes;
    // What it was made from, to tell whether the inputs still give it.
    Snapshot snapshot;

    const Result* result() const;
    // The notes one a line, as a note shows them.
    std::string noteText() const;
    // The copy-out: the title, a row a field with the number as read, the choice, the result,
    // then the formula in its symbols (公式) and with its numbers (计算式).
    std::vector<TableRow> table() const;
};

Calculation calculate(CalculationInput input);

// The total-weight sheet: its cells' texts in cell order, the title and the unit of each weight.
// A cell beyond the double range, or a total beyond it, makes the total 超出范围.
Calculation totalWeight(const std::vector<std::string>& cells, std::string title, std::string unit);

// "无法计算：根号下为负数，请检查尺寸".
std::string failureNote(Failure failure);

}  // namespace core
