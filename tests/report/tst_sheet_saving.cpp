// Saving the calculation sheet: a PDF whole where the path can be written, blanks and Chinese
// characters in it included; where it cannot, the system's reason and no file, whole, half or
// temporary; and the title block's dialog, by keyboard and as a screen reader names it.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "report/pdf_file.h"
#include "report/printing.h"
#include "report/sheet_layout.h"
#include "report/title_block_dialog.h"
#include "support/test_application.h"
#include "tests/report/sheet_samples.h"

namespace {

const QDateTime kPrintedAt(QDate(2027, 1, 4), QTime(11, 0));

// Hidden and system entries are listed too, so that a temporary file left under a dotted name
// shows up. Folders are not listed, and the names come sorted, so two lists can be compared
// directly.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

// The saving tests rely on report::writePdf returning an empty text for success and the reason for
// a failure.
class SheetSavingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so every case starts in an
    // empty folder of its own. Replacing the pointer deletes the previous folder with its
    // contents.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void writesAPdfWhere_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << QStringLiteral("sheet.pdf");
        QTest::newRow("blanks and Chinese") << QStringLiteral("压力 容器/计算书 2027-01-04.pdf");
        QTest::newRow("over an old file") << QStringLiteral("old.pdf");
    }
    void writesAPdfWhere() {
        QFETCH(QString, name);
        const QString path = QDir(folder_->path()).filePath(name);
        // For a name without a folder part this is the temporary folder itself, and mkpath also
        // succeeds on a folder that exists.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (name == QLatin1String("old.pdf")) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The old bytes must be gone afterwards, or the check for "%PDF-" at the start fails.
            // Leaving the block closes the file before writePdf runs.
            old.write("not a pdf");
        }
        const QString error = report::writePdf(path, sheet_samples::dayOfCalculations(),
                                               sheet_samples::filledTitleBlock(), kPrintedAt);
        // Compared with an empty text, not just tested, so that a failure prints the reason.
        QCOMPARE(error, QString());
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray content = written.readAll();
        QVERIFY(content.startsWith("%PDF-"));
        // A PDF ends with this mark, so a file cut short fails here; trimmed() allows for a line
        // break after it.
        QVERIFY(content.trimmed().endsWith("%%EOF"));
        // Nothing left beside it.
        QCOMPARE(filesIn(QFileInfo(path).absolutePath()), QStringList{QFileInfo(path).fileName()});
    }

    // Paths no one can write, whatever the user's rights: root writes into a read-only folder.
    void failsWhere_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("blocker");  // a plain file made where the path needs a folder
        QTest::addColumn<bool>("folderThere");  // the path itself is a folder
        QTest::newRow("missing folder")
            << QStringLiteral("无此文件夹/计算书.pdf") << QString() << false;
        // The blocker has the name of the path's folder part, so that folder can neither be found
        // nor made.
        QTest::newRow("file for a folder")
            << QStringLiteral("不是文件夹/计算书.pdf") << QStringLiteral("不是文件夹") << false;
        QTest::newRow("the path is a folder") << QStringLiteral("文件夹") << QString() << true;
    }
    void failsWhere() {
        QFETCH(QString, name);
        QFETCH(QString, blocker);
        QFETCH(bool, folderThere);
        const QDir folder(folder_->path());
        if (!blocker.isEmpty()) {
            QFile file(folder.filePath(blocker));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        if (folderThere) {
            QVERIFY(folder.mkdir(name));
        }
        // Taken after the setup, so that the blocker counts as already there: the second row
        // starts with one file, the others with none.
        const QStringList before = filesIn(folder.path());
        const QString error = report::writePdf(folder.filePath(name),
                                               sheet_samples::dayOfCalculations(),
                                               sheet_samples::filledTitleBlock(), kPrintedAt);
        QVERIFY2(!error.isEmpty(), "a save that cannot be made must say why");
        QCOMPARE(filesIn(folder.path()), before);
        if (folderThere) {
            // filesIn leaves folders out, so the one standing at the path is checked separately:
            // still a folder, with no file put inside.
            QVERIFY(QFileInfo(folder.filePath(name)).isDir());
            QCOMPARE(filesIn(folder.filePath(name)), QStringList());
        }
    }

    // The preview comes from the module loaded on first use, and shows the sheet's pages.
    void previewPaintsThroughTheLoadedModule() {
        QString error;
        const report::PrintFunction print = report::loadPrinting(error);
        QVERIFY2(print, qPrintable(error));
        int pages = 0;
        const std::vector<core::RecordEntry> entries = sheet_samples::dayOfCalculations();
        // The painting callback holds pages and entries by reference, so the job may only run
        // while this function does.
        const report::PrintJob job{nullptr, QStringLiteral("计算书"), report::programSaid(),
                                   report::sheetPageLayout(), [&](QPagedPaintDevice& device) {
                                       pages = report::paintSheet(
                                           device, entries, sheet_samples::filledTitleBlock(),
                                           kPrintedAt);
                                       return pages > 0;
                                   }};
        // print does not return while the preview is open, so the timer must be running beforehand
        // to close it from the dialog's own event loop. It waits until pages is above 0, as
        // closing earlier would end the preview before anything was painted.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* dialog = QApplication::activeModalWidget(); dialog && pages > 0) {
                dialog->close();
            }
        });
        closer.start(50);
        // Closing the preview counts as Done, not as an error.
        QCOMPARE(print(job, true), report::PrintOutcome::Done);
        // The same pages as the PDF of the same calculations.
        QCOMPARE(pages, 3);
    }

    void titleBlockDialogByKeyboard() {
        report::TitleBlock shown;
        // Filled in beforehand and never typed into, to show that the dialog hands back what it
        // was given.
        shown[report::TitleField::Drawing] = QStringLiteral("PV-01");
        report::TitleBlockDialog dialog(shown, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The order matters: the names are compared as a list, and edits[0] and edits[1] are taken
        // to be the first two fields.
        const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>();
        QCOMPARE(edits.size(), qsizetype(report::kTitleFieldCount));
        QStringList names;
        for (QLineEdit* edit : edits) {
            names << edit->accessibleName();
        }
        QCOMPARE(names, QStringList({"工程名称", "设备位号", "设备名称", "图号", "设计单位",
                                     "设计", "校核", "审核", "日期"}));
        // Each label's access key leads to its field.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // A label without a buddy leads to no field and needs no access key.
            if (label->buddy()) {
                QVERIFY(label->text().contains(QLatin1Char('&')));
                QVERIFY(names.contains(label->buddy()->accessibleName()));
            }
        }
        // The first field has the focus; Tab walks on to the next.
        QTRY_COMPARE(QApplication::focusWidget(), edits[0]);
        // The blanks around the text are deliberate: "  Unit 12 " must come back as "Unit 12".
        QTest::keyClicks(edits[0], QStringLiteral("  Unit 12 "));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edits[1]);
        QTest::keyClicks(edits[1], QStringLiteral("R-1201"));
        // Return pressed inside a field must accept the whole dialog, with no button clicked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const report::TitleBlock block = dialog.titleBlock();
        QCOMPARE(block[report::TitleField::Project], QStringLiteral("Unit 12"));
        QCOMPARE(block[report::TitleField::Tag], QStringLiteral("R-1201"));
        QCOMPARE(block[report::TitleField::Drawing], QStringLiteral("PV-01"));
        // A field left alone stays empty; the dialog does not fill in a date by itself.
        QCOMPARE(block[report::TitleField::Date], QString());
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

PVCALC_TEST_MAIN(SheetSavingTest)
#include "tst_sheet_saving.moc"
