// Where the sheet's controls stand and how they look, against the layout tables of the sheet.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <array>
#include <memory>

#include "support/test_application.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "total_weight/total_weight_sheet.h"

namespace {

// The sheet's screen rows as the designer drew them, top to bottom: the cells in each row from
// left to right, the row's cell top and its number-label top (twips).
struct ScreenRow {
    std::array<int, 5> cells;
    int cellTop;
    int labelTop;
};
// Numbers fall by one going down a column and rise by ten going right. Rows are 240 twips apart,
// except for the 360 between the rows of cells 51 and 10. The gap from cell top to label top
// varies between 15 and 75, so label tops are listed and not computed.
const ScreenRow kScreenRows[] = {
    {{60, 70, 80, 90, 100}, 0, 60},     {{59, 69, 79, 89, 99}, 240, 300},
    {{58, 68, 78, 88, 98}, 480, 525},   {{57, 67, 77, 87, 97}, 720, 780},
    {{56, 66, 76, 86, 96}, 960, 1005},  {{55, 65, 75, 85, 95}, 1200, 1260},
    {{54, 64, 74, 84, 94}, 1440, 1485}, {{53, 63, 73, 83, 93}, 1680, 1725},
    {{52, 62, 72, 82, 92}, 1920, 1965}, {{51, 61, 71, 81, 91}, 2160, 2205},
    {{10, 20, 30, 40, 50}, 2520, 2535}, {{9, 19, 29, 39, 49}, 2760, 2805},
    {{8, 18, 28, 38, 48}, 3000, 3075},  {{7, 17, 27, 37, 47}, 3240, 3315},
    {{6, 16, 26, 36, 46}, 3480, 3540},  {{5, 15, 25, 35, 45}, 3720, 3765},
    {{4, 14, 24, 34, 44}, 3960, 4020},  {{3, 13, 23, 33, 43}, 4200, 4245},
    {{2, 12, 22, 32, 42}, 4440, 4500},  {{1, 11, 21, 31, 41}, 4680, 4740},
};
// Columns are 1200 apart in both lists. A cell 855 wide that starts at 360 ends at 1215, which is
// 15 past the next column's label at 1200.
constexpr std::array<int, 5> kCellLefts = {360, 1560, 2760, 3960, 5160};
constexpr std::array<int, 5> kLabelLefts = {0, 1200, 2400, 3600, 4800};

// Expected positions stay in twips in the tables and pass through the toolkit's conversion here,
// so rounding to pixels is settled in one place.
QRect pixelsOf(int left, int top, int width, int height) {
    return toolkit::rectFromTwips(left, top, width, height);
}

}  // namespace

// Compares the object names, geometry, fonts and painted pixels of a newly built sheet with the
// tables above. The sheet is constructed directly and never shown: geometry can be read straight
// away, and grab() paints a hidden widget. Cells therefore still hold their initial text, and a
// test that needs them empty clears them itself. The tables give twips, and pixelsOf() turns them
// into the pixels expected of each control.
class SheetLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        owner_ = std::make_unique<QWidget>();
        sheet_ = new TotalWeightSheet(owner_.get());
    }
    void cleanup() {
        // The sheet has no parent widget, as window() checks, so destroying the owner would not
        // delete it. It has to be deleted here.
        delete sheet_.data();
        owner_.reset();
    }

    void window() {
        QCOMPARE(sheet_->objectName(), QStringLiteral("FORM2"));
        QCOMPARE(sheet_->windowTitle(), QStringLiteral("Form2"));
        QVERIFY(sheet_->isWindow());
        QCOMPARE(sheet_->parentWidget(), nullptr);  // hiding the main window must not hide it
        QCOMPARE(sheet_->size(), QSize(411, 379));
        // Equal minimum and maximum sizes mean that the user can't resize the window.
        QCOMPARE(sheet_->minimumSize(), sheet_->maximumSize());
        const Qt::WindowFlags flags = sheet_->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Closing destroys the sheet, so code that holds on to one needs a guarded pointer such as
        // the QPointer below.
        QVERIFY(sheet_->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!sheet_->isModal());
    }

    void icon() {
        QVERIFY(QFile::exists(QStringLiteral(":/icons/form2.svg")));
        // windowIcon() falls back to the application's icon when a window sets none, so a non-null
        // image doesn't prove that the sheet has its own. Comparing pixels with form1.svg also
        // catches two resources that hold the same picture.
        const QImage own = sheet_->windowIcon().pixmap(32, 32).toImage();
        QVERIFY(!own.isNull());
        const QImage mainWindows =
            QIcon(QStringLiteral(":/icons/form1.svg")).pixmap(32, 32).toImage();
        QVERIFY(own != mainWindows);
    }

    // Makes one row for each of the 100 cells, named by its number, so a failure tells which cell
    // or label is out of place. Rectangles are kept in twips until cellsAndLabels() converts them.
    void cellsAndLabels_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QRect>("cellTwips");
        QTest::addColumn<QRect>("labelTwips");
        for (const ScreenRow& row : kScreenRows) {
            for (size_t column = 0; column < row.cells.size(); ++column) {
                const int number = row.cells[column];
                int labelLeft = kLabelLefts[column];
                int labelTop = row.labelTop;
                // Label 100 starts 20 twips right of its column. Cell 90 ends at 3960 + 855 =
                // 4815, so a label at the usual 4800 would begin underneath it.
                if (number == 100)
                    labelLeft = 4820;
                // Label 10 stands 15 twips lower than the other labels in its row, at 2550 instead
                // of 2535.
                if (number == 10)
                    labelTop = 2550;
                QTest::addRow("%d", number)
                    << number << QRect(kCellLefts[column], row.cellTop, 855, 270)
                    << QRect(labelLeft, labelTop, 300, 255);
            }
        }
    }
    // Cell and label are found by the object names TextN and LabelN, so those names must go on
    // carrying the cell number.
    void cellsAndLabels() {
        QFETCH(int, number);
        QFETCH(QRect, cellTwips);
        QFETCH(QRect, labelTwips);

        auto* cell = sheet_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number));
        QVERIFY(cell);
        QCOMPARE(cell->geometry(),
                 pixelsOf(cellTwips.x(), cellTwips.y(), cellTwips.width(), cellTwips.height()));
        QVERIFY(cell->alignment().testFlag(Qt::AlignRight));
        QVERIFY(!cell->isReadOnly());
        // QLineEdit stops at 32767 characters by default and cuts off longer text, so the sheet
        // has to raise the limit itself.
        QVERIFY(cell->maxLength() >= 100000);
        QCOMPARE(cell->text(), QStringLiteral("0000.00"));  // until the opening step empties it

        auto* label = sheet_->findChild<QLabel*>(QStringLiteral("Label%1").arg(number));
        QVERIFY(label);
        QCOMPARE(label->geometry(),
                 pixelsOf(labelTwips.x(), labelTwips.y(), labelTwips.width(), labelTwips.height()));
        QCOMPARE(label->text(), QString::number(number));
        QVERIFY(label->alignment().testFlag(Qt::AlignRight));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    // A cell reaches a pixel into the next column's number label and lies above it: its right
    // border is drawn. "100" keeps clear of cell 90, which ends where its label begins.
    void cellsLieAboveTheNumberLabels() {
        // Cell text is right-aligned and would put ink close to the border, just where the
        // brightness is sampled.
        for (QLineEdit* cell : sheet_->findChildren<QLineEdit*>()) {
            cell->clear();  // as the opening step leaves them
        }
        const QImage image = sheet_->grab().toImage();
        // The image is measured in device pixels. Only when its size equals the sheet's can widget
        // coordinates be used to pick pixels from it.
        QCOMPARE(image.size(), sheet_->size());
        for (int number = 1; number <= 100; ++number) {
            // QRect::right() is the last pixel column inside the rectangle, so it falls on the
            // border itself and not beside it.
            const QRect cell =
                sheet_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(number))->geometry();
            const int y = cell.center().y();
            const int border = qGray(image.pixel(cell.right(), y));
            // Three pixels further in lies the cell's plain background. The border only has to be
            // clearly darker than that, by more than 40 grey levels, so a grey frame passes, while
            // a border covered by the neighbouring label would come out about as light as the
            // inside.
            const int inside = qGray(image.pixel(cell.right() - 3, y));
            QVERIFY2(border < inside - 40,
                     qPrintable(QStringLiteral("cell %1 has no right border (%2 beside %3)")
                                    .arg(number)
                                    .arg(border)
                                    .arg(inside)));
        }
        const QRect cell90 = sheet_->findChild<QLineEdit*>(QStringLiteral("Text90"))->geometry();
        const QRect label100 = sheet_->findChild<QLabel*>(QStringLiteral("Label100"))->geometry();
        // right() + 1 is the first column past cell 90, so the two rectangles touch without
        // sharing a pixel.
        QCOMPARE(label100.left(), cell90.right() + 1);
        // The label's first pixel column must stay light over its full height, so that no stroke
        // of "100" runs into the cell's border.
        for (int y = label100.top(); y <= label100.bottom(); ++y) {
            QVERIFY2(qGray(image.pixel(label100.left(), y)) >= 128, "100 touches cell 90");
        }
        // The check above would also pass for a label that draws nothing, so the middle row must
        // hold at least one dark pixel.
        bool inked = false;
        for (int x = label100.left(); x <= label100.right(); ++x) {
            inked = inked || qGray(image.pixel(x, label100.center().y())) < 128;
        }
        QVERIFY(inked);  // "100" is drawn
    }

    void bottomRow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<Qt::Alignment>("alignment");
        // An empty flag set fills the alignment column for the buttons. bottomRow() compares
        // alignment for labels only.
        const Qt::Alignment none;
        QTest::newRow("Command2") << "Command2" << QRect(240, 5040, 855, 495) << "归 零" << 14
                                  << none;
        QTest::newRow("Command1") << "Command1" << QRect(1200, 5040, 855, 495) << "求 和" << 14
                                  << none;
        // The display starts out empty, since no sum has been made on a new sheet.
        QTest::newRow("Label101") << "Label101" << QRect(2280, 5040, 1935, 495) << "" << 20
                                  << Qt::Alignment(Qt::AlignRight);
        QTest::newRow("Label102") << "Label102" << QRect(4320, 5160, 735, 375) << "公斤" << 16
                                  << Qt::Alignment(Qt::AlignLeft);
        // The box of Label102 runs from 4320 to 5055 and so reaches 135 twips into this button,
        // which starts at 4920. Both rectangles are expected as listed.
        QTest::newRow("Command3") << "Command3" << QRect(4920, 5040, 1095, 495) << "退 出" << 16
                                  << none;
    }
    void bottomRow() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        QFETCH(int, fontPixels);
        QFETCH(Qt::Alignment, alignment);

        // Looked up as a plain QWidget because the rows mix buttons and labels. The cast further
        // down decides which properties to compare.
        auto* control = sheet_->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(),
                 pixelsOf(twips.x(), twips.y(), twips.width(), twips.height()));
        // family() returns the name that was asked for and not the font found for it, so this
        // holds on a machine without that font too.
        QCOMPARE(control->font().family(), QString::fromUtf8(toolkit::kSongTi));
        QCOMPARE(control->font().pixelSize(), fontPixels);
        QVERIFY(control->font().bold());
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
            QVERIFY(button->autoDefault());  // Enter presses the focused button
        } else {
            auto* label = qobject_cast<QLabel*>(control);
            QVERIFY(label);
            QCOMPARE(label->text(), text);
            // The vertical part of the alignment is masked off, as the table states only the
            // horizontal one.
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, alignment);
        }
    }

    void sumDisplayLook() {
        auto* display = sheet_->findChild<QLabel*>(QStringLiteral("Label101"));
        QVERIFY(display);
        // A single line on all four sides.
        const QImage image = display->grab().toImage();
        const int w = image.width(), h = image.height();
        // Samples the middle of each outermost edge. The last column and row are w - 1 and h - 1,
        // so a frame drawn even one pixel further in fails.
        for (const QPoint& side :
             {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)}) {
            QVERIFY2(qGray(image.pixel(side)) < 128,
                     qPrintable(QStringLiteral("no border at %1,%2").arg(side.x()).arg(side.y())));
        }
        // A plain label leaves its background to the parent. Without this flag the Window colour
        // checked next would be set but never painted.
        QVERIFY(display->autoFillBackground());
        QCOMPARE(display->palette().color(QPalette::Window),
                 QApplication::palette().color(QPalette::HighlightedText));
        QCOMPARE(display->palette().color(QPalette::Window), QColor(Qt::white));  // usual scheme
    }

private:
    std::unique_ptr<QWidget> owner_;
    QPointer<TotalWeightSheet> sheet_;
};

PVCALC_TEST_MAIN(SheetLayoutTest)
#include "sheet_layout_test.moc"
