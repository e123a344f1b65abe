/*
 * Keeps calculations in order of entry without duplicates, and writes an entry as table rows, an
 * identity or one line. Entering and finding both compare identities, built from the kind and the
 * table rows. The entries and the identity pointers share their indexes, and each pointer aims
 * into the set, so all three containers must change together.
 */
#include "core/record.h"

#include <charconv>
#include <utility>

#include "core/numeric_text.h"

namespace core {

// The identity is taken before the entry is moved from. A duplicate changes nothing: the earlier
// entry keeps its place and times.
bool Record::enter(RecordEntry entry) {
    const auto [kept, isNew] = kept_.insert(identityOf(entry));
    if (!isNew)
        return false;
    // An element of an unordered set stays where it is as the set grows.
    identities_.push_back(&*kept);
    entries_.push_back(std::move(entry));
    return true;
}

// The set answers a miss without a scan. The pointer returned aims into the vector, so a later
// enter, remove or clear can leave it dangling.
const RecordEntry* Record::find(const RecordEntry& like) const {
    const std::string identity = identityOf(like);
    if (!kept_.contains(identity))
        return nullptr;
    for (std::size_t i = entries_.size(); i-- > 0;) {
        if (*identities_[i] == identity)
            return &entries_[i];
    }
    return nullptr;
}

void Record::remove(std::size_t index) {
    const auto at = static_cast<std::ptrdiff_t>(index);
    // A bad index throws in at() before anything changes. This frees the identity string, so its
    // pointer must go next.
    kept_.erase(kept_.find(*identities_.at(index)));
    identities_.erase(identities_.begin() + at);
    entries_.erase(entries_.begin() + at);
}

void Record::clear() {
    entries_.clear();
    identities_.clear();
    kept_.clear();
}

const Mode* modeOf(const RecordEntry& entry) {
    if (entry.kind != EntryKind::Mode)
        return nullptr;
    const std::string& tag = entry.calculation.snapshot.tag;
    int number = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), number);
    // The whole tag must read as an integer: "12x" stops short of the end and gives null, as does
    // an empty tag.
    return error == std::errc() && end == tag.data() + tag.size() ? modeNumbered(number) : nullptr;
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
        // The value read is preferred to the typed text; a sheet's 10 and 20 become "10 + 20".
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
