// The sheet opened from the real main window by its 总重 command, from the keyboard: Form1 is
// hidden while the sheet is open and comes back exactly as it was, focus included, whichever
// way the sheet is left.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "main_window/main_window.h"
#include "support/test_application.h"
#include "toolkit/drawing_surface.h"
#include "toolkit/entry_field.h"
#include "total_weight/total_weight_sheet.h"

namespace {

// What the user can see of Form1, and its mode.
struct Form1State {
    // The tag is a string naming the mode; the test below expects "1" after the mwy action.
    QString tag;
    QMap<QString, QString> texts;
    QMap<QString, bool> ticks;
    QStringList shownControls;
    QStringList printedLines;
    QRect geometry;
    QString focus;
    QString focusSelection;
    // Stays -1 when the focus is not on a line edit, which keeps that case apart from a caret at
    // position 0.
    int focusCaret = -1;
};

// A failing QCOMPARE returns only from this helper, at the first difference. The caller runs on,
// so it must ask QTest::currentTestFailed() before any step that relies on the states being equal.
void compareStates(const Form1State& actual, const Form1State& expected) {
    QCOMPARE(actual.tag, expected.tag);
    QCOMPARE(actual.texts, expected.texts);
    QCOMPARE(actual.ticks, expected.ticks);
    QCOMPARE(actual.shownControls, expected.shownControls);
    QCOMPARE(actual.printedLines, expected.printedLines);
    QCOMPARE(actual.geometry, expected.geometry);
    QCOMPARE(actual.focus, expected.focus);
    QCOMPARE(actual.focusSelection, expected.focusSelection);
    QCOMPARE(actual.focusCaret, expected.focusCaret);
}

// Reads everything through public getters and findChildren, keyed by object name, and changes
// nothing, so it can be called at any point of the test.
Form1State stateOf(const MainWindow& form1) {
    Form1State state;
    state.tag = form1.tag();
    state.geometry = form1.geometry();
    for (const QLineEdit* field : form1.findChildren<QLineEdit*>()) {
        state.texts.insert(field->objectName(), field->text());
    }
    for (const QCheckBox* box : form1.findChildren<QCheckBox*>()) {
        state.ticks.insert(box->objectName(), box->isChecked());
    }
    for (const QWidget* control : form1.findChildren<QWidget*>()) {
        // isVisibleTo tells whether the control would show if Form1 did, so the list depends on
        // the controls' own hiding and not on Form1 being on the screen.
        if (!control->objectName().isEmpty() && control->isVisibleTo(&form1)) {
            state.shownControls.append(control->objectName());
        }
    }
    // findChildren follows the stacking order of the children, which raising one would change;
    // sorted, the lists differ only when the set of shown controls does.
    state.shownControls.sort();
    state.printedLines =
        form1.findChild<toolkit::DrawingSurface*>(QStringLiteral("surface"))->printedLines();
    // The window's own focusWidget() is kept even while the window is inactive, unlike
    // QApplication::focusWidget().
    if (const QWidget* focus = form1.focusWidget()) {
        state.focus = focus->objectName();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(form1.focusWidget())) {
        state.focusSelection = edit->selectedText();
        state.focusCaret = edit->cursorPosition();
    }
    return state;
}

// Gives the first visible top-level window named FORM2, or null when there is none. The visibility
// test matters because a closed sheet can remain among the top-level widgets until it is deleted.
TotalWeightSheet* openSheet() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("FORM2") && window->isVisible()) {
            return qobject_cast<TotalWeightSheet*>(window);
        }
    }
    return nullptr;
}

}  // namespace

class SheetWithMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each row names the Form1 control that has the focus before the sheet opens and the way the
    // sheet is left. The last row puts the focus in a line edit, so that selection and caret are
    // compared as well.
    void form1ComesBackUnchanged_data() {
        QTest::addColumn<QString>("focusOn");
        QTest::addColumn<QString>("leaveBy");
        QTest::newRow("计算结果, Exit clicked") << "Command1"
                                                << "click";
        QTest::newRow("计算结果, Space on Exit") << "Command1"
                                                 << "Space";
        QTest::newRow("计算结果, close box") << "Command1"
                                             << "close box";
        QTest::newRow("L, Exit clicked") << "Text3"
                                         << "click";
    }

    void form1ComesBackUnchanged() {
        QFETCH(QString, focusOn);
        QFETCH(QString, leaveBy);
        MainWindow form1;
        form1.show();
        QApplication::setActiveWindow(&form1);
        // Focus and shortcuts work only in an active window, so nothing is typed before this.
        QVERIFY(QTest::qWaitForWindowActive(&form1));

        // Mode 1 with stainless ticked and one weight computed and printed.
        form1.findChild<QAction*>(QStringLiteral("mwy"))->trigger();
        form1.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("219"));
        form1.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("200"));
        form1.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("1000"));
        auto* stainless = form1.findChild<QCheckBox*>(QStringLiteral("Check1"));
        // A check box answers clicks on its indicator and label only; the centre of a wide one
        // could miss both, so the click goes 6 pixels from the left edge.
        QTest::mouseClick(stainless, Qt::LeftButton, {}, QPoint(6, stainless->height() / 2));
        QVERIFY(stainless->isChecked());
        auto* compute = form1.findChild<QPushButton*>(QStringLiteral("Command1"));
        QTest::mouseClick(compute, Qt::LeftButton);
        // A QLineEdit normally selects its whole text when Tab brings the focus, which gives the
        // Text3 row a selection that could be lost on the way back.
        form1.findChild<QWidget*>(focusOn)->setFocus(Qt::TabFocusReason);
        const Form1State before = stateOf(form1);
        // These checks make sure there is something to lose: without a mode, a result and a
        // printed line, the comparison after closing could pass on an empty form.
        QCOMPARE(before.tag, QStringLiteral("1"));
        QVERIFY(!before.texts.value(QStringLiteral("Text5")).isEmpty());
        QCOMPARE(before.printedLines.size(), 1);
        QCOMPARE(before.focus, focusOn);

        // 重量计算 by Alt+W, 总重 by its access key once the menu has the keys, as a user sees it.
        QTest::keyClick(&form1, Qt::Key_W, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        // An X server gives the popup the focus; Windows keeps it on the main window and Qt
        // hands the popup the keys.
        if (QGuiApplication::platformName() == QLatin1String("windows")) {
            QVERIFY(QTest::qWaitForWindowExposed(menu));
        } else {
            QTRY_COMPARE(QGuiApplication::focusWindow(), menu->windowHandle());
        }
        QTest::keyClick(menu, Qt::Key_Z);
        // QPointer turns null when the sheet is destroyed, which is how the wait further down sees
        // that leaving the sheet also deletes it.
        QPointer<TotalWeightSheet> sheet = openSheet();
        QVERIFY(sheet);
        QVERIFY(!form1.isVisible());
        // Two pixels in all are allowed for rounding when the frame sizes are halved: an offset of
        // (1, 1) passes, (2, 1) does not.
        const QPoint offCentre = sheet->frameGeometry().center() - form1.frameGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, "the sheet is not centred over Form1");
        QApplication::setActiveWindow(sheet);
        QVERIFY(QTest::qWaitForWindowActive(sheet));
        QCOMPARE(QApplication::focusWidget(),
                 sheet->findChild<QPushButton*>(QStringLiteral("Command1")));

        // Weights typed on the sheet go nowhere but its own display.
        sheet->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("49.37"));
        sheet->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("12"));
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("Label101"))->text(), "61.37");

        auto* exit = sheet->findChild<QPushButton*>(QStringLiteral("Command3"));
        if (leaveBy == "close box") {
            // Closing the native window handle takes the route of the title bar's close box; the
            // result is false if the sheet refuses the close event.
            QVERIFY(sheet->windowHandle()->close());
        } else if (leaveBy == "Space") {
            exit->setFocus(Qt::TabFocusReason);
            QTest::keyClick(exit, Qt::Key_Space);
        } else {
            QTest::mouseClick(exit, Qt::LeftButton);
        }
        // Form1 must be visible as soon as the sheet is left, so this does not wait; deletion and
        // activation need the event loop and are polled for.
        QVERIFY(form1.isVisible());
        QTRY_VERIFY(sheet.isNull());
        QTRY_VERIFY(form1.isActiveWindow());
        compareStates(stateOf(form1), before);
        if (QTest::currentTestFailed()) {
            return;
        }

        // Enter goes on from where the user was: on 计算结果 it computes again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // On the button, Enter adds a second printed line to the first; from Text3 it only moves
        // the focus to the button.
        if (focusOn == "Command1") {
            QCOMPARE(stateOf(form1).printedLines.size(), 2);
        } else {
            QCOMPARE(QApplication::focusWidget(), compute);
        }
        // Enter has changed the printed lines or the focus, so the second round trip is compared
        // with this newer state; the texts must still be those from before.
        const Form1State afterEnter = stateOf(form1);
        QCOMPARE(afterEnter.texts, before.texts);

        // The next opening starts from a new, empty sheet.
        form1.findChild<QAction*>(QStringLiteral("mwz"))->trigger();
        QPointer<TotalWeightSheet> again = openSheet();
        QVERIFY(again);
        // Cells are numbered from 1, and kCellCount is itself a valid number.
        for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
            QCOMPARE(again->cell(number)->text(), QString());
        }
        QCOMPARE(again->findChild<QLabel*>(QStringLiteral("Label101"))->text(), QString());
        again->close();
        QTRY_VERIFY(again.isNull());
        compareStates(stateOf(form1), afterEnter);
    }
};

PVCALC_TEST_MAIN(SheetWithMainWindowTest)
#include "sheet_with_main_window_test.moc"
