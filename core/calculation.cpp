/*
 * Turns input texts into one finished Calculation value, either from the window's snapshot or from
 * the cells of the total-weight sheet. For the window, the mode text and choice pair pick a
 * branch, each field is read once, and those same readings feed the outcome, the formula and the
 * plausibility note. For the sheet, the readings are simply added up. The table and the note text
 * are then built from the stored value, without reading or computing anything again.
 */
#include "core/calculation.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "core/branch_work.h"
#include "core/characters.h"
#include "core/numeric_text.h"

namespace core {
namespace {

// A number beyond the double range has no text to show, and "inf" would read as one.
constexpr const char* kBeyondRange = "超出范围";

// The sheet names its first few cells read otherwise, then counts the rest.
constexpr std::size_t kNamedCells = 5;

// "圆柱体外径（D）读作 219" for a field that reads another number than it shows.
std::optional<std::string> readOtherwiseNote(const std::string& name, const CalculationRow& row) {
    // A text beyond the double range gets no note here, since there is no number to name.
    if (!row.read || !readsOtherwiseThanShown(row.text))
        return std::nullopt;
    return name + "读作 " + numberToText(*row.read);
}

// Nothing but white space, as a field trims it.
bool isBlank(std::string_view text) {
    while (!text.empty()) {
        const std::optional<DecodedCharacter> c = decodeUtf8(text);
        // Bytes that do not decode count as content, so such a cell is read and listed, not
        // skipped.
        if (!c)
            return false;
        const bool asciiSpace =
            c->codePoint == ' ' || (c->codePoint >= '\t' && c->codePoint <= '\r');
        if (!asciiSpace && !isWideSpace(c->codePoint))
            return false;
        text.remove_prefix(c->width);
    }
    return true;
}

}  // namespace

// The pointer leads into this object's own outcome, so it holds only while the Calculation lives
// and its outcome is not replaced.
const Result* Calculation::result() const {
    return std::get_if<Result>(&outcome);
}

std::string Calculation::noteText() const {
    std::string text;
    // The line break goes before every note but the first, so the text never ends in an empty
    // line.
    for (std::size_t i = 0; i < notes.size(); ++i)
        text += (i == 0 ? "" : "\n") + notes[i];
    return text;
}

std::vector<TableRow> Calculation::table() const {
    std::vector<TableRow> table{{title, {}, {}}};
    // Beside a result, a field beyond range is one its formula does not read (接管高度's δ),
    // copied as 0 as ever; on the sheet it is a cell that makes the total 超出范围.
    const char* unread = result() ? "0" : kBeyondRange;
    for (const CalculationRow& row : rows)
        table.push_back({row.caption, row.read ? numberToText(*row.read) : unread, row.unit});
    if (!choice.empty())
        table.push_back({choice, {}, {}});
    table.push_back({resultCaption, shownText, resultUnit});
    if (formula) {
        table.push_back({"公式", formula->symbols, {}});
        table.push_back({"计算式", formula->numbers, {}});
    }
    return table;
}

Calculation calculate(CalculationInput input) {
    Calculation calculation;
    calculation.title = std::move(input.title);
    calculation.choice = std::move(input.choice);
    calculation.resultCaption = std::move(input.resultCaption);
    calculation.snapshot = std::move(input.snapshot);
    // Refers to the stored snapshot, because the one in the input has just been moved from.
    const Snapshot& snapshot = calculation.snapshot;
    const std::optional<double> mode = readModeNumber(snapshot.tag);
    const Branch* branch = mode ? findBranch(*mode, snapshot) : nullptr;

    Readings in;
    std::array<bool, kMaxFields> read{};
    calculation.rows.reserve(input.fields.size());
    for (ShownField& shown : input.fields) {
        CalculationRow& row = calculation.rows.emplace_back(CalculationRow{
            std::move(shown.caption), {}, snapshot.*shown.field, {}, std::move(shown.unit)});
        row.read = readField(row.text);
        // Rows come in display order and the formula takes branch order, so the slot is found by
        // comparing member pointers. In mode 3, text6 matches slot 3: its row gets the symbol b2
        // and its number goes to in[3].
        for (std::size_t i = 0; branch && i < branch->fieldCount; ++i) {
            if (branch->fields[i] == shown.field) {
                row.symbol = branch->symbols[i];
                in[i] = row.read;
                // A separate flag is needed because an empty in[i] can also mean a field that was
                // read but lies beyond the range.
                read[i] = true;
            }
        }
        if (std::optional<std::string> note = readOtherwiseNote(row.caption, row))
            calculation.notes.push_back(std::move(*note));
    }

    // A mode number that no branch matches falls through both arms, leaving the outcome at its
    // default and the formula empty.
    if (!mode) {
        calculation.outcome = Failure::NotANumber;
    } else if (branch) {
        // The fields no row shows, the density among them.
        for (std::size_t i = 0; i < branch->fieldCount; ++i) {
            if (!read[i])
                in[i] = readField(snapshot.*branch->fields[i]);
        }
        calculation.outcome = outcomeOf(*branch, in);
        calculation.formula = formulaOf(*branch, in);
    }
    // Only the branch arm above assigns a Result, which is why branch can be dereferenced here.
    if (const Result* result = calculation.result()) {
        calculation.shownText = result->text;
        calculation.resultUnit = result->unit;
        if (std::optional<std::string> note = implausibilityOf(*branch, in, result->value))
            calculation.notes.push_back(std::move(*note));
    } else if (const auto* failure = std::get_if<Failure>(&calculation.outcome)) {
        calculation.notes.push_back(failureNote(*failure));
    }
    return calculation;
}

Calculation totalWeight(const std::vector<std::string>& cells, std::string title,
                        std::string unit) {
    Calculation calculation;
    calculation.title = std::move(title);
    calculation.resultCaption = "合计";
    calculation.resultUnit = unit;
    double total = 0.0;
    bool beyondRange = false;
    std::size_t unnamed = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Blank cells get no row, yet the others keep their sheet position as caption: "5", "",
        // "7" gives rows 1 and 3 and a total of 12.
        if (isBlank(cells[i]))
            continue;
        CalculationRow& row = calculation.rows.emplace_back(
            CalculationRow{std::to_string(i + 1), {}, cells[i], readField(cells[i]), unit});
        if (!row.read)
            beyondRange = true;
        else
            total += *row.read;
        if (std::optional<std::string> note = readOtherwiseNote("第 " + row.caption + " 格", row)) {
            // Only these notes have been added so far, so the list's size counts the cells named.
            // With eight such cells, five are named and the closing line counts 3.
            if (calculation.notes.size() < kNamedCells)
                calculation.notes.push_back(std::move(*note));
            else
                ++unnamed;
        }
    }
    if (unnamed > 0)
        calculation.notes.push_back("另有 " + std::to_string(unnamed) + " 格也少读了数字");
    // Cells that are each finite can still add up to infinity, so the total is checked as well.
    if (beyondRange || !std::isfinite(total)) {
        calculation.outcome = Failure::OutOfRange;
        calculation.shownText = kBeyondRange;
    } else {
        calculation.outcome = Result{total, numberToText(total), std::move(unit), std::nullopt};
        calculation.shownText = std::get<Result>(calculation.outcome).text;
    }
    return calculation;
}

std::string failureNote(Failure failure) {
    switch (failure) {
        case Failure::NegativeRoot:
            return "无法计算：根号下为负数，请检查尺寸";
        case Failure::OutOfRange:
            return "无法计算：数值超出范围";
        // Leaves the switch for the return below, which asks for a calculation type to be chosen
        // first.
        case Failure::NotANumber:
            break;
    }
    return "无法计算：请先选择计算类型";
}

}  // namespace core
