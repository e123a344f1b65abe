#pragma once
// What the record tests share: Form1's record, the sheet it opens and the record window.

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <string>

#include "core/record.h"
#include "form1_test_support.h"
#include "record/record_window.h"
#include "toolkit/entry_field.h"
#include "toolkit/calculation_record.h"
#include "total_weight/total_weight_sheet.h"

namespace record_test {

inline QStringList lines(const toolkit::CalculationRecord& record) {
    QStringList lines;
    for (const core::RecordEntry& entry : record.entries()) {
        // The clock is no part of what was computed.
        lines << QString::fromStdString(core::recordLine(entry)).mid(7);
    }
    return lines;
}

inline TotalWeightSheet* shownSheet() {
    const QList<QWidget*> sheets = form1_test::shownTopLevels(QStringLiteral("FORM2"));
    return sheets.size() == 1 ? qobject_cast<TotalWeightSheet*>(sheets.front()) : nullptr;
}

// Sets the cells' texts, each named by its number.
inline void fillCells(const TotalWeightSheet& sheet, const form1_test::Fields& cells) {
    for (const auto& [number, text] : cells) {
        sheet.cell(number.toInt())->setText(text);
    }
}

inline RecordWindow* shownRecordWindow() {
    const QList<QWidget*> windows = form1_test::shownTopLevels(QStringLiteral("RecordWindow"));
    return windows.size() == 1 ? qobject_cast<RecordWindow*>(windows.front()) : nullptr;
}

}  // namespace record_test
