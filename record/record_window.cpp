#include "record/record_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "record/record_model.h"
#include "toolkit/announcer.h"
#include "toolkit/calculation_record.h"
#include "toolkit/clipboard_data.h"
#include "toolkit/fonts.h"
#include "toolkit/placement.h"
#include "toolkit/window_icon.h"

namespace {

constexpr double kPoints = 10.5;

}  // namespace

RecordWindow::RecordWindow(toolkit::CalculationRecord* record, QWidget* owner)
    : QWidget(owner, Qt::Window), record_(record) {
    setObjectName(QStringLiteral("RecordWindow"));
    setWindowTitle(QStringLiteral("计算记录"));
    setWindowIcon(toolkit::windowIcon("form1"));
    toolkit::announceAsWindow(this);
    setFont(toolkit::windowFont(toolkit::kSongTi, kPoints));

    model_ = new RecordModel(record, this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("recordList"));
    list_->setAccessibleName(QStringLiteral("计算记录"));
    // Every line is one text of one height: the view lays out none of them to scroll.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setModel(model_);
    // Enter and a double-click both activate; Enter goes on to the window, which has no use
    // for it.
    connect(list_, &QAbstractItemView::activated, this, &RecordWindow::bringBackTriggered);
    list_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    buttons_ = new QHBoxLayout;
    layout->addLayout(buttons_);

    entryCommands_ << addCommand("bringBack", QStringLiteral("带回(&B)"), {},
                                 &RecordWindow::bringBackTriggered);
    entryCommands_ << addCommand("copyEntries", QStringLiteral("复制(&C)"), QKeySequence::Copy,
                                 &RecordWindow::copyTriggered);
    entryCommands_ << addCommand("deleteEntries", QStringLiteral("删除(&D)"),
                                 QKeySequence::Delete, &RecordWindow::deleteTriggered);
    entryCommands_ << addCommand("clearRecord", QStringLiteral("清空记录(&E)"), {},
                                 &RecordWindow::clearTriggered);
    buttons_->addStretch();
    addCommand("closeRecord", QStringLiteral("关闭"), QKeySequence(Qt::Key_Escape),
               &RecordWindow::closeTriggered);
    // The calculation sheet's commands (addCommands), a row of their own: beside the others
    // their texts did not fit.
    moreButtons_ = new QHBoxLayout;
    layout->addLayout(moreButtons_);

    connect(model_, &QAbstractItemModel::rowsInserted, this, &RecordWindow::updateCommands);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &RecordWindow::updateCommands);
    connect(model_, &QAbstractItemModel::modelReset, this, &RecordWindow::updateCommands);

    fitSize();
    // The newest calculation is the one most often wanted back.
    list_->setCurrentIndex(model_->index(model_->rowCount() - 1));
    list_->scrollToBottom();
    list_->setFocus(Qt::OtherFocusReason);
    updateCommands();
}

QAction* RecordWindow::addCommand(const char* name, const QString& text,
                                  const QKeySequence& shortcut, void (RecordWindow::*handler)()) {
    auto* command = new QAction(text, this);
    command->setObjectName(QString::fromLatin1(name));
    command->setShortcut(shortcut);
    addAction(command);
    connect(command, &QAction::triggered, this, handler);
    addButton(command, buttons_);
    return command;
}

void RecordWindow::addButton(QAction* command, QHBoxLayout* row) {
    auto* button = new QPushButton(command->text(), this);
    button->setObjectName(command->objectName() + QStringLiteral("Button"));
    // Outside a dialog, Enter presses the button that has the focus only so.
    button->setAutoDefault(true);
    button->setEnabled(command->isEnabled());
    connect(button, &QPushButton::clicked, command, &QAction::trigger);
    connect(command, &QAction::changed, button,
            [button, command] { button->setEnabled(command->isEnabled()); });
    row->addWidget(button);
}

void RecordWindow::addCommands(const QList<QAction*>& commands) {
    for (QAction* command : commands) {
        addAction(command);
        addButton(command, moreButtons_);
    }
    moreButtons_->addStretch();
    fitSize();
}

void RecordWindow::fitSize() {
    // Room for a line of four dimensions and a result of fifteen digits; on a small screen no
    // wider than it, but never so narrow that a button's text is cut.
    const QRect screen = (parentWidget() ? parentWidget()->screen() : this->screen())
                             ->availableGeometry();
    const QSize least = layout()->minimumSize();
    const QSize size(
        std::max(least.width(),
                 std::min(toolkit::windowFont(toolkit::kSongTi, kPoints).pixelSize() * 54,
                          screen.width() * 9 / 10)),
        std::max(least.height(), std::min(360, screen.height() * 9 / 10)));
    // Of a fixed size, as the program's other windows: openbox kept a resizable one a device
    // pixel past the screen's edge at 150 %.
    setFixedSize(size);
    if (parentWidget() && !isVisible()) {
        toolkit::centreOver(this, parentWidget());
    }
}

void RecordWindow::updateCommands() {
    for (QAction* command : entryCommands_) {
        command->setEnabled(!record_->empty());
    }
    // A reset (the first entry, the last removed) leaves no current line for the keys.
    if (!list_->currentIndex().isValid()) {
        list_->setCurrentIndex(model_->index(model_->rowCount() - 1));
    }
}

std::vector<std::size_t> RecordWindow::selectedIndexes() const {
    std::vector<std::size_t> indexes;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes()) {
        if (const std::optional<std::size_t> entry = model_->entryAt(index)) {
            indexes.push_back(*entry);
        }
    }
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

std::vector<core::RecordEntry> RecordWindow::chosenEntries() const {
    const std::vector<std::size_t> indexes = selectedIndexes();
    if (indexes.empty()) {
        return record_->entries();
    }
    std::vector<core::RecordEntry> entries;
    entries.reserve(indexes.size());
    for (const std::size_t index : indexes) {
        entries.push_back((*record_)[index]);
    }
    return entries;
}

void RecordWindow::bringBackTriggered() {
    if (const std::optional<std::size_t> entry = model_->entryAt(list_->currentIndex())) {
        // A copy: bringing it back may enter calculations, and with them move the record.
        const core::RecordEntry brought = (*record_)[*entry];
        emit bringBackRequested(brought);
    }
}

// As the whole-calculation copy, one entry after another with an empty row between them.
void RecordWindow::copyTriggered() {
    const std::vector<std::size_t> indexes = selectedIndexes();
    std::vector<core::TableRow> rows;
    for (const std::size_t index : indexes) {
        if (!rows.empty()) {
            rows.push_back({});
        }
        const std::vector<core::TableRow> table = core::entryTable((*record_)[index]);
        rows.insert(rows.end(), table.begin(), table.end());
    }
    if (rows.empty()) {
        return;
    }
    QGuiApplication::clipboard()->setMimeData(toolkit::copiedTable(rows));
    toolkit::announce(this, QStringLiteral("已复制 %1 条计算").arg(indexes.size()));
}

void RecordWindow::deleteTriggered() {
    std::vector<std::size_t> indexes = selectedIndexes();
    if (indexes.empty()) {
        return;
    }
    const std::size_t first = indexes.front();
    const std::size_t count = indexes.size();
    record_->remove(std::move(indexes));
    // The focus stays in the list, on the entry that took the first one's place.
    if (!record_->empty()) {
        const int row = static_cast<int>(std::min(first, record_->size() - 1));
        list_->setCurrentIndex(model_->index(row));
    }
    list_->setFocus(Qt::OtherFocusReason);
    toolkit::announce(this, QStringLiteral("已删除 %1 条计算").arg(count));
}

void RecordWindow::clearTriggered() {
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QStringLiteral("清空记录"),
        QStringLiteral("清空全部 %1 条计算记录？清空后无法恢复。").arg(record_->size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        return;
    }
    record_->clear();
    list_->setCurrentIndex(model_->index(0));
    list_->setFocus(Qt::OtherFocusReason);
    toolkit::announce(this, QStringLiteral("已清空计算记录"));
}

void RecordWindow::closeTriggered() {
    close();
}

// The list's own Ctrl+C copies its current line's text; with entries the window's copy takes the
// key first, and the line of an empty record is no calculation to copy.
bool RecordWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FocusIn) {
        // Qt tells a screen reader of the current line only when it changes while the list has
        // the focus; arriving in the list, the reader would say the list and no line.
        QTimer::singleShot(0, list_, [this] { tellCurrentLine(); });
    }
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void RecordWindow::tellCurrentLine() {
    const QModelIndex current = list_->currentIndex();
    if (!list_->hasFocus() || !current.isValid()) {
        return;
    }
    QAccessibleEvent focus(list_, QAccessible::Focus);
    focus.setChild(current.row());
    QAccessible::updateAccessibility(&focus);
}

void RecordWindow::closeEvent(QCloseEvent* event) {
    // Without a window manager, nothing else would give the owner the keys back.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        owner->activateWindow();
    }
    event->accept();
}
