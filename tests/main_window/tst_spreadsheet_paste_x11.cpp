// A copy from a spreadsheet pasted through a real X server: another program owns the clipboard
// with the formats LibreOffice Calc offers for copied cells (SYLK, HTML and plain text), and the
// keys and clicks come through the server. Run under Xvfb with QT_QPA_PLATFORM=xcb.

#include <QProcess>
#include <QStandardPaths>

#include "form1_test_support.h"
#include "support/test_application.h"
#include "toolkit/entry_field.h"
#include "total_weight/total_weight_sheet.h"
#include "x11_tools.h"

using form1_test::Form1;
using x11_test::xdotool;

namespace {

// Offers columns of numbers to the program in different sets of clipboard formats and checks both
// the texts that land in the entry fields and what is then computed from them. QtTest calls init
// and cleanup around every data row, so a row starts with its own Form1, focused through the
// server, and ends with the owning process killed. In between, own has to report ownership before
// xdotool sends the key or click, because the paste fetches its data from that process.
const QString kSylk = QStringLiteral("application/x-openoffice-sylk;windows_formatname=\"Sylk\"");
const QString kHtml = QStringLiteral("text/html");
const QString kHtmlSimple =
    QStringLiteral("application/x-openoffice-html-simple;windows_formatname=\"HTML Format\"");
const QString kText = QStringLiteral("text/plain");

// The header is fixed and the closing E record follows `cells` directly, so the caller passes
// whole C records, each with its own CR LF.
QString sylk(const QString& cells) {
    return QStringLiteral("ID;PSCALC3\r\nP;PGeneral\r\nF;P0;DG0G10;M90\r\nB;Y3;X1;D0 0 2 0\r\n") +
           cells + QStringLiteral("E\r\n");
}

QString html(const QString& rows) {
    return QStringLiteral(
               "Version:1.0\r\nStartHTML:0000000105\r\nEndHTML:0000000700\r\n"
               "StartFragment:0000000200\r\nEndFragment:0000000650\r\n<HTML><HEAD><STYLE><!-- "
               "TD { font-size:x-small } --></STYLE></HEAD><BODY><TABLE CELLSPACING=0 COLS=1>"
               "<COLGROUP><COL WIDTH=86></COLGROUP><TBODY>") +
           rows + QStringLiteral("</TBODY></TABLE></BODY></HTML>");
}

// The comma groups thousands here, which plain text cannot say: the text alone is read as 2, 36
// and 780, where the SYLK and HTML forms give 2500, 36999 and 780.
const QString kWeightsText = QStringLiteral("2,500\n36,999\n780\n");
const QString kWeightsSylk =
    sylk(QStringLiteral("C;X1;Y1;K2500\r\nC;X1;Y2;K36999\r\nC;X1;Y3;K780\r\n"));
const QString kWeightsHtml = html(
    QStringLiteral("<TR><TD ALIGN=RIGHT SDVAL=\"2500\" SDNUM=\"1033;1033;#,##0\">2,500</TD></TR>"
                   "<TR><TD ALIGN=RIGHT SDVAL=\"36999\" SDNUM=\"1033;1033;#,##0\">36,999</TD></TR>"
                   "<TR><TD ALIGN=RIGHT SDVAL=\"780\" SDNUM=\"1033;1033;#,##0\">780</TD></TR>"));
const QString kDimensionsText = QStringLiteral("1.200,5\n219,5\n");
const QString kDimensionsSylk = sylk(QStringLiteral("C;X1;Y1;K1200.5\r\nC;X1;Y2;K219.5\r\n"));
// SDVAL has a decimal comma here, while the SYLK of the same column has a point, so the row
// without SYLK passes only if 1200,5 becomes 1200.5 on its way into the field.
const QString kDimensionsHtml =
    html(QStringLiteral("<TR><TD SDVAL=\"1200,5\" SDNUM=\"1031;1031;#.##0,0\">1.200,5</TD></TR>"
                        "<TR><TD SDVAL=\"219,5\" SDNUM=\"1031;1031;#.##0,0\">219,5</TD></TR>"));

// Format and data, one pair after the other, as x11_clipboard_owner takes them.
using Offered = QStringList;

}  // namespace

class SpreadsheetPasteX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run on an X server with QT_QPA_PLATFORM=xcb");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(), "xdotool");
    }
    void init() {
        form_ = std::make_unique<Form1>();
        form_->choose("mwy");
        QVERIFY(activate(form_->get()));
    }
    void cleanup() {
        // The owner may have ended by itself when another program took the selection over. One
        // still running has to be gone before the next row, as QProcess does not start a second
        // process while its first one runs.
        if (owner_.state() != QProcess::NotRunning) {
            owner_.kill();
            owner_.waitForFinished();
        }
        // Null in the rows that open no sheet, or once the sheet has gone by itself; deleting null
        // does nothing.
        delete sheet_.data();
        form_.reset();
    }

    void weightsIntoTheSheet_data() {
        QTest::addColumn<Offered>("offered");
        QTest::addColumn<QStringList>("cells");  // 100, 99, 98
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("sumNote");
        const QStringList stated{"2500", "36999", "780"};
        // Plain text is offered first and SYLK last, yet the cells must hold the bare numbers, so
        // the order of offering must not decide. The total is 2500 + 36999 + 780 = 40279.
        QTest::newRow("SYLK, HTML and text")
            << Offered{kText,       kWeightsText, kHtml, kWeightsHtml,
                       kHtmlSimple, kWeightsHtml, kSylk, kWeightsSylk}
            << stated << "40279" << QString();
        QTest::newRow("HTML Format and text")
            << Offered{kText, kWeightsText, kHtmlSimple, kWeightsHtml} << stated << "40279"
            << QString();
        // The cells keep the text as it came, and the sum reads each one up to its comma: 2 + 36 +
        // 780 = 818. The note leaves out cell 98, because 780 is read whole.
        QTest::newRow("text alone")
            << Offered{kText, kWeightsText} << QStringList{"2,500", "36,999", "780"} << "818"
            << "第 99 格读作 36\n第 100 格读作 2";
    }
    // A column of weights formatted #,##0 in an en-US Calc, pasted with Ctrl+V into cell 100.
    void weightsIntoTheSheet() {
        QFETCH(Offered, offered);
        QFETCH(QStringList, cells);
        QFETCH(QString, total);
        QFETCH(QString, sumNote);
        form_->choose("mwz");
        sheet_ = openSheet();
        TotalWeightSheet* sheet = sheet_.data();
        QVERIFY(sheet);
        QVERIFY(activate(sheet));
        QVERIFY(own("clipboard", offered));
        sheet->cell(100)->setFocus(Qt::TabFocusReason);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}));
        // The key press and the data from the owner both arrive through the event loop, so the
        // first look has to retry. Cell 98 takes the last of the three values; once it is there,
        // the others are compared without waiting.
        QTRY_COMPARE(sheet->cell(98)->text(), cells[2]);
        QCOMPARE(sheet->cell(100)->text(), cells[0]);
        QCOMPARE(sheet->cell(99)->text(), cells[1]);
        QCOMPARE(sheet->cell(97)->text(), QString());
        QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QCOMPARE(sheet->findChild<QLabel*>(QStringLiteral("Label101"))->text(), total);
        const QLabel* note = sheet->findChild<QLabel*>(QStringLiteral("sumHint"));
        QCOMPARE(note->isVisible(), !sumNote.isEmpty());
        if (!sumNote.isEmpty()) {
            QCOMPARE(note->text(), sumNote);
        }
    }

    void dimensionsIntoD_data() {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<Offered>("offered");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("note");
        const Offered all{kText, kDimensionsText, kHtml, kDimensionsHtml, kSylk, kDimensionsSylk};
        QTest::newRow("Ctrl+V, SYLK, HTML and text") << "clipboard" << all << "1200.5"
                                                     << "219.5"
                                                     << "8638.81353" << QString();
        QTest::newRow("Ctrl+V, HTML and text")
            << "clipboard" << Offered{kText, kDimensionsText, kHtml, kDimensionsHtml} << "1200.5"
            << "219.5"
            << "8638.81353" << QString();
        QTest::newRow("middle click, SYLK, HTML and text") << "primary" << all << "1200.5"
                                                           << "219.5"
                                                           << "8638.81353" << QString();
        // Read up to the first character that does not fit, 1.200,5 gives 1.2 and 219,5 gives 219.
        // The empty result sends the test to the branch that expects the hint.
        QTest::newRow("Ctrl+V, text alone")
            << "clipboard" << Offered{kText, kDimensionsText} << "1.200,5"
            << "219,5" << QString() << "圆柱体外径（D）读作 1.2\n圆柱体内径（d）读作 219";
    }
    // A de-DE Calc's column of two dimensions, into D of 圆桶重量 with L holding 1000.
    void dimensionsIntoD() {
        QFETCH(QString, selection);
        QFETCH(Offered, offered);
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        QFETCH(QString, result);
        QFETCH(QString, note);
        const Form1& form = *form_;
        // L is filled beforehand so that Compute has its three dimensions, and so that a paste
        // running on past d would show as a changed 1000.
        form.field("Text3")->setText(QStringLiteral("1000"));
        QVERIFY(own(selection.toLatin1().constData(), offered));
        QLineEdit* d = form.field("Text1");
        if (selection == QLatin1String("primary")) {
            const QPoint at = d->mapToGlobal(d->rect().center());
            // --sync holds the click back until the pointer has moved, so that it lands on the
            // field. The pointer must not be at that point already, or the wait lasts until run
            // gives up.
            QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                             QString::number(at.x()), QString::number(at.y()),
                             QStringLiteral("click"), QStringLiteral("2")}));
        } else {
            d->setFocus(Qt::TabFocusReason);
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+v")}));
        }
        QTRY_COMPARE(form.field("Text2")->text(), inner);
        QCOMPARE(d->text(), outer);
        QCOMPARE(form.field("Text3")->text(), QStringLiteral("1000"));
        form.button("Command1")->click();
        const QLabel* hint = form.label("computeHint");
        if (result.isEmpty()) {
            QVERIFY(hint->isVisible());
            QVERIFY2(hint->text().startsWith(note), qPrintable(hint->text()));
        } else {
            QCOMPARE(form.field("Text5")->text(), result);
            // A hint may stand beside a result, but not one with 读作 in it, which would mean that a
            // number was read otherwise than it is written.
            QVERIFY2(!hint->isVisible() || !hint->text().contains(QStringLiteral("读作")),
                     qPrintable(hint->text()));
        }
    }

private:
    // No window manager: the server gives the window the focus, as a click on it would.
    static bool activate(QWidget* window) {
        // The X server refuses the focus to a window that is not yet viewable, hence the wait for
        // exposure first. Qt learns of the new focus from an event, which the last wait lets
        // through.
        if (!QTest::qWaitForWindowExposed(window) ||
            !xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                      QString::number(window->winId())})) {
            return false;
        }
        return QTest::qWaitFor([window] { return window->isActiveWindow(); });
    }

    static TotalWeightSheet* openSheet() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("FORM2") && window->isVisible()) {
                return qobject_cast<TotalWeightSheet*>(window);
            }
        }
        return nullptr;
    }

    // Starts the other program, owning `selection` with `offered`, and waits until it does.
    bool own(const char* selection, const Offered& offered) {
        owner_.start(QStringLiteral(PVCALC_CLIPBOARD_OWNER),
                     QStringList{QLatin1String(selection)} + offered);
        if (!owner_.waitForStarted(5000)) {
            return false;
        }
        // The output may come in pieces, so it is gathered over the calls and compared as a whole.
        QByteArray said;
        return QTest::qWaitFor(
            [&] { return (said += owner_.readAllStandardOutput()) == "owned\n"; }, 10000);
    }

    std::unique_ptr<Form1> form_;
    QPointer<TotalWeightSheet> sheet_;  // a top-level window of its own, closed by the user
    QProcess owner_;
};

PVCALC_TEST_MAIN(SpreadsheetPasteX11Test)
#include "tst_spreadsheet_paste_x11.moc"
