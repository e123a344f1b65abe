#pragma once
// The record window 计算记录: the run's calculations, one line each, to bring back into the
// windows they were made in, copy, delete or empty.

#include <QList>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "core/record.h"

class QAction;
class QCloseEvent;
class QHBoxLayout;
class QListView;
class QPushButton;
class RecordModel;
namespace toolkit {
class CalculationRecord;
}

class RecordWindow : public QWidget {
    Q_OBJECT
public:
    // A window over `record`, owned by `owner` and placed over it; shown by the caller.
    RecordWindow(toolkit::CalculationRecord* record, QWidget* owner);

    // The selected entries in the order made, or all of them where none is selected.
    std::vector<core::RecordEntry> chosenEntries() const;
    // More commands, each a button along the bottom before 关闭, its shortcut the window's.
    void addCommands(const QList<QAction*>& commands);

    QListView* list() const { return list_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Enter, a double-click or 带回 on an entry: the window it was made in takes it back.
    void bringBackRequested(const core::RecordEntry& entry);

private slots:
    void bringBackTriggered();
    void copyTriggered();
    void deleteTriggered();
    void clearTriggered();
    void closeTriggered();

private:
    QAction* addCommand(const char* name, const QString& text, const QKeySequence& shortcut,
                        void (RecordWindow::*handler)());
    void addButton(QAction* command, QHBoxLayout* row);
    // The selected entries' indexes, in the order made.
    std::vector<std::size_t> selectedIndexes() const;
    void updateCommands();
    void fitSize();
    void tellCurrentLine();

    toolkit::CalculationRecord* record_;
    RecordModel* model_ = nullptr;
    QListView* list_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QHBoxLayout* moreButtons_ = nullptr;
    // What needs an entry: off while the record is empty.
    QList<QAction*> entryCommands_;
};
