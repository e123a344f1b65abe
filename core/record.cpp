#include "core/record.h"

#include <utility>

#include "core/numeric_text.h"

namespace core {

bool Record::enter(RecordEntry entry) {
    if (!kept_.insert(identityOf(entry)).second)
        return false;
    entries_.push_back(std::move(entry));
    return true;
}

void Record::remove(std::size_t index) {
    kept_.erase(identityOf(entries_.at(index)));
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

void Record::clear() {
    entries_.clear();
    kept_.clear();
}

std::string identityOf(const RecordEntry& entry) {
    return std::to_string(static_cast<int>(entry.kind)) + '\n' + tableText(entryTable(entry));
}

std::vector<TableRow> entryTable(const RecordEntry& entry) {
    std::vector<TableRow> table = entry.calculation.table();
    if (entry.kind == EntryKind::UnsummedSheet && !table.empty())
        table.pop_back();  // the sheet's table ends in its total
    return table;
}

std::string recordLine(const RecordEntry& entry) {
    const Calculation& calculation = entry.calculation;
    std::string line = entry.time + "  " + calculation.title;
    const bool sheet = entry.kind != EntryKind::Mode;
    bool first = true;
    for (const CalculationRow& row : calculation.rows) {
        const std::string number = row.read ? numberToText(*row.read) : row.text;
        if (sheet) {
            line += (first ? "  " : " + ") + number;
        } else if (!row.symbol.empty()) {
            // A field its formula does not read has no bearing on the result.
            line += "  " + std::string(row.symbol) + ' ' + number;
        }
        first = false;
    }
    if (!calculation.choice.empty())
        line += "  " + calculation.choice;
    if (entry.kind == EntryKind::UnsummedSheet) {
        line += "（未求和）";
    } else {
        line += "  = " + calculation.shownText;
        // 超出范围 takes no unit.
        if (calculation.result() && !calculation.resultUnit.empty())
            line += ' ' + calculation.resultUnit;
    }
    return line;
}

}  // namespace core
