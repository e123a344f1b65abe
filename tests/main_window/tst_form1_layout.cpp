// Form1 as created and as each mode command lays it out; the choice pair and Reset.

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <algorithm>
#include <span>
#include <string_view>

#include "form1_expectations.h"
#include "form1_test_support.h"
#include "main_window/mode_geometry.h"
#include "support/test_application.h"

using form1_test::child;
using form1_test::Form1;
namespace expect = form1_expect;

// Drives a real Form1 through its menu commands, check boxes and buttons and compares what results
// with the tables in form1_expect. Qt Test runs a slot named X once for each row that X_data adds.
// Apart from the check on the geometry table, each test builds its own Form1, so no mode, tick or
// text carries over from one row to the next. A test chooses a mode first, since the fields exist
// only from then on, and then reads or changes controls by object name. The choice pair and the
// density in Text4 are checked together: Check1 goes with 8, Check2 with 7.9.
class Form1LayoutTest : public QObject {
    Q_OBJECT
private slots:

    void startShowsOnlyTheBanner() {
        Form1 form;
        QVERIFY(form.ready());
        QCOMPARE(form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("计算程序"));
        QVERIFY(!form->windowIcon().pixmap(32, 32).isNull());
        // The tag holds the number of the chosen mode, so an empty tag means that no mode command
        // has run yet.
        QVERIFY(form->tag().isEmpty());
        QLabel* banner = form.label("Label0");
        QVERIFY(banner->isVisible());
        // The banner is a little larger than the client area, 7575 by 4815 twips against 7560 by
        // 4755, so it covers the whole of it.
        QCOMPARE(banner->geometry(), toolkit::rectFromTwips(0, 0, 7575, 4815));
        // The search goes through all levels below the surface, so a control that is visible at
        // the start by mistake fails here under its own name.
        for (QWidget* control : form.surface()->findChildren<QWidget*>()) {
            QVERIFY2(control == banner || !control->isVisible(), qPrintable(control->objectName()));
        }
        QCOMPARE(banner->text(), QStringLiteral("                   欢迎使用计算程序 "));
        QCOMPARE(banner->palette().color(QPalette::Window), QColor(128, 128, 255));
    }

    // Every control stands where it was made until a mode moves it. These modes move their
    // picture only.
    void controlsAsCreated_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("mwy") << "mwy";
        QTest::newRow("PGHM") << "PGHM";
    }
    // A command has to be chosen before the places can be compared, because the fields are not
    // there until the first one. Geometry is read from hidden controls too, so it does not matter
    // which of them the mode shows.
    void controlsAsCreated() {
        QFETCH(QString, command);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        for (const expect::Place& place : expect::createdPlaces()) {
            // The mode's own picture is the one control these commands move, so its created place
            // no longer holds. The names are compared as text, because equal names in two tables
            // need not share a pointer.
            if (QLatin1String(place.name) == QLatin1String(expect::mode(command).picture)) {
                continue;
            }
            QVERIFY2(
                child(form.get(), place.name)->geometry() == toolkit::rectFromTwips(place.twips),
                place.name);
        }
        QCOMPARE(form.button("Command1")->text(), QStringLiteral("计算结果"));
        QCOMPARE(form.button("Command2")->text(), QStringLiteral("归 零"));
        QVERIFY(!form.button("Command1")->isDefault() && !form.button("Command2")->isDefault());
    }

    // The size and the screen position are those of the central surface, not of the window, so the
    // frame, title bar and menu bar do not count towards either.
    void clientAreaSizeColourAndPlace() {
        Form1 form;
        QVERIFY(form.ready());
        toolkit::DrawingSurface* surface = form.surface();
        QCOMPARE(form->centralWidget(), surface);
        QCOMPARE(surface->size(), toolkit::sizeFromTwips(7560, 4755));
        QCOMPARE(surface->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(surface->mapToGlobal(QPoint(0, 0)),
                 QPoint(toolkit::pixels(3855), toolkit::pixels(3465)));
    }

    // One row per control, named after it, so a failure names the control whose font is wrong.
    // Sizes are in pixels, which keeps the expectation independent of how points are converted.
    void controlFonts_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        for (const char* caption :
             {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"}) {
            QTest::newRow(caption) << caption << 16 << true << false;
        }
        for (const char* field : expect::kFields) {
            QTest::newRow(field) << field << 16 << false << false;
        }
        QTest::newRow("Command2") << "Command2" << 16 << true << false;
        QTest::newRow("Command1") << "Command1" << 14 << true << false;
        for (const char* windowFont : {"Text5", "Label9", "Label10", "Label15", "Check1"}) {
            QTest::newRow(windowFont) << windowFont << 24 << false << false;
        }
        QTest::newRow("Label0") << "Label0" << 48 << true << true;
    }
    void controlFonts() {
        QFETCH(QString, control);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        Form1 form;
        form.choose("mwy");  // the fields exist from the first mode command; no mode sets a font
        const QFont font = child(form.get(), control)->font();
        QCOMPARE(font.pixelSize(), pixelSize);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        const QString family = control == QLatin1String("Label0")
                                   ? QString::fromUtf8(toolkit::kLiShu)
                                   : QString::fromUtf8(toolkit::kSongTi);
        // family() gives the family that was asked for, not the face the system substitutes, so
        // this holds even where the font is not installed. What is really drawn matters only in
        // captionsTellLFromOne, which skips itself when a fallback face is in use.
        QCOMPARE(font.family(), family);
    }

    // The captions name dimensions l1, l2, l3 beside digits: their l and 1 must not look alike,
    // as they do in the Linux substitute for 宋体, and the caption keeps its size and line.
    // Drawn one over the other, the two differ in a few pixels there, in dozens in a face that
    // tells them apart.
    void captionsTellLFromOne() {
        if (!form1_test::songTiDrawnAsPlanned()) {
            QSKIP("宋体 is drawn in a fallback face here");
        }
        Form1 form;
        QVERIFY(form.ready());
        form.choose(QStringLiteral("myr"));
        QLabel* caption = form.label(QStringLiteral("Label6"));
        // Both texts are drawn by the same label, so the two images have the same size, font and
        // background, and the loops below can compare them pixel by pixel.
        const auto drawn = [&](const char* text) {
            caption->setText(QString::fromLatin1(text));
            return caption->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        };
        // The texts differ in one glyph only: the same two spaces before it and the same 2 after
        // it. Any differing pixel therefore comes from l against 1.
        const QImage l = drawn("  l2");
        const QImage one = drawn("  12");
        int differing = 0;
        for (int y = 0; y < l.height(); ++y) {
            for (int x = 0; x < l.width(); ++x) {
                // The comparison counts as 1 or 0. The threshold of 96 out of 255 grey levels
                // keeps faint differences at the smoothed edges of the strokes out of the count.
                differing += std::abs(qGray(l.pixel(x, y)) - qGray(one.pixel(x, y))) > 96;
            }
        }
        // Twelve lies between the few pixels of a face where the two look alike and the dozens of
        // one that tells them apart.
        QVERIFY2(differing >= 12, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
        // The face that tells l from 1 must not change the caption's size or line height, or the
        // text would sit differently in its row.
        QCOMPARE(caption->font().pixelSize(), 16);
        const QFont songTi = toolkit::windowFont(toolkit::kSongTi, 12, true);
        QCOMPARE(caption->fontMetrics().height(), QFontMetrics(songTi).height());
    }

    void menus() {
        Form1 form;
        QVERIFY(form.ready());
        const QList<QAction*> bar = form->menuBar()->actions();
        // Each list is one menu flattened: the menu's object name and title, then a name and a
        // text for each action in order. The pair of empty strings in the JL menu stands for its
        // separator, which has neither.
        const QStringList expected[] = {
            {"mw", "重量计算&W", "mwy", "圆桶重量&Y", "mwl", "立方体重量&L", "mwz", "总重&Z"},
            {"my", "装配参数计算&Y", "myj", "接管高度&J", "myr", "耳座安装尺寸&R", "RJJS",
             "容积计算&R"},
            {"hrmj", "换热面积&M", "JTHM", "夹套换热面积&J", "PGHM", "盘管换热面积&P", "HRHM",
             "换热管换热面积&H"},
            {"JL", "记录&J", "jsjl", "计算记录&J", "", "", "sheetTitleBlock", "计算书标题栏…(&T)",
             "sheetPreview", "打印预览…(&V)", "sheetPrint", "打印…(&P)", "sheetSavePdf",
             "另存为 PDF…(&S)"},
            {"HELP", "帮助&H", "ZC", "关于我的应用程序&L"},
        };
        // The record's and printing's shortcuts, which the menu shows.
        const QMap<QString, QKeySequence> shortcuts{
            {QStringLiteral("jsjl"), QKeySequence(Qt::CTRL | Qt::Key_H)},
            {QStringLiteral("sheetPrint"), QKeySequence(Qt::CTRL | Qt::Key_P)}};
        // QCOMPARE leaves the test when the sizes differ, so the loop below never indexes past the
        // five lists in expected.
        QCOMPARE(bar.size(), 5);
        for (int i = 0; i < bar.size(); ++i) {
            QMenu* menu = bar[i]->menu();
            QVERIFY(menu);
            QStringList actual{menu->objectName(), bar[i]->text()};
            for (QAction* action : menu->actions()) {
                actual << action->objectName() << action->text();
                // value() returns an empty key sequence for a name that is not in the map, so this
                // also checks that every other action has no shortcut.
                QCOMPARE(action->shortcut(), shortcuts.value(action->objectName()));
                QVERIFY(!action->isCheckable() && action->isEnabled());
            }
            QCOMPARE(actual, expected[i]);
        }
        // The five titles stand on one line.
        for (QAction* title : bar) {
            // A menu bar too narrow for its titles wraps them onto a second line. Equal tops rule
            // that out, and the height check below makes sure that the bar is no taller than a
            // single title.
            QCOMPARE(form->menuBar()->actionGeometry(title).top(),
                     form->menuBar()->actionGeometry(bar.front()).top());
        }
        QCOMPARE(form->menuBar()->height(), form->menuBar()->actionGeometry(bar.front()).height());
    }

    // Each mode command after one of the other layout, so that no place is left over.
    void modeLayout_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        for (const expect::Mode& m : expect::modes()) {
            // The command before is picked from the opposite layout: JTHM before a narrow mode,
            // myr before a wide one. A control the tested command fails to move or hide then
            // stands visibly wrong, which starting from a fresh form would not show.
            const char* before = m.narrow ? "JTHM" : "myr";
            QTest::addRow("%s after %s", m.command, before) << before << m.command;
            QTest::addRow("%s from start", m.command) << "" << m.command;
            // Choosing the same mode twice must give the same layout as choosing it once.
            QTest::addRow("%s twice", m.command) << m.command << m.command;
        }
    }
    // The geometry table and the mode records are written apart: each mode has exactly one row
    // of geometry, and no row stands for a mode there is not.
    void everyModeHasOneGeometryRow() {
        const std::span<const mode_geometry::ModeGeometry> table = mode_geometry::modeGeometry();
        // The size check and the count work together. With as many rows as modes and exactly one
        // row for each mode, no row is left over that could belong to an unknown mode.
        QCOMPARE(table.size(), core::kModes.size());
        for (const core::Mode& mode : core::kModes) {
            QCOMPARE(std::count_if(table.begin(), table.end(),
                                   [&](const auto& row) { return row.mode == mode.number; }),
                     1);
        }
    }

    // Compares every created control with the tables after the command: first whether it is shown,
    // then, for shown ones only, where it stands. The place of a hidden control is left open,
    // since nobody sees it.
    void modeLayout() {
        QFETCH(QString, before);
        QFETCH(QString, command);
        const expect::Mode& m = expect::mode(command);
        Form1 form;
        QVERIFY(form.ready());
        if (!before.isEmpty()) {
            form.choose(before);
        }
        form.choose(command);
        QCOMPARE(form->tag(), QString::number(m.number));
        for (const expect::Place& place : expect::createdPlaces()) {
            const QString name = QString::fromLatin1(place.name);
            QWidget* control = child(form.get(), name);
            const bool shown = expect::shows(m, name);
            QVERIFY2(control->isVisible() == shown, place.name);
            if (shown) {
                const QRect twips = expect::placeIn(m, name);
                QVERIFY2(
                    control->geometry() ==
                        toolkit::rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height()),
                    qPrintable(name + QStringLiteral(" at ") + QString::number(control->x()) +
                               QLatin1Char(',') + QString::number(control->y())));
            }
        }
        for (int row = 0; row < 7; ++row) {
            // A null caption means that the mode has no text for that row, so whatever the label
            // still holds there is not checked. Row 0 is Label1, hence the + 1.
            if (const char* caption = m.captions[row]) {
                const QString label = QStringLiteral("Label%1").arg(row + 1);
                QCOMPARE(form.label(label)->text(), QString::fromUtf8(caption));
            }
        }
        for (const char* unit : expect::kUnits) {
            QCOMPARE(form.label(unit)->text(), QStringLiteral("mm"));
        }
        QVERIFY(form.label("Label9")->text().isEmpty());
    }

    // A screen reader tells the fields apart by their row's caption.
    void accessibleNames_data() {
        QTest::addColumn<QString>("command");
        for (const expect::Mode& m : expect::modes()) {
            QTest::newRow(m.command) << m.command;
        }
    }
    void accessibleNames() {
        QFETCH(QString, command);
        const expect::Mode& m = expect::mode(command);
        Form1 form;
        form.choose(command);
        for (int row = 0; row < 7; ++row) {
            const QString caption = QString::fromUtf8(m.captions[row]).trimmed();
            // A row without a caption gives an empty string here, as does one of spaces only, and
            // there is then no name to expect. Trimming also drops the spaces that captions carry
            // for alignment.
            if (caption.isEmpty()) {
                continue;
            }
            QWidget* field = child(form.get(), expect::kFields[row]);
            // isVisibleTo asks whether the field would be seen if the form were shown, so the
            // check does not depend on the window being on screen.
            if (field->isVisibleTo(form.get())) {
                QCOMPARE(field->accessibleName(), caption);
            }
            // The last two rows can hold a check box as well: row 5 is paired with Check1 and row
            // 6 with Check2. A box that the mode shows takes the same caption as the field.
            if (row >= 5 && form.box(row == 5 ? "Check1" : "Check2")->isVisibleTo(form.get())) {
                QCOMPARE(form.box(row == 5 ? "Check1" : "Check2")->accessibleName(), caption);
            }
        }
        QCOMPARE(form.field("Text5")->accessibleName(), QStringLiteral("结果"));
    }

    // Neither Reset nor a second mode command may bring the banner back once the first command has
    // hidden it.
    void bannerGoneForGood() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("PGHM");
        form.button("Command2")->click();
        form.choose("mwy");
        QVERIFY(!form.label("Label0")->isVisible());
    }

    void modeCommandEmptiesFields_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("emptied");
        for (const expect::Mode& mode : expect::modes()) {
            QStringList emptied;
            // Text4 too, but the pair set afterwards may write it again: the pair's own test.
            for (const char digit : std::string_view(mode.emptied)) {
                if (digit != '4') {
                    emptied << QStringLiteral("Text%1").arg(digit);
                }
            }
            QTest::newRow(mode.command) << mode.command << emptied;
        }
    }
    void modeCommandEmptiesFields() {
        QFETCH(QString, command);
        QFETCH(QStringList, emptied);
        Form1 form;
        // Any mode would do here. One has to be chosen so that the fields exist and can be given
        // their old text.
        form.choose("myr");
        form.box("Check1")->setChecked(true);  // a pair that the command leaves as it is
        for (const char* name :
             {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
            form.field(name)->setText(QStringLiteral("old"));
        }
        form.label("Label9")->setText(QStringLiteral("mm"));
        form.choose(command);
        for (const char* name :
             {"Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
            // Checks both directions: a field in the list must be empty, and a field outside it
            // must still hold its old text.
            QCOMPARE(form.field(name)->text().isEmpty(), emptied.contains(QLatin1String(name)));
        }
        QVERIFY(form.label("Label9")->text().isEmpty());
    }

    // The pair's end state for every mode command and every state the pair can be in.
    void choicePairAfterCommand_data() {
        QTest::addColumn<QString>("prior");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("check1");
        QTest::addColumn<bool>("check2");
        QTest::addColumn<QString>("density");
        // Rows that expect this text say that the command found its box already ticked and did not
        // write the density again. Rows that expect 7.9 or 8 say that it did write.
        const QString kept = QStringLiteral("kept");
        for (const char* command : {"mwy", "mwl"}) {
            QTest::addRow("%s from start", command) << "" << command << false << true << "7.9";
            QTest::addRow("%s, Check1 ticked", command)
                << "Check1" << command << false << true << "7.9";
            QTest::addRow("%s, Check2 ticked", command)
                << "Check2" << command << false << true << kept;
        }
        for (const char* command : {"myj", "RJJS"}) {
            QTest::addRow("%s from start", command) << "" << command << true << false << "8";
            QTest::addRow("%s, Check1 ticked", command)
                << "Check1" << command << true << false << kept;
            QTest::addRow("%s, Check2 ticked", command)
                << "Check2" << command << true << false << "8";
        }
        // These commands ask for no particular box. With nothing ticked the pair stays empty, but
        // once either box is ticked they end on Check2 and write 7.9, even over the text put there
        // while Check2 was already ticked.
        for (const char* command : {"myr", "JTHM", "PGHM", "HRHM"}) {
            QTest::addRow("%s from start", command) << "" << command << false << false << "";
            QTest::addRow("%s, Check1 ticked", command)
                << "Check1" << command << false << true << "7.9";
            QTest::addRow("%s, Check2 ticked", command)
                << "Check2" << command << false << true << "7.9";
        }
    }
    void choicePairAfterCommand() {
        QFETCH(QString, prior);
        QFETCH(QString, command);
        QFETCH(bool, check1);
        QFETCH(bool, check2);
        QFETCH(QString, density);
        Form1 form;
        if (!prior.isEmpty()) {
            // Reaches the wanted state through a command that ends there from a fresh form: myj
            // ticks Check1, mwy ticks Check2. The check on the next line guards that assumption.
            form.choose(prior == QLatin1String("Check1") ? "myj" : "mwy");
            QVERIFY(form.box(prior)->isChecked());
            // A text no rule writes, to see whether the command leaves the density alone.
            form.field("Text4")->setText(QStringLiteral("kept"));
        }
        form.choose(command);
        QCOMPARE(form.box("Check1")->isChecked(), check1);
        QCOMPARE(form.box("Check2")->isChecked(), check2);
        QCOMPARE(form.field("Text4")->text(), density);
    }

    // Steps are mode commands, or "click Check1" / "click Check2".
    void choicePairSequences_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("check1");
        QTest::addColumn<bool>("check2");
        QTest::addColumn<QString>("density");
        QTest::newRow("耳座安装尺寸 from start") << QStringList{"myr"} << false << false << "";
        QTest::newRow("then 圆桶重量") << QStringList{"myr", "mwy"} << false << true << "7.9";
        QTest::newRow("圆桶 ticked, 盘管换热面积")
            << QStringList{"myj", "click Check2", "PGHM"} << false << true << "7.9";
        // Traced step by step: myj ticks Check1 with 8, the click moves the tick to Check2 with
        // 7.9, PGHM keeps it there, and RJJS moves it back to Check1 with 8.
        QTest::newRow("then 容积计算")
            << QStringList{"myj", "click Check2", "PGHM", "RJJS"} << true << false << "8";
        QTest::newRow("不锈钢, 立方体重量")
            << QStringList{"mwy", "click Check1", "mwl"} << false << true << "7.9";
        // The first click ticks Check1 and the second unticks it, which hands the tick back to
        // Check2. So mwy finds its box ticked already and the density stays 7.9.
        QTest::newRow("two weights in a row")
            << QStringList{"mwl", "click Check1", "click Check1", "mwy"} << false << true << "7.9";
    }
    void choicePairSequences() {
        QFETCH(QStringList, steps);
        QFETCH(bool, check1);
        QFETCH(bool, check2);
        QFETCH(QString, density);
        Form1 form;
        QVERIFY(form.ready());
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("click "))) {
                // "click " is six characters long, so mid(6) leaves the name of the box.
                QTest::mouseClick(form.box(step.mid(6)), Qt::LeftButton);
            } else {
                form.choose(step);
            }
        }
        QCOMPARE(form.box("Check1")->isChecked(), check1);
        QCOMPARE(form.box("Check2")->isChecked(), check2);
        QCOMPARE(form.field("Text4")->text(), density);
    }

    // Every click moves the tick to the other box, whichever box was clicked.
    void choicePairClicks_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("densities");
        // mwy starts with Check2 ticked. Clicking it unticks it and ticks Check1, giving 8;
        // clicking it again brings the tick back, giving 7.9. So densities holds the expected text
        // after each click, in step with clicks.
        QTest::newRow("mode 1, ticked Check2 twice")
            << "mwy" << QStringList{"Check2", "Check2"} << QStringList{"8", "7.9"};
        QTest::newRow("mode 2, each box in turn")
            << "mwl" << QStringList{"Check1", "Check2", "Check1"} << QStringList{"8", "7.9", "8"};
        QTest::newRow("mode 4, ticked Check1")
            << "myj" << QStringList{"Check1"} << QStringList{"7.9"};
    }
    void choicePairClicks() {
        QFETCH(QString, command);
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, densities);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        for (qsizetype i = 0; i < clicks.size(); ++i) {
            QCheckBox* box = form.box(clicks[i]);
            const bool wasTicked = box->isChecked();
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
            // The expected density also tells which box must be ticked, so exactly one of the two
            // is ticked after every click.
            QCOMPARE(form.box("Check1")->isChecked(), densities[i] == QLatin1String("8"));
            QCOMPARE(form.box("Check2")->isChecked(), densities[i] == QLatin1String("7.9"));
            QCOMPARE(box->isChecked(), !wasTicked);
            QCOMPARE(form.field("Text4")->text(), densities[i]);
        }
    }

    // Ticking a box from the keyboard must move the tick and write the density just as a mouse
    // click does.
    void spaceOnABoxRunsTheRule() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        form.box("Check1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.box("Check1"), Qt::Key_Space);
        QVERIFY(form.box("Check1")->isChecked());
        QVERIFY(!form.box("Check2")->isChecked());
        QCOMPARE(form.field("Text4")->text(), QStringLiteral("8"));
    }

    // Reset empties the fields and the result, and leaves the ticked box's density in place.
    void resetKeepsTheDensity_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("clickFirst");
        QTest::addColumn<QString>("density");
        QTest::newRow("mode 1, carbon steel") << "mwy"
                                              << ""
                                              << "7.9";
        QTest::newRow("mode 1, stainless") << "mwy"
                                           << "Check1"
                                           << "8";
        QTest::newRow("mode 2, carbon steel") << "mwl"
                                              << ""
                                              << "7.9";
        QTest::newRow("mode 8, ellipsoidal") << "RJJS"
                                             << ""
                                             << "8";
        // With no box ticked there is no density to keep, so Text4 has to stay empty after Reset
        // instead of gaining a default.
        QTest::newRow("mode 3 from start, no box ever ticked") << "myr"
                                                               << ""
                                                               << "";
    }
    void resetKeepsTheDensity() {
        QFETCH(QString, command);
        QFETCH(QString, clickFirst);
        QFETCH(QString, density);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        if (!clickFirst.isEmpty()) {
            QTest::mouseClick(form.box(clickFirst), Qt::LeftButton);
        }
        // The pair is noted before Reset and compared afterwards, so the test needs no column for
        // the ticks.
        const bool check1 = form.box("Check1")->isChecked();
        const bool check2 = form.box("Check2")->isChecked();
        // Text4 is left out of the filling, because its text is what the pair wrote and what must
        // still be there after Reset.
        for (const char* name :
             {"Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
            form.field(name)->setText(QStringLiteral("12"));
        }
        form.label("Label9")->setText(QStringLiteral("kg"));
        form.button("Command2")->click();
        for (const char* name :
             {"Text1", "Text2", "Text3", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
            QVERIFY2(form.field(name)->text().isEmpty(), name);
        }
        QVERIFY(form.label("Label9")->text().isEmpty());
        QCOMPARE(form.field("Text4")->text(), density);
        QCOMPARE(form.box("Check1")->isChecked(), check1);
        QCOMPARE(form.box("Check2")->isChecked(), check2);
        QCOMPARE(form->tag(), QString::number(expect::mode(command).number));
    }

    // After Reset a weight is that of the ticked steel, not 0.
    void weightAfterReset_data() {
        QTest::addColumn<QString>("clickFirst");
        QTest::addColumn<bool>("chooseAgain");
        QTest::addColumn<QString>("weight");
        // The expected text fixes pi at 3.14: 219² - 200² = 7961, times 1000, times 3.14 / 4,
        // times 7.9 / 1000000 gives 49.3701415. A density of 8 in its place gives 49.99508 for
        // stainless.
        QTest::newRow("carbon steel") << "" << false << "49.3701415";
        // The command leaves a ticked carbon steel as it is, and its density with it.
        QTest::newRow("carbon steel, 圆桶重量 again") << "" << true << "49.3701415";
        QTest::newRow("stainless") << "Check1" << false << "49.99508";
    }
    void weightAfterReset() {
        QFETCH(QString, clickFirst);
        QFETCH(bool, chooseAgain);
        QFETCH(QString, weight);
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        if (!clickFirst.isEmpty()) {
            QTest::mouseClick(form.box(clickFirst), Qt::LeftButton);
        }
        // Reset comes before the dimensions are entered, since it would empty them. Only the
        // density is carried across it into the calculation.
        form.button("Command2")->click();
        if (chooseAgain) {
            form.choose("mwy");
        }
        form.field("Text1")->setText("219");
        form.field("Text2")->setText("200");
        form.field("Text3")->setText("1000");
        form.button("Command1")->click();
        QCOMPARE(form.field("Text5")->text(), weight);
    }

    void resetLeavesLayoutAndPrintedLines() {
        Form1 form;
        QVERIFY(form.ready());
        form.choose("mwy");
        form.field("Text1")->setText("219");
        form.button("Command1")->click();
        const QStringList printed = form.surface()->printedLines();
        // Calculating with only Text1 filled prints one line. Checking for it first keeps the
        // comparison after Reset from passing on two empty lists.
        QCOMPARE(printed.size(), 1);
        form.button("Command2")->click();
        QCOMPARE(form.surface()->printedLines(), printed);
        QCOMPARE(form->tag(), QStringLiteral("1"));
        QCOMPARE(form.label("Label1")->text(), QStringLiteral("圆柱体外径（D）"));
        QVERIFY(form.field("Text1")->isVisible() && form.box("Check2")->isVisible());
        QVERIFY(!form.label("Label0")->isVisible());
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the code moc
// generates for it is included below, where the class is complete.
PVCALC_TEST_MAIN(Form1LayoutTest)
#include "tst_form1_layout.moc"
