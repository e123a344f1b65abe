// Form1 and the real clipboard of an X server: another program (xclip) owns the text, the keys
// and clicks come through the server (xdotool), and what the window copies is read back by
// xclip as a spreadsheet would get it; text is dragged in from another program over XDND. Run
// under Xvfb with QT_QPA_PLATFORM=xcb.

#include <QClipboard>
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

class Form1X11ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run on an X server with QT_QPA_PLATFORM=xcb");
        for (const char* tool : {"xclip", "xdotool"}) {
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
