#pragma once
// The calculations of this run, in the order they were made: what the record window lists, what
// brings one back, and what a calculation sheet (计算书) prints. Kept in memory only.

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/calculation.h"
#include "core/modes.h"

namespace core {

enum class EntryKind {
    Mode,           // a Compute of the main window: its snapshot brings it back
    Sheet,          // a sum of the total-weight sheet
    UnsummedSheet,  // a total-weight sheet left with values in it, not summed since they changed
};

struct RecordEntry {
    Calculation calculation;
    EntryKind kind = EntryKind::Mode;
    std::string time;      // "10:31", the clock when it was made
    std::string dateTime;  // "2027-01-04 10:31:05"
};

class Record {
public:
    // Keeps the entry unless the same calculation is kept already; returns whether it was kept.
    bool enter(RecordEntry entry);
    // The entry kept that is the same calculation as `like`, the newest first; null where none is.
    const RecordEntry* find(const RecordEntry& like) const;
    void remove(std::size_t index);
    void clear();

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const RecordEntry& operator[](std::size_t index) const { return entries_.at(index); }
    const std::vector<RecordEntry>& entries() const { return entries_; }

private:
    std::vector<RecordEntry> entries_;
    std::unordered_set<std::string> kept_;  // identityOf each entry
    // Each entry's identity in kept_, made once when it entered.
    std::vector<const std::string*> identities_;
};

// The mode a Mode entry was computed in, its snapshot's tag the mode's number; null for a sheet.
const Mode* modeOf(const RecordEntry& entry);

// What makes two entries the same calculation: the kind and everything its copy shows.
std::string identityOf(const RecordEntry& entry);

// The entry on one line, as the record window lists it:
// "10:31  圆桶重量  D 219  d 200  L 1000  碳钢  = 49.3701415 kg". A sheet lists its filled cells'
// numbers joined by " + "; an unsummed one ends in "（未求和）".
std::string recordLine(const RecordEntry& entry);

// The entry's copy-out rows: its table(), without the result rows for an unsummed sheet.
std::vector<TableRow> entryTable(const RecordEntry& entry);

}  // namespace core
