// The sheet and the clipboard: a spreadsheet's column or row spread down the Enter chain, cells
// read short named at Sum, the sum and the whole sheet copied out.

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "support/copied_forms.h"
#include "support/test_application.h"
#include "toolkit/entry_field.h"
#include "total_weight/total_weight_sheet.h"

using CellTexts = QMap<int, QString>;  // cell number → text; cells not named stay empty

namespace {
// What a spreadsheet reads as cells, the locale's decimal mark aside.
QByteArray copiedSylk() {
    return copied_forms::sylkOnClipboard();
}
}  // namespace

// Every test gets a fresh sheet from init() and works it through real key presses, clicks and the
// system clipboard. Cells are reached by number and labels by object name, so a renamed label
// gives a null pointer here, not a failed comparison.
class SheetClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pasteThenSum_data();
    void pasteThenSum();
    void spreadUndoesTogether();
    void sumCopiesOutWhole();
    void oldSumStaysIn();
    void sheetCopiesOut();

private:
    QLineEdit* cell(int number) const { return sheet_->cell(number); }
    QLabel* label(const char* name) const {
        return sheet_->findChild<QLabel*>(QString::fromLatin1(name));
    }
    void sum() const {
        QTest::mouseClick(sheet_->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    }

    std::unique_ptr<QWidget> owner_;
    // Becomes null by itself if the sheet is destroyed during a test, so cleanup() does not delete
    // it twice.
    QPointer<TotalWeightSheet> sheet_;
};

void SheetClipboardTest::init() {
    owner_ = std::make_unique<QWidget>();
    owner_->show();
    sheet_ = TotalWeightSheet::open(owner_.get());
    // Key presses and focus checks depend on the sheet being the active window. The wait that
    // follows stops the test early if activation does not come.
    QApplication::setActiveWindow(sheet_);
    QVERIFY(QTest::qWaitForWindowActive(sheet_));
}

void SheetClipboardTest::cleanup() {
    // Deleted ahead of its owner: a child widget leaves its parent's list when destroyed, so
    // resetting the owner afterwards cannot delete the sheet again.
    delete sheet_.data();
    owner_.reset();
}

// Qt Test runs pasteThenSum() once per row here. `into` is the cell that receives the paste, and
// values run towards lower numbers from it. An empty note means the matching hint must stay
// hidden.
void SheetClipboardTest::pasteThenSum_data() {
    QTest::addColumn<int>("into");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<CellTexts>("cells");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("sumNote");
    QTest::addColumn<QString>("pasteNote");
    QTest::newRow("Calc, a column of five weights into the top cell of a column")
        << 100 << "12.5\n1200\n3.75\n80\n0.5\n"
        << CellTexts{{100, "12.5"}, {99, "1200"}, {98, "3.75"}, {97, "80"}, {96, "0.5"}}
        << "1296.75" << QString() << QString();
    // Tabs spread down the same chain as line breaks, so a spreadsheet row fills cells 3, 2 and 1.
    QTest::newRow("Calc, a row of three into cell 3")
        << 3 << "12.5\t1200\t3.75\n"
        << CellTexts{{3, "12.5"}, {2, "1200"}, {1, "3.75"}} << "1216.25" << QString() << QString();
    // Tab and line break both separate, so the row names take cells of their own. B and C add
    // nothing to 12.5 + 1200 + 3.75, and the note does not name them.
    QTest::newRow("Chromium, a table's column with row names")
        << 50 << "12.5\nB\t1200\nC\t3.75"
        << CellTexts{{50, "12.5"}, {49, "B"}, {48, "1200"}, {47, "C"}, {46, "3.75"}} << "1216.25"
        << QString() << QString();
    // A spread that does not fit writes nothing at all, not even the two values there is room for,
    // so the sum stays 0.
    QTest::newRow("three values, two cells left: refused")
        << 2 << "1\n2\n3\n"
        << CellTexts{} << "0" << QString() << "剪贴板里有 3 个数值，从此格起只有 2 格：未粘贴";
    QTest::newRow("German decimal comma") << 7 << "219,5" << CellTexts{{7, "219,5"}} << "219"
                                          << "第 7 格读作 219" << QString();
    // The no-break space is skipped and the comma ends the number, giving 1200; 1.200,5 ends at
    // its comma too and gives 1.2. With 5 the total is 1206.2. The note lists cells in ascending
    // number, the reverse of the order they were pasted in.
    QTest::newRow("French grouping with a decimal comma, among others")
        << 12 << "1\u00A0200,5\n5\n1.200,5\n"
        << CellTexts{{12, "1\u00A0200,5"}, {11, "5"}, {10, "1.200,5"}} << "1206.2"
        << "第 10 格读作 1.2\n第 12 格读作 1200" << QString();
    // A separator at the end adds no value: into cell 1, one more would be refused.
    QTest::newRow("Calc, one cell of a row into cell 1")
        << 1 << "219\t\n"
        << CellTexts{{1, "219"}} << "219" << QString() << QString();
    QTest::newRow("editor, a value and two line breaks into cell 1")
        << 1 << "219\n\n"
        << CellTexts{{1, "219"}} << "219" << QString() << QString();
    // The empty neighbour after each tab takes no cell: 1200 lands in cell 29, directly after 12.5
    // in cell 30.
    QTest::newRow("Calc, a column of cells and their empty neighbours")
        << 30 << "12.5\t\n1200\t\n"
        << CellTexts{{30, "12.5"}, {29, "1200"}} << "1212.5" << QString() << QString();
    // When every comma in the column fits thousands grouping, the commas are removed on paste:
    // 1200 + 12345 + 1234567 = 1248112.
    QTest::newRow("Calc, a column with grouping commas")
        << 100 << "1,200\n12,345\n1,234,567\n"
        << CellTexts{{100, "1200"}, {99, "12345"}, {98, "1234567"}} << "1248112" << QString()
        << QString();
    // 219,5 cannot be grouping, so the whole column is pasted untouched, 1,200 included. The sum
    // then reads up to each comma: 219 + 1 + 1000 = 1220, and both shortened cells are named.
    QTest::newRow("Calc, a column with decimal commas")
        << 20 << "219,5\n1,200\n1000\n"
        << CellTexts{{20, "219,5"}, {19, "1,200"}, {18, "1000"}} << "1220"
        << "第 19 格读作 1\n第 20 格读作 219" << QString();
    // The readings are 0, 1, 50, 0 and 12.5, which make 63.5. The first four are named in the
    // note; 12.5千克 is not, since only a unit follows its number.
    QTest::newRow("numerals, an exponent typed under pinyin, a percentage, too small a number")
        << 12 << "二百一十九\n1二\n50%\n1e-400\n12.5千克\n"
        << CellTexts{{12, "二百一十九"}, {11, "1二"}, {10, "50%"}, {9, "1e-400"}, {8, "12.5千克"}}
        << "63.5"
        << "第 9 格读作 0\n第 10 格读作 50\n第 11 格读作 1\n第 12 格读作 0" << QString();
}

void SheetClipboardTest::pasteThenSum() {
    QFETCH(int, into);
    QFETCH(QString, clipboard);
    QFETCH(CellTexts, cells);
    QFETCH(QString, total);
    QFETCH(QString, sumNote);
    QFETCH(QString, pasteNote);
    QApplication::clipboard()->setText(clipboard);
    cell(into)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell(into), Qt::Key_V, Qt::ControlModifier);
    // Goes through the whole sheet, not just the expected cells: value() gives an empty string for
    // a number missing from the map, so a stray write elsewhere fails too.
    for (int n = 1; n <= TotalWeightSheet::kCellCount; ++n) {
        QCOMPARE(cell(n)->text(), cells.value(n));
    }
    QCOMPARE(label("pasteHint")->isVisible(), !pasteNote.isEmpty());
    if (!pasteNote.isEmpty()) {
        QCOMPARE(label("pasteHint")->text(), pasteNote);
    }
    sum();
    QCOMPARE(label("Label101")->text(), total);
    QCOMPARE(label("sumHint")->isVisible(), !sumNote.isEmpty());
    if (!sumNote.isEmpty()) {
        QCOMPARE(label("sumHint")->text(), sumNote);
        // Moving to another cell must leave the note readable; the short wait gives a delayed hide
        // the chance to show itself. Only the edit that follows, a 3 typed into cell 50, takes the
        // note away.
        QTest::mouseClick(cell(50), Qt::LeftButton);
        QTest::qWait(100);
        QVERIFY(label("sumHint")->isVisible());
        QTest::keyClicks(cell(50), QStringLiteral("3"));
        QVERIFY(!label("sumHint")->isVisible());
    }
}

// One Undo, in any cell of the spread, takes the whole spread down the cells back; Redo puts it
// back.
void SheetClipboardTest::spreadUndoesTogether() {
    // Cell 9 lies in the path of the spread, so Undo has to bring back its 4 and not merely empty
    // the cells.
    cell(9)->setText(QStringLiteral("4"));
    // Cells 11 and 7 lie just outside the three-value spread and show that neither paste, Undo nor
    // Redo reaches past it.
    const auto cells = [this] {
        return QStringList{cell(11)->text(), cell(10)->text(), cell(9)->text(), cell(8)->text(),
                           cell(7)->text()};
    };
    QApplication::clipboard()->setText(QStringLiteral("5\n6\n7\n"));
    cell(10)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cell(10), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(cells(), (QStringList{"", "5", "6", "7", ""}));
    // Undo is pressed in the last cell of the spread, not in cell 10 where the paste was made;
    // Redo then comes from cell 10.
    cell(8)->setFocus(Qt::TabFocusReason);
    QTest::keySequence(cell(8), QKeySequence(QKeySequence::Undo));
    QCOMPARE(cells(), (QStringList{"", "", "4", "", ""}));
    cell(10)->setFocus(Qt::TabFocusReason);
    QTest::keySequence(cell(10), QKeySequence(QKeySequence::Redo));
    QCOMPARE(cells(), (QStringList{"", "5", "6", "7", ""}));
}

// The sum display keeps its look, and a click into it and Ctrl+C, or a double-click, take the
// whole total, exponent and all.
void SheetClipboardTest::sumCopiesOutWhole() {
    // Large enough to force the exponent form. The 1 in the next cell is too small to change the
    // nine digits displayed.
    cell(1)->setText(QStringLiteral("4.93701415e18"));
    cell(2)->setText(QStringLiteral("1"));
    sum();
    QLabel* display = label("Label101");
    QCOMPARE(display->text(), QStringLiteral("4.93701415E+18"));
    // A click can focus the display, but Tab passes it by.
    QCOMPARE(display->focusPolicy(), Qt::ClickFocus);

    // A known older text, so that a copy that does nothing cannot pass on what was there before.
    QApplication::clipboard()->setText(QStringLiteral("older"));
    QTest::mouseClick(display, Qt::LeftButton, {}, QPoint(display->width() - 10, 10));
    QCOMPARE(QApplication::focusWidget(), display);
    QTest::keyClick(display, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4.93701415E+18"));
    // K carries the total without quotes, as a number. The P record defines a format with eight
    // decimals and an exponent, and the F record applies it to that cell by its index, 0.
    QCOMPARE(copiedSylk(), QByteArray("ID;PPVCALC;N;E\r\nP;P0.00000000E+00\r\n"
                                      "C;Y1;X1;K4.93701415E+18\r\nF;P0;FG0G;Y1;X1\r\nE\r\n"));
    QTest::mouseDClick(display, Qt::LeftButton, {}, QPoint(display->width() - 10, 10));
    QCOMPARE(display->selectedText(), QStringLiteral("4.93701415E+18"));
}

// A sum the cells no longer give is drawn in the disabled text colour and named 已过时; it can
// be neither copied nor selected, dragged or taken from its menu, until Sum makes it current.
void SheetClipboardTest::oldSumStaysIn() {
    cell(1)->setText(QStringLiteral("12.5"));
    sum();
    QLabel* display = label("Label101");
    // Lets pending events finish before the normal colour is recorded, as later checks compare
    // against it.
    QCoreApplication::processEvents();
    const QColor current = display->palette().color(QPalette::Active, QPalette::WindowText);
    cell(2)->setText(QStringLiteral("1"));
    QTRY_COMPARE(display->palette().color(QPalette::Active, QPalette::WindowText),
                 QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    // Guards the colour checks: if normal and disabled text looked alike, they would prove
    // nothing.
    QVERIFY(current != display->palette().color(QPalette::Active, QPalette::WindowText));
    QCOMPARE(display->accessibleName(), QStringLiteral("12.5，已过时"));

    QApplication::clipboard()->setText(QStringLiteral("older"));
    const QPoint inside(display->width() - 10, 10);
    QTest::mouseClick(display, Qt::LeftButton, {}, inside);
    // An outdated sum still takes the focus; it is the copy that is refused, with the older
    // clipboard text kept and a hint shown.
    QCOMPARE(QApplication::focusWidget(), display);
    QTest::keyClick(display, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("older"));
    QCOMPARE(label("pasteHint")->text(), QStringLiteral("请先按 求 和，再复制结果"));
    QTest::mouseDClick(display, Qt::LeftButton, {}, inside);
    QVERIFY(!display->hasSelectedText());
    // Sent straight to the label, as a right-click would arrive, to check that no menu opens.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, inside, display->mapToGlobal(inside));
    QApplication::sendEvent(display, &menu);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    sum();
    QCOMPARE(display->text(), QStringLiteral("13.5"));
    QTRY_COMPARE(display->palette().color(QPalette::Active, QPalette::WindowText), current);
    // An empty accessible name lets a screen reader fall back on the label's own text, now 13.5.
    QCOMPARE(display->accessibleName(), QString());
    QTest::mouseClick(display, Qt::LeftButton, {}, inside);
    QTest::keyClick(display, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("13.5"));
    QTest::mouseDClick(display, Qt::LeftButton, {}, inside);
    QCOMPARE(display->selectedText(), QStringLiteral("13.5"));
}

// The filled cells as read and the sum, parsed back as a spreadsheet does; refused while the
// sum shown is not the cells'.
void SheetClipboardTest::sheetCopiesOut() {
    cell(1)->setText(QStringLiteral("12.5"));
    // Cell 2 is left empty so that the copy has a gap to skip. The spaces here and the unit in
    // cell 4 must be gone from the copied values: 12.5 + 1200 + 3.75 = 1216.25.
    cell(3)->setText(QStringLiteral(" 1 200 "));
    cell(4)->setText(QStringLiteral("3.75 kg"));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // No sum has been made yet, so the copy must leave the clipboard as it was and say why.
    QTest::keyClick(cell(4), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(label("pasteHint")->text(), QStringLiteral("请先按 求 和，再复制整个计算"));

    sum();
    QTest::keyClick(cell(4), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QList<QStringList> rows;
    for (const QString& line :
         QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        rows << line.split(QLatin1Char('\t'));
    }
    const QList<QStringList> expected{{"总重"},
                                      {"1", "12.5", "公斤"},
                                      {"3", "1200", "公斤"},
                                      {"4", "3.75", "公斤"},
                                      {"合计", "1216.25", "公斤"}};
    QCOMPARE(rows, expected);
    QCOMPARE(rows.last()[1], label("Label101")->text());
    const QByteArray sylk = copiedSylk();
    // Row 5 is the total: heading, three filled cells, then the sum. Numbers stand bare after K,
    // and text is quoted. Row 3 holds cell 3 because the empty cell 2 gets no row.
    QVERIFY2(sylk.contains("\r\nC;Y5;X2;K1216.25\r\nF;P"), sylk.constData());
    QVERIFY2(sylk.contains("\r\nC;Y3;X1;K3\r\n"), sylk.constData());
    QVERIFY2(sylk.contains("\r\nC;Y5;X1;K\"合计\"\r\n"), sylk.constData());
}

PVCALC_TEST_MAIN(SheetClipboardTest)
#include "sheet_clipboard_test.moc"
