#pragma once
// The run's record as a list: one line a calculation, in the order made. Lines are made as the
// view asks for them, so that a long record opens as fast as a short one. An empty record is
// one line saying so, which cannot be selected.

#include <QAbstractListModel>
#include <cstddef>
#include <optional>

namespace toolkit {
class CalculationRecord;
}

class RecordModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit RecordModel(toolkit::CalculationRecord* record, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The record's entry a row shows; nullopt for the line of an empty record.
    std::optional<std::size_t> entryAt(const QModelIndex& index) const;

private:
    void recordEntered(int index);
    void recordAboutToRemove(int index);
    void recordRemoved();

    toolkit::CalculationRecord* record_;
    // Whether the removal under way ends in a reset: the last entry gives way to the empty line.
    bool removingLast_ = false;
};
