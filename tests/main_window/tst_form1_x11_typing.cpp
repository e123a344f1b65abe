// Keys typed through a real X server (xdotool) go into Form1's fields and the sheet's cells in
// the order typed, and the sheet adds up what they read. Run twice, under Xvfb with
// QT_QPA_PLATFORM=xcb: with no window manager, where no one but the program gives a window it
// shows the input focus, and under openbox. PVCALC_WINDOW_MANAGER
// says which ("none" or "openbox"); the test holds the server to it.

#include <QLabel>
#include <QProcess>
#include <QStandardPaths>

#include "form1_test_support.h"
#include "support/test_application.h"
#include "x11_tools.h"

using form1_test::Form1;
using x11_test::pointerTo;
using x11_test::windowManagerRuns;
using x11_test::xdotool;

namespace {

bool withWindowManager() {
    return qEnvironmentVariable("PVCALC_WINDOW_MANAGER") == QLatin1String("openbox");
}

// Key names one after another: "Return Return".
bool keys(const QString& names) {
    return xdotool(QStringList{QStringLiteral("key")} + names.split(QLatin1Char(' ')));
}

// One key after another, as a user types them; "--" keeps "-3.5" from reading as an option.
bool type(const QString& text) {
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                    QStringLiteral("--"), text});
}

QPoint centreOf(const QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

bool clickOn(const QWidget* widget) {
    return pointerTo(centreOf(widget), {QStringLiteral("click"), QStringLiteral("1")});
}

// Whether the keys typed next reach `window`, just shown: the active window once the program
// has made it so, with a window manager or without one (then by giving it the input focus
// itself); the pointer is put over `spot`, away from the fields.
bool keysReach(QWidget* window, const QWidget* spot) {
    return pointerTo(centreOf(spot)) &&
           QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

}  // namespace

class Form1X11TypingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run on an X server with QT_QPA_PLATFORM=xcb");
        for (const char* tool : {"xdotool", "xprop", "xclip"}) {
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
        }
        const QString asked = qEnvironmentVariable("PVCALC_WINDOW_MANAGER");
        QVERIFY2(asked == QLatin1String("none") || asked == QLatin1String("openbox"),
                 "PVCALC_WINDOW_MANAGER must be none or openbox");
        QCOMPARE(windowManagerRuns(), withWindowManager());
    }
    // A row that failed on the sheet leaves no sheet for the next.
    void cleanup() {
        for (QWidget* sheet : form1_test::shownTopLevels(QStringLiteral("FORM2"))) {
            sheet->close();
        }
    }

    // D by a click and d by Tab, the sheet's cell 1 by Tab and cell 2 by a click, Form1's L by
    // Tab once the sheet is left, then D by a middle click's paste; each cell adds what it reads
    // to the sum.
    void keysGoInInTheOrderTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("oneCell");   // the sum of cell 1 alone
        QTest::addColumn<QString>("twoCells");  // of cells 1 and 2
        QTest::newRow("digits") << "123"
                                << "123"
                                << "246";
        QTest::newRow("sign and point") << "-3.5"
                                        << "-3.5"
                                        << "-7";
        QTest::newRow("a number and its unit") << "12kg"
                                               << "12"
                                               << "24";
    }
    void keysGoInInTheOrderTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, oneCell);
        QFETCH(QString, twoCells);
        Form1 form;
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Without a window manager nobody gives a window the keys; the test does, as the
        // program's starter would.
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                         QString::number(form->winId())}));
        QTRY_VERIFY(form->isActiveWindow());
        form.choose("mwy");

        QVERIFY(clickOn(form.field("Text1")));
        QTRY_COMPARE(form.focusName(), QStringLiteral("Text1"));
        QVERIFY(type(typed));
        QTRY_COMPARE(form.field("Text1")->text(), typed);
        QVERIFY(keys(QStringLiteral("Tab")));
        QTRY_COMPARE(form.focusName(), QStringLiteral("Text2"));
        QVERIFY(type(typed));
        QTRY_COMPARE(form.field("Text2")->text(), typed);

        QVERIFY(keys(QStringLiteral("alt+w")));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY(keys(QStringLiteral("z")));
        QTRY_COMPARE(form1_test::shownTopLevels(QStringLiteral("FORM2")).size(), 1);
        QWidget* sheet = form1_test::shownTopLevels(QStringLiteral("FORM2")).first();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        const auto cell = [sheet](int number) {
            return form1_test::child<QLineEdit>(sheet, QStringLiteral("Text%1").arg(number));
        };
        const auto total = [sheet] {
            return form1_test::child<QLabel>(sheet, QStringLiteral("Label101"))->text();
        };
        // Off the cells: a click gives the window the keys, the way tried next.
        QVERIFY(keysReach(sheet, form1_test::child(sheet, QStringLiteral("Label101"))));
        QTRY_COMPARE(sheet->focusWidget()->objectName(), QStringLiteral("Command1"));
        QVERIFY(keys(QStringLiteral("Tab")));
        QTRY_COMPARE(sheet->focusWidget(), cell(1));
        QVERIFY(type(typed));
        QTRY_COMPARE(cell(1)->text(), typed);
        QVERIFY(keys(QStringLiteral("Return")));
        QTRY_COMPARE(sheet->focusWidget()->objectName(), QStringLiteral("Command1"));
        QVERIFY(keys(QStringLiteral("Return")));
        QTRY_COMPARE(total(), oneCell);

        QVERIFY(clickOn(cell(2)));
        QTRY_COMPARE(sheet->focusWidget(), cell(2));
        QVERIFY(type(typed));
        QTRY_COMPARE(cell(2)->text(), typed);
        QVERIFY(keys(QStringLiteral("Return Return Return")));
        QTRY_COMPARE(total(), twoCells);
        QCOMPARE(cell(1)->text(), typed);
        // A filled cell reached by Tab selects its number, so what is typed replaces it.
        QTRY_COMPARE(sheet->focusWidget()->objectName(), QStringLiteral("Command1"));
        QVERIFY(keys(QStringLiteral("Tab")));
        QTRY_COMPARE(sheet->focusWidget(), cell(1));
        QVERIFY(type(QStringLiteral("9")));
        QTRY_COMPARE(cell(1)->text(), QStringLiteral("9"));

        QVERIFY(clickOn(form1_test::child(sheet, QStringLiteral("Command3"))));
        QTRY_VERIFY(form1_test::shownTopLevels(QStringLiteral("FORM2")).isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(keysReach(form.get(), form.surface()));
        QTRY_COMPARE(form->focusWidget(), form.field("Text2"));
        QVERIFY(keys(QStringLiteral("Tab")));
        QTRY_COMPARE(form->focusWidget(), form.field("Text3"));
        QVERIFY(type(typed));
        QTRY_COMPARE(form.field("Text3")->text(), typed);
        QCOMPARE(form.field("Text1")->text(), typed);
        QCOMPARE(form.field("Text2")->text(), typed);
        QVERIFY(keys(QStringLiteral("shift+Tab")));
        QTRY_COMPARE(form->focusWidget(), form.field("Text2"));
        QVERIFY(type(QStringLiteral("7")));
        QTRY_COMPARE(form.field("Text2")->text(), QStringLiteral("7"));

        // Another program's selection pasted over D by a middle click, the keys after it.
        QVERIFY(x11_test::offer("primary", QStringLiteral("45")));
        QVERIFY(pointerTo(centreOf(form.field("Text1")),
                          {QStringLiteral("click"), QStringLiteral("2")}));
        QTRY_COMPARE(form.field("Text1")->text(), QStringLiteral("45"));
        QVERIFY(type(QStringLiteral("6")));
        QTRY_COMPARE(form.field("Text1")->text(), QStringLiteral("456"));
    }
};

PVCALC_TEST_MAIN(Form1X11TypingTest)
#include "tst_form1_x11_typing.moc"
