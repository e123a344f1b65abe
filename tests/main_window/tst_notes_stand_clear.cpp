// Where the notes stand, in both windows: with the note on the last result and a brief note
// shown at once, long ones among them, each note is inside its window and covers no shown
// control (field, button, check box, caption, unit, the result) and no other note. CTest runs
// it at scale 1 and 2.

#include <QClipboard>
#include <QScreen>

#include "form1_expectations.h"
#include "form1_test_support.h"
#include "support/note_places.h"
#include "support/test_application.h"
#include "toolkit/entry_field.h"
#include "total_weight/total_weight_sheet.h"

using form1_test::Form1;
namespace expect = form1_expect;

namespace {

// Both notes shown, each where it may stand.
QStringList faultsOfTwoNotes(const QWidget* notesParent) {
    QStringList faults = note_places::misplacedNotes(notesParent);
    const qsizetype shown = note_places::shownNotes(notesParent).size();
    if (shown != 2) {
        faults << QStringLiteral("%1 notes shown, not 2").arg(shown);
    }
    return faults;
}

// Digits beyond the number read: every field is named in the note on the result.
const QString kReadShort = QStringLiteral("219.5.5");

}  // namespace

class NotesStandClearTest : public QObject {
    Q_OBJECT
private slots:
    void form1_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("standing");
        for (const expect::Mode& m : expect::modes()) {
            QTest::addRow("%s, every field read short", m.command) << m.command << "read short";
            QTest::addRow("%s, a failure", m.command) << m.command << "failure";
        }
        QTest::newRow("myr, the longest failure") << "myr"
                                                  << "negative root";
    }
    void form1() {
        QFETCH(QString, command);
        QFETCH(QString, standing);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        const expect::Mode& m = expect::mode(command);
        if (standing == "negative root") {
            form1_test::fill(form,
                             {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text6", "100000"}});
        } else {
            for (const char* field : m.fields) {
                form.field(field)->setText(standing == "read short" ? kReadShort
                                                                    : QStringLiteral("1e200"));
            }
        }
        form.button("Command1")->click();
        QVERIFY(form.label("computeHint")->isVisible());
        if (standing == "negative root") {
            QCOMPARE(form.label("computeHint")->text(),
                     QStringLiteral("无法计算：根号下为负数，请检查尺寸"));
        }
        if (standing == "read short") {
            // Too many values for the last field.
            QLineEdit* last = form.field(m.fields.back());
            last->setFocus(Qt::TabFocusReason);
            QApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n"));
            QTest::keyClick(last, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(form.button("Command1"), Qt::Key_C,
                            Qt::ControlModifier | Qt::ShiftModifier);
        }
        QVERIFY(form.label("pasteHint")->isVisible());
        QVERIFY(form.label("computeHint")->isVisible());
        const QStringList faults = faultsOfTwoNotes(form.surface());
        QVERIFY2(faults.isEmpty(),
                 qPrintable(faults.join(QStringLiteral("; ")) + QStringLiteral("\n") +
                            form.label("computeHint")->text()));
    }

    // The sheet's note names five cells read short and counts the rest; the brief one says a
    // paste did not fit. The sheet has no free place: it grows for them, on the screen.
    void sheet_data() {
        QTest::addColumn<int>("pastedInto");
        QTest::addColumn<bool>("atTheScreensFoot");
        QTest::newRow("into cell 2") << 2 << false;
        QTest::newRow("into cell 1, the sheet at the screen's foot") << 1 << true;
    }
    void sheet() {
        QFETCH(int, pastedInto);
        QFETCH(bool, atTheScreensFoot);
        Form1 form;
        QVERIFY(form.ready());
        QPointer<TotalWeightSheet> sheet = TotalWeightSheet::open(form.get());
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const QRect screen = sheet->screen()->availableGeometry();
        if (atTheScreensFoot) {
            sheet->move(sheet->x(), screen.bottom() - sheet->frameGeometry().height() + 1);
        }
        const QSize withoutNotes = sheet->size();
        for (int number = 1; number <= 7; ++number) {
            sheet->cell(number)->setText(kReadShort);
        }
        sheet->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        const QString pasted = QStringLiteral("1\n2\n3\n4\n5\n");
        QApplication::clipboard()->setText(pasted);
        sheet->cell(pastedInto)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sheet->cell(pastedInto), Qt::Key_V, Qt::ControlModifier);
        const QStringList faults = faultsOfTwoNotes(sheet);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY(sheet->height() > withoutNotes.height());
        // On the screen down to its foot, or as high as it goes on a screen too low for it.
        const QRect frame = sheet->frameGeometry();
        QVERIFY(frame.bottom() <= screen.bottom() || frame.top() == screen.top());

        // The room the notes took is given back with them: a key takes the brief note, an edit
        // the other.
        QTest::keyClick(sheet->cell(pastedInto), Qt::Key_End);
        QVERIFY(!sheet->findChild<QLabel*>(QStringLiteral("pasteHint"))->isVisible());
        QTest::keyClicks(sheet->cell(pastedInto), QStringLiteral("0"));
        QVERIFY(!sheet->findChild<QLabel*>(QStringLiteral("sumHint"))->isVisible());
        QCOMPARE(sheet->size(), withoutNotes);
        sheet->close();
    }
};

PVCALC_TEST_MAIN(NotesStandClearTest)
#include "tst_notes_stand_clear.moc"
