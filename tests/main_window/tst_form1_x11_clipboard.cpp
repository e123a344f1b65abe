// Form1 and the real clipboard of an X server: another program (xclip) owns the text, the keys
// and clicks come through the server (xdotool), and what the window copies is read back by
// xclip as a spreadsheet would get it; text is dragged in from another program over XDND; Redo
// by the keys of Linux's own key scheme, which the offscreen platform does not use. Run under
// Xvfb with QT_QPA_PLATFORM=xcb.

#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>

#include "form1_test_support.h"
#include "support/test_application.h"
#include "x11_tools.h"

using form1_test::Form1;
using x11_test::offer;
using x11_test::pointerTo;
using x11_test::run;
using x11_test::taken;
using x11_test::xdotool;

namespace {

const QString kSylk = QStringLiteral("application/x-openoffice-sylk;windows_formatname=\"Sylk\"");
const QString kHtml =
    QStringLiteral("application/x-openoffice-html-simple;windows_formatname=\"HTML Format\"");

// What the clipboard's owner gives for `target` ("TARGETS" for the list of them).
QByteArray clipboardAs(const QString& target) {
    QByteArray data;
    run(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"),
         QStringLiteral("-t"), target},
        {}, &data);
    return data;
}

struct SylkCell {
    QString value;   // as written after K, quotes and doubled ';' undone
    bool text;       // quoted
    QString format;  // the P record the cell's F record names; empty if none
};

// SYLK as a spreadsheet reads it: records a line, fields after ';' (";;" inside a quoted text
// is one ';'), C records placing a cell at X;Y, F records a format of the P list on one.
QHash<QPoint, SylkCell> sylkCells(const QByteArray& sylk) {
    QHash<QPoint, SylkCell> cells;
    QStringList formats;
    for (const QString& line : QString::fromUtf8(sylk).split(QStringLiteral("\r\n"))) {
        QStringList fields;
        QString field;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            if (c == QLatin1Char('"')) {
                quoted = !quoted;
            } else if (c == QLatin1Char(';') && quoted && line.mid(i, 2) == QStringLiteral(";;")) {
                ++i;
            } else if (c == QLatin1Char(';') && !(quoted && i + 1 < line.size())) {
                fields << field;
                field.clear();
                continue;
            }
            field += c;
        }
        fields << field;
        if (fields[0] == QLatin1String("P")) {
            formats << fields.value(1).mid(1);
            continue;
        }
        QPoint at;
        std::optional<SylkCell> cell;
        QString format;
        for (const QString& f : fields.mid(1)) {
            if (f.startsWith(QLatin1Char('X')))
                at.setX(f.mid(1).toInt());
            else if (f.startsWith(QLatin1Char('Y')))
                at.setY(f.mid(1).toInt());
            else if (fields[0] == QLatin1String("C") && f.startsWith(QLatin1Char('K')))
                cell = f.startsWith(QStringLiteral("K\"")) ? SylkCell{f.mid(2).chopped(1), true, {}}
                                                           : SylkCell{f.mid(1), false, {}};
            else if (fields[0] == QLatin1String("F") && f.startsWith(QLatin1Char('P')))
                format = formats.value(f.mid(1).toInt());
        }
        if (cell)
            cells[at] = *cell;
        if (!format.isEmpty())
            cells[at].format = format;
    }
    return cells;
}

// The decimals a number format shows: "0.0000000" 7.
int decimalsOf(const QString& format) {
    const qsizetype point = format.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(format.mid(point + 1).count(QLatin1Char('0')));
}
// The decimals a number shows: "49.3701415" 7.
int decimalsShown(const QString& shown) {
    const qsizetype point = shown.indexOf(QLatin1Char('.'));
    return point < 0 ? 0 : static_cast<int>(shown.size() - point - 1);
}

}  // namespace

class Form1X11ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run on an X server with QT_QPA_PLATFORM=xcb");
        for (const char* tool : {"xclip", "xdotool", "python3"}) {
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
        }
    }

    void init() {
        form_ = std::make_unique<Form1>();
        form_->choose("mwy");
        // No window manager: the server gives the window the focus, as a click on it would.
        QVERIFY(QTest::qWaitForWindowExposed(form_->get()));
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                         QString::number(form_->get()->winId())}));
        QTRY_VERIFY(form_->get()->isActiveWindow());
    }
    void cleanup() { form_.reset(); }

    // A row of a spreadsheet with Ctrl+V, Windows calculator's marked-up number with
    // Shift+Insert, a grouped number with a middle click: each as the number it writes.
    void pastesFromAnotherProgram() {
        const Form1& form = *form_;
        QLineEdit* d = form.field("Text1");
        d->setFocus(Qt::TabFocusReason);
        QVERIFY(offer("clipboard", QStringLiteral("219\t200\t1000\n")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}));
        QTRY_COMPARE(form.field("Text3")->text(), QStringLiteral("1000"));
        QCOMPARE(d->text(), QStringLiteral("219"));
        QCOMPARE(form.field("Text2")->text(), QStringLiteral("200"));

        form.field("Text2")->setFocus(Qt::TabFocusReason);
        QVERIFY(offer("clipboard", QStringLiteral("\u202D2\u00AD00\u202C")));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("shift+Insert")}));
        QTRY_COMPARE(form.field("Text2")->text(), QStringLiteral("200"));

        QLineEdit* length = form.field("Text3");
        length->clear();
        QVERIFY(offer("primary", QStringLiteral("1,000.0\n")));
        const QPoint at = length->mapToGlobal(length->rect().center());
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                     QString::number(at.y()), QStringLiteral("click"), QStringLiteral("2")}));
        QTRY_COMPARE(length->text(), QStringLiteral("1000.0"));

        form.button("Command1")->click();
        QCOMPARE(form.field("Text5")->text(), QStringLiteral("49.3701415"));
    }

    // Another program's selection outlasts the click that selects L's number on focus, so a
    // middle click puts it in place of that number; a selection the user drags out in a field
    // is the primary selection, as in any X11 text box.
    void primarySelectionAndMiddleClick() {
        const Form1& form = *form_;
        form1_test::fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.field("Text1")->setFocus(Qt::TabFocusReason);
        QVERIFY(offer("primary", QStringLiteral("1234.5")));
        QLineEdit* length = form.field("Text3");
        const QPoint centre = length->mapToGlobal(length->rect().center());
        QVERIFY(pointerTo(centre, {QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY(length->hasFocus());
        QTRY_COMPARE(length->selectedText(), QStringLiteral("1000"));
        QCOMPARE(taken("primary"), QStringLiteral("1234.5"));

        QVERIFY(pointerTo(centre, {QStringLiteral("click"), QStringLiteral("2")}));
        QTRY_COMPARE(length->text(), QStringLiteral("1234.5"));
        QCOMPARE(form.field("Text1")->text(), QStringLiteral("219"));

        const QPoint right = length->mapToGlobal(QPoint(length->width() - 4, length->height() / 2));
        QVERIFY(pointerTo(centre, {QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(pointerTo(right, {QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_VERIFY(length->hasSelectedText());
        QVERIFY(length->selectedText() != length->text());
        QTRY_COMPARE(taken("primary"), length->selectedText());

        // Neither do Tab and Enter take it, by the select-all they bring; Shift+keys select.
        QVERIFY(offer("primary", QStringLiteral("2.5")));
        form.field("Text1")->setFocus(Qt::TabFocusReason);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
        QTRY_COMPARE(form.field("Text2")->selectedText(), QStringLiteral("200"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE(length->selectedText(), QStringLiteral("1234.5"));
        QCOMPARE(taken("primary"), QStringLiteral("2.5"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("shift+Left"),
                         QStringLiteral("shift+Left")}));
        QTRY_COMPARE(length->selectedText(), QStringLiteral(".5"));
        QTRY_COMPARE(taken("primary"), QStringLiteral(".5"));
    }

    // Text dragged from another program onto L, which holds 1000, takes the place of the
    // number, as one step that Undo takes back.
    void dropFromAnotherProgram() {
        const Form1& form = *form_;
        form1_test::fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.field("Text1")->setFocus(Qt::TabFocusReason);
        QProcess source;
        const QPoint place(40, 40);
        source.start(
            QStringLiteral(PVCALC_DRAG_SOURCE),
            {QStringLiteral("1234.5"), QString::number(place.x()), QString::number(place.y())});
        QVERIFY(source.waitForStarted(5000));
        QVERIFY(run(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), QStringLiteral("^pvcalc drag source$")}));
        QLineEdit* length = form.field("Text3");
        const QPoint target = length->mapToGlobal(length->rect().center());
        const QPoint halfway = (place + target) / 2;
        // The drag crosses the screen in steps, as a hand moves it, so that XDND follows it.
        const auto moveTo = [](const QPoint& at) {
            return QStringList{QStringLiteral("sleep"), QStringLiteral("0.3"),
                               QStringLiteral("mousemove"), QString::number(at.x()),
                               QString::number(at.y())};
        };
        QVERIFY(pointerTo(place + QPoint(60, 30),
                          QStringList{QStringLiteral("mousedown"), QStringLiteral("1")} +
                              moveTo(halfway) + moveTo(target + QPoint(5, 0)) + moveTo(target) +
                              QStringList{QStringLiteral("sleep"), QStringLiteral("0.3"),
                                          QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_COMPARE(length->text(), QStringLiteral("1234.5"));
        QByteArray outcome;
        QTRY_COMPARE((outcome += source.readAllStandardOutput()).trimmed(), QByteArray("copy"));
        source.kill();
        source.waitForFinished();
        QCOMPARE(form.field("Text1")->text(), QStringLiteral("219"));

        length->setFocus(Qt::TabFocusReason);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QTRY_COMPARE(length->text(), QStringLiteral("1000"));
    }

    // Ctrl+Y redoes as Ctrl+Shift+Z does, as in office programs on Windows and on Linux, whose
    // Redo in Qt is Ctrl+Shift+Z alone: in Form1's fields and the sheet's cells, a typed number
    // and a paste spread over two fields, the spread redone from the field not pasted into.
    void redoKeys_data() {
        QTest::addColumn<QString>("redo");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("spread");
        for (const char* redo : {"ctrl+y", "ctrl+shift+z"}) {
            for (const char* window : {"Form1", "sheet"}) {
                QTest::addRow("%s, %s, typed", redo, window) << redo << window << false;
                QTest::addRow("%s, %s, spread paste", redo, window) << redo << window << true;
            }
        }
    }
    void redoKeys() {
        QFETCH(QString, redo);
        QFETCH(QString, window);
        QFETCH(bool, spread);
        const Form1& form = *form_;
        // The field edited and the next one in the Enter order: D and d, or cells 3 and 2.
        QLineEdit* first = form.field("Text1");
        QLineEdit* second = form.field("Text2");
        QPointer<QWidget> sheet;
        if (window == QLatin1String("sheet")) {
            form.choose("mwz");
            sheet = form1_test::shownTopLevels(QStringLiteral("FORM2")).value(0);
            QVERIFY(sheet);
            QVERIFY(QTest::qWaitForWindowExposed(sheet));
            QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                             QString::number(sheet->winId())}));
            QTRY_VERIFY(sheet->isActiveWindow());
            first = form1_test::child<QLineEdit>(sheet, QStringLiteral("Text3"));
            second = form1_test::child<QLineEdit>(sheet, QStringLiteral("Text2"));
        }
        const auto closeSheet = qScopeGuard([&sheet] { delete sheet.data(); });
        const auto texts = [&] { return QStringList{first->text(), second->text()}; };
        first->setText(QStringLiteral("219"));
        second->setText(QStringLiteral("200"));
        const QStringList before = texts();
        first->setFocus(Qt::TabFocusReason);
        const QStringList edited = spread ? QStringList{"12.5", "3.75"} : QStringList{"7", "200"};
        if (spread) {
            QVERIFY(offer("clipboard", QStringLiteral("12.5\n3.75\n")));
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}));
        } else {
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("7")}));
        }
        QTRY_COMPARE(texts(), edited);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QTRY_COMPARE(texts(), before);
        QLineEdit* redoIn = spread ? second : first;
        redoIn->setFocus(Qt::TabFocusReason);
        QVERIFY(xdotool({QStringLiteral("key"), redo}));
        QTRY_COMPARE(texts(), edited);
        // With nothing left to redo the key changes nothing, and types no letter.
        QVERIFY(xdotool({QStringLiteral("key"), redo, QStringLiteral("8")}));
        QTRY_COMPARE(redoIn->text(), edited[redoIn == first ? 0 : 1] + QStringLiteral("8"));
    }

    // Click into the result and Ctrl+C: the whole result; Ctrl+Shift+C: the calculation, as
    // rows and columns whose numbers read back as shown.
    void copiesToAnotherProgram() {
        const Form1& form = *form_;
        form1_test::fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.button("Command1")->click();
        QLineEdit* result = form.field("Text5");
        const QPoint at = result->mapToGlobal(QPoint(result->width() - 10, result->height() / 2));
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                     QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY(result->hasFocus());
        QVERIFY(!result->hasSelectedText());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")}));
        QByteArray copied;
        QTRY_VERIFY(
            run(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")},
                {}, &copied) &&
            copied == "49.3701415");

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")}));
        QTRY_VERIFY(
            run(QStringLiteral("xclip"),
                {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")},
                {}, &copied) &&
            copied.startsWith("圆桶重量\n"));
        const QStringList lines =
            QString::fromUtf8(copied).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[1].split(QLatin1Char('\t')),
                 (QStringList{QStringLiteral("圆柱体外径（D）"), QStringLiteral("219"),
                              QStringLiteral("mm")}));
        const QStringList computed = lines[5].split(QLatin1Char('\t'));
        QCOMPARE(computed.size(), 3);
        QCOMPARE(computed[1].toDouble(), 49.3701415);
        QCOMPARE(computed[2], QStringLiteral("kg"));
        // The formula with its numbers, as one text cell that ends with the result.
        const QStringList worked = lines[7].split(QLatin1Char('\t'));
        QCOMPARE(worked.size(), 2);
        QCOMPARE(worked[0], QStringLiteral("计算式"));
        QVERIFY(worked[1].endsWith(QStringLiteral("= 49.3701415 kg")));
    }

    // What a spreadsheet takes of a copy: the number shown, read back from the SYLK cell and
    // from the HTML table's cells through a reader of their own, with a format that shows its
    // decimals; the plain text stays as it was, and no text/html that would bring Calc's import
    // dialog is offered.
    void copiesCellsThatReadAsShown() {
        const Form1& form = *form_;
        form1_test::fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.button("Command1")->click();
        QLineEdit* result = form.field("Text5");
        const QString shown = result->text();
        QCOMPARE(shown, QStringLiteral("49.3701415"));

        // Ctrl+C on the whole result, then on a selection of it, the field's own copy.
        for (const bool selection : {false, true}) {
            QVERIFY(offer("clipboard", QStringLiteral("other")));
            result->setFocus(Qt::TabFocusReason);
            if (selection)
                result->selectAll();
            else
                result->deselect();
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")}));
            QTRY_COMPARE(taken("clipboard"), shown);
            const QByteArray targets = clipboardAs(QStringLiteral("TARGETS"));
            QVERIFY2(targets.split('\n').contains(kSylk.toUtf8()), targets.constData());
            QVERIFY2(!targets.contains("text/html"), targets.constData());
            const QHash<QPoint, SylkCell> cells = sylkCells(clipboardAs(kSylk));
            QCOMPARE(cells.size(), 1);
            const SylkCell cell = cells.value(QPoint(1, 1));
            QVERIFY(!cell.text);
            QCOMPARE(cell.value.toDouble(), shown.toDouble());
            QCOMPARE(decimalsOf(cell.format), 7);
        }

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")}));
        QTRY_VERIFY(taken("clipboard").startsWith(QStringLiteral("圆桶重量\n")));
        const QString plain = taken("clipboard");
        QList<QStringList> rows;
        for (const QString& line : plain.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            rows << line.split(QLatin1Char('\t'));
        QCOMPARE(rows.size(), 8);
        QCOMPARE(rows[5], (QStringList{QStringLiteral("计算结果"), shown, QStringLiteral("kg")}));
        const QByteArray targets = clipboardAs(QStringLiteral("TARGETS"));
        QVERIFY2(!targets.contains("text/html"), targets.constData());

        // Each of the plain text's cells, as a SYLK and as an HTML cell: a number where the
        // text is one, with its value and decimals, the same text otherwise.
        const QHash<QPoint, SylkCell> sylk = sylkCells(clipboardAs(kSylk));
        QProcess reader;
        reader.start(QStringLiteral("python3"), {QStringLiteral(PVCALC_READ_HTML_CELLS)});
        QVERIFY(reader.waitForStarted(5000));
        reader.write(clipboardAs(kHtml));
        reader.closeWriteChannel();
        QVERIFY(reader.waitForFinished(10000));
        QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
        QList<QJsonArray> html;
        for (const QByteArray& line : reader.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                html << QJsonDocument::fromJson(line).array();
        }
        QCOMPARE(html.size(), rows.size());
        int numbers = 0;
        for (int y = 0; y < rows.size(); ++y) {
            QCOMPARE(html[y].size(), 3);
            for (int x = 0; x < 3; ++x) {
                const QString text = rows[y].value(x);
                const QJsonObject cell = html[y][x].toObject();
                QCOMPARE(cell.value(QStringLiteral("text")).toString(), text);
                const SylkCell sylkCell = sylk.value(QPoint(x + 1, y + 1));
                bool number = false;
                const double value = text.toDouble(&number);
                if (text.isEmpty()) {
                    QVERIFY(!sylk.contains(QPoint(x + 1, y + 1)));
                } else if (!number) {
                    QVERIFY(!cell.contains(QStringLiteral("sdval")));
                    QVERIFY(sylkCell.text);
                    QCOMPARE(sylkCell.value, text);
                } else {
                    ++numbers;
                    QCOMPARE(cell.value(QStringLiteral("sdval")).toString().toDouble(), value);
                    const QStringList sdnum =
                        cell.value(QStringLiteral("sdnum")).toString().split(QLatin1Char(';'));
                    QCOMPARE(sdnum.value(0), QStringLiteral("1033"));
                    QCOMPARE(decimalsOf(sdnum.value(2)), decimalsShown(text));
                    QVERIFY(!sylkCell.text);
                    QCOMPARE(sylkCell.value.toDouble(), value);
                    QCOMPARE(decimalsOf(sylkCell.format), decimalsShown(text));
                }
            }
        }
        QCOMPARE(numbers, 4);  // D, d, L and the result
    }

    // A result whose fields changed since is no one's to take: selected by dragging, by a
    // double-click or by keys, it leaves neither the primary selection nor the clipboard of
    // another program; computed again, it goes out as before.
    void oldResultStaysIn() {
        const Form1& form = *form_;
        form1_test::fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.button("Command1")->click();
        form.field("Text3")->setText(QStringLiteral("2000"));
        QLineEdit* result = form.field("Text5");
        QVERIFY(offer("primary", QStringLiteral("theirs")));
        QVERIFY(offer("clipboard", QStringLiteral("also theirs")));
        const QPoint left = result->mapToGlobal(QPoint(result->width() / 2, result->height() / 2));
        const QPoint right = result->mapToGlobal(QPoint(result->width() - 4, result->height() / 2));
        QVERIFY(pointerTo(left, {QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(pointerTo(right, {QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_VERIFY(result->hasSelectedText());
        QTest::qWait(300);
        QCOMPARE(taken("primary"), QStringLiteral("theirs"));
        QVERIFY(pointerTo(right, {QStringLiteral("click"), QStringLiteral("--repeat"),
                                  QStringLiteral("2"), QStringLiteral("1")}));
        QTRY_COMPARE(result->selectedText(), result->text());
        QTest::qWait(300);
        QCOMPARE(taken("primary"), QStringLiteral("theirs"));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("End"), QStringLiteral("shift+Left"),
                         QStringLiteral("ctrl+c"), QStringLiteral("ctrl+Insert")}));
        QTest::qWait(300);
        QCOMPARE(taken("primary"), QStringLiteral("theirs"));
        QCOMPARE(taken("clipboard"), QStringLiteral("also theirs"));
        QCOMPARE(result->text(), QStringLiteral("49.3701415"));

        form.button("Command1")->click();
        QVERIFY(result->text() != QStringLiteral("49.3701415"));
        QVERIFY(pointerTo(left, {QStringLiteral("mousedown"), QStringLiteral("1")}));
        QVERIFY(pointerTo(right, {QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_VERIFY(result->hasSelectedText());
        QTRY_COMPARE(taken("primary"), result->selectedText());
    }

private:
    std::unique_ptr<Form1> form_;
};

PVCALC_TEST_MAIN(Form1X11ClipboardTest)
#include "tst_form1_x11_clipboard.moc"
