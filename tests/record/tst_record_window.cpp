// The record window driven by keys: opened by Ctrl+H, entries brought back by Down and Enter into
// the windows they were made in, copied by Ctrl+C, removed by Delete, the record emptied after a
// question; and what a screen reader is given of it.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>
#include <memory>

#include "record_test_support.h"
#include "support/copied_forms.h"
#include "support/test_application.h"

using form1_test::Fields;
using form1_test::fill;
using form1_test::Form1;
using record_test::fillCells;
using record_test::lines;
using record_test::shownRecordWindow;
using record_test::shownSheet;

namespace {

// An empty record still gives the list one row, this line, so the tests look for this text rather
// than for a row count of zero.
const QString kEmptyLine = QStringLiteral("尚无计算记录：按 计算结果 或 求 和 后，计算记在这里");

// Works through the form as a user would: choose the mode, tick, fill in, press Command1. The mode
// comes first because choosing one empties the fields. An empty `box` means no click; a click
// toggles, so it ticks a box that was clear.
void compute(const Form1& form, const char* command, const QString& box, const Fields& fields) {
    form.choose(command);
    if (!box.isEmpty()) {
        QTest::mouseClick(form.box(box), Qt::LeftButton);
    }
    fill(form, fields);
    form.button("Command1")->click();
}

// Opens the weight sheet, fills the given cells and leaves it again. With `summed` false Command1
// is never pressed, which gives the record an entry without a total.
void sumSheet(const Form1& form, const Fields& cells, bool summed) {
    form.choose("mwz");
    TotalWeightSheet* sheet = shownSheet();
    QVERIFY(sheet);
    fillCells(*sheet, cells);
    if (summed) {
        sheet->findChild<QPushButton*>("Command1")->click();
    }
    // Leaving the sheet is what enters cells that were not summed, so the callers can count on the
    // entry once this returns.
    sheet->close();
}

// Ctrl+H where the focus is in Form1: the record window, active, its list with the focus.
RecordWindow* openByKeys(const Form1& form) {
    // With no focused widget the key goes to the Form1 window itself, so the shortcut is tried in
    // either case.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(focus, Qt::Key_H, Qt::ControlModifier);
    RecordWindow* window = shownRecordWindow();
    // Its owner being active, the window counts as active to QTest at once.
    if (window && QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) {
        // Callers get the window only once it is active, since `press` sends its keys to whatever
        // has the focus. A window that is missing or does not become active in time gives null,
        // which they check with QVERIFY.
        return window;
    }
    return nullptr;
}

// Goes to the focused widget, not to a given one: call it after `openByKeys`, or after setting the
// focus by hand, so that there is a widget to receive the key.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Reads the model and not the painted list, so rows scrolled out of view count too. An entry's row
// starts with seven characters, the time as HH:mm and two more, before the record's own line;
// hence the `endsWith` checks below.
QStringList shownLines(const RecordWindow* window) {
    QStringList shown;
    const QAbstractItemModel* model = window->list()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        shown << model->index(row, 0).data().toString();
    }
    return shown;
}

// Finds an action by its object name. The matching button has the same name with "Button" added,
// as `emptyRecord` uses it.
QAction* command(const RecordWindow* window, const char* name) {
    return form1_test::child<QAction>(window, QString::fromLatin1(name));
}

// Answers the next message box with `answer`, telling what it asked and what it offered first.
struct Question {
    QString text;
    // Means something only once `asked` is true; until a box has been seen it is false like the
    // rest.
    bool noByDefault = false;
    bool asked = false;
};
// Call it before the step that opens the box. The box holds up its caller while it is open, so the
// answer has to come from a timer that fires in the box's own event loop.
std::shared_ptr<Question> answerNextQuestion(QMessageBox::StandardButton answer) {
    // Shared by the test and the timer's lambda, so it stays valid for whichever of them lasts
    // longer.
    auto question = std::make_shared<Question>();
    // An access key clicks its button a moment later, as a click is drawn.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, question, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No message box is open yet: try again at the next tick, 10 ms later.
        if (!box) {
            return;
        }
        // Deleted later because the lambda is still running from this timer's own signal. Stopping
        // it before the click keeps it from answering a second box.
        poll->deleteLater();
        poll->stop();
        question->asked = true;
        // The text and the default button are read before the click below, which closes the box.
        question->text = box->text();
        question->noByDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->button(answer)->click();
    });
    poll->start(10);
    return question;
}

}  // namespace

// Each test makes its own Form1 and so starts with an empty record. It enters calculations through
// the form, works the window by keys, then compares the lines of `form->record()` with the rows
// the window shows.
class RecordWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test and every data row, even one stopped by a failed check. A sheet left
    // open there would otherwise still be among the top-level windows when the next test looks for
    // its own.
    void cleanup() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("FORM2")) {
                window->close();
            }
        }
    }

    void ctrlHOpensOneWindowAndEscapeClosesIt() {
        Form1 form;
        QVERIFY(form.ready());
        compute(form, "mwy", {}, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.field("Text1")->setFocus();
        RecordWindow* window = openByKeys(form);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("计算记录"));
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(QApplication::focusWidget(), window->list());
        QCOMPARE(window->list()->currentIndex().row(), 0);

        // Again from Form1: the same window, raised and active.
        QApplication::setActiveWindow(form.get());
        QTRY_VERIFY(form->isActiveWindow());
        form.field("Text1")->setFocus();
        // The pointer shows that the same window came back, and the count on the next line that no
        // second one was made beside it.
        QCOMPARE(openByKeys(form), window);
        QCOMPARE(form1_test::shownTopLevels(QStringLiteral("RecordWindow")).size(), 1);

        // A QPointer turns null when its object is destroyed, so the check after Escape proves the
        // window is deleted and not just hidden.
        QPointer<RecordWindow> closed = window;
        press(Qt::Key_Escape);
        QTRY_VERIFY(!closed);
        // Its owner takes the keys again, with no window manager to give them back too.
        QTRY_VERIFY(form->isActiveWindow());
        QVERIFY(shownRecordWindow() == nullptr);
        // The first window is gone, so this time Ctrl+H has to make a new one.
        QVERIFY(openByKeys(form));
    }

    // One row for each mode, and two where ticking Check1 changes the result of the same inputs.
    // An empty `box` leaves the ticks as the mode sets them.
    void bringBackAMode_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("unit");
        const Fields cylinder{{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}};
        const Fields nozzle{{"Text1", "1000"}, {"Text2", "10"}, {"Text3", "108"}, {"Text7", "300"}};
        // By the formula: 21.9² − 20² = 79.61; × 3.14 ÷ 4 × 100 = 6249.385; × 7.9 ÷ 1000 =
        // 49.3701415.
        QTest::newRow("1 圆桶重量, 碳钢") << "mwy" << "" << cylinder << "49.3701415" << "kg";
        // The same 6249.385 with a density of 8 in place of 7.9: 49.99508.
        QTest::newRow("1 圆桶重量, 不锈钢") << "mwy" << "Check1" << cylinder << "49.99508" << "kg";
        QTest::newRow("2 立方体重量") << "mwl" << ""
                                 << Fields{{"Text1", "1000"}, {"Text2", "500"}, {"Text3", "10"}}
                                 << "39.5" << "kg";
        QTest::newRow("3 耳座安装尺寸")
            << "myr" << ""
            << Fields{{"Text1", "1000"}, {"Text2", "10"},  {"Text3", "8"}, {"Text6", "200"},
                      {"Text7", "12"},   {"Text8", "140"}, {"Text9", "35"}}
            << "1230.94074264866" << "mm";
        QTest::newRow("4 接管高度, 椭圆") << "myj" << "" << nozzle << "35.8144976586623" << "mm";
        QTest::newRow("4 接管高度, 圆桶")
            << "myj" << "Check1" << nozzle << "59.3255962314441" << "mm";
        QTest::newRow("5 夹套换热面积")
            << "JTHM" << ""
            << Fields{{"Text1", "1000"}, {"Text2", "10"}, {"Text3", "1500"}, {"Text6", "1.2"}}
            << "6.0042" << "M2";
        QTest::newRow("6 盘管换热面积") << "PGHM" << ""
                                   << Fields{{"Text1", "800"}, {"Text2", "38"}, {"Text3", "10"}}
                                   << "2.9973184" << "M2";
        // 3.14 × 25 × 3000 × 100 = 23 550 000 mm², which is 23.55 M2.
        QTest::newRow("7 换热管换热面积")
            << "HRHM" << "" << Fields{{"Text1", "25"}, {"Text2", "3000"}, {"Text3", "100"}}
            << "23.55" << "M2";
        QTest::newRow("8 容积计算, 椭圆") << "RJJS" << ""
                                    << Fields{{"Text1", "1000"}, {"Text2", "2000"}}
                                    << "1.70083333333333" << "M3";
        // The digits come from 3.1415, not from the 3.14 of the weights: 3.1415 × 1² ÷ 4 × 2 =
        // 1.57075.
        QTest::newRow("8 容积计算, 圆桶") << "RJJS" << "Check1"
                                    << Fields{{"Text1", "1000"}, {"Text2", "2000"}} << "1.57075"
                                    << "M3";
    }
    // Another calculation first, the one brought back second; then another mode chosen, which
    // empties the fields. Home, Down and Enter bring the second back as it was.
    void bringBackAMode() {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(Fields, fields);
        QFETCH(QString, result);
        QFETCH(QString, unit);
        Form1 form;
        QVERIFY(form.ready());
        // The other mode must differ from the one under test, or choosing it would prove nothing.
        // HRHM serves for all rows but its own, which takes the cuboid, mwl.
        const bool cuboid = command == QStringLiteral("HRHM");
        const char* other = cuboid ? "mwl" : "HRHM";
        compute(form, other, {},
                cuboid ? Fields{{"Text1", "1"}, {"Text2", "2"}, {"Text3", "3"}}
                       : Fields{{"Text1", "20"}, {"Text2", "1000"}, {"Text3", "10"}});
        compute(form, qPrintable(command), box, fields);
        QCOMPARE(form.field("Text5")->text(), result);
        const QString check1 = form.box("Check1")->isChecked() ? "ticked" : "";
        const QString check2 = form.box("Check2")->isChecked() ? "ticked" : "";
        // No row gives Text4 in its `fields`, so its text is noted here, to be compared after the
        // entry is brought back.
        const QString density = form.field("Text4")->text();
        const QString tag = form->tag();
        const QStringList entered = lines(*form->record());
        QCOMPARE(entered.size(), 2);
        form.choose(other);
        // Shows that the result was really gone, so the one found at the end cannot be left over
        // from the first computation.
        QVERIFY(form.field("Text5")->text().isEmpty());

        QVERIFY(openByKeys(form));
        // Home goes to row 0 whatever row was current, and Down to row 1, the later of the two
        // entries.
        press(Qt::Key_Home);
        press(Qt::Key_Down);
        press(Qt::Key_Return);

        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->tag(), tag);
        for (const auto& [name, text] : fields) {
            QCOMPARE(form.field(name)->text(), text);
        }
        QCOMPARE(form.box("Check1")->isChecked() ? "ticked" : "", check1);
        QCOMPARE(form.box("Check2")->isChecked() ? "ticked" : "", check2);
        QCOMPARE(form.field("Text4")->text(), density);
        QCOMPARE(form.field("Text5")->text(), result);
        QCOMPARE(form.label("Label9")->text(), unit);
        QCOMPARE(form.focusName(), QStringLiteral("Command1"));
        // Computed again to the same result: nothing new in the record.
        QCOMPARE(lines(*form->record()), entered);
    }

    // Both kinds of sheet come back as they were left: 12.5 + 30 = 42.5 where it was summed, and a
    // blank total where it was not.
    void bringBackASheet_data() {
        QTest::addColumn<bool>("summed");
        QTest::addColumn<QString>("sum");
        QTest::newRow("summed") << true << "42.5";
        QTest::newRow("unsummed") << false << "";
    }
    void bringBackASheet() {
        QFETCH(bool, summed);
        QFETCH(QString, sum);
        Form1 form;
        QVERIFY(form.ready());
        sumSheet(form, {{"1", "12.5"}, {"3", "30"}, {"100", ""}}, summed);
        // Entered after the sheet, so the sheet is row 0 and this cylinder row 1.
        compute(form, "mwy", {}, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        const QStringList entered = lines(*form->record());
        QCOMPARE(entered.size(), 2);

        QVERIFY(openByKeys(form));
        // The window opens with the newest entry current, so one Up moves from the cylinder to the
        // sheet.
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        TotalWeightSheet* sheet = shownSheet();
        QVERIFY(sheet);
        QVERIFY(!form->isVisible());
        QCOMPARE(sheet->cell(1)->text(), QStringLiteral("12.5"));
        QCOMPARE(sheet->cell(3)->text(), QStringLiteral("30"));
        // A sample of the cells that were left blank, with the last one, which was filled with an
        // empty text.
        for (int number : {2, 4, 50, 100}) {
            QVERIFY(sheet->cell(number)->text().isEmpty());
        }
        QCOMPARE(sheet->findChild<QLabel*>("Label101")->text(), sum);
        QCOMPARE(lines(*form->record()), entered);
        // Left as it came, it adds nothing either.
        sheet->close();
        QTRY_VERIFY(form->isVisible());
        QCOMPARE(lines(*form->record()), entered);
    }

    // A sheet open while a mode's calculation is brought back is left first, as 退 出 leaves it:
    // what was typed into it is entered, and Form1 shows the calculation.
    void bringingBackAModeLeavesTheSheet() {
        Form1 form;
        QVERIFY(form.ready());
        compute(form, "mwy", {}, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        RecordWindow* window = openByKeys(form);
        QVERIFY(window);
        QApplication::setActiveWindow(form.get());
        form.choose("mwz");
        TotalWeightSheet* sheet = shownSheet();
        QVERIFY(sheet);
        // Typed but not summed: it is not in the record until the sheet is left, so the list still
        // holds the cylinder alone when Home is pressed.
        sheet->cell(2)->setText(QStringLiteral("7"));
        QPointer<TotalWeightSheet> left = sheet;

        QApplication::setActiveWindow(window);
        QTRY_VERIFY(window->isActiveWindow());
        // `press` needs the focus in the list, and making the window active by hand does not by
        // itself promise that.
        window->list()->setFocus();
        press(Qt::Key_Home);
        press(Qt::Key_Return);
        // The sheet must be destroyed, not merely hidden behind Form1.
        QTRY_VERIFY(!left);
        QVERIFY(form->isVisible());
        QCOMPARE(form.field("Text5")->text(), QStringLiteral("49.3701415"));
        QCOMPARE(lines(*form->record()).back(), QStringLiteral("总重  7（未求和）"));
        // The list's row must be the record's line with the time in front. The time depends on the
        // run, so its seven characters are taken from the row itself and put before the expected
        // line.
        QCOMPARE(shownLines(window).back(), lines(*form->record()).back().prepend(
                                                shownLines(window).back().left(7)));
    }

    // Ctrl+C on two selected entries: as the whole-calculation copy gives each, one after the
    // other with an empty row between, as text, SYLK and HTML.
    void ctrlCCopiesTheSelectedEntries() {
        Form1 form;
        QVERIFY(form.ready());
        compute(form, "mwl", {}, {{"Text1", "1000"}, {"Text2", "500"}, {"Text3", "10"}});
        compute(form, "mwy", {}, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        sumSheet(form, {{"1", "12.5"}, {"3", "30"}}, true);
        RecordWindow* window = openByKeys(form);
        QVERIFY(window);
        // Extends the selection from the newest entry, row 2, to row 1. The cuboid in row 0 stays
        // out of it, which the later checks rely on.
        press(Qt::Key_Up, Qt::ShiftModifier);
        // A known text on the clipboard beforehand, so that a copy that did nothing would show.
        QApplication::clipboard()->setText(QStringLiteral("older"));
        press(Qt::Key_C, Qt::ControlModifier);
        // The entries come in the order of the record, the cylinder first, though the selection
        // was made upwards.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("圆桶重量\n"
                                "圆柱体外径（D）\t219\tmm\n"
                                "圆柱体内径（d）\t200\tmm\n"
                                "圆柱体长度（L）\t1000\tmm\n"
                                "碳钢\n"
                                "计算结果\t49.3701415\tkg\n"
                                "公式\tW = 3.14 × ((D ÷ 10)² − (d ÷ 10)²) ÷ 4 × L ÷ 10 × ρ ÷ 1000\n"
                                "计算式\tW = 3.14 × ((219 ÷ 10)² − (200 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × "
                                "7.9 ÷ 1000 = 49.3701415 kg\n"
                                "\n"
                                "总重\n"
                                "1\t12.5\t公斤\n"
                                "3\t30\t公斤\n"
                                "合计\t42.5\t公斤\n"));
        const QByteArray sylk = copied_forms::sylkOnClipboard();
        // Y counts the lines of the text above: the cylinder takes 1 to 8, the empty row is 9, the
        // sheet's title 10, its cells 11 and 12, and its total 13. The line ends on both sides
        // make each match a whole SYLK record.
        for (const char* cell : {"\r\nC;Y1;X1;K\"圆桶重量\"\r\n", "\r\nC;Y2;X2;K219\r\n",
                                 "\r\nC;Y6;X2;K49.3701415\r\n", "\r\nC;Y10;X1;K\"总重\"\r\n",
                                 "\r\nC;Y13;X2;K42.5\r\n"}) {
            QVERIFY2(sylk.contains(cell), sylk.constData());
        }
        QVERIFY2(!sylk.contains("立方体重量"), sylk.constData());
        QByteArray html;
        for (const QString& format : QApplication::clipboard()->mimeData()->formats()) {
            // Looks for the format by part of its name. If none matches, `html` stays empty and
            // the checks below fail.
            if (format.contains(QStringLiteral("html"))) {
                html = QApplication::clipboard()->mimeData()->data(format);
            }
        }
        const QString table = QString::fromUtf8(html);
        const qsizetype formula = table.indexOf(QStringLiteral("<td>计算式</td>"));
        const qsizetype sheet = table.indexOf(QStringLiteral("<td>总重</td>"));
        // `indexOf` gives −1 for a missing text, so this proves that both cells are there and that
        // the sheet follows the cylinder.
        QVERIFY2(formula > 0 && sheet > formula, html.constData());
        QVERIFY2(table.indexOf(QStringLiteral(">42.5</td>")) > sheet, html.constData());
        QVERIFY2(table.contains(QStringLiteral(">219</td>")), html.constData());

        // The current entry alone, once the selection is only it.
        press(Qt::Key_Home);
        press(Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("立方体重量\n")));
        QVERIFY(!QApplication::clipboard()->text().contains(QStringLiteral("圆桶重量")));
    }

    void deleteRemovesTheSelectedEntries() {
        Form1 form;
        QVERIFY(form.ready());
        // Three diameters give three different lines, so the checks can tell which entry went.
        for (const char* D : {"219", "273", "325"}) {
            compute(form, "mwy", {}, {{"Text1", D}, {"Text2", "200"}, {"Text3", "1000"}});
        }
        RecordWindow* window = openByKeys(form);
        QVERIFY(window);
        // Kept from before any deletion: the later checks take their expected lines from here by
        // the old row numbers.
        const QStringList entered = lines(*form->record());
        // From row 2, the newest, to row 1, the entry with D 273.
        press(Qt::Key_Up);
        press(Qt::Key_Delete);
        QCOMPARE(lines(*form->record()), (QStringList{entered[0], entered[2]}));
        QCOMPARE(shownLines(window).size(), 2);
        QVERIFY(shownLines(window)[1].endsWith(entered[2]));
        // The current row stays at 1, where the entry with D 325 has moved up, so the keys can go
        // on without choosing a row again.
        QCOMPARE(window->list()->currentIndex().row(), 1);
        QCOMPARE(QApplication::focusWidget(), window->list());

        // Takes in row 0 as well, so that the next Delete removes both remaining entries at once.
        press(Qt::Key_Up, Qt::ShiftModifier);
        press(Qt::Key_Delete);
        QVERIFY(form->record()->empty());
        QCOMPARE(shownLines(window), QStringList{kEmptyLine});

        // Computed again, a deleted calculation is entered again, and shown at once.
        compute(form, "mwy", {}, {{"Text1", "273"}, {"Text2", "200"}, {"Text3", "1000"}});
        // The record's lines carry no time, so the new entry equals the deleted one exactly; the
        // window's row has a time in front and is compared by its end.
        QCOMPARE(lines(*form->record()), QStringList{entered[1]});
        QVERIFY(shownLines(window).front().endsWith(entered[1]));
    }

    void clearingAsksFirst() {
        Form1 form;
        QVERIFY(form.ready());
        compute(form, "mwy", {}, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        sumSheet(form, {{"1", "2"}}, true);
        RecordWindow* window = openByKeys(form);
        QVERIFY(window);

        // Set up before Alt+E, because the box would otherwise wait with nobody to answer it.
        std::shared_ptr<Question> question = answerNextQuestion(QMessageBox::No);
        press(Qt::Key_E, Qt::AltModifier);
        // The access key acts a moment later, so the test waits here. `trigger()` further down
        // returns only after the box is answered, and there `asked` is checked at once.
        QTRY_VERIFY(question->asked);
        QVERIFY(question->noByDefault);
        // The question names how many entries would go: here the cylinder and the sheet, 2.
        QVERIFY2(question->text.contains(QStringLiteral("2 条")), qPrintable(question->text));
        QCOMPARE(form->record()->size(), 2u);
        QCOMPARE(shownLines(window).size(), 2);

        question = answerNextQuestion(QMessageBox::Yes);
        command(window, "clearRecord")->trigger();
        QVERIFY(question->asked);
        QVERIFY(form->record()->empty());
        QCOMPARE(shownLines(window), QStringList{kEmptyLine});
    }

    // An empty record shows a line saying so, which cannot be selected, and what needs an entry
    // is off until a calculation comes in while the window is open.
    void emptyRecord() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        RecordWindow* window = openByKeys(form);
        QVERIFY(window);
        QCOMPARE(shownLines(window), QStringList{kEmptyLine});
        QVERIFY(!(window->list()->model()->index(0, 0).flags() & Qt::ItemIsSelectable));
        // Object names of the actions; with "Button" added they are those of the buttons, so both
        // are checked from one list.
        const char* const needEntries[] = {"bringBack", "copyEntries", "deleteEntries",
                                           "clearRecord"};
        for (const char* name : needEntries) {
            QVERIFY2(!command(window, name)->isEnabled(), name);
            QVERIFY2(!form1_test::child<QPushButton>(window, QString::fromLatin1(name) + "Button")
                          ->isEnabled(),
                     name);
        }
        // With nothing to choose, Enter and Ctrl+C must do nothing, and a copy would show by
        // replacing this text.
        QApplication::clipboard()->setText(QStringLiteral("older"));
        press(Qt::Key_Return);
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("older"));
        QVERIFY(window->chosenEntries().empty());

        // The mode was chosen before the window was opened, so filling in and pressing Command1 is
        // enough; the window stays open throughout.
        fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.button("Command1")->click();
        QCOMPARE(shownLines(window).size(), 1);
        QVERIFY(shownLines(window)[0].endsWith(QStringLiteral("= 49.3701415 kg")));
        // The first entry takes the place of the empty line and becomes current by itself, which
        // is why one entry counts as chosen below without a key being pressed.
        QCOMPARE(window->list()->currentIndex().row(), 0);
        for (const char* name : needEntries) {
            QVERIFY2(command(window, name)->isEnabled(), name);
        }
        QCOMPARE(window->chosenEntries().size(), 1u);
    }

    // A screen reader reads each line whole, in a list named 计算记录, beside named buttons.
    void heardWhole() {
        Form1 form;
        QVERIFY(form.ready());
        compute(form, "mwy", {}, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        // Left unsummed, so that its line lists the weights and the mark 未求和 instead of a total.
        sumSheet(form, {{"1", "12.5"}, {"3", "30"}}, false);
        RecordWindow* window = openByKeys(form);
        QVERIFY(window);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->list());
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("计算记录"));
        // Qt gives a list view to assistive tools as a table, one row for each line, with the text
        // in column 0.
        QAccessibleTableInterface* table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        const QStringList expected{
            QStringLiteral("圆桶重量  D 219  d 200  L 1000  碳钢  = 49.3701415 kg"),
            QStringLiteral("总重  12.5 + 30（未求和）")};
        for (int row = 0; row < 2; ++row) {
            const QString heard = table->cellAt(row, 0)->text(QAccessible::Name);
            // Skips the time and the two characters after it, 5 + 2 = 7. The time differs from run
            // to run, so the next line checks just that it reads as a valid HH:mm.
            QCOMPARE(heard.mid(7), expected[row]);
            QVERIFY(QTime::fromString(heard.left(5), QStringLiteral("HH:mm")).isValid());
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(button);
            QVERIFY(!heard->text(QAccessible::Name).isEmpty());
        }
    }
};

PVCALC_TEST_MAIN(RecordWindowTest)
#include "tst_record_window.moc"
