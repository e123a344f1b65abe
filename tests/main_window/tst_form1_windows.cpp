// The windows that Form1's menu opens: the total-weight sheet in its place, the About box beside
// it.

#include "form1_test_support.h"
#include "support/test_application.h"

using form1_test::Form1;

using form1_test::shownTopLevels;

class Form1WindowsTest : public QObject {
    Q_OBJECT
private slots:

    // While the sheet is open Form1 is hidden; it comes back as it was.
    void totalWeightSheetHidesForm1Meanwhile() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        form.field("Text1")->setText("219");
        form.field("Text2")->setText("200");
        form.field("Text3")->setText("1000");
        form.button("Command1")->click();
        form.choose("mwz");
        QVERIFY(!form->isVisible());
        const QList<QWidget*> sheets = shownTopLevels(QStringLiteral("FORM2"));
        QCOMPARE(sheets.size(), 1);
        form1_test::child<QPushButton>(sheets.first(), QStringLiteral("Command3"))->click();
        QTRY_VERIFY(form->isVisible());
        QTRY_VERIFY(shownTopLevels(QStringLiteral("FORM2")).isEmpty());
        QCOMPARE(form->tag(), QStringLiteral("1"));
        QCOMPARE(form.field("Text1")->text(), QStringLiteral("219"));
        QCOMPARE(form.field("Text5")->text(), QStringLiteral("49.3701415"));
        QCOMPARE(form.label("Label9")->text(), QStringLiteral("kg"));
        QVERIFY(form.box("Check2")->isChecked());
        QCOMPARE(form.surface()->printedLines(), QStringList{QStringLiteral("49.37")});
        QVERIFY(form.field("Text1")->isVisible() && !form.label("Label0")->isVisible());
    }

    // Choosing 关于 again while the box is open gives the same box, and Form1 stays usable.
    void aboutBoxOpensOnceWithoutBlocking() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("ZC");
        form.choose("ZC");
        const QList<QWidget*> boxes = shownTopLevels(QStringLiteral("frmAbout"));
        QCOMPARE(boxes.size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(form->isVisible());
        form.choose("RJJS");
        form.field("Text1")->setText("1000");
        form.field("Text2")->setText("2000");
        form.button("Command1")->click();
        QCOMPARE(form.field("Text5")->text(), QStringLiteral("1.70083333333333"));
        boxes.first()->close();
        QTRY_VERIFY(shownTopLevels(QStringLiteral("frmAbout")).isEmpty());
    }
};

PVCALC_TEST_MAIN(Form1WindowsTest)
#include "tst_form1_windows.moc"
