// Form1's side of the windows it opens from its menu, the sheet, the About box and the record
// window, and of a calculation the record window brings back.

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <vector>

#include "about/about_box.h"
#include "core/record.h"
#include "main_window/main_window.h"
#include "record/record_window.h"
#include "report/report_actions.h"
#include "toolkit/calculation_record.h"
#include "toolkit/entry_field.h"
#include "toolkit/field_chain.h"
#include "toolkit/unspoken_changes.h"
#include "total_weight/total_weight_sheet.h"

// The calculation on screen as the calculation sheet takes it: none while the result shown is
// not its.
std::vector<core::RecordEntry> MainWindow::shownEntries() const {
    const core::Calculation* calculation = fields_ ? currentCalculation() : nullptr;
    if (!calculation) {
        return {};
    }
    return {record_->entryOf(*calculation, core::EntryKind::Mode)};
}

// The windows opened from the menu.

void MainWindow::mwzClicked() {
    openSheet();
}

TotalWeightSheet* MainWindow::openSheet() {
    TotalWeightSheet* sheet = TotalWeightSheet::open(this, record_);
    sheet_ = sheet;
    // Back from the sheet, the focus is where it was, and the calculation it stands in is heard
    // after the reader has said the window and the focus.
    connect(sheet, &QObject::destroyed, this, [this] {
        if (fields_ && isVisible()) {
            fields_->tellOnceActive(modeSaid());
        }
    });
    return sheet;
}

void MainWindow::ZCClicked() {
    openAboutBox(this);
}

void MainWindow::jsjlClicked() {
    if (!recordWindow_) {
        recordWindow_ = new RecordWindow(record_, this);
        recordWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(recordWindow_, &RecordWindow::bringBackRequested, this, &MainWindow::bringBack);
        RecordWindow* window = recordWindow_;
        const std::vector<QAction*> sheetCommands = report::reportActions(
            window, [window] { return window->chosenEntries(); },
            QStringLiteral("记录中还没有计算。"));
        window->addCommands(QList<QAction*>(sheetCommands.begin(), sheetCommands.end()));
    }
    recordWindow_->show();
    recordWindow_->raise();
    recordWindow_->activateWindow();
}

void MainWindow::bringBack(const core::RecordEntry& entry) {
    // One sheet at a time, and none over Form1: the open one is left as its 退 出 leaves it.
    if (sheet_) {
        sheet_->close();
    }
    if (entry.kind == core::EntryKind::Mode) {
        bringBackMode(entry);
    } else {
        openSheet()->fillFrom(entry);
    }
}

// The mode, each field's text and the ticked box as they were, computed again: the result they
// gave, which enters nothing new.
void MainWindow::bringBackMode(const core::RecordEntry& entry) {
    const core::Mode* mode = core::modeOf(entry);
    if (!mode) {
        return;
    }
    const core::Snapshot& snapshot = entry.calculation.snapshot;
    setUpMode(*mode);
    {
        const toolkit::UnspokenChanges unread(this);
        for (std::size_t r = 0; r < core::kRowCount; ++r) {
            row(r).field->setText(QString::fromStdString(snapshot.*row(r).text));
        }
        if (snapshot.check1) {
            Check1->setChecked(true);
        } else if (snapshot.check2) {
            Check2->setChecked(true);
        }
        Text4->setText(QString::fromStdString(snapshot.text4));
    }
    show();
    raise();
    activateWindow();
    Command1->setFocus(Qt::OtherFocusReason);
    Command1Clicked();
}

RecordWindow* MainWindow::recordWindow() const {
    return recordWindow_;
}
