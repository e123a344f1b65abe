// Enter chains, select-all on focus gain, the Tab order and one calculation typed end to end.

#include <QMenu>
#include <QMenuBar>

#include "form1_expectations.h"
#include "form1_test_support.h"
#include "support/test_application.h"

using form1_test::Form1;
namespace expect = form1_expect;

namespace {

// Drives a real Form1 with simulated keys and clicks and compares where the focus lands, what the
// fields hold and which menu command is active. Each test builds its own Form1, so nothing carries
// over between tests; those that depend on focus first check ready() and then choose a mode,
// through choose() or through the menu. The expected chains, the tab order and the shown controls
// come from the tables in form1_expectations. addModeRows turns the modes into one data row each,
// keyed by the command name, with which the tests look the mode up again.
void addModeRows() {
    QTest::addColumn<QString>("command");
    for (const expect::Mode& m : expect::modes()) {
        QTest::newRow(m.command) << m.command;
    }
}

}  // namespace

// Qt Test calls the private slots without a _data suffix as tests; where a slot of the same name
// with that suffix exists, it supplies the rows and the test runs once for each.
class Form1KeyboardTest : public QObject {
    Q_OBJECT
private slots:

    // Enter walks the shown fields top down and ends on Compute without pressing it.
    void enterChain_data() { addModeRows(); }
    // The walk starts with a click into Text1, so Text1 has to head the mode's list. A mode with n
    // fields needs n presses and gives n + 1 names: for mwy, three presses give Text1, Text2,
    // Text3 and Command1.
    void enterChain() {
        QFETCH(QString, command);
        const expect::Mode& m = expect::mode(command);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        QTest::mouseClick(form.field("Text1"), Qt::LeftButton);
        QCOMPARE(form.focusName(), QStringLiteral("Text1"));
        QStringList visited{form.focusName()};
        for (std::size_t i = 1; i <= m.fields.size(); ++i) {
            form.pressEnter();
            visited << form.focusName();
        }
        QStringList expected;
        for (const char* field : m.fields) {
            expected << field;
        }
        expected << QStringLiteral("Command1");
        QCOMPARE(visited, expected);
        // Text5 is still empty, which shows that arriving on Command1 computed nothing. The next
        // Enter fills it, and the focus stays on the button.
        QVERIFY(form.field("Text5")->text().isEmpty());
        form.pressEnter();
        QVERIFY(!form.field("Text5")->text().isEmpty());
        QCOMPARE(form.focusName(), QStringLiteral("Command1"));
    }

    // The keypad sends Key_Enter, a different key code from Key_Return, so it needs a case of its
    // own. Text2 is the last field of the RJJS chain, hence the step straight to Command1.
    void keypadEnterMovesToo() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("RJJS");
        form.field("Text2")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(form.field("Text2"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form.focusName(), QStringLiteral("Command1"));
    }

    // Letters reach the field as well as digits, so text such as 219mm has to stay in it
    // unfiltered.
    void otherKeysAreTypedAndMoveNothing() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        form.typeInto("Text1", "219mm");
        QCOMPARE(form.field("Text1")->text(), QStringLiteral("219mm"));
        QCOMPARE(form.focusName(), QStringLiteral("Text1"));
    }

    void enterOutsideTheChainsMovesNothing_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("result field") << "Text5";
        QTest::newRow("choice box") << "Check1";
    }
    void enterOutsideTheChainsMovesNothing() {
        QFETCH(QString, control);
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        focusOn(form, control);
        form.pressEnter();
        QCOMPARE(form.focusName(), control);
    }

    // Typing one digit into a field reached by Enter, Tab or a click replaces its old value.
    void selectAllOnFocusGain_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Tab") << "tab";
        QTest::newRow("click") << "click";
    }
    // Text2 follows Text1 both in the Enter chain and in the tab order of mwy, so one key pressed
    // in Text1 reaches it either way.
    void selectAllOnFocusGain() {
        QFETCH(QString, how);
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        form.field("Text2")->setText(QStringLiteral("200"));
        if (how == QLatin1String("click")) {
            QTest::mouseClick(form.field("Text2"), Qt::LeftButton);
        } else {
            focusOn(form, "Text1");
            if (how == QLatin1String("enter")) {
                form.pressEnter();
            } else {
                QTest::keyClick(form.field("Text1"), Qt::Key_Tab);
            }
        }
        QCOMPARE(form.focusName(), QStringLiteral("Text2"));
        // The selection is polled because it may be made only after the focus event has been
        // handled. Without it the 7 would join the old 200 instead of replacing it.
        QTRY_COMPARE(form.field("Text2")->selectedText(), QStringLiteral("200"));
        QTest::keyClicks(form.field("Text2"), "7");
        QCOMPARE(form.field("Text2")->text(), QStringLiteral("7"));
    }

    // Back from another window or from a menu the field keeps the caret where the user left it.
    void returningToTheWindowKeepsTheCaret_data() {
        QTest::addColumn<QString>("away");
        QTest::newRow("another window") << "window";
        QTest::newRow("a menu") << "menu";
    }
    // One step left puts the caret between 1 and 9, so a 5 typed on return gives 2159. A caret
    // moved to the end would give 2195, and a select-all would leave only 5.
    void returningToTheWindowKeepsTheCaret() {
        QFETCH(QString, away);
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        form.typeInto("Text1", "219");
        QTest::keyClick(form.field("Text1"), Qt::Key_Left);
        QTRY_VERIFY(!form.field("Text1")->hasSelectedText());
        if (away == QLatin1String("window")) {
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
            other.close();
            QApplication::setActiveWindow(form.get());
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        } else {
            // Alt+W opens the menu by its access key. The first Escape closes the popup; the
            // second goes to the menu bar, which can still hold the keyboard after that.
            QTest::keyClick(form.field("Text1"), Qt::Key_W, Qt::AltModifier);
            QMenu* weights = form->findChild<QMenu*>("mw");
            QTRY_VERIFY(weights->isVisible());
            QTest::keyClick(weights, Qt::Key_Escape);
            QTest::keyClick(form->menuBar(), Qt::Key_Escape);
            QTRY_VERIFY(!weights->isVisible());
        }
        QTRY_COMPARE(form.focusName(), QStringLiteral("Text1"));
        // Leaves time for a selection made late through the event loop; without the wait the next
        // check could pass before it happened.
        QTest::qWait(10);
        QVERIFY(!form.field("Text1")->hasSelectedText());
        QTest::keyClicks(form.field("Text1"), "5");
        QCOMPARE(form.field("Text1")->text(), QStringLiteral("2159"));
    }

    // A fast typist's keys, queued behind the click, still replace the old value.
    void keysQueuedBehindTheClickReplaceTheValue() {
        // No wait stands between click and keys, unlike in selectAllOnFocusGain. Were the old text
        // not selected by the first key, the result would mix both values, such as 12001000.
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        form.field("Text3")->setText(QStringLiteral("1000"));
        QTest::mouseClick(form.field("Text3"), Qt::LeftButton, {}, QPoint(4, 12));
        QTest::keyClicks(form.field("Text3"), "1200");
        QCOMPARE(form.field("Text3")->text(), QStringLiteral("1200"));
    }

    // A pasted text is kept whole, however long.
    void longTextsAreKeptWhole() {
        Form1 form;
        form.choose("myr");
        // These are 40001 characters, more than the 32767 a QLineEdit accepts by default, so the
        // fields pass only with a higher limit.
        const QString longText = QStringLiteral("1") + QString(40000, u'0');
        for (const char* name : {"Text1", "Text5", "Text9"}) {
            form.field(name)->setText(longText);
            QCOMPARE(form.field(name)->text().size(), longText.size());
        }
    }

    void emptyFieldKeepsTheCaretAtItsStart() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwl");
        QTest::mouseClick(form.field("Text1"), Qt::LeftButton);
        form.pressEnter();
        QCOMPARE(form.focusName(), QStringLiteral("Text2"));
        // Runs the events already queued, so that a pending select-all has acted on the empty
        // field before the caret is read.
        QTest::qWait(0);
        QCOMPARE(form.field("Text2")->cursorPosition(), 0);
        QVERIFY(form.field("Text1")->text().isEmpty());
    }

    // Tab and Shift+Tab over the shown controls in the window's order, wrapping at both ends.
    void tabOrder_data() { addModeRows(); }
    void tabOrder() {
        QFETCH(QString, command);
        const expect::Mode& m = expect::mode(command);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        QStringList expected;
        for (const char* name : expect::kTabOrder) {
            if (expect::shows(m, QString::fromLatin1(name))) {
                expected << name;
            }
        }
        // The first name is appended again to cover the wrap: n shown controls give n + 1 names,
        // walked by n key presses from Text5 back to Text5. Text5 therefore has to come first
        // among the shown names of kTabOrder.
        expected << expected.first();
        focusOn(form, "Text5");
        QStringList forward{form.focusName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << form.focusName();
        }
        QCOMPARE(forward, expected);
        QStringList backward{form.focusName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << form.focusName();
        }
        // Both ends of the list are the same name, so the reversed list starts again at Text5,
        // where the forward walk ended.
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(backward, expected);
    }

    void firstTabAfterAModeCommandReachesTheResultField() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        QTest::keyClick(form.get(), Qt::Key_Tab);
        QCOMPARE(form.focusName(), QStringLiteral("Text5"));
    }

    // The next Enter follows the chain of the mode chosen meanwhile.
    void modeChangeKeepsTheFocusedField() {
        // Text2 is shown in both modes. In mwy Enter would lead on to Text3, while in RJJS Text2
        // is the last field, so landing on Command1 proves that the new chain is in force.
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        form.typeInto("Text2", "200");
        form.choose("RJJS");
        QCOMPARE(form.focusName(), QStringLiteral("Text2"));
        QVERIFY(form.field("Text2")->text().isEmpty());
        form.pressEnter();
        QCOMPARE(form.focusName(), QStringLiteral("Command1"));
    }

    void hiddenFieldLosesTheFocus() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("myr");
        QTest::mouseClick(form.field("Text9"), Qt::LeftButton);
        form.choose("mwy");
        QVERIFY(QApplication::focusWidget() != form.field("Text9"));
        // Where the focus goes is left open: no widget at all or any visible one will do.
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget()->isVisible());
    }

    void spacePressesCompute() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("RJJS");
        form.typeInto("Text1", "1000");
        form.pressEnter();
        QTest::keyClicks(QApplication::focusWidget(), "2000");
        form.pressEnter();
        QTest::keyClick(form.button("Command1"), Qt::Key_Space);
        // With 3.14 for pi and both lengths in metres, 3.14 / 4 × 1² × 2 = 1.57 and 3.14 / 24 × 1³
        // = 0.130833 add up to 1.700833.
        QCOMPARE(form.field("Text5")->text(), QStringLiteral("1.70083333333333"));
        QCOMPARE(form.label("Label9")->text(), QStringLiteral("M3"));
    }

    // R is the access key of two commands in one menu: it moves between them, choosing neither.
    void repeatedAccessKeyMovesBetweenItsCommands() {
        Form1 form;
        QVERIFY(form.ready());
        QTest::keyClick(form.get(), Qt::Key_Y, Qt::AltModifier);
        QMenu* assembly = form->findChild<QMenu*>("my");
        QTRY_VERIFY(assembly->isVisible());
        QTest::keyClick(assembly, Qt::Key_R);
        QCOMPARE(assembly->activeAction()->objectName(), QStringLiteral("myr"));
        QTest::keyClick(assembly, Qt::Key_R);
        QCOMPARE(assembly->activeAction()->objectName(), QStringLiteral("RJJS"));
        QTest::keyClick(assembly, Qt::Key_R);
        QCOMPARE(assembly->activeAction()->objectName(), QStringLiteral("myr"));
        // The tag is set when a mode is chosen, so an empty tag shows that moving the highlight
        // triggered neither command. Return then takes the highlighted myr, which is mode 3.
        QVERIFY(form->tag().isEmpty());
        QTest::keyClick(assembly, Qt::Key_Return);
        QTRY_COMPARE(form->tag(), QStringLiteral("3"));
    }

    // The road of one calculation, from the menu to the printed weight, by keyboard.
    void roadOfOneCalculation() {
        Form1 form;
        QVERIFY(form.ready());
        QTest::keyClick(form.get(), Qt::Key_W, Qt::AltModifier);
        QMenu* weights = form->findChild<QMenu*>("mw");
        QTRY_VERIFY(weights->isVisible());
        QTest::keyClick(weights, Qt::Key_Y);
        QTRY_COMPARE(form->tag(), QStringLiteral("1"));
        QCOMPARE(form.label("Label1")->text(), QStringLiteral("圆柱体外径（D）"));
        QCOMPARE(form.label("Label7")->text(), QStringLiteral(" 碳钢"));
        QVERIFY(form.box("Check2")->isChecked());

        QTest::mouseClick(form.field("Text1"), Qt::LeftButton);
        // Each value goes to whichever field has the focus: 219 to Text1, 200 to Text2, 1000 to
        // Text3. The third Enter reaches Command1 and the one after the loop presses it.
        for (const char* typed : {"219", "200", "1000"}) {
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(form.focusName(), QStringLiteral("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QCOMPARE(form.field("Text1")->text(), QStringLiteral("219"));
        QCOMPARE(form.field("Text2")->text(), QStringLiteral("200"));
        QCOMPARE(form.field("Text3")->text(), QStringLiteral("1000"));
        // 3.14 / 4 × (219² − 200²) × 1000 = 6249385 cubic millimetres; times 7.9 and divided by
        // 1000000 that is 49.3701415. The printed line carries two decimals.
        QCOMPARE(form.field("Text5")->text(), QStringLiteral("49.3701415"));
        QCOMPARE(form.surface()->printedLines(), QStringList{QStringLiteral("49.37")});
        QCOMPARE(form.label("Label9")->text(), QStringLiteral("kg"));
        QCOMPARE(form.focusName(), QStringLiteral("Command1"));
    }

private:
    // Sets the focus without a key or click and waits until the application reports it, so that
    // the next key reaches the named control.
    static void focusOn(const Form1& form, const QString& name) {
        QWidget* control = form1_test::child(form.get(), name);
        control->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), control);
    }
};

PVCALC_TEST_MAIN(Form1KeyboardTest)
#include "tst_form1_keyboard.moc"
