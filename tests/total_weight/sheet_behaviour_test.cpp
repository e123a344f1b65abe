// The sheet at work: opening, the Enter chain, select-all, tab order, Sum, Reset and leaving,
// with a plain window standing in for the main window.

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "support/test_application.h"
#include "total_weight/total_weight_sheet.h"

using CellTexts = QMap<int, QString>;  // cell number → text; cells not named stay empty

// Drives the weight sheet through keys, mouse clicks and the clipboard, and reads back what its
// cells and total show. Before each test or row, init() makes a plain owner window and opens the
// sheet from it; cleanup() then removes both, so nothing typed in one row reaches the next. The
// helpers find widgets by object name. The sheet is held by a guarded pointer because leaving
// destroys it, and openSheet() also activates it, since the focus checks need an active window.
class SheetBehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opening();
    void enterChain_data();
    void enterChain();
    void selectAllOnFocus_data();
    void selectAllOnFocus();
    void tabOrderWraps();
    void sums_data();
    void sums();
    void sumOnlyOnPress();
    void sumComesBackAfterBeyondRange();
    void longTotalShownWhole_data();
    void longTotalShownWhole();
    void resetLeavesTotal();
    void leaving_data();
    void leaving();
    // Qt Test looks for rows in a slot named after the test with _data added, so this one passes
    // on the rows of leaving().
    void leavingKeepsTheProgramRunning_data() { leaving_data(); }
    void leavingKeepsTheProgramRunning();
    void reopeningStartsEmpty();
    void longPastedCell_data();
    void longPastedCell();
    void longNumberShowsItsStart();

private:
    void openSheet();
    void leave(bool byCloseBox);
    // Searches the sheet's descendants for a line edit of that object name. No match gives null
    // and callers use the result directly, so number has to lie between 1 and kCellCount, and
    // sheet_ has to be set.
    QLineEdit* cell(int number) const {
        return sheet_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
    }
    QPushButton* button(const char* name) const {
        return sheet_->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QLabel* display() const { return sheet_->findChild<QLabel*>(QStringLiteral("Label101")); }
    // Null when none of the program's windows is active, which is why openSheet() waits for the
    // sheet's activation.
    static QWidget* focused() { return QApplication::focusWidget(); }

    std::unique_ptr<QWidget> owner_;
    QLineEdit* ownerField_ = nullptr;
    QCheckBox* ownerTick_ = nullptr;
    // Becomes null by itself when the sheet is destroyed, which is how the tests see that it was
    // discarded and not merely hidden.
    QPointer<TotalWeightSheet> sheet_;
};

// Gives the owner a title, a place, a text and a tick, which leaving() later expects to find
// unchanged. The owner is exposed before the sheet opens, so that there is a visible window to
// hide and to centre over.
void SheetBehaviourTest::init() {
    owner_ = std::make_unique<QWidget>();
    owner_->setWindowTitle(QStringLiteral("Form1"));
    owner_->setGeometry(120, 80, 560, 420);
    ownerField_ = new QLineEdit(QStringLiteral("219"), owner_.get());
    ownerTick_ = new QCheckBox(QStringLiteral("碳钢"), owner_.get());
    ownerTick_->move(0, 40);
    ownerTick_->setChecked(true);
    owner_->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
    openSheet();
}

// After a test that left the sheet, the pointer is null here and deleting it does nothing.
// Otherwise the sheet goes first, then the owner it was opened from.
void SheetBehaviourTest::cleanup() {
    delete sheet_.data();
    owner_.reset();
}

void SheetBehaviourTest::openSheet() {
    sheet_ = TotalWeightSheet::open(owner_.get());
    QVERIFY(sheet_);
    // Without activation and the wait for it, focusWidget() could still be null when a test
    // begins.
    QApplication::setActiveWindow(sheet_);
    QVERIFY(QTest::qWaitForWindowActive(sheet_));
}

void SheetBehaviourTest::opening() {
    QVERIFY(sheet_->isVisible());
    QVERIFY(!owner_->isVisible());
    // Frames are compared, not client areas, with a little slack because halving odd sizes can
    // shift a centre by a pixel. An offset of (1, 1) has length 2 and passes; (2, 1) has length 3
    // and fails.
    const QPoint offCentre = sheet_->frameGeometry().center() - owner_->frameGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 2, "the sheet is not centred over its owner");
    QCOMPARE(focused(), button("Command1"));
    for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
        QVERIFY2(cell(number)->text().isEmpty(), qPrintable(QStringLiteral("Text%1").arg(number)));
    }
    // A fresh sheet shows no total at all, which differs from the 0 that Sum shows for empty
    // cells.
    QCOMPARE(display()->text(), QString());
    QCOMPARE(sheet_->findChild<QLabel*>(QStringLiteral("Label102"))->text(), "公斤");
}

void SheetBehaviourTest::enterChain_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// Enter walks the cells downwards from Text100 to Text1 and then to the Sum button, against the
// Tab order that tabOrderWraps() checks.
void SheetBehaviourTest::enterChain() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // Looks up the focus anew at each press, so the key goes wherever the previous one led and not
    // to a cell fixed in advance.
    const auto enter = [&] { QTest::keyClick(focused(), Qt::Key(key), modifiers); };

    cell(100)->setFocus();
    for (int number = 100; number >= 1; --number) {
        QCOMPARE(focused(), cell(number));
        QTest::keyClicks(cell(number), QString::number(number));
        enter();
    }
    QCOMPARE(focused(), button("Command1"));
    QCOMPARE(display()->text(), QString());  // the chain reaches the Sum button, not presses it
    for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
        QCOMPARE(cell(number)->text(), QString::number(number));  // Enter typed nothing in
    }
    // The focus is on the button now, so the same key presses it: 1 + 2 + ... + 100 = 100 * 101 /
    // 2 = 5050.
    enter();
    QCOMPARE(display()->text(), QStringLiteral("5050"));
    QCOMPARE(focused(), button("Command1"));
}

void SheetBehaviourTest::selectAllOnFocus_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"Tab", "Shift+Tab", "Enter", "click", "code"}) {
        QTest::newRow(how) << QString::fromLatin1(how);
    }
}

// Every route ends in Text50. Tab comes from 49 and Shift+Tab from 51, along the tab order, while
// Enter comes from 51 because its chain counts down.
void SheetBehaviourTest::selectAllOnFocus() {
    QFETCH(QString, how);
    QLineEdit* target = cell(50);
    target->setText(QStringLiteral("12.5kg"));
    cell(49)->setText(QStringLiteral("3"));
    cell(51)->setText(QStringLiteral("4"));

    if (how == "Tab") {
        cell(49)->setFocus();
        QTest::keyClick(focused(), Qt::Key_Tab);
    } else if (how == "Shift+Tab") {
        cell(51)->setFocus();
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == "Enter") {
        cell(51)->setFocus();
        QTest::keyClick(focused(), Qt::Key_Return);
    } else if (how == "click") {
        // Clicks near the left edge, where a plain line edit would only place the caret and select
        // nothing.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    } else {
        target->setFocus();
    }
    QCOMPARE(focused(), target);
    // Retries while events are handled, because the selection may follow the focus only once
    // pending events have run.
    QTRY_COMPARE(target->selectedText(), QStringLiteral("12.5kg"));
    QCOMPARE(target->selectionStart(), 0);
    // The point of it: typing replaces the old weight.
    QTest::keyClicks(target, QStringLiteral("7"));
    QCOMPARE(target->text(), QStringLiteral("7"));
}

void SheetBehaviourTest::tabOrderWraps() {
    // The ring starts at the Sum button, goes through the cells in ascending order and ends with
    // Command2 and Command3: 103 stops for 100 cells.
    QList<QWidget*> order{button("Command1")};
    for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
        order.append(cell(number));
    }
    order.append(button("Command2"));
    order.append(button("Command3"));

    QCOMPARE(focused(), order.first());
    // The remainder closes the ring: with 103 entries the last step gives 103 % 103 = 0, so Tab
    // from Command3 has to return to Command1.
    for (qsizetype step = 1; step <= order.size(); ++step) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), order.at(step % order.size()));
    }
    // Begins on the first entry, where the loop above ended, so the first Shift+Tab wraps round to
    // the last entry and the final one comes back to index 0.
    for (qsizetype step = order.size() - 1; step >= 0; --step) {
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), order.at(step));
    }
}

void SheetBehaviourTest::sums_data() {
    QTest::addColumn<CellTexts>("texts");
    QTest::addColumn<QString>("shown");
    QTest::newRow("all empty") << CellTexts{} << "0";
    QTest::newRow("only blanks") << CellTexts{{7, "   "}} << "0";
    // A cell counts as the number it begins with. Reading stops at the first character that cannot
    // belong to it, so "12kg" is 12 and "1,5" is 1, and a text that begins with letters counts as
    // 0.
    QTest::newRow("unit after the number") << CellTexts{{1, "12kg"}} << "12";
    QTest::newRow("letters before the number") << CellTexts{{1, "kg12"}} << "0";
    QTest::newRow("comma ends the number") << CellTexts{{1, "1,5"}} << "1";
    // Blanks are passed over and do not end the number as the comma does, so this is 1000 and not
    // 1.
    QTest::newRow("blank inside the number") << CellTexts{{1, "1 000"}} << "1000";
    QTest::newRow("negative subtracted") << CellTexts{{1, "10"}, {2, "-3.5"}} << "6.5";
    QTest::newRow("negative total") << CellTexts{{1, "2"}, {60, "-3.5"}} << "-1.5";
    // In doubles this sum is 0.30000000000000004; shown to fifteen significant digits it becomes
    // 0.3.
    QTest::newRow("0.1 + 0.2") << CellTexts{{1, "0.1"}, {2, "0.2"}} << "0.3";
    // Rounded to fifteen significant digits, 1.2345678901234567890 becomes 1.23456789012346, and
    // the twenty digits before the point bring in the exponent form.
    QTest::newRow("twenty digits")
        << CellTexts{{41, "12345678901234567890"}} << "1.23456789012346E+19";
    // The lambda is called on the spot to fill all hundred cells: 100 * 1.5 = 150, so a single
    // cell left out of the sum would show as 148.5.
    QTest::newRow("every cell") << [] {
        CellTexts all;
        for (int number = 1; number <= 100; ++number)
            all.insert(number, "1.5");
        return all;
    }() << "150";
    // Cell order, not screen order: Text1 + Text50 cancel exactly before Text100 is added; any
    // other order loses the 1 against 1e17.
    QTest::newRow("strict cell order") << CellTexts{{1, "1e17"}, {50, "-1e17"}, {100, "1"}} << "1";
    // Around 1e17 neighbouring doubles lie 16 apart, so 1e17 + 1 is 1e17 again and subtracting
    // 1e17 leaves 0. A sum that carried the lost part along would show 1.
    QTest::newRow("strict order, absorbed")
        << CellTexts{{1, "1e17"}, {2, "1"}, {3, "-1e17"}} << "0";
    // The running total goes 1e308, 0, 1e308 and so stays below the largest double, about 1.8e308.
    QTest::newRow("large but in range")
        << CellTexts{{1, "1e308"}, {2, "-1e308"}, {3, "1e308"}} << "1E+308";
    // 1e400 is larger than any double, so the cell by itself is out of range, as is its negative
    // in the next row. The row after that overflows only in the total, 1e308 + 1e308 = 2e308.
    QTest::newRow("cell beyond range") << CellTexts{{5, "1e400"}} << "超出范围";
    QTest::newRow("negative cell beyond range") << CellTexts{{5, "2"}, {6, "-1e400"}} << "超出范围";
    QTest::newRow("running total beyond range")
        << CellTexts{{1, "1e308"}, {2, "1e308"}} << "超出范围";
    // After overflowing, a later negative cell cannot bring the total back into range.
    QTest::newRow("beyond range, then back")
        << CellTexts{{1, "1.7e308"}, {2, "1.7e308"}, {3, "-1.7e308"}} << "超出范围";
}

void SheetBehaviourTest::sums() {
    QFETCH(CellTexts, texts);
    QFETCH(QString, shown);
    // Sets only the cells the row names; the others are still empty in the sheet that init() has
    // just opened.
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        cell(it.key())->setText(it.value());
    }
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->text(), shown);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);  // the user is told without blocking
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        QCOMPARE(cell(it.key())->text(), it.value());  // Sum rewrites no cell
    }
}

void SheetBehaviourTest::sumOnlyOnPress() {
    cell(3)->setText(QStringLiteral("5"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->text(), QStringLiteral("5"));
    // A second press with nothing changed gives 5 again and not 10, so each press has to add up
    // from zero.
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->text(), QStringLiteral("5"));

    cell(3)->setFocus();
    // The cell selects its text when it gets the focus, so the 6 replaces the 5 instead of making
    // 56. The total keeps showing 5 until the button is pressed again.
    QTest::keyClicks(cell(3), QStringLiteral("6"));
    QCOMPARE(cell(3)->text(), QStringLiteral("6"));
    QCOMPARE(display()->text(), QStringLiteral("5"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->text(), QStringLiteral("6"));
}

// Being out of range must not stick: once 1e400 is changed to 1e4, the next press adds up the
// cells as they now are, 10000 + 2 = 10002.
void SheetBehaviourTest::sumComesBackAfterBeyondRange() {
    cell(1)->setText(QStringLiteral("1e400"));
    cell(2)->setText(QStringLiteral("2"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->text(), QStringLiteral("超出范围"));
    cell(1)->setText(QStringLiteral("1e4"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->text(), QStringLiteral("10002"));
}

void SheetBehaviourTest::longTotalShownWhole_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << "1228.54"
                           << "1228.54";
    QTest::newRow("fifteen digits") << "123456789.123456"
                                    << "123456789.123456";
    QTest::newRow("exponent form") << "-12345678901234567890"
                                   << "-1.23456789012346E+19";
    // The sign, fifteen digits, the point and "E-100" make 1 + 15 + 1 + 5 = 22 characters, one
    // more than the row above.
    QTest::newRow("longest text") << "-1.23456789012346e-100"
                                  << "-1.23456789012346E-100";
}

// A right-aligned text too wide for the display loses its leading digits at the left border,
// which would show a different number; the first column inside the border must stay blank.
void SheetBehaviourTest::longTotalShownWhole() {
    QFETCH(QString, weight);
    QFETCH(QString, shown);
    cell(1)->setText(weight);
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->text(), shown);

    // Reads the pixels as drawn, because text() returns the whole string even when part of it is
    // cut off on the screen.
    const QImage image = display()->grab().toImage();
    const int inside = display()->frameWidth();
    // The corner just inside the frame serves as the background sample, and the whole column below
    // it has to match.
    const QRgb background = image.pixel(inside, inside);
    for (int y = inside; y < image.height() - inside; ++y) {
        QVERIFY2(image.pixel(inside, y) == background, "the total touches the display's left edge");
    }

    // A short total afterwards is back at the display's own size.
    cell(1)->setText(QStringLiteral("5"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->font().pixelSize(), 20);
}

// Reset empties the cells but not the total: 5 + 7 = 12 stays on show until the next press, which
// adds up empty cells and gives 0.
void SheetBehaviourTest::resetLeavesTotal() {
    cell(1)->setText(QStringLiteral("5"));
    cell(100)->setText(QStringLiteral("7"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->text(), QStringLiteral("12"));

    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
        QCOMPARE(cell(number)->text(), QString());  // empty, not "0000.00" or "0"
    }
    QCOMPARE(display()->text(), QStringLiteral("12"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QCOMPARE(display()->text(), QStringLiteral("0"));
}

void SheetBehaviourTest::leaving_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("Exit button") << false;
    QTest::newRow("close box") << true;
}

void SheetBehaviourTest::leaving() {
    QFETCH(bool, byCloseBox);
    // Taken while the owner is hidden; it has to come back at the same place and size.
    const QRect ownerGeometry = owner_->geometry();
    cell(1)->setText(QStringLiteral("42"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);

    leave(byCloseBox);
    // Either state is right at this moment: the sheet may be destroyed already, or hidden and
    // awaiting its deletion, which the retry below leaves time for.
    QVERIFY(!sheet_ || !sheet_->isVisible());
    QVERIFY(owner_->isVisible());
    QTRY_VERIFY(sheet_.isNull());  // discarded, not only hidden
    QCOMPARE(owner_->geometry(), ownerGeometry);
    QCOMPARE(ownerField_->text(), QStringLiteral("219"));
    QVERIFY(ownerTick_->isChecked());
    QCOMPARE(owner_->windowTitle(), QStringLiteral("Form1"));
}

// Plays the two ways out of the sheet. The close box goes through the window handle, where the
// window system's own close requests arrive too, and a false from close() means that the sheet
// refused.
void SheetBehaviourTest::leave(bool byCloseBox) {
    if (byCloseBox) {
        QVERIFY(sheet_->windowHandle()->close());
    } else {
        QTest::mouseClick(button("Command3"), Qt::LeftButton);
    }
}

// Qt ends a running program when its last window closes; the sheet is the only one shown, so
// the owner must be back before the sheet's close is over.
void SheetBehaviourTest::leavingKeepsTheProgramRunning() {
    QFETCH(bool, byCloseBox);
    // Qt emits this signal when the last visible main window closes, so an owner shown again too
    // late would be counted here.
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    bool ranToTheEnd = false;
    QTimer end;
    end.setSingleShot(true);
    // Reached only if the event loop still runs 300 ms after the leaving. Had Qt ended the
    // program, exec() would return earlier and ranToTheEnd would stay false.
    connect(&end, &QTimer::timeout, this, [&] {
        ranToTheEnd = true;
        QCoreApplication::exit(0);
    });
    // Queued so that the leaving happens inside exec(), where a quit would take effect. The
    // lambdas refer to local variables, which stay alive because exec() does not return until the
    // loop ends.
    QTimer::singleShot(0, this, [&] {
        leave(byCloseBox);
        end.start(300);
    });
    QCoreApplication::exec();
    QVERIFY(ranToTheEnd);
    QCOMPARE(lastWindowClosed.count(), 0);
    QVERIFY(owner_->isVisible());
    // The event loop has run since the leaving, so a deferred deletion has been carried out and no
    // retry is needed.
    QVERIFY(sheet_.isNull());
}

void SheetBehaviourTest::reopeningStartsEmpty() {
    cell(1)->setText(QStringLiteral("42"));
    cell(77)->setText(QStringLiteral("8"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    // Waits until the old sheet is destroyed, so that the one opened next is a new sheet and not
    // the old one shown again.
    QTRY_VERIFY(sheet_.isNull());

    openSheet();
    QVERIFY(!owner_->isVisible());
    for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
        QCOMPARE(cell(number)->text(), QString());
    }
    // Reset leaves the total standing, but a reopened sheet starts without one.
    QCOMPARE(display()->text(), QString());
    QCOMPARE(focused(), button("Command1"));
}

// Each row is built to exactly 100000 characters, such as 4 + 99996 in the first, so the rows
// differ in shape and not in length.
void SheetBehaviourTest::longPastedCell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("number, then letters") << "12.5" + QString(99996, 'x') << "12.5";
    QTest::newRow("blanks inside a number") << "1" + QString(99998, ' ') + "7"
                                            << "17";
    QTest::newRow("leading zeros") << QString(99999, '0') + "5"
                                   << "5";
    QTest::newRow("long fraction") << "0." + QString(99998, '3') << "0.333333333333333";
    // A hundred thousand nines come close to 1e100000, far beyond the largest double at about
    // 1.8e308.
    QTest::newRow("digits beyond range") << QString(100000, '9') << "超出范围";
}

void SheetBehaviourTest::longPastedCell() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // Guards the arithmetic of the rows: a text under 32767 characters would pass the length check
    // after the paste even with Qt's default limit in force.
    QCOMPARE(text.size(), 100000);
    QApplication::clipboard()->setText(text);
    cell(2)->setFocus();
    QTest::keyClick(cell(2), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cell(2)->text().size(), 100000);  // nothing cut at Qt's default 32767

    // The click is handled before mouseClick() returns, so the time covers the whole Sum. One pass
    // over the cell takes some 100000 steps, while work growing with the square of the length
    // would take 10000000000.
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    QVERIFY2(timer.elapsed() < 2000, "Sum froze the window on a long cell");
    QCOMPARE(display()->text(), shown);
}

// A cell holding a number wider than itself shows the number's start, once pasted into and left
// by Enter, and again reached by Tab with its number selected.
void SheetBehaviourTest::longNumberShowsItsStart() {
    const QString number = QStringLiteral("-123456789012345678");
    QApplication::clipboard()->setText(number);
    cell(12)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell(12), Qt::Key_V, Qt::ControlModifier);
    // Enter counts down and leads from Text12 to Text11; the Tab further on counts up and leads
    // back to Text12.
    QTest::keyClick(cell(12), Qt::Key_Return);
    QCOMPARE(focused(), cell(11));
    QCOMPARE(cell(12)->text(), number);
    // Guards the test itself: a number that fitted into the cell would show from its start anyway.
    QVERIFY(cell(12)->fontMetrics().horizontalAdvance(number) > cell(12)->width());
    const QPoint leftEdge(1, cell(12)->height() / 2);
    // A line edit settles its horizontal scroll when it paints, so without this repaint
    // cursorPositionAt() could answer for an earlier view.
    cell(12)->repaint();
    QCOMPARE(cell(12)->cursorPositionAt(leftEdge), 0);
    QTest::keyClick(cell(11), Qt::Key_Tab);
    QCOMPARE(focused(), cell(12));
    QCOMPARE(cell(12)->selectedText(), number);
    cell(12)->repaint();
    QCOMPARE(cell(12)->cursorPositionAt(leftEdge), 0);
}

PVCALC_TEST_MAIN(SheetBehaviourTest)
#include "sheet_behaviour_test.moc"
