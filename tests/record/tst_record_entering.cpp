// What enters the record: each Compute with a result, each 求 和, and the total-weight sheet
// left with cells filled; nothing twice, and nothing that gave no result.

#include "record_test_support.h"
#include "support/test_application.h"

using form1_test::Fields;
using form1_test::fill;
using form1_test::Form1;
using record_test::fillCells;
using record_test::lines;
using record_test::shownSheet;

// Drives Form1 and its total-weight sheet through their own buttons and then compares the record,
// as text lines without the clock, with the expected list. The record is reached through Form1 and
// outlives the sheet, so what the sheet entered can still be read after it has closed. An entry is
// due when a Compute or a sum gives something new, and when a sheet is left whose filled cells are
// not as last summed. Because full lists are compared, an entry too many fails a test just as a
// missing one does.
class RecordEnteringTest : public QObject {
    Q_OBJECT
private slots:
    void computeEntersEachResultOnce() {
        Form1 form;
        QVERIFY(form.ready());
        const toolkit::CalculationRecord& record = *form->record();
        QVERIFY(record.empty());
        form.choose("mwy");
        fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.button("Command1")->click();
        const QString first = QStringLiteral("圆桶重量  D 219  d 200  L 1000  碳钢  = 49.3701415 kg");
        QCOMPARE(lines(record), QStringList{first});
        QCOMPARE(record[0].kind, core::EntryKind::Mode);
        QCOMPARE(record[0].calculation.snapshot.text1, std::string("219"));
        // In yyyy-MM-dd HH:mm:ss the five characters from index 11 are HH:mm, so the short time
        // and the full one must name the same minute.
        QCOMPARE(QString::fromStdString(record[0].time),
                 QString::fromStdString(record[0].dateTime).mid(11, 5));
        QVERIFY(QDateTime::fromString(QString::fromStdString(record[0].dateTime),
                                      QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    .secsTo(QDateTime::currentDateTime()) < 60);

        // Again, by Enter on Compute: the same calculation adds nothing.
        form.button("Command1")->setFocus();
        QTest::keyClick(form.button("Command1"), Qt::Key_Return);
        QCOMPARE(record.size(), 1u);

        // A failure enters nothing, and the old result standing beside it is not entered again.
        fill(form, {{"Text1", "1e300"}});
        form.button("Command1")->click();
        QCOMPARE(record.size(), 1u);

        // The stainless steel is another calculation.
        fill(form, {{"Text1", "219"}});
        // D is back at 219, and d and L were not touched, so only the steel differs from the first
        // calculation.
        QTest::mouseClick(form.box("Check1"), Qt::LeftButton);
        form.button("Command1")->click();
        QCOMPARE(lines(record),
                 (QStringList{first, QStringLiteral(
                                         "圆桶重量  D 219  d 200  L 1000  不锈钢  = 49.99508 kg")}));

        // Deleted, it is entered again by the next Compute.
        form->record()->remove({0});
        // Removing index 0 left the stainless entry alone in the record. Check2 goes back to
        // carbon steel, so the first calculation is appended behind it and the size is 2 again.
        QTest::mouseClick(form.box("Check2"), Qt::LeftButton);
        form.button("Command1")->click();
        QCOMPARE(lines(record).size(), 2);
        QCOMPARE(lines(record).back(), first);
    }

    void sheet_data() {
        QTest::addColumn<Fields>("cells");
        QTest::addColumn<bool>("summed");
        QTest::addColumn<Fields>("changedAfter");
        QTest::addColumn<QStringList>("entered");
        QTest::newRow("summed, left as summed")
            << Fields{{"1", "12.5"}, {"3", "30"}} << true << Fields{}
            << QStringList{"总重  12.5 + 30  = 42.5 公斤"};
        // The sum's entry stays as it was, and leaving adds a second one without a result. Its
        // values follow the cell numbers, not the order of filling: cell 2 comes between 1 and 3.
        QTest::newRow("summed, changed, left")
            << Fields{{"1", "12.5"}, {"3", "30"}} << true << Fields{{"2", "1"}}
            << QStringList{"总重  12.5 + 30  = 42.5 公斤", "总重  12.5 + 1 + 30（未求和）"};
        QTest::newRow("never summed") << Fields{{"7", "5"}, {"100", "2.25"}} << false << Fields{}
                                      << QStringList{"总重  5 + 2.25（未求和）"};
        // The cells differ from the last sum here too, but with none filled there is nothing to
        // enter on leaving.
        QTest::newRow("summed, emptied, left")
            << Fields{{"1", "3"}} << true << Fields{{"1", ""}} << QStringList{"总重  3  = 3 公斤"};
        QTest::newRow("empty, summed") << Fields{} << true << Fields{} << QStringList{};
    }
    void sheet() {
        QFETCH(Fields, cells);
        QFETCH(bool, summed);
        QFETCH(Fields, changedAfter);
        QFETCH(QStringList, entered);
        // Both ways out must enter the same, so each is tried on a new Form1 whose record starts
        // empty.
        for (const QString& leave : {QStringLiteral("退 出"), QStringLiteral("close box")}) {
            Form1 form;
            QVERIFY(form.ready());
            form.choose("mwz");
            TotalWeightSheet* sheet = shownSheet();
            QVERIFY(sheet);
            fillCells(*sheet, cells);
            if (summed) {
                QTest::keyClick(sheet->findChild<QPushButton*>("Command1"), Qt::Key_Space);
            }
            fillCells(*sheet, changedAfter);
            QPointer<TotalWeightSheet> left = sheet;
            if (leave == QStringLiteral("退 出")) {
                sheet->findChild<QPushButton*>("Command3")->click();
            } else {
                sheet->close();
            }
            // The sheet is to be deleted once it is left, which may take until the event loop
            // runs, hence the QPointer and the retry. `sheet` must not be used from here until it
            // is set again.
            QTRY_VERIFY(!left);
            QCOMPARE(lines(*form->record()), entered);

            // The sheet still opens empty, and leaving it so enters nothing.
            form.choose("mwz");
            sheet = shownSheet();
            QVERIFY(sheet);
            for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
                QVERIFY(sheet->cell(number)->text().isEmpty());
            }
            sheet->close();
            QCOMPARE(lines(*form->record()), entered);
        }
    }

    // Each sum enters at once, before the sheet is left; the same cells summed again add nothing.
    void eachSumEntersAtOnce() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwz");
        TotalWeightSheet* sheet = shownSheet();
        QVERIFY(sheet);
        QPushButton* sum = sheet->findChild<QPushButton*>("Command1");
        sheet->cell(1)->setText(QStringLiteral("10"));
        sum->click();
        sum->click();
        // 1e999 is beyond the range of a double. Unlike a failed Compute, such a sum is entered,
        // with 超出范围 in place of the total.
        sheet->cell(2)->setText(QStringLiteral("1e999"));
        sum->click();
        QCOMPARE(lines(*form->record()),
                 (QStringList{"总重  10  = 10 公斤", "总重  10 + 1e999  = 超出范围"}));
        sheet->close();
        // The cells are as last summed, so closing the sheet adds no 未求和 entry, even though that
        // sum was out of range.
        QCOMPARE(form->record()->size(), 2u);
    }
};

PVCALC_TEST_MAIN(RecordEnteringTest)
#include "tst_record_entering.moc"
