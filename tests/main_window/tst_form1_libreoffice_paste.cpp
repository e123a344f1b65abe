// Form1's copies pasted with Ctrl+V into LibreOffice Calc and Writer in a German locale, where a
// plain "1.185" is 1185 and "49.3701415" a text: what lands is read back over UNO. Run under Xvfb
// with QT_QPA_PLATFORM=xcb; LibreOffice runs on the same server with a profile of its own.

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "form1_test_support.h"
#include "support/test_application.h"
#include "x11_tools.h"

using form1_test::Form1;
using x11_test::run;
using x11_test::xdotool;

namespace {

// The profile's locale, and the first-start questions answered.
QByteArray profileSettings() {
    // Path, name and value go into the XML unescaped, so a value with & or < would break the
    // settings file; the ones used below are plain.
    const auto item = [](const char* path, const char* name, const char* value) {
        return QByteArray("<item oor:path=\"") + path + "\"><prop oor:name=\"" + name +
               "\" oor:op=\"fuse\"><value>" + value + "</value></prop></item>\n";
    };
    return QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
               "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n") +
           item("/org.openoffice.Setup/L10N", "ooLocale", "de-DE") +
           item("/org.openoffice.Setup/L10N", "ooSetupSystemLocale", "de-DE") +
           item("/org.openoffice.Setup/Office", "ooSetupInstCompleted", "true") +
           item("/org.openoffice.Office.Common/Misc", "FirstRun", "false") +
           item("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false") +
           "</oor:items>\n";
}

}  // namespace

// One LibreOffice process serves the whole run, while each test gets a Form1 of its own. A test
// copies with real key presses, then inOffice() has the script paste into the office, which it
// reaches through the pipe called pipeName_.
class Form1LibreOfficePasteTest : public QObject {
    Q_OBJECT
private slots:
    // Order matters here: the locale and the profile must be on disk before the office starts,
    // since it reads both at startup. A check that fails here keeps the tests from running at all.
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run on an X server with QT_QPA_PLATFORM=xcb");
        for (const char* tool : {"xclip", "xdotool", "soffice", "localedef"}) {
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
        }
        QVERIFY(home_.isValid());
        const QString locales = home_.filePath(QStringLiteral("locales"));
        QVERIFY(QDir().mkpath(locales));
        // Compiles the German locale into the temporary directory, so the machine need not have it
        // installed. The output directory bears the name that LANG and LC_ALL use below, which is
        // how glibc finds it under LOCPATH.
        QVERIFY(run(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), locales + QStringLiteral("/de_DE.UTF-8")},
                    {}, nullptr, 60000));
        // LibreOffice keeps its settings in the "user" directory below the path given as
        // UserInstallation, hence profile/user here and profile alone in the start arguments.
        const QString user = home_.filePath(QStringLiteral("profile/user"));
        QVERIFY(QDir().mkpath(user));
        QFile settings(user + QStringLiteral("/registrymodifications.xcu"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(profileSettings());
        settings.close();

        // The changed environment goes to the office alone; the test's own process keeps its
        // locale.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LOCPATH"), locales);
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        environment.insert(QStringLiteral("HOME"), home_.path());
        office_.setProcessEnvironment(environment);
        office_.start(QStringLiteral("soffice"),
                      {QStringLiteral("-env:UserInstallation=file://") +
                           home_.filePath(QStringLiteral("profile")),
                       QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                       QStringLiteral("--nodefault"),
                       QStringLiteral("--accept=pipe,name=%1;urp;").arg(pipeName_)});
        // Tells only that the process was launched, not that the pipe takes connections yet.
        QVERIFY(office_.waitForStarted(10000));
    }

    // Asks the office to quit through the same script and kills it if it is still there after 20
    // seconds. Nothing happens if it never started or has already ended.
    void cleanupTestCase() {
        if (office_.state() != QProcess::NotRunning) {
            inOffice(QStringLiteral("quit"));
            if (!office_.waitForFinished(20000)) {
                office_.kill();
                office_.waitForFinished();
            }
        }
    }

    // Brings every test to the same point: the mode chosen, three fields filled and the result
    // computed, so that there is something to copy.
    void init() {
        form_ = std::make_unique<Form1>();
        form_->choose("mwy");
        QVERIFY(QTest::qWaitForWindowExposed(form_->get()));
        form1_test::fill(*form_, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form_->button("Command1")->click();
        QCOMPARE(form_->field("Text5")->text(), QStringLiteral("49.3701415"));
    }
    void cleanup() { form_.reset(); }

    // Click into the result and Ctrl+C: Calc takes the number shown, written its own way, with
    // no dialog; Writer the text as shown.
    void resultLandsAsTheNumber() {
        QLineEdit* result = form_->field("Text5");
        focusForm();
        // Ten pixels in from the right edge, at half height, in screen coordinates because xdotool
        // moves the server's pointer.
        const QPoint at = result->mapToGlobal(QPoint(result->width() - 10, result->height() / 2));
        QVERIFY(
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                     QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
        // The key goes to whatever has the focus, so the click must have taken effect before
        // Ctrl+C is sent.
        QTRY_VERIFY(result->hasFocus());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+c")}));
        QTRY_COMPARE(x11_test::taken("clipboard"), QStringLiteral("49.3701415"));

        const QJsonObject calc = inOffice(QStringLiteral("scalc"));
        // An absent key would also read as an empty array, so without this check a script that
        // failed would pass for one that met no dialog.
        QVERIFY(calc.contains(QStringLiteral("dialogs")));
        QCOMPARE(calc.value(QStringLiteral("dialogs")).toArray(), QJsonArray());
        const QJsonArray cells = calc.value(QStringLiteral("cells")).toArray();
        QCOMPARE(cells.size(), 1);
        const QJsonObject cell = cells[0].toArray()[0].toObject();
        QCOMPARE(cell.value(QStringLiteral("type")).toString(), QStringLiteral("VALUE"));
        // The value tells a number from one misread in the German way, where the point groups
        // thousands; the text shown then has the locale's comma.
        QCOMPARE(cell.value(QStringLiteral("value")).toDouble(), 49.3701415);
        QCOMPARE(cell.value(QStringLiteral("shown")).toString(), QStringLiteral("49,3701415"));

        const QJsonObject writer = inOffice(QStringLiteral("swriter"));
        QVERIFY(writer.contains(QStringLiteral("dialogs")));
        QCOMPARE(writer.value(QStringLiteral("dialogs")).toArray(), QJsonArray());
        // Only an explicit null passes: a missing "table" would be undefined, which isNull() does
        // not accept.
        QVERIFY(writer.value(QStringLiteral("table")).isNull());
        QCOMPARE(writer.value(QStringLiteral("text")).toString(), QStringLiteral("49.3701415"));
    }

    // Ctrl+Shift+C: Calc takes the rows at once, each number a number with the digits shown,
    // each other text a text; Writer makes a table of them, its texts as copied.
    void calculationLandsAsATable() {
        focusForm();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+c")}));
        // Waiting for the title line makes sure the new copy is there, not what an earlier test
        // left on the clipboard.
        QTRY_VERIFY(x11_test::taken("clipboard").startsWith(QStringLiteral("圆桶重量\n")));
        QList<QStringList> rows;
        for (const QString& line :
             x11_test::taken("clipboard").split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QStringList cells = line.split(QLatin1Char('\t'));
            // Lines differ in length, the title being a single cell. Padding them to three lets
            // the loops below index every column and matches the empty cells of Writer's table.
            while (cells.size() < 3)
                cells << QString();
            rows << cells;
        }
        QCOMPARE(rows.size(), 8);

        const QJsonObject calc = inOffice(QStringLiteral("scalc"));
        QVERIFY(calc.contains(QStringLiteral("dialogs")));
        QCOMPARE(calc.value(QStringLiteral("dialogs")).toArray(), QJsonArray());
        const QJsonArray sheet = calc.value(QStringLiteral("cells")).toArray();
        QCOMPARE(sheet.size(), rows.size());
        int numbers = 0;
        for (int y = 0; y < rows.size(); ++y) {
            for (int x = 0; x < 3; ++x) {
                const QString text = rows[y][x];
                // at() gives undefined past the end of a row, so a row that comes back short
                // counts as having empty cells there.
                const QJsonValue cell = sheet[y].toArray().at(x);
                bool number = false;
                const double value = text.toDouble(&number);
                if (text.isEmpty()) {
                    QVERIFY(cell.isNull() || cell.isUndefined());
                    continue;
                }
                const QJsonObject got = cell.toObject();
                // The HTML table's en-US formats show the point; now and then Calc takes the
                // SYLK table instead, whose formats it shows in the locale's way.
                const QString shown = got.value(QStringLiteral("shown")).toString();
                // For 49.3701415 both "49.3701415" and "49,3701415" pass; a text that is no number
                // must come back unchanged.
                QVERIFY2(shown == text ||
                             (number &&
                              shown == QString(text).replace(QLatin1Char('.'), QLatin1Char(','))),
                         qPrintable(shown + QStringLiteral(" for ") + text));
                QCOMPARE(got.value(QStringLiteral("type")).toString(),
                         number ? QStringLiteral("VALUE") : QStringLiteral("TEXT"));
                if (number) {
                    ++numbers;
                    QCOMPARE(got.value(QStringLiteral("value")).toDouble(), value);
                }
            }
        }
        // D, d, L and the result: 219, 200, 1000 and 49.3701415. The count keeps the loop from
        // passing on a copy whose numbers had turned into texts.
        QCOMPARE(numbers, 4);

        const QJsonObject writer = inOffice(QStringLiteral("swriter"));
        QVERIFY(writer.contains(QStringLiteral("dialogs")));
        QCOMPARE(writer.value(QStringLiteral("dialogs")).toArray(), QJsonArray());
        const QJsonArray table = writer.value(QStringLiteral("table")).toArray();
        QCOMPARE(table.size(), rows.size());
        for (int y = 0; y < rows.size(); ++y) {
            QStringList texts;
            // A null cell becomes an empty string, equal to the padding in rows.
            for (const QJsonValue& text : table[y].toArray())
                texts << text.toString();
            QCOMPARE(texts, rows[y]);
        }
    }

private:
    // Gives the form the keyboard focus through the server, as the office's windows share the
    // screen and may hold it.
    void focusForm() {
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                         QString::number(form_->get()->winId())}));
        QTRY_VERIFY(form_->get()->isActiveWindow());
    }

    // What the paste script says; the form answers the office's requests for the clipboard
    // meanwhile.
    QJsonObject inOffice(const QString& what) {
        QByteArray said;
        const bool ran =
            run(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(PVCALC_PASTE_INTO_LIBREOFFICE), pipeName_, what}, {}, &said, 90000);
        // Output that is not a JSON object ends up as an empty one below, which the tests catch by
        // looking for "dialogs".
        if (!ran) {
            qWarning("the paste script failed: %s", said.constData());
        }
        return QJsonDocument::fromJson(said).object();
    }

    // Declared before office_ and so destroyed after it: the directory with the profile must
    // outlive the process using it.
    QTemporaryDir home_;
    QProcess office_;
    // The process id keeps test runs going on at the same time from reaching each other's office.
    QString pipeName_ = QStringLiteral("pvcalc_test_%1").arg(QCoreApplication::applicationPid());
    std::unique_ptr<Form1> form_;
};

PVCALC_TEST_MAIN(Form1LibreOfficePasteTest)
#include "tst_form1_libreoffice_paste.moc"
