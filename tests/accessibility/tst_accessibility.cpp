// What a screen reader gets from the three windows, read through Qt's accessibility interfaces as
// the platform bridges read them: names, roles and descriptions, and the announcements made
// without moving the focus. What Orca makes of them is the Orca test's business. Runs on a real X
// server: the offscreen platform has no accessibility to turn on.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "about/about_box.h"
#include "form1_expectations.h"
#include "form1_test_support.h"
#include "support/test_application.h"
#include "toolkit/announcer.h"
#include "toolkit/entry_field.h"
#include "toolkit/unspoken_changes.h"
#include "total_weight/total_weight_sheet.h"

using form1_test::fill;
using form1_test::Form1;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    if (!found) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return found;
}

QString name(QObject* object) {
    return accessible(object)->text(QAccessible::Name);
}

QString description(QObject* object) {
    return accessible(object)->text(QAccessible::Description);
}

// What the program announced: each notification that appeared, by the text it says, as the
// accessibility events that a platform bridge turns into speech report it.
QStringList announced;

// Every update a screen reader would be told of: what it concerns and what changed.
struct Told {
    const QObject* object;
    QAccessible::Event type;
    QString inserted;  // the text a text change puts in
};
QList<Told> told;

void record(QAccessibleEvent* event) {
    QString inserted;
    if (event->type() == QAccessible::TextInserted) {
        inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::TextUpdated) {
        inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
    told << Told{event->object(), event->type(), inserted};
    QAccessibleInterface* source = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && source &&
        source->role() == QAccessible::Notification) {
        announced << source->text(QAccessible::Name);
    }
}

// The kinds of update told of `object` since the last clear.
QList<QAccessible::Event> toldOf(const QObject* object) {
    QList<QAccessible::Event> types;
    for (const Told& update : told) {
        if (update.object == object) {
            types << update.type;
        }
    }
    return types;
}

// The texts put into `object` by the text changes told since the last clear.
QStringList toldInserted(const QObject* object) {
    QStringList texts;
    for (const Told& update : told) {
        if (update.object == object && !update.inserted.isEmpty()) {
            texts << update.inserted;
        }
    }
    return texts;
}

// A mode command, waited on until it has told the calculation it shows, so that what a test
// hears next is its own.
void chooseAndHear(const form1_test::Form1& form, const QString& command) {
    form.choose(command);
    QTRY_COMPARE(announced.size(), 1);
    announced.clear();
}

const QString kNegativeRoot = QStringLiteral("无法计算：根号下为负数，请检查尺寸");

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Turned on as when a screen reader runs (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), once Qt's
        // bridge reaches the accessibility bus; the events then come here instead of to it.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(record);
    }
    void init() {
        announced.clear();
        told.clear();
    }

    void mainWindowIsAWindow() {
        Form1 form;
        QCOMPARE(accessible(form.get())->role(), QAccessible::Window);
        QCOMPARE(name(form.get()), QStringLiteral("计算程序"));
    }

    // Each field shown is named by its row's caption and described by its quantity's unit: an
    // area in square metres, a count with none, whatever the label beside it shows.
    void fieldsNamedAndDescribed_data() {
        QTest::addColumn<QString>("command");
        for (const form1_expect::Mode& m : form1_expect::modes()) {
            QTest::newRow(m.command) << m.command;
        }
    }
    void fieldsNamedAndDescribed() {
        QFETCH(QString, command);
        const form1_expect::Mode& m = form1_expect::mode(command);
        Form1 form;
        chooseAndHear(form, command);
        for (std::size_t row = 0; row < std::size(form1_expect::kFields); ++row) {
            const QString field = QString::fromLatin1(form1_expect::kFields[row]);
            if (!form1_expect::shows(m, field)) {
                continue;
            }
            QLineEdit* edit = form.field(field);
            QCOMPARE(accessible(edit)->role(), QAccessible::EditableText);
            QCOMPARE(name(edit), QString::fromUtf8(m.captions[row]).trimmed());
            QCOMPARE(description(edit), QString::fromUtf8(m.heardUnits[row]));
        }
    }

    // Each diagram is named, and tells in words what it shows and the letters marked on it.
    void diagramsDescribedWithTheirLetters_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("letters");
        const auto row = [](const char* command, const QStringList& letters) {
            QTest::newRow(command) << QString::fromLatin1(command) << letters;
        };
        row("mwy", {"d", "D", "L"});
        row("mwl", {"a", "b", "h"});
        row("myr", {"Dn", "δn", "R=3δ3", "b2", "δ2", "e", "H", "l3", "l1", "100", "30", "S1", "δ1",
                    "b1", "l2", "b3"});
        row("myj", {"Dn", "δn", "x", "dn×δ", "h", "Dn×δ"});
        row("JTHM", {"Dn", "δ", "L"});
        row("PGHM", {"d", "di", "N", "t"});
        row("HRHM", {"L", "d"});
        row("RJJS", {"Dn", "H"});
    }
    void diagramsDescribedWithTheirLetters() {
        QFETCH(QString, command);
        QFETCH(QStringList, letters);
        Form1 form;
        chooseAndHear(form, command);
        QWidget* diagram =
            form->findChild<QWidget*>(QLatin1String(form1_expect::mode(command).picture));
        QVERIFY(diagram->isVisible());
        QVERIFY(!name(diagram).isEmpty());
        const QString told = description(diagram);
        for (const QString& letter : letters) {
            // A letter stands alone, not as part of a longer one ("d" in "dn").
            const QRegularExpression alone(QStringLiteral("(^|[^A-Za-z0-9δ=×])") +
                                           QRegularExpression::escape(letter) +
                                           QStringLiteral("($|[^A-Za-z0-9δ=×])"));
            QVERIFY2(told.contains(alone), qPrintable(letter + QStringLiteral(": ") + told));
        }
    }

    // An area or a volume is said in words; the screen keeps "M2" and "M3".
    void resultUnitSaidAsAWord_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("said");
        QTest::newRow("M2") << "HRHM"
                            << "23.55 平方米";
        QTest::newRow("M3") << "RJJS"
                            << "1.70083333333333 立方米";
    }
    void resultUnitSaidAsAWord() {
        QFETCH(QString, command);
        QFETCH(QString, said);
        Form1 form;
        chooseAndHear(form, command);
        if (command == QLatin1String("HRHM")) {
            fill(form, {{"Text1", "25"}, {"Text2", "3000"}, {"Text3", "100"}});
        } else {
            fill(form, {{"Text1", "1000"}, {"Text2", "2000"}});
        }
        announced.clear();
        form.button("Command1")->click();
        QTRY_COMPARE(announced, QStringList{said});
        QCOMPARE(form.label("Label9")->text(),
                 QString::fromLatin1(command == "HRHM" ? "M2" : "M3"));
    }

    // What a command does where the focus is not is said at once: the calculation a mode command
    // lays out, Reset, a paste that fills several fields, a copied calculation, and the mode and
    // result the window stands in when the sheet gives it back.
    void commandsToldWhereTheFocusIsNot() {
        Form1 form;
        form.choose("mwy");
        QTRY_COMPARE(announced, QStringList{"圆桶重量，3 个尺寸"});
        announced.clear();
        form.choose("myr");
        QTRY_COMPARE(announced, QStringList{"耳座安装尺寸，7 个尺寸"});
        announced.clear();

        chooseAndHear(form, "mwy");
        QGuiApplication::clipboard()->setText(QStringLiteral("219\n200\n1000\n"));
        QLineEdit* outer = form.field("Text1");
        outer->setFocus();
        QTest::keyClick(outer, Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(announced, QStringList{"已粘贴 3 个数值：圆柱体外径（D）到圆柱体长度（L）"});
        announced.clear();

        form.button("Command1")->click();
        QTRY_COMPARE(announced.size(), 1);
        announced.clear();
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_COMPARE(announced, QStringList{"已复制整个计算"});
        announced.clear();

        form.choose("mwz");
        QPointer<QWidget> sheet = form1_test::shownTopLevels(QStringLiteral("FORM2")).value(0);
        QVERIFY(sheet);
        QCoreApplication::processEvents();
        announced.clear();
        sheet->close();
        QTRY_COMPARE(announced, QStringList{"圆桶重量，3 个尺寸，结果 49.3701415 kg"});
        announced.clear();

        form.button("Command2")->click();
        QTRY_COMPARE(announced, QStringList{"已清空尺寸和结果"});
    }

    // A reader says the window that became active and its focus, each cutting short what it was
    // saying: a text for a window coming back is told once it is active, or, should it never be,
    // after about a second.
    void toldOnceTheWindowIsActive() {
        QWidget active;
        active.show();
        QApplication::setActiveWindow(&active);
        QWidget coming;
        coming.setAttribute(Qt::WA_ShowWithoutActivating);
        coming.show();
        QVERIFY(QTest::qWaitForWindowExposed(&coming));
        toolkit::announceOnceActive(&coming, QStringLiteral("back"));
        QTest::qWait(300);
        QCOMPARE(announced, QStringList());
        QApplication::setActiveWindow(&coming);
        QTRY_COMPARE(announced, QStringList{"back"});

        announced.clear();
        toolkit::announceOnceActive(&coming, QStringLiteral("already active"));
        QTRY_COMPARE(announced, QStringList{"already active"});

        announced.clear();
        QWidget never;
        never.setAttribute(Qt::WA_ShowWithoutActivating);
        never.show();
        QElapsedTimer waited;
        waited.start();
        toolkit::announceOnceActive(&never, QStringLiteral("unheard of no more"));
        QTRY_COMPARE_WITH_TIMEOUT(announced, QStringList{"unheard of no more"}, 3000);
        QVERIFY2(waited.elapsed() >= 900, qPrintable(QString::number(waited.elapsed())));
    }

    // Orca drops a notification while more than 50 updates wait, so a mode command tells only
    // what changed: not the emptying of each field, nor a name or description set again as it was.
    void modeCommandTellsOnlyWhatChanged_data() {
        QTest::addColumn<QString>("next");
        QTest::newRow("the same mode again") << QStringLiteral("mwy");
        QTest::newRow("another mode") << QStringLiteral("myr");
    }
    void modeCommandTellsOnlyWhatChanged() {
        QFETCH(QString, next);
        Form1 form;
        chooseAndHear(form, "mwy");
        const QStringList filled{"Text1", "Text2", "Text3"};
        for (const QString& name : filled) {
            form.field(name)->setText(QStringLiteral("219"));
        }
        told.clear();
        chooseAndHear(form, next);
        for (const QString& name : filled) {
            QCOMPARE(form.field(name)->text(), QString());
            const QList<QAccessible::Event> types = toldOf(form.field(name));
            QVERIFY2(!types.contains(QAccessible::TextRemoved) &&
                         !types.contains(QAccessible::TextUpdated),
                     qPrintable(name));
        }
        if (next == QLatin1String("mwy")) {
            for (const Told& update : told) {
                QVERIFY2(update.type != QAccessible::NameChanged &&
                             update.type != QAccessible::DescriptionChanged,
                         qPrintable(update.object->objectName()));
            }
        }
    }

    void sheetCommandsTold() {
        Form1 form;
        QPointer<TotalWeightSheet> sheet = TotalWeightSheet::open(form.get());
        QCoreApplication::processEvents();
        announced.clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n"));
        sheet->cell(5)->setFocus();
        QTest::keyClick(sheet->cell(5), Qt::Key_V, Qt::ControlModifier);
        QTRY_COMPARE(announced, QStringList{"已粘贴 3 个数值：第 5 格到第 3 格"});
        announced.clear();
        sheet->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QTRY_COMPARE(announced, QStringList{"已清空所有格"});
        sheet->close();
    }

    // The result is said with its unit the moment it is written, a failure with its note; both
    // stay on 计算结果 for "where am I" until the result is emptied.
    void computeOutcomesToldWithoutMovingTheFocus() {
        Form1 form;
        chooseAndHear(form, "mwy");
        fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        QPushButton* compute = form.button("Command1");
        compute->setFocus();
        compute->click();
        QTRY_COMPARE(announced, QStringList{"49.3701415 kg"});
        QCOMPARE(description(compute), QStringLiteral("49.3701415 kg"));
        QCOMPARE(form->focusWidget(), compute);

        // The same result again is news again: the user pressed Enter once more.
        compute->click();
        QTRY_COMPARE(announced, QStringList({"49.3701415 kg", "49.3701415 kg"}));
        announced.clear();

        chooseAndHear(form, "myr");
        QCOMPARE(description(compute), QString());
        fill(form, {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text6", "100000"}});
        compute->click();
        QTRY_COMPARE(announced, QStringList{kNegativeRoot});
        QCOMPARE(description(compute), kNegativeRoot);
        QCOMPARE(form->focusWidget(), compute);

        form.button("Command2")->click();
        QCOMPARE(description(compute), QString());
    }

    // A result turning old is told once, with the note of the press that made it old if there
    // is one; it stays old, untold, through further changes.
    void oldResultToldOnce() {
        Form1 form;
        chooseAndHear(form, "mwy");
        fill(form, {{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.button("Command1")->click();
        QTRY_COMPARE(announced.size(), 1);
        announced.clear();
        QLineEdit* length = form.field("Text3");
        length->setFocus();
        QTest::keyClick(length, Qt::Key_End);
        QTest::keyClicks(length, QStringLiteral("00"));
        QTRY_COMPARE(announced, QStringList{"结果已过时"});
        QCOMPARE(form.field("Text5")->accessibleName(), QStringLiteral("结果 kg，已过时"));
        QCOMPARE(description(form.button("Command1")), QStringLiteral("49.3701415 kg，已过时"));
        form.box("Check1")->click();
        QCoreApplication::processEvents();
        QCOMPARE(announced, QStringList{"结果已过时"});

        form.field("Text1")->setText(QStringLiteral("219"));
        form.field("Text3")->setText(QStringLiteral("1000"));
        form.box("Check2")->click();
        form.button("Command1")->click();
        QTRY_COMPARE(announced.size(), 2);
        announced.clear();
        QCOMPARE(description(form.button("Command1")), QStringLiteral("49.3701415 kg"));
        form.field("Text1")->setText(QStringLiteral("1e400"));
        form.button("Command1")->click();
        QTRY_COMPARE(announced, QStringList{"无法计算：数值超出范围\n结果已过时"});
        // 计算结果 tells the failure, which is not old.
        QCOMPARE(description(form.button("Command1")), QStringLiteral("无法计算：数值超出范围"));

        QPointer<TotalWeightSheet> sheet = TotalWeightSheet::open(form.get());
        sheet->cell(1)->setText(QStringLiteral("12.5"));
        auto* sum = sheet->findChild<QPushButton*>(QStringLiteral("Command1"));
        sum->click();
        QCoreApplication::processEvents();
        announced.clear();
        sheet->cell(2)->setText(QStringLiteral("1"));
        QTRY_COMPARE(announced, QStringList{"结果已过时"});
        QCOMPARE(description(sum), QStringLiteral("12.5 公斤，已过时"));
        sheet->close();
    }

    // A result that comes with a note is said with it, as one: the second announcement of one
    // press would cut the first short.
    void resultAndNoteSaidTogether() {
        Form1 form;
        chooseAndHear(form, "mwy");
        fill(form, {{"Text1", "219.5.5"}, {"Text2", "200"}, {"Text3", "1000"}});
        form.button("Command1")->click();
        QTRY_COMPARE(announced.size(), 1);
        const QString result = form.field("Text5")->text();
        QVERIFY(!result.isEmpty());
        QVERIFY2(announced[0].startsWith(result + QStringLiteral(" kg\n")),
                 qPrintable(announced[0]));
        QVERIFY2(announced[0].contains(QStringLiteral("读作 219.5")), qPrintable(announced[0]));
    }

    // An announcement is news once: the window shown again must not say it again.
    void announcementNotRepeatedWhenTheWindowReturns() {
        Form1 form;
        chooseAndHear(form, "mwl");
        fill(form, {{"Text1", "1000"}, {"Text2", "500"}, {"Text3", "10"}});
        form.button("Command1")->click();
        QTRY_COMPARE(announced, QStringList{"39.5 kg"});
        form->hide();
        form->show();
        QCoreApplication::processEvents();
        QCOMPARE(announced, QStringList{"39.5 kg"});
    }

    void sheetIsAWindowWithNumberedCells() {
        Form1 form;
        QPointer<TotalWeightSheet> sheet = TotalWeightSheet::open(form.get());
        QAccessibleInterface* window = accessible(sheet);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form2"));
        QVERIFY2(window->text(QAccessible::Description).contains(QStringLiteral("总重")),
                 qPrintable(window->text(QAccessible::Description)));
        for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
            QAccessibleInterface* cell = accessible(sheet->cell(number));
            QCOMPARE(cell->role(), QAccessible::EditableText);
            QCOMPARE(cell->text(QAccessible::Name), QString::number(number));
        }
        sheet->close();
    }

    // A reader presents an empty cell by its name, the number beside it: that number label is
    // nameless until its cell holds a value, and is told when it gains or loses its name.
    void numberLabelNamedBesideAValueOnly() {
        Form1 form;
        QPointer<TotalWeightSheet> sheet = TotalWeightSheet::open(form.get());
        auto* label = sheet->findChild<QLabel*>(QStringLiteral("Label37"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("37"));
        QAccessibleInterface* named = accessible(label);
        QCOMPARE(named->role(), QAccessible::StaticText);
        QCOMPARE(named->text(QAccessible::Name), QString());

        told.clear();
        sheet->cell(37)->setText(QStringLiteral("1"));
        QCOMPARE(named->text(QAccessible::Name), QStringLiteral("37"));
        QCOMPARE(toldOf(label), QList<QAccessible::Event>{QAccessible::NameChanged});
        told.clear();
        sheet->cell(37)->setText(QStringLiteral("12.5"));
        QCOMPARE(toldOf(label), QList<QAccessible::Event>());
        QCOMPARE(accessible(sheet->findChild<QLabel*>(QStringLiteral("Label36")))
                     ->text(QAccessible::Name),
                 QString());

        sheet->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(named->text(QAccessible::Name), QString());
        QCOMPARE(toldOf(label), QList<QAccessible::Event>{QAccessible::NameChanged});
        sheet->close();
    }

    // A reader works through every update before it speaks again: the cells' creation texts and
    // their emptying, unseen by anyone, would hold back "Form2" for seconds, as did the showing
    // of each of the 200 controls. The sheet itself appearing and the focus on 求 和 are what the
    // reader speaks, and are told; later edits of a cell, by keys or by 归 零, are told as any
    // field's.
    void sheetOpeningTellsOnlyWhatIsSeen() {
        Form1 form;
        told.clear();
        QPointer<TotalWeightSheet> sheet = TotalWeightSheet::open(form.get());
        QApplication::setActiveWindow(sheet);  // as the window manager does
        auto* sum = sheet->findChild<QPushButton*>(QStringLiteral("Command1"));
        QVERIFY(toldOf(sheet).contains(QAccessible::ObjectShow));
        QTRY_VERIFY(toldOf(sum).contains(QAccessible::Focus));
        // Nor that each cell and number label is now shown: the window's showing shows them.
        int cellUpdates = 0;
        for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
            QCOMPARE(sheet->cell(number)->text(), QString());
            const auto* label = sheet->findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
            QVERIFY(label);
            cellUpdates += int(toldOf(sheet->cell(number)).size() + toldOf(label).size());
        }
        QCOMPARE(cellUpdates, 0);

        toolkit::EntryField* first = sheet->cell(1);
        first->setFocus();
        told.clear();
        QTest::keyClicks(first, QStringLiteral("12.5"));
        QCOMPARE(toldInserted(first), QStringList({"1", "2", ".", "5"}));
        told.clear();
        sheet->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        QCOMPARE(first->text(), QString());
        QVERIFY(toldOf(first).contains(QAccessible::TextRemoved));
        sheet->close();
    }

    // The guard keeps quiet what is inside its widget and nothing else, nests, and gives the
    // updates back to the handler that had them before.
    void unspokenChangesKeepOnlyTheirWidgetQuiet() {
        QWidget quiet;
        auto* inside = new QLineEdit(new QWidget(&quiet));
        QWidget other;
        auto* outside = new QLineEdit(&other);
        QWidget nested;
        auto* inNested = new QLineEdit(&nested);
        {
            const toolkit::UnspokenChanges guard(&quiet);
            inside->setText(QStringLiteral("1"));
            outside->setText(QStringLiteral("2"));
            {
                const toolkit::UnspokenChanges inner(&nested);
                inNested->setText(QStringLiteral("3"));
                inside->setText(QStringLiteral("4"));
            }
            inNested->setText(QStringLiteral("5"));
        }
        QCOMPARE(toldOf(inside), QList<QAccessible::Event>());
        QCOMPARE(toldInserted(outside), QStringList{"2"});
        QCOMPARE(toldInserted(inNested), QStringList{"5"});
        QVERIFY(QAccessible::installUpdateHandler(record) == &record);

        told.clear();
        inside->setText(QStringLiteral("6"));
        QCOMPARE(toldInserted(inside), QStringList{"6"});
    }

    // 求 和 says the sum with its unit, or that it is out of range, which has no unit.
    void sumTold_data() {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("said");
        QTest::newRow("a sum") << QStringList{"12.5", "30"} << QStringLiteral("42.5 公斤");
        QTest::newRow("nothing typed") << QStringList{} << QStringLiteral("0 公斤");
        QTest::newRow("beyond range")
            << QStringList{"1e308", "1e308"} << QStringLiteral("超出范围");
    }
    void sumTold() {
        QFETCH(QStringList, cells);
        QFETCH(QString, said);
        Form1 form;
        QPointer<TotalWeightSheet> sheet = TotalWeightSheet::open(form.get());
        for (int i = 0; i < cells.size(); ++i) {
            sheet->cell(i + 1)->setText(cells[i]);
        }
        auto* sum = sheet->findChild<QPushButton*>(QStringLiteral("Command1"));
        QCOMPARE(sheet->focusWidget(), sum);
        sum->click();
        QTRY_COMPARE(announced, QStringList{said});
        QCOMPARE(description(sum), said);
        QCOMPARE(sheet->focusWidget(), sum);
        sheet->close();
    }

    // Opened, the box is read as a message box is: its title, then the program, its version and
    // its text, whose blanks only place it on the screen.
    void aboutBoxReadAsAMessageBox() {
        Form1 form;
        QPointer<AboutBox> box = openAboutBox(form.get());
        QAccessibleInterface* window = accessible(box);
        QCOMPARE(window->role(), QAccessible::Dialog);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("关于我的应用程序"));
        QCOMPARE(window->text(QAccessible::Description),
                 QStringLiteral("计算程序 版本 1.3.10。本程序可以进行压力容器设计时的辅助计算 "
                                "请使用者提出宝贵意见！"));
        QCOMPARE(name(box->findChild<QPushButton*>(QStringLiteral("cmdOK"))),
                 QStringLiteral("确定"));
        // Tab stops on the portrait: it is named, not a nameless filler.
        QVERIFY(!name(box->findChild<QWidget*>(QStringLiteral("picIcon"))).isEmpty());
        box->close();
    }
};

PVCALC_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
