#include "toolkit/calculation_record.h"

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <functional>
#include <utility>

namespace toolkit {

CalculationRecord::CalculationRecord(QObject* parent) : QObject(parent) {}

bool CalculationRecord::enter(const core::Calculation& calculation, core::EntryKind kind) {
    const QDateTime now = QDateTime::currentDateTime();
    return enter({calculation, kind, now.toString(QStringLiteral("HH:mm")).toStdString(),
                  now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString()});
}

bool CalculationRecord::enter(core::RecordEntry entry) {
    if (!record_.enter(std::move(entry))) {
        return false;
    }
    emit entered(static_cast<int>(record_.size() - 1));
    return true;
}

void CalculationRecord::remove(std::vector<std::size_t> indexes) {
    // From the last, so that each index still names the entry it named.
    std::sort(indexes.begin(), indexes.end(), std::greater<>());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    for (const std::size_t index : indexes) {
        if (index >= record_.size()) {
            continue;
        }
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
