#pragma once
// The calculations of this run, for the windows: the core's record, stamped with the local time,
// telling a list what changed. One per run, owned by the main window; nothing is written to disk.

#include <QObject>
#include <cstddef>
#include <vector>

#include "core/record.h"

namespace toolkit {

class CalculationRecord : public QObject {
    Q_OBJECT
public:
    explicit CalculationRecord(QObject* parent = nullptr);

    // Enters the calculation, stamped with the time now, unless it is kept already; returns
    // whether it was entered.
    bool enter(const core::Calculation& calculation, core::EntryKind kind);
    // An entry stamped already.
    bool enter(core::RecordEntry entry);
    // The calculation as entered, with the time it was made, or stamped now where it is not kept.
    core::RecordEntry entryOf(const core::Calculation& calculation, core::EntryKind kind) const;
    // The entries at these indexes, in any order; an index beyond the record is passed over.
    void remove(std::vector<std::size_t> indexes);
    void clear();

    std::size_t size() const { return record_.size(); }
    bool empty() const { return record_.empty(); }
    const core::RecordEntry& operator[](std::size_t index) const { return record_[index]; }
    const std::vector<core::RecordEntry>& entries() const { return record_.entries(); }

signals:
    // Appended at `index`, the last.
    void entered(int index);
    void aboutToRemove(int index);
    void removed(int index);
    void aboutToClear();
    void cleared();

private:
    static core::RecordEntry stampedNow(const core::Calculation& calculation, core::EntryKind kind);

    core::Record record_;
};

}  // namespace toolkit
