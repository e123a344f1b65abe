// Form1 and the clipboard: what other programs' texts become in the fields, every road a paste
// takes, and a result or a whole calculation copied out.

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <functional>

#include "form1_test_support.h"
#include "support/copied_forms.h"
#include "support/test_application.h"

using form1_test::Form1;

namespace {

// Mode 1 with D, d and L holding 219, 200 and 1000 and the focus in D, its text selected.
void startMode1(const Form1& form) {
    form.choose("mwy");
    form1_test::fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
    form.field("Text1")->setFocus(Qt::TabFocusReason);
}

QStringList fieldTexts(const Form1& form) {
    return {form.field("Text1")->text(), form.field("Text2")->text(), form.field("Text3")->text()};
}

// Triggers the item of the open context menu that `pick` chooses and closes the menu; false if
// no menu is open or it has no such item.
bool triggerMenuItem(const std::function<bool(const QAction*)>& pick) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        return false;
    }
    const QList<QAction*> items = menu->actions();
    const auto found = std::find_if(items.begin(), items.end(), pick);
    if (found == items.end()) {
        return false;
    }
    (*found)->trigger();
    menu->close();
    return true;
}

QList<QStringList> spreadsheetRows(const QString& text) {
    QList<QStringList> rows;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        rows << line.split(QLatin1Char('\t'));
    }
    return rows;
}

}  // namespace

// Outer and inner diameter swapped: a weight no real drum has, told beside the result.
const QString kOuterBelowInner = QStringLiteral("外径 D 小于内径 d：重量为负，请检查尺寸");

class Form1ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    // The clipboard texts that LibreOffice, a text editor, Writer, Chromium and Windows' own
    // calculator put there, pasted with Ctrl+V into D of mode 1, then Compute: where the values
    // go, what Compute gives and what it notes. How each text is cleaned on the way in is the
    // core's table.
    void pasteThenCompute_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("computeNote");
        QTest::addColumn<QString>("pasteNote");
        const QString none;
        QTest::newRow("editor, two lines with CR LF")
            << "219\r\n200\r\n"
            << QStringList{"219", "200", "1000"} << "49.3701415" << none << none;
        QTest::newRow("Writer, a column of two cells")
            << "1200.5\n219\n"
            << QStringList{"1200.5", "219", "1000"} << "8640.173208875" << none << none;
        QTest::newRow("Calc, a row of three cells")
            << "12.5\t1200\t3.75\n"
            << QStringList{"12.5", "1200", "3.75"} << "-33.4844663085938" << kOuterBelowInner
            << none;
        QTest::newRow("Calc, a row with an empty cell")
            << "219\t\t1000\n"
            << QStringList{"219", "", "1000"} << "297.4301415" << none << none;
        QTest::newRow("Chromium, a table's column of five cells: refused")
            << "12.5\nB\t1200\nC\t3.75" << QStringList{"219", "200", "1000"} << "49.3701415" << none
            << "剪贴板里有 5 个数值，从此框起只有 3 个框：未粘贴";
        QTest::newRow("editor, one value and its line break")
            << "1200\n"
            << QStringList{"1200", "200", "1000"} << "8682.1" << none << none;
        QTest::newRow("French, no-break space and comma")
            << "1\u00A0200,5" << QStringList{"1\u00A0200,5", "200", "1000"} << "8682.1"
            << "圆柱体外径（D）读作 1200" << none;
        QTest::newRow("German, point and comma")
            << "1.200,5" << QStringList{"1.200,5", "200", "1000"} << "-248.05106984"
            << "圆柱体外径（D）读作 1.2\n" + kOuterBelowInner << none;
        QTest::newRow("German decimal comma")
            << "219,5" << QStringList{"219,5", "200", "1000"} << "49.3701415"
            << "圆柱体外径（D）读作 219" << none;
        // A separator at the end of a row or of the text adds no value: d keeps its 200.
        const std::pair<const char*, const char*> separatorsAtTheEnd[]{
            {"a tab at the end", "219\t"},
            {"a tab and a line break at the end", "219\t\n"},
            {"two line breaks at the end", "219\n\n"},
        };
        for (const auto& [name, text] : separatorsAtTheEnd) {
            QTest::newRow(name) << text << QStringList{"219", "200", "1000"} << "49.3701415" << none
                                << none;
        }
        QTest::newRow("Calc, a column of cells and their empty neighbours")
            << "1200\t\n219\t\n"
            << QStringList{"1200", "219", "1000"} << "8632.7298585" << none << none;
        // Numbers that read otherwise than they are written are named.
        QTest::newRow("Chinese numerals")
            << "二百一十九" << QStringList{"二百一十九", "200", "1000"} << "-248.06"
            << "圆柱体外径（D）读作 0\n" + kOuterBelowInner << none;
        QTest::newRow("1e3 typed under pinyin")
            << "1二" << QStringList{"1二", "200", "1000"} << "-248.0537985"
            << "圆柱体外径（D）读作 1\n" + kOuterBelowInner << none;
        QTest::newRow("too small for a double")
            << "1e-400" << QStringList{"1e-400", "200", "1000"} << "-248.06"
            << "圆柱体外径（D）读作 0\n" + kOuterBelowInner << none;
        QTest::newRow("a percentage") << "50%" << QStringList{"50%", "200", "1000"} << "-232.55625"
                                      << "圆柱体外径（D）读作 50\n" + kOuterBelowInner << none;
        // One paste, one convention for the comma.
        QTest::newRow("Calc, a column with grouping commas")
            << "1,200\n12,345\n1,234,567\n"
            << QStringList{"1200", "12345", "1234567"} << "-1155767543.37241" << kOuterBelowInner
            << none;
        QTest::newRow("Calc, a column with decimal commas")
            << "219,5\n1,200\n1000\n"
            << QStringList{"219,5", "1,200", "1000"} << "297.42394"
            << "圆柱体外径（D）读作 219\n圆柱体内径（d）读作 1" << none;
    }
    void pasteThenCompute() {
        QFETCH(QString, clipboard);
        QFETCH(QStringList, fields);
        QFETCH(QString, result);
        QFETCH(QString, computeNote);
        QFETCH(QString, pasteNote);
        Form1 form;
        QVERIFY(form.ready());
        startMode1(form);
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(form.field("Text1"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fieldTexts(form), fields);
        QCOMPARE(form.label("pasteHint")->isVisible(), !pasteNote.isEmpty());
        if (!pasteNote.isEmpty()) {
            QCOMPARE(form.label("pasteHint")->text(), pasteNote);
        }

        form.button("Command1")->click();
        QCOMPARE(form.field("Text5")->text(), result);
        QCOMPARE(form.label("computeHint")->isVisible(), !computeNote.isEmpty());
        if (!computeNote.isEmpty()) {
            QCOMPARE(form.label("computeHint")->text(), computeNote);
            // As long as that text stands: a click elsewhere leaves the note, an edit takes it.
            QTest::mouseClick(form.field("Text2"), Qt::LeftButton);
            QVERIFY(form.label("computeHint")->isVisible());
            QTest::keyClicks(form.field("Text2"), QStringLiteral("1"));
            QVERIFY(!form.label("computeHint")->isVisible());
        }
    }

    // From the focused field on in the mode's Enter order: in mode 3, from Text6 four fields
    // remain (Text6, Text7, Text8, Text9); in mode 4 the same paste meets the end after Text7.
    void spreadsInEnterOrder_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("into");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("pasteNote");
        QTest::newRow("mode 3 from Text6")
            << "myr"
            << "Text6"
            << "200\n12\n140\n35\n"
            << QStringList{"Text3", "Text6", "Text7", "Text8", "Text9"}
            << QStringList{"", "200", "12", "140", "35"} << QString();
        QTest::newRow("mode 4 from Text6, two fields remain")
            << "myj"
            << "Text6"
            << "200\n12\n140\n"
            << QStringList{"Text6", "Text7"} << QStringList{"", ""}
            << "剪贴板里有 3 个数值，从此框起只有 2 个框：未粘贴";
        QTest::newRow("mode 8 from Text1") << "RJJS"
                                           << "Text1"
                                           << "1000\t2000" << QStringList{"Text1", "Text2"}
                                           << QStringList{"1000", "2000"} << QString();
    }
    void spreadsInEnterOrder() {
        QFETCH(QString, command);
        QFETCH(QString, into);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, names);
        QFETCH(QStringList, texts);
        QFETCH(QString, pasteNote);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        QLineEdit* field = form.field(into);
        field->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        for (qsizetype i = 0; i < names.size(); ++i) {
            QCOMPARE(form.field(names[i])->text(), texts[i]);
        }
        QCOMPARE(form.label("pasteHint")->isVisible(), !pasteNote.isEmpty());
        if (!pasteNote.isEmpty()) {
            QCOMPARE(form.label("pasteHint")->text(), pasteNote);
        }
    }

    // Every road a paste takes ends in the same place: one value cleaned, several spread, a
    // spreadsheet's numbers read from the SYLK it offers beside the text.
    void everyRoadIn_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QByteArray>("sylk");
        QTest::addColumn<QStringList>("fields");
        for (const char* road :
             {"Ctrl+V", "Shift+Insert", "context menu", "drop", "input method's paste"}) {
            QTest::addRow("%s, a column", road)
                << road << "12.5\n1200\n3.75\n"
                << QByteArray() << QStringList{"12.5", "1200", "3.75"};
            QTest::addRow("%s, one value", road)
                << road << "\u202D1,200.5\u202C\n"
                << QByteArray() << QStringList{"1200.5", "200", "1000"};
            QTest::addRow("%s, one cell of a row", road)
                << road << "1200\t\n"
                << QByteArray() << QStringList{"1200", "200", "1000"};
        }
        // An input method commits text alone.
        for (const char* road : {"Ctrl+V", "Shift+Insert", "context menu", "drop"}) {
            QTest::addRow("%s, a de-DE column with its SYLK", road)
                << road << "1.200,5\n219,5\n"
                << QByteArray("ID;PSCALC3\r\nC;X1;Y1;K1200.5\r\nC;X1;Y2;K219.5\r\nE\r\n")
                << QStringList{"1200.5", "219.5", "1000"};
            QTest::addRow("%s, an en-US cell with its SYLK", road)
                << road << "2,500\n"
                << QByteArray("ID;PSCALC3\r\nC;X1;Y1;K2500\r\nE\r\n")
                << QStringList{"2500", "200", "1000"};
        }
    }
    void everyRoadIn() {
        QFETCH(QString, road);
        QFETCH(QString, clipboard);
        QFETCH(QByteArray, sylk);
        QFETCH(QStringList, fields);
        Form1 form;
        QVERIFY(form.ready());
        startMode1(form);
        QLineEdit* d = form.field("Text1");
        const auto offered = [&] {
            auto* mime = new QMimeData;
            mime->setText(clipboard);
            if (!sylk.isEmpty()) {
                mime->setData(QStringLiteral("application/x-openoffice-sylk;"
                                             "windows_formatname=\"Sylk\""),
                              sylk);
            }
            return mime;
        };
        QApplication::clipboard()->setMimeData(offered());
        if (road == "Ctrl+V") {
            QTest::keyClick(d, Qt::Key_V, Qt::ControlModifier);
        } else if (road == "Shift+Insert") {
            QTest::keyClick(d, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (road == "context menu") {
            QContextMenuEvent event(QContextMenuEvent::Mouse, d->rect().center(),
                                    d->mapToGlobal(d->rect().center()));
            QApplication::sendEvent(d, &event);
            QVERIFY(triggerMenuItem([](const QAction* item) {
                return item->text().startsWith(QLineEdit::tr("&Paste"));
            }));
        } else if (road == "input method's paste") {
            QInputMethodEvent commit;
            commit.setCommitString(clipboard);
            QApplication::sendEvent(d, &commit);
        } else if (road == "drop") {
            const std::unique_ptr<QMimeData> mime(offered());
            d->clear();
            const QPoint at = d->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
            QApplication::sendEvent(d, &enter);
            QDropEvent drop(at, Qt::CopyAction, mime.get(), Qt::LeftButton, {});
            QApplication::sendEvent(d, &drop);
            QVERIFY(drop.isAccepted());
        } else {
            QFAIL(qPrintable("no such road: " + road));
        }
        QCOMPARE(fieldTexts(form), fields);
    }

    // One Undo, in whichever field of the paste and by key or menu, takes back every field the
    // paste changed, and Redo puts them back; a field changed since keeps its own change.
    void spreadValuesUndoTogether_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("undoIn");
        QTest::addColumn<bool>("typeIntoSmallD");
        QTest::addColumn<QStringList>("afterUndo");
        QTest::addColumn<QStringList>("afterRedo");
        const QStringList before{"219", "200", "1000"};
        const QStringList pasted{"12.5", "", "3.75"};
        QTest::newRow("Ctrl+Z in D") << "keys"
                                     << "Text1" << false << before << pasted;
        QTest::newRow("Ctrl+Z in L") << "keys"
                                     << "Text3" << false << before << pasted;
        QTest::newRow("the menu's Undo in d") << "menu"
                                              << "Text2" << false << before << pasted;
        QTest::newRow("d typed into since") << "keys"
                                            << "Text1" << true << QStringList{"219", "7", "1000"}
                                            << QStringList{"12.5", "7", "3.75"};
    }
    void spreadValuesUndoTogether() {
        QFETCH(QString, road);
        QFETCH(QString, undoIn);
        QFETCH(bool, typeIntoSmallD);
        QFETCH(QStringList, afterUndo);
        QFETCH(QStringList, afterRedo);
        Form1 form;
        QVERIFY(form.ready());
        startMode1(form);
        QApplication::clipboard()->setText(QStringLiteral("12.5\n\n3.75\n"));
        QTest::keyClick(form.field("Text1"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fieldTexts(form), (QStringList{"12.5", "", "3.75"}));
        if (typeIntoSmallD) {
            form.typeInto("Text2", "7");
        }
        QLineEdit* field = form.field(undoIn);
        field->setFocus(Qt::TabFocusReason);
        const auto step = [&](QKeySequence::StandardKey key, const char* caption) {
            if (road == "keys") {
                QTest::keySequence(field, QKeySequence(key));
                return true;
            }
            QContextMenuEvent event(QContextMenuEvent::Mouse, field->rect().center(),
                                    field->mapToGlobal(field->rect().center()));
            QApplication::sendEvent(field, &event);
            return triggerMenuItem([caption](const QAction* item) {
                return item->text().startsWith(QLineEdit::tr(caption));
            });
        };
        QVERIFY(step(QKeySequence::Undo, "&Undo"));
        QCOMPARE(fieldTexts(form), afterUndo);
        QVERIFY(step(QKeySequence::Redo, "&Redo"));
        QCOMPARE(fieldTexts(form), afterRedo);
        // Undone once more, the paste is gone, and the fields' older steps are their own again.
        QVERIFY(step(QKeySequence::Undo, "&Undo"));
        QCOMPARE(fieldTexts(form), afterUndo);
    }

    // What a field shows is what it reads: typed format and control characters stay out.
    void typedInvisiblesStayOut() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        QLineEdit* d = form.field("Text1");
        d->setFocus(Qt::TabFocusReason);
        for (const QString& key :
             {QStringLiteral("\u202E"), QStringLiteral("2"), QStringLiteral("\u00AD"),
              QStringLiteral("1\u200E"), QStringLiteral("9")}) {
            QTest::sendKeyEvent(QTest::Click, d, Qt::Key_unknown, key, Qt::NoModifier);
        }
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\uFF15\u202C"));
        QApplication::sendEvent(d, &commit);
        QCOMPARE(d->text(), QStringLiteral("219\uFF15"));
    }

    // A click into the result and Ctrl+C copies the whole result; a double-click selects it whole.
    void resultCopiesOutWhole() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwl");
        form.field("Text1")->setText(QStringLiteral("1e9"));
        form.field("Text2")->setText(QStringLiteral("1e9"));
        form.field("Text3")->setText(QStringLiteral("1e6"));
        form.button("Command1")->click();
        QLineEdit* result = form.field("Text5");
        QCOMPARE(result->text(), QStringLiteral("7.9E+18"));

        QApplication::clipboard()->setText(QStringLiteral("an older number"));
        QTest::mouseClick(result, Qt::LeftButton, {}, QPoint(result->width() - 20, 10));
        QVERIFY(!result->hasSelectedText());
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7.9E+18"));

        QTest::mouseDClick(result, Qt::LeftButton, {}, QPoint(result->width() - 20, 10));
        QCOMPARE(result->selectedText(), QStringLiteral("7.9E+18"));
        // A selection of the user's own still copies as selected.
        result->setSelection(0, 3);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7.9"));
    }

    // A result the fields no longer give stays to be seen, but no road of the clipboard out of
    // the field takes it, and the note says what to do, as Ctrl+Shift+C's does.
    void oldResultIsNotCopied_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("road");
        for (const char* cause : {"a failed Compute", "a field changed", "the steel changed"}) {
            for (const char* road : {"Ctrl+C", "Ctrl+Insert", "Ctrl+X", "Ctrl+C of a selection",
                                     "the menu's copy", "the menu's cut"}) {
                QTest::addRow("%s, %s", cause, road) << cause << road;
            }
        }
    }
    void oldResultIsNotCopied() {
        QFETCH(QString, cause);
        QFETCH(QString, road);
        Form1 form;
        QVERIFY(form.ready());
        startMode1(form);
        form.button("Command1")->click();
        if (cause == "a failed Compute") {
            form.field("Text1")->setText(QStringLiteral("1e400"));
            form.button("Command1")->click();
        } else if (cause == "a field changed") {
            form.field("Text3")->setText(QStringLiteral("2000"));
        } else {
            form.box("Check1")->click();
        }
        QLineEdit* result = form.field("Text5");
        QCOMPARE(result->text(), QStringLiteral("49.3701415"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        result->setFocus(Qt::MouseFocusReason);
        if (road == "Ctrl+C of a selection" || road.startsWith("the menu")) {
            result->setSelection(0, 4);
        }
        if (road.startsWith("the menu")) {
            emit result->customContextMenuRequested(result->rect().center());
            const QString item = QLineEdit::tr(road.endsWith("copy") ? "&Copy" : "Cu&t");
            QVERIFY(triggerMenuItem([&](const QAction* action) {
                return action->isEnabled() && action->text().startsWith(item);
            }));
        } else if (road == "Ctrl+Insert") {
            QTest::keyClick(result, Qt::Key_Insert, Qt::ControlModifier);
        } else {
            QTest::keyClick(result, road == "Ctrl+X" ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        }
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(result->text(), QStringLiteral("49.3701415"));
        QVERIFY(form.label("pasteHint")->isVisible());
        QCOMPARE(form.label("pasteHint")->text(), QStringLiteral("请先按 计算结果，再复制结果"));
    }

    // Old, the result is drawn in the disabled text colour and named 已过时 for a screen
    // reader; back to the inputs it was computed from, or computed again, it is current: drawn
    // and named as before, and copied out.
    void oldResultLooksOld() {
        Form1 form;
        QVERIFY(form.ready());
        startMode1(form);
        form.button("Command1")->click();
        QLineEdit* result = form.field("Text5");
        QCoreApplication::processEvents();
        const QColor current = result->palette().color(QPalette::Active, QPalette::Text);
        const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        QVERIFY(current != disabled);
        const auto text5Named = [&] { return result->accessibleName(); };
        QCOMPARE(text5Named(), QStringLiteral("结果 kg"));

        form.field("Text3")->setText(QStringLiteral("2000"));
        QTRY_COMPARE(result->palette().color(QPalette::Active, QPalette::Text), disabled);
        QCOMPARE(result->palette().color(QPalette::Inactive, QPalette::Text), disabled);
        QCOMPARE(text5Named(), QStringLiteral("结果 kg，已过时"));

        form.field("Text3")->setText(QStringLiteral("1000"));
        QTRY_COMPARE(result->palette().color(QPalette::Active, QPalette::Text), current);
        QCOMPARE(text5Named(), QStringLiteral("结果 kg"));

        form.field("Text3")->setText(QStringLiteral("2000"));
        QTRY_COMPARE(text5Named(), QStringLiteral("结果 kg，已过时"));
        form.button("Command1")->click();
        QVERIFY(result->text() != QStringLiteral("49.3701415"));
        QTRY_COMPARE(result->palette().color(QPalette::Active, QPalette::Text), current);
        QCOMPARE(text5Named(), QStringLiteral("结果 kg"));
        result->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), result->text());
    }

    // The whole calculation, read back as a spreadsheet reads it.
    // After each Compute the result field tells how it was worked out: the formula with the
    // numbers read (hovering shows it, a screen reader's "where am I" reads it), and where it
    // failed on a failure; its menu copies that line alone, but only with the result it gives.
    void formulaBehindTheResult() {
        Form1 form;
        QVERIFY(form.ready());
        startMode1(form);
        QLineEdit* result = form.field("Text5");
        QVERIFY(result->toolTip().isEmpty());
        form.button("Command1")->click();
        const QString worked = QStringLiteral(
            "W = 3.14 × ((219 ÷ 10)² − (200 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × 7.9 ÷ 1000 = 49.3701415 kg");
        QCOMPARE(result->toolTip(), worked);
        QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description),
                 worked);

        const auto copyFormula = [&] {
            QApplication::clipboard()->setText(QStringLiteral("untouched"));
            emit result->customContextMenuRequested(result->rect().center());
            return triggerMenuItem(
                [](const QAction* item) { return item->text() == QStringLiteral("复制计算式"); });
        };
        QVERIFY(copyFormula());
        QCOMPARE(QApplication::clipboard()->text(), worked);

        // A field changed since: the line would pair new inputs with the old result.
        form.field("Text3")->setText(QStringLiteral("2000"));
        QVERIFY(copyFormula());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
        QCOMPARE(form.label("pasteHint")->text(), QStringLiteral("请先按 计算结果，再复制计算式"));

        // A failure keeps the old result, and tells where the formula fails.
        form.field("Text1")->setText(QStringLiteral("1e200"));
        form.button("Command1")->click();
        QCOMPARE(result->text(), QStringLiteral("49.3701415"));
        QCOMPARE(result->toolTip(), QStringLiteral("W = 3.14 × ((1E+200 ÷ 10)²：超出数值范围"));

        form.button("Command2")->click();
        QVERIFY(result->toolTip().isEmpty());
    }

    void calculationCopiesOut_data() {
        QTest::addColumn<QString>("road");
        QTest::newRow("Ctrl+Shift+C") << "keys";
        QTest::newRow("the result field's menu") << "menu";
    }
    void calculationCopiesOut() {
        QFETCH(QString, road);
        Form1 form;
        QVERIFY(form.ready());
        startMode1(form);
        form.field("Text2")->setText(QStringLiteral("2 00"));  // reads 200
        form.button("Command1")->click();
        if (road == "keys") {
            QTest::keyClick(form.button("Command1"), Qt::Key_C,
                            Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            QLineEdit* result = form.field("Text5");
            emit result->customContextMenuRequested(result->rect().center());
            QVERIFY(triggerMenuItem([](const QAction* item) {
                return item->objectName() == QLatin1String("copyCalculation");
            }));
        }
        const QList<QStringList> rows = spreadsheetRows(QApplication::clipboard()->text());
        const QList<QStringList> expected{
            {"圆桶重量"},
            {"圆柱体外径（D）", "219", "mm"},
            {"圆柱体内径（d）", "200", "mm"},
            {"圆柱体长度（L）", "1000", "mm"},
            {"碳钢"},
            {"计算结果", "49.3701415", "kg"},
            {"公式", "W = 3.14 × ((D ÷ 10)² − (d ÷ 10)²) ÷ 4 × L ÷ 10 × ρ ÷ 1000"},
            {"计算式",
             "W = 3.14 × ((219 ÷ 10)² − (200 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × 7.9 ÷ 1000 = "
             "49.3701415 kg"},
        };
        QCOMPARE(rows, expected);
        QCOMPARE(rows[5][1].toDouble(), form.field("Text5")->text().toDouble());
    }

    // The field's own copy of a selection in the result, by Ctrl+C or its menu's Copy: the plain
    // text as selected, and a SYLK cell beside it where the selection is a number as shown.
    void selectionCopiesAsACell_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("sylk");
        const QByteArray whole(
            "ID;PPVCALC;N;E\r\nP;P0.0000000\r\nC;Y1;X1;K49.3701415\r\n"
            "F;P0;FG0G;Y1;X1\r\nE\r\n");
        const QByteArray digits(
            "ID;PPVCALC;N;E\r\nP;P0\r\nC;Y1;X1;K3701\r\nF;P0;FG0G;Y1;X1\r\nE\r\n");
        for (const char* road : {"keys", "menu"}) {
            QTest::addRow("%s, the whole number", road) << road << 0 << 10 << whole;
            QTest::addRow("%s, digits after the point", road) << road << 3 << 4 << digits;
            QTest::addRow("%s, up to the point", road) << road << 0 << 3 << QByteArray();
        }
    }
    void selectionCopiesAsACell() {
        QFETCH(QString, road);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QByteArray, sylk);
        Form1 form;
        QVERIFY(form.ready());
        startMode1(form);
        form.button("Command1")->click();
        QLineEdit* result = form.field("Text5");
        QCOMPARE(result->text(), QStringLiteral("49.3701415"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        result->setFocus(Qt::TabFocusReason);
        result->setSelection(start, length);
        if (road == "keys") {
            QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        } else {
            emit result->customContextMenuRequested(result->rect().center());
            QVERIFY(triggerMenuItem([](const QAction* item) {
                return item->text().startsWith(QLineEdit::tr("&Copy"));
            }));
        }
        QCOMPARE(QApplication::clipboard()->text(), result->text().mid(start, length));
        QCOMPARE(copied_forms::sylkOnClipboard(), sylk);
    }

    // New inputs beside an old result are no calculation: nothing is copied, and the note says
    // what to do.
    void staleCalculationIsNotCopied() {
        Form1 form;
        QVERIFY(form.ready());
        startMode1(form);
        form.button("Command1")->click();
        form.field("Text3")->setText(QStringLiteral("2000"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(form.button("Command1"), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(form.label("pasteHint")->isVisible());
        QCOMPARE(form.label("pasteHint")->text(),
                 QStringLiteral("请先按 计算结果，再复制整个计算"));
    }
};

PVCALC_TEST_MAIN(Form1ClipboardTest)
#include "tst_form1_clipboard.moc"
