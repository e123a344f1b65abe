/*
 * Shows the calculation record to Qt's views as a flat list, row i being entry i. It keeps no copy
 * of the entries but reads the record on each request, and turns the record's signals into the
 * matching begin and end calls. An empty record still has one row, a line of explanation, so
 * changes between no entry and one are told as resets.
 */
#include "record/record_model.h"

#include "core/record.h"
#include "toolkit/calculation_record.h"

namespace {

const char kEmptyLine[] = "尚无计算记录：按 计算结果 或 求 和 后，计算记在这里";

}  // namespace

RecordModel::RecordModel(toolkit::CalculationRecord* record, QObject* parent)
    : QAbstractListModel(parent), record_(record) {
    // The record tells of each change once made; an entry is appended at the end and the model
    // tells the view straight after, before the view could ask for anything.
    connect(record, &toolkit::CalculationRecord::entered, this, &RecordModel::recordEntered);
    connect(record, &toolkit::CalculationRecord::aboutToRemove, this,
            &RecordModel::recordAboutToRemove);
    connect(record, &toolkit::CalculationRecord::removed, this, &RecordModel::recordRemoved);
    connect(record, &toolkit::CalculationRecord::aboutToClear, this,
            &RecordModel::beginResetModel);
    connect(record, &toolkit::CalculationRecord::cleared, this, &RecordModel::endResetModel);
}

int RecordModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    return record_->empty() ? 1 : static_cast<int>(record_->size());
}

QVariant RecordModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    const std::optional<std::size_t> entry = entryAt(index);
    if (!entry) {
        return index.row() == 0 && record_->empty() ? QString::fromUtf8(kEmptyLine) : QVariant();
    }
    return QString::fromStdString(core::recordLine((*record_)[*entry]));
}

Qt::ItemFlags RecordModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    // The explanation line stays enabled but cannot be selected, as there is no entry behind it.
    return record_->empty() ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// Gives nothing for the explanation line, an invalid index, another model's index or a row past
// the end.
std::optional<std::size_t> RecordModel::entryAt(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this || record_->empty() || index.row() < 0 ||
        static_cast<std::size_t>(index.row()) >= record_->size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(index.row());
}

void RecordModel::recordEntered(int index) {
    // The entry is already in the record here. The row count was 1 and is 1 again, so an inserted
    // row would make the view count 2.
    if (record_->size() == 1) {
        // The first entry takes the empty line's place.
        beginResetModel();
        endResetModel();
    } else {
        beginInsertRows(QModelIndex(), index, index);
        endInsertRows();
    }
}

void RecordModel::recordAboutToRemove(int index) {
    // Kept for recordRemoved(), which must end the same kind of change that is begun here and can
    // no longer tell it from the record's size.
    removingLast_ = record_->size() == 1;
    if (removingLast_) {
        beginResetModel();
    } else {
        beginRemoveRows(QModelIndex(), index, index);
    }
}

void RecordModel::recordRemoved() {
    if (removingLast_) {
        endResetModel();
    } else {
        endRemoveRows();
    }
}
