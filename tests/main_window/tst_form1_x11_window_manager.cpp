// Form1 and the total-weight sheet under a real window manager (openbox, started by the test on
// the X server it runs on): the sheet opened from the menu by keys and left by the window
// manager's Alt+F4 gives Form1 back as it was, focus included, and Enter goes on from there. Run
// under Xvfb with QT_QPA_PLATFORM=xcb.

#include <QProcess>

#include "form1_test_support.h"
#include "support/test_application.h"
#include "x11_tools.h"

using form1_test::Form1;
using x11_test::windowManagerRuns;
using x11_test::xdotool;

namespace {

bool keys(const QString& keys) {
    return xdotool({QStringLiteral("key"), keys});
}

}  // namespace

class Form1X11WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run on an X server with QT_QPA_PLATFORM=xcb");
        QVERIFY2(!windowManagerRuns(), "the X server has a window manager already");
        windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY2(windowManager_.waitForStarted(5000), "openbox did not start");
        QTRY_VERIFY_WITH_TIMEOUT(windowManagerRuns(), 10000);
    }
    void cleanupTestCase() {
        windowManager_.terminate();
        windowManager_.waitForFinished(5000);
    }

    void leavingTheSheetByAltF4_data() {
        QTest::addColumn<QString>("focusOn");
        QTest::newRow("计算结果") << "Command1";
        QTest::newRow("L") << "Text3";
    }
    void leavingTheSheetByAltF4() {
        QFETCH(QString, focusOn);
        Form1 form;
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->isActiveWindow());
        form.choose("mwy");
        form1_test::fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.button("Command1")->setFocus(Qt::TabFocusReason);
        QVERIFY(keys(QStringLiteral("Return")));
        QTRY_COMPARE(form.field("Text5")->text(), QStringLiteral("49.3701415"));
        QWidget* focus = form1_test::child(form.get(), focusOn);
        focus->setFocus(Qt::TabFocusReason);
        const QString selected = focus == form.field("Text3") ? QStringLiteral("1000") : QString();

        QVERIFY(keys(QStringLiteral("alt+w")));
        QTRY_VERIFY(QApplication::activePopupWidget());
        QVERIFY(keys(QStringLiteral("z")));
        QTRY_COMPARE(form1_test::shownTopLevels(QStringLiteral("FORM2")).size(), 1);
        QWidget* sheet = form1_test::shownTopLevels(QStringLiteral("FORM2")).first();
        QTRY_VERIFY(sheet->isActiveWindow());
        QVERIFY(!form->isVisible());

        QVERIFY(keys(QStringLiteral("alt+F4")));
        QTRY_VERIFY(form1_test::shownTopLevels(QStringLiteral("FORM2")).isEmpty());
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form.focusName(), focusOn);
        if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
            QCOMPARE(edit->selectedText(), selected);
        }

        // Enter from L goes on to 计算结果, and Enter there computes again.
        if (focusOn == QLatin1String("Text3")) {
            QVERIFY(keys(QStringLiteral("Return")));
            QTRY_COMPARE(form.focusName(), QStringLiteral("Command1"));
        }
        QVERIFY(keys(QStringLiteral("Return")));
        QTRY_COMPARE(form.surface()->printedLines().size(), 2);
        QCOMPARE(form.field("Text5")->text(), QStringLiteral("49.3701415"));
        QCOMPARE(form.field("Text1")->text(), QStringLiteral("219"));
    }

private:
    QProcess windowManager_;
};

PVCALC_TEST_MAIN(Form1X11WindowManagerTest)
#include "tst_form1_x11_window_manager.moc"
