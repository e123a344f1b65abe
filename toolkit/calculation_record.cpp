/*
 * Stamps calculations with the local time, keeps them in the core record and signals each change,
 * so that a list can follow it entry by entry. Both ways of entering end in the overload that
 * takes a stamped entry, which alone announces an addition. Removing and clearing signal before
 * and after the change.
 */
#include "toolkit/calculation_record.h"

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <functional>
#include <utility>

namespace toolkit {

CalculationRecord::CalculationRecord(QObject* parent) : QObject(parent) {}

bool CalculationRecord::enter(const core::Calculation& calculation, core::EntryKind kind) {
    return enter(stampedNow(calculation, kind));
}

core::RecordEntry CalculationRecord::entryOf(const core::Calculation& calculation,
                                             core::EntryKind kind) const {
    // The lookup takes a whole entry, so one is stamped first; its time is used only where no kept
    // entry matches.
    core::RecordEntry entry = stampedNow(calculation, kind);
    const core::RecordEntry* kept = record_.find(entry);
    return kept ? *kept : entry;
}

core::RecordEntry CalculationRecord::stampedNow(const core::Calculation& calculation,
                                                core::EntryKind kind) {
    // Written by hand: QDateTime::toString parses its format on every call, a third of the
    // cost of entering.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    std::array<char, 32> stamp{};
    std::snprintf(stamp.data(), stamp.size(), "%04d-%02d-%02d %02d:%02d:%02d", date.year(),
                  date.month(), date.day(), time.hour(), time.minute(), time.second());
    std::string dateTime(stamp.data());
    // From "2024-05-07 09:03:41" this cuts "09:03". It must come before dateTime is moved from
    // below.
    std::string clock = dateTime.substr(11, 5);
    return {calculation, kind, std::move(clock), std::move(dateTime)};
}

bool CalculationRecord::enter(core::RecordEntry entry) {
    if (!record_.enter(std::move(entry))) {
        return false;
    }
    // Sent once the entry is in, so a slot can already read it at that index.
    emit entered(static_cast<int>(record_.size() - 1));
    return true;
}

void CalculationRecord::remove(std::vector<std::size_t> indexes) {
    // From the last, so that each index still names the entry it named.
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    // Indexes 2, 5, 2 become 5, 2; a second 2 would take the entry that had moved up into its
    // place.
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (const std::size_t index : indexes) {
        if (index >= record_.size()) {
            continue;
        }
        // At this signal the entry can still be read at its index; by the next it is gone.
        emit aboutToRemove(static_cast<int>(index));
        record_.remove(index);
        emit removed(static_cast<int>(index));
    }
}

void CalculationRecord::clear() {
    emit aboutToClear();
    record_.clear();
    emit cleared();
}

}  // namespace toolkit
