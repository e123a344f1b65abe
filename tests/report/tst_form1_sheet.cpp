// The calculation sheet from Form1's 记录 menu, as a user gets it: with no result on screen a
// message and nothing else; with one, the title block asked for on the first command of the run,
// then the file dialog, and a PDF at the path chosen whose text (read by pdftotext) holds the
// calculation on screen and the title block typed.

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <initializer_list>

#include "main_window/form1_test_support.h"
#include "report/title_block.h"
#include "support/test_application.h"

namespace {

// Answers the modal dialogs as they come up, one step each, in order; what was shown is kept.
class DialogScript {
public:
    using Step = std::function<bool(QWidget* dialog)>;  // false: not the dialog it expects
    explicit DialogScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(20);
    }
    bool allAnswered() const { return next_ == steps_.size(); }
    QStringList shown;

private:
    void answer() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || next_ >= steps_.size()) {
            return;
        }
        shown << dialog->objectName();
        if (steps_[next_](dialog)) {
            ++next_;
        } else {
            dialog->close();  // an unexpected dialog fails the test, not hang it
        }
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

// Types the path into the file dialog's name field and presses Enter, as a user would. Enter
// comes once the script's step is over, so that the script answers a dialog it brings up.
void chooseFile(QFileDialog* files, const QString& path) {
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    name->setText(path);
    QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
}

// The mode chosen, its first fields typed in, computed.
void computeInMode(const form1_test::Form1& form, const char* command,
                   std::initializer_list<const char*> dimensions) {
    form.choose(QString::fromLatin1(command));
    int field = 1;
    for (const char* dimension : dimensions) {
        form.typeInto(QStringLiteral("Text%1").arg(field++), QString::fromLatin1(dimension));
    }
    form.button(QStringLiteral("Command1"))->click();
}

QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        return QStringLiteral("(pdftotext failed: %1)").arg(pdftotext.errorString());
    }
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

}  // namespace

class Form1SheetTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: the title block is still unasked for this run.
    void noResultOnScreenSaysSo() {
        form1_test::Form1 form;
        QVERIFY(form.ready());
        form.choose(QStringLiteral("mwy"));
        form.typeInto(QStringLiteral("Text1"), QStringLiteral("219"));  // not computed
        QString said;
        DialogScript script({[&](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box) return false;
            said = box->text();
            box->accept();
            return true;
        }});
        form.choose(QStringLiteral("sheetSavePdf"));
        QVERIFY(script.allAnswered());
        QCOMPARE(said, QStringLiteral("请先按 计算结果。"));
        QVERIFY(!report::runTitleBlockSet());
    }

    void savesTheCalculationOnScreen() {
        form1_test::Form1 form;
        QVERIFY(form.ready());
        computeInMode(form, "mwy", {"219", "200", "1000"});
        QCOMPARE(form.field(QStringLiteral("Text5"))->text(), QStringLiteral("49.3701415"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("压力容器 计算书.pdf"));
        QString suggested;
        DialogScript script({
            [&](QWidget* dialog) {
                if (dialog->objectName() != QLatin1String("titleBlockDialog")) return false;
                auto* project = dialog->findChild<QLineEdit*>(QStringLiteral("titleField0"));
                project->setText(QStringLiteral("乙烯装置扩建工程"));
                auto* drawing = dialog->findChild<QLineEdit*>(QStringLiteral("titleField3"));
                drawing->setText(QStringLiteral("PV-2027-015"));
                QTest::keyClick(dialog, Qt::Key_Return);
                return true;
            },
            [&](QWidget* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                if (!files) return false;
                suggested = files->selectedFiles().value(0);
                chooseFile(files, path);
                return true;
            },
        });
        form.choose(QStringLiteral("sheetSavePdf"));
        QVERIFY2(script.allAnswered(), qPrintable(script.shown.join(QLatin1Char(' '))));
        QVERIFY2(QFileInfo(suggested).fileName().startsWith(QStringLiteral("计算书 ")) &&
                     suggested.endsWith(QLatin1String(".pdf")),
                 qPrintable(suggested));
        QVERIFY(QFileInfo::exists(path));
        const QString text = pdfText(path);
        for (const QString& shown :
             {QStringLiteral("工程名称：乙烯装置扩建工程"), QStringLiteral("图号：PV-2027-015"),
              QStringLiteral("圆桶重量"), QStringLiteral("计算结果：49.3701415 kg"),
              QStringLiteral("第 1 页 共 1 页")}) {
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" not in:\n") + text));
        }
        for (const char* row : {"圆柱体外径（D）\\s+219\\s+mm", "圆柱体内径（d）\\s+200\\s+mm",
                                "圆柱体长度（L）\\s+1000\\s+mm"}) {
            QVERIFY2(text.contains(QRegularExpression(QString::fromUtf8(row))), row);
        }

        // The second command of the run asks no more for the title block.
        QDir(folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(folder.path()));
        DialogScript again({[&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files) return false;
            chooseFile(files, path);
            return true;
        }});
        form.choose(QStringLiteral("sheetSavePdf"));
        QVERIFY2(again.allAnswered(), qPrintable(again.shown.join(QLatin1Char(' '))));
        QVERIFY(pdfText(path).contains(QStringLiteral("工程名称：乙烯装置扩建工程")));
    }

    // A name typed without ".pdf" gets it, and a file of that name is replaced only when the
    // user says so.
    void nameWithoutSuffixAsksBeforeReplacing() {
        report::setRunTitleBlock(report::runTitleBlock());  // asked for already this run
        form1_test::Form1 form;
        QVERIFY(form.ready());
        computeInMode(form, "mwy", {"219", "200", "1000"});

        QTemporaryDir folder;
        const QString typed = folder.filePath(QStringLiteral("计算书 一"));
        const QString existing = typed + QStringLiteral(".pdf");
        QFile old(existing);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an earlier sheet") > 0);
        old.close();
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            bool asked = false;
            std::vector<DialogScript::Step> steps{
                [&](QWidget* dialog) {
                    auto* files = qobject_cast<QFileDialog*>(dialog);
                    if (!files) return false;
                    chooseFile(files, typed);
                    return true;
                },
                [&](QWidget* dialog) {
                    auto* box = qobject_cast<QMessageBox*>(dialog);
                    if (!box || !box->button(answer)) return false;
                    asked = true;
                    box->button(answer)->click();
                    return true;
                },
            };
            if (answer == QMessageBox::No) {
                steps.push_back([](QWidget* dialog) {  // back in the file dialog: cancelled
                    if (!qobject_cast<QFileDialog*>(dialog)) return false;
                    static_cast<QDialog*>(dialog)->reject();
                    return true;
                });
            }
            DialogScript script(std::move(steps));
            form.choose(QStringLiteral("sheetSavePdf"));
            QVERIFY2(script.allAnswered(), qPrintable(script.shown.join(QLatin1Char(' '))));
            QVERIFY(asked);
            QVERIFY(!QFileInfo::exists(typed));
            QVERIFY(old.open(QIODevice::ReadOnly));
            const QByteArray content = old.readAll();
            old.close();
            if (answer == QMessageBox::No) {
                QCOMPARE(content, QByteArray("an earlier sheet"));
            } else {
                QVERIFY(content.startsWith("%PDF"));
                QVERIFY(pdfText(existing).contains(QStringLiteral("计算结果：49.3701415 kg")));
            }
        }
    }

    // From the record window, the whole record or the lines selected; a save that fails says
    // why and leaves the record as it was.
    void savesFromTheRecordAndAFailedSaveKeepsIt() {
        report::setRunTitleBlock(report::runTitleBlock());  // asked for already this run
        form1_test::Form1 form;
        QVERIFY(form.ready());
        computeInMode(form, "mwy", {"219", "200", "1000"});
        computeInMode(form, "mwl", {"1000", "500", "12"});
        QCOMPARE(form.field(QStringLiteral("Text5"))->text(), QStringLiteral("47.4"));
        form.choose(QStringLiteral("jsjl"));
        QWidget* window = form1_test::shownTopLevels(QStringLiteral("RecordWindow")).value(0);
        QVERIFY(window);
        auto* list = form1_test::child<QListView>(window, QStringLiteral("recordList"));
        const auto lines = [list] {
            QStringList lines;
            for (int row = 0; row < list->model()->rowCount(); ++row) {
                lines << list->model()->index(row, 0).data().toString();
            }
            return lines;
        };
        const QStringList before = lines();
        QCOMPARE(before.size(), 2);
        auto* save = form1_test::child<QPushButton>(window, QStringLiteral("sheetSavePdfButton"));

        // /proc takes no new files, whoever runs the test.
        QString said;
        DialogScript failing({
            [&](QWidget* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                if (!files) return false;
                chooseFile(files, QStringLiteral("/proc/计算书.pdf"));
                return true;
            },
            [&](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                if (!box) return false;
                said = box->text() + QLatin1Char(' ') + box->informativeText();
                box->accept();
                return true;
            },
        });
        save->click();
        QVERIFY2(failing.allAnswered(), qPrintable(failing.shown.join(QLatin1Char(' '))));
        QVERIFY2(said.contains(QStringLiteral("/proc/计算书.pdf")), qPrintable(said));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/计算书.pdf")));
        QCOMPARE(lines(), before);

        // None selected: the whole record; one selected: that one alone.
        QTemporaryDir folder;
        const QString whole = folder.filePath(QStringLiteral("全部 计算书.pdf"));
        const QString one = folder.filePath(QStringLiteral("一项 计算书.pdf"));
        for (const QString& path : {whole, one}) {
            if (path == one) {
                list->setFocus();
                list->setCurrentIndex(list->model()->index(1, 0));
            } else {
                list->clearSelection();
            }
            DialogScript saving({[&](QWidget* dialog) {
                auto* files = qobject_cast<QFileDialog*>(dialog);
                if (!files) return false;
                chooseFile(files, path);
                return true;
            }});
            save->click();
            QVERIFY2(saving.allAnswered(), qPrintable(saving.shown.join(QLatin1Char(' '))));
        }
        const QString all = pdfText(whole);
        QVERIFY2(all.contains(QStringLiteral("计算结果：49.3701415 kg")) &&
                     all.contains(QStringLiteral("计算结果：47.4 kg")),
                 qPrintable(all));
        const QString selected = pdfText(one);
        QVERIFY2(!selected.contains(QStringLiteral("49.3701415")) &&
                     selected.contains(QStringLiteral("计算结果：47.4 kg")),
                 qPrintable(selected));
        QCOMPARE(lines(), before);
    }
};

PVCALC_TEST_MAIN(Form1SheetTest)
#include "tst_form1_sheet.moc"
