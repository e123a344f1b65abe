// Compute applied to the window: results, failures, no result, and the printed lines.

#include <QClipboard>
#include <QSignalBlocker>

#include "form1_expectations.h"
#include "form1_test_support.h"
#include "support/test_application.h"

using form1_test::Form1;

namespace {

using form1_test::Fields;
using form1_test::fill;

// True at the first pixel whose gray, from 0 for black to 255 for white, is below 96, so pale
// backgrounds and faint edges of letters do not count. An image without pixels has no ink.
bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                return true;
            }
        }
    }
    return false;
}

// Looks the label up by name, whether it is visible or not; callers ask isVisible() for
// themselves. A missing label ends the run through child().
QLabel* hint(const Form1& form) {
    return form.label(QStringLiteral("computeHint"));
}

// Mode 1 with a result, a Compute that fails beside it, then keys and clicks that change
// nothing: Tab, Shift, a click into a field and End there, a click on a caption.
void failBesideTheOldResult(const Form1& form) {
    form.choose("mwy");
    fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
    form.button("Command1")->click();
    // 1e300 ÷ 10 is 1e299, and its square, 1e598, is far beyond the largest double of about
    // 1.8e308.
    fill(form, {{"Text1", "1e300"}});
    form.button("Command1")->click();
    // A failing check here returns from this helper alone, not from the test that called it.
    // Callers therefore have to ask QTest::currentTestFailed() before going on.
    QCOMPARE(form.field("Text5")->text(), QStringLiteral("49.3701415"));
    QVERIFY(hint(form)->isVisible());

    QTest::keyClick(form.button("Command1"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    QTest::mouseClick(form.field("Text2"), Qt::LeftButton);
    // End leaves the cursor behind the 200, so a later Backspace in Text2 has something to delete.
    QTest::keyClick(form.field("Text2"), Qt::Key_End);
    QTest::mouseClick(form.label("Label1"), Qt::LeftButton);
}

}  // namespace

// Drives Compute through Command1 and reads back four things: the result in Text5, its unit in
// Label9, the lines printed on the surface and the note in computeHint. Every row builds its own
// Form1, so printed lines and notes cannot leak from one row to the next.
class Form1ComputeTest : public QObject {
    Q_OBJECT
private slots:

    // An empty clickBox leaves the choice the mode starts with. Mode 1 with 219, 200 and 1000
    // gives 3.14 × (21.9² − 20²) ÷ 4 × 100 × 7.9 ÷ 1000 = 49.3701415; stainless takes 8 in place
    // of 7.9.
    void result_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("clickBox");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("printed");
        const Fields cylinder{{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}};
        QTest::newRow("mode 1, carbon steel") << "mwy"
                                              << "" << cylinder << "49.3701415"
                                              << "kg" << QStringList{"49.37"};
        // 49.99508 rounds to 50.00 at two decimals; the printed line drops the zeros after the
        // point but keeps the point itself.
        QTest::newRow("mode 1, stainless") << "mwy"
                                           << "Check1" << cylinder << "49.99508"
                                           << "kg" << QStringList{"50."};
        QTest::newRow("mode 2") << "mwl"
                                << ""
                                << Fields{{"Text1", "1000"}, {"Text2", "500"}, {"Text3", "10"}}
                                << "39.5"
                                << "kg" << QStringList{};
        QTest::newRow("mode 3") << "myr"
                                << ""
                                << Fields{{"Text1", "1000"}, {"Text2", "10"}, {"Text3", "8"},
                                          {"Text6", "200"},  {"Text7", "12"}, {"Text8", "140"},
                                          {"Text9", "35"}}
                                << "1230.94074264866"
                                << "mm" << QStringList{};
        const Fields nozzle{{"Text1", "1000"}, {"Text2", "10"}, {"Text3", "108"}, {"Text7", "300"}};
        QTest::newRow("mode 4, ellipsoidal") << "myj"
                                             << "" << nozzle << "35.8144976586623"
                                             << "mm" << QStringList{};
        QTest::newRow("mode 4, cylindrical") << "myj"
                                             << "Check1" << nozzle << "59.3255962314441"
                                             << "mm" << QStringList{};
        // The outer diameter counts: 3.14 × 1.02 × 1.5 = 4.8042, and Text6 is added as it stands,
        // 1.2, which makes 6.0042.
        QTest::newRow("mode 5")
            << "JTHM"
            << "" << Fields{{"Text1", "1000"}, {"Text2", "10"}, {"Text3", "1500"}, {"Text6", "1.2"}}
            << "6.0042"
            << "M2" << QStringList{};
        // 3.14 goes in twice: 3.14 × 0.8 × 10 = 25.12, then 25.12 × 3.14 × 0.038 = 2.9973184.
        QTest::newRow("mode 6") << "PGHM"
                                << "" << Fields{{"Text1", "800"}, {"Text2", "38"}, {"Text3", "10"}}
                                << "2.9973184"
                                << "M2" << QStringList{};
        QTest::newRow("mode 7") << "HRHM"
                                << ""
                                << Fields{{"Text1", "25"}, {"Text2", "3000"}, {"Text3", "100"}}
                                << "23.55"
                                << "M2" << QStringList{};
        const Fields vessel{{"Text1", "1000"}, {"Text2", "2000"}};
        // The two mode 8 rows rest on different roundings of pi: 3.14 × (2 ÷ 4 + 1 ÷ 24) =
        // 1.7008333 here, 3.1415 × 2 ÷ 4 = 1.57075 below. One shared constant would change one of
        // these results.
        QTest::newRow("mode 8, ellipsoidal") << "RJJS"
                                             << "" << vessel << "1.70083333333333"
                                             << "M3" << QStringList{};
        QTest::newRow("mode 8, plain cylinder") << "RJJS"
                                                << "Check1" << vessel << "1.57075"
                                                << "M3" << QStringList{};
    }
    void result() {
        QFETCH(QString, command);
        QFETCH(QString, clickBox);
        QFETCH(Fields, fields);
        QFETCH(QString, result);
        QFETCH(QString, unit);
        QFETCH(QStringList, printed);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        if (!clickBox.isEmpty()) {
            QTest::mouseClick(form.box(clickBox), Qt::LeftButton);
        }
        fill(form, fields);
        // Text already in the result field must be replaced, not kept or added to.
        form.field("Text5")->setText(QStringLiteral("typed by the user"));
        form.button("Command1")->click();
        QCOMPARE(form.field("Text5")->text(), result);
        QCOMPARE(form.label("Label9")->text(), unit);
        QCOMPARE(form.field("Text5")->accessibleName(),
                 QStringLiteral("结果 ") + form1_expect::heardUnit(unit));
        // The whole list is compared, so the rows with an empty list also check that their modes
        // print nothing.
        QCOMPARE(form.surface()->printedLines(), printed);
        QVERIFY(!hint(form)->isVisible());
    }

    // A failure leaves the result and its unit as they were and says why, without blocking.
    void failure_data() {
        // The bad fields are laid over the good ones, and a field that bad does not name keeps its
        // good value. In the first row only Text7 changes.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("clickBox");
        QTest::addColumn<Fields>("good");
        QTest::addColumn<Fields>("bad");
        QTest::addColumn<QString>("message");
        // With 480 the nozzle's far edge lies at 480 + 108 ÷ 2 = 534, beyond the inner radius of
        // 500, so 500² − 534² is negative. With the good 300 it lies at 354 and the root exists.
        QTest::newRow("mode 4, nozzle beyond the shell")
            << "myj"
            << "Check1"
            << Fields{{"Text1", "1000"}, {"Text2", "10"}, {"Text3", "108"}, {"Text7", "300"}}
            << Fields{{"Text7", "480"}} << "无法计算：根号下为负数，请检查尺寸";
        QTest::newRow("mode 3, negative root")
            << "myr"
            << "" << Fields{{"Text1", "1000"}, {"Text2", "10"},  {"Text3", "8"}, {"Text6", "200"},
                            {"Text7", "12"},   {"Text8", "140"}, {"Text9", "35"}}
            << Fields{{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text6", "100000"}}
            << "无法计算：根号下为负数，请检查尺寸";
        QTest::newRow("mode 1, beyond double range")
            << "mwy"
            << "" << Fields{{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}}
            << Fields{{"Text1", "1e200"}} << "无法计算：数值超出范围";
    }
    void failure() {
        QFETCH(QString, command);
        QFETCH(QString, clickBox);
        QFETCH(Fields, good);
        QFETCH(Fields, bad);
        QFETCH(QString, message);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        if (!clickBox.isEmpty()) {
            QTest::mouseClick(form.box(clickBox), Qt::LeftButton);
        }
        fill(form, good);
        form.button("Command1")->click();
        const QString result = form.field("Text5")->text();
        const QString unit = form.label("Label9")->text();
        const QStringList printed = form.surface()->printedLines();
        // Without a first result, the comparisons after the failure would hold for an empty field
        // too.
        QVERIFY(!result.isEmpty());

        fill(form, bad);
        // The button is pressed by keyboard with the focus on it, so that the focus check below
        // can tell whether the failure moved the focus.
        form.button("Command1")->setFocus();
        QTest::keyClick(form.button("Command1"), Qt::Key_Return);
        QCOMPARE(form.field("Text5")->text(), result);
        QCOMPARE(form.label("Label9")->text(), unit);
        QCOMPARE(form.surface()->printedLines(), printed);
        QVERIFY(hint(form)->isVisible());
        QCOMPARE(hint(form)->text(), message);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(form.focusName(), QStringLiteral("Command1"));
        // Above the result field, inside the window.
        QVERIFY(hint(form)->geometry().bottom() < form.field("Text5")->geometry().top());
        // geometry() is relative to the parent widget, so these two checks mean something only
        // while the note and the result field are placed directly on the surface.
        QVERIFY(form.surface()->rect().contains(hint(form)->geometry()));
    }

    // The old result stands beside the inputs that failed: the note saying so stays through keys
    // and clicks that change nothing and through a pause, and goes when what failed changes.
    void failureNoteStaysThroughKeysClicksAndAPause() {
        Form1 form;
        QVERIFY(form.ready());
        failBesideTheOldResult(form);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Real time, 6.5 seconds of it: a note that a shorter timer hides would be gone by the
        // end.
        QTest::qWait(6500);
        QVERIFY(hint(form)->isVisible());
        QCOMPARE(hint(form)->text(), QStringLiteral("无法计算：数值超出范围"));
    }
    void failureNoteGoesWhenWhatFailedChanges_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("an edit") << "edit";
        QTest::newRow("a paste") << "paste";
        QTest::newRow("the choice pair") << "pair";
        QTest::newRow("the mode") << "mode";
        QTest::newRow("Reset") << "reset";
        QTest::newRow("a Compute that succeeds") << "compute";
    }
    // Each change starts from the same visible note, checked first, so a note that had already
    // vanished cannot pass for one the change took away.
    void failureNoteGoesWhenWhatFailedChanges() {
        QFETCH(QString, change);
        Form1 form;
        QVERIFY(form.ready());
        failBesideTheOldResult(form);
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(hint(form)->isVisible());
        QCOMPARE(hint(form)->text(), QStringLiteral("无法计算：数值超出范围"));

        if (change == "edit") {
            // Text2 goes from 200 to 20 or, if its text is selected, to nothing; either is an
            // edit.
            QTest::keyClick(form.field("Text2"), Qt::Key_Backspace);
        } else if (change == "paste") {
            QApplication::clipboard()->setText(QStringLiteral("219"));
            form.field("Text1")->setFocus();
            QTest::keyClick(form.field("Text1"), Qt::Key_V, Qt::ControlModifier);
        } else if (change == "pair") {
            QTest::mouseClick(form.box("Check1"), Qt::LeftButton);
        } else if (change == "mode") {
            form.choose("mwl");
        } else if (change == "reset") {
            form.button("Command2")->click();
        } else {
            // 219 replaces the 1e300, so Compute has its good inputs back.
            fill(form, {{"Text1", "219"}});
            form.button("Command1")->click();
        }
        QVERIFY(!hint(form)->isVisible());
    }

    // Mode 4 with neither box ticked, a state only code can make: nothing changes.
    void noResult() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("myj");
        fill(form, {{"Text1", "1000"}, {"Text2", "10"}});
        form.field("Text5")->setText(QStringLiteral("earlier"));
        form.label("Label9")->setText(QStringLiteral("mm"));
        {
            // With its signals blocked, the box can be unticked without the window hearing of it
            // and answering. The block ends with this scope, before Compute is pressed.
            const QSignalBlocker blocker(form.box("Check1"));
            form.box("Check1")->setChecked(false);
        }
        form.button("Command1")->click();
        QCOMPARE(form.field("Text5")->text(), QStringLiteral("earlier"));
        QCOMPARE(form.label("Label9")->text(), QStringLiteral("mm"));
        QVERIFY(form.surface()->printedLines().isEmpty());
        // No result is not a failure: the earlier texts stay, and no note appears either.
        QVERIFY(!hint(form)->isVisible());
    }

    // Lines printed in mode 1 stay, one below the other, through mode changes and hiding.
    void printedLinesAccumulate() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.button("Command1")->click();
        form.button("Command1")->click();
        // Swapped diameters give the same weight with a minus sign, which is printed like any
        // other result.
        fill(form, {{"Text1", "200"}, {"Text2", "219"}});
        form.button("Command1")->click();
        // Equal results are not merged: two presses give two lines. The Compute in mode 8 further
        // down adds none.
        const QStringList expected{"49.37", "49.37", "-49.37"};
        QCOMPARE(form.surface()->printedLines(), expected);
        form.choose("RJJS");
        fill(form, {{"Text1", "1000"}, {"Text2", "2000"}});
        form.button("Command1")->click();
        form.choose("mwy");
        // The strip above the first row, where the controls leave the printed digits' tops.
        const QRect strip(0, 0, 120, form.label("Label1")->y());
        const QImage before = form.surface()->grab(strip).toImage();
        // Two blank pictures would also be equal, so the first must show some print before the
        // comparison counts.
        QVERIFY(hasInk(before));
        // Hiding and showing again makes the window paint afresh, so the lines have to come from
        // what the surface remembers, pixel for pixel as before.
        form->hide();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QCOMPARE(form.surface()->printedLines(), expected);
        QCOMPARE(form.surface()->grab(strip).toImage(), before);
    }

    // Empty fields read as 0 and are no failure. The result field shows 0, while the printed form
    // loses its zeros on both sides of the point and leaves the point alone.
    void allFieldsEmptyInMode1() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        form.button("Command1")->click();
        QCOMPARE(form.field("Text5")->text(), QStringLiteral("0"));
        QCOMPARE(form.surface()->printedLines(), QStringList{QStringLiteral(".")});
    }
};

PVCALC_TEST_MAIN(Form1ComputeTest)
#include "tst_form1_compute.moc"
