// What the toolkit draws: printed lines on the surface, pictures in their boxes, the hint and
// the message box.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "support/test_application.h"
#include "toolkit/drawing_surface.h"
#include "toolkit/fonts.h"
#include "toolkit/hint.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/picture_box.h"

namespace {

const QColor kGrey(192, 192, 192);

bool hasInk(const QImage& image, const QRect& band) {
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                return true;
            }
        }
    }
    return false;
}

// The smallest rectangle holding all ink of the image, empty if there is none.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 96) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

const char kGreeting[] = "欢迎使用计算程序";

}  // namespace

class ToolkitDrawingTest : public QObject {
    Q_OBJECT
private slots:

    // Lines go one below the other from the top-left corner and stay through hiding.
    void printedLinesStay() {
        toolkit::DrawingSurface surface(kGrey);
        surface.setFont(toolkit::windowFont(toolkit::kSongTi, 18));
        surface.resize(200, 120);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        const int line = surface.fontMetrics().height();
        const QRect first(0, 0, 100, line), second(0, line, 100, line),
            third(0, 2 * line, 100, line);
        surface.printLine(QStringLiteral("49.37"));
        surface.printLine(QStringLiteral("-49.37"));
        QCOMPARE(surface.printedLines(), (QStringList{"49.37", "-49.37"}));
        const QImage before = surface.grab().toImage();
        QVERIFY(hasInk(before, first));
        QVERIFY(hasInk(before, second));
        QVERIFY(!hasInk(before, third));
        QCOMPARE(before.pixelColor(150, 100), kGrey);

        surface.hide();
        surface.printLine(QStringLiteral("50."));
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        const QImage after = surface.grab().toImage();
        QVERIFY(hasInk(after, first) && hasInk(after, second) && hasInk(after, third));
        QCOMPARE(after.copy(0, 0, 200, 2 * line), before.copy(0, 0, 200, 2 * line));
    }

    // A control lying over the surface hides what it covers, and the text is there again
    // when the control goes.
    void controlsCoverPrintedLines() {
        toolkit::DrawingSurface surface(kGrey);
        surface.setFont(toolkit::windowFont(toolkit::kSongTi, 18));
        surface.resize(200, 120);
        auto* cover = new QWidget(&surface);
        cover->setAutoFillBackground(true);
        QPalette palette = cover->palette();
        palette.setColor(QPalette::Window, Qt::white);
        cover->setPalette(palette);
        cover->setGeometry(0, 0, 200, 60);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        surface.printLine(QStringLiteral("49.37"));
        QVERIFY(!hasInk(surface.grab().toImage(), QRect(0, 0, 100, 30)));
        cover->hide();
        QVERIFY(hasInk(surface.grab().toImage(), QRect(0, 0, 100, 30)));
    }

    void linesBreakOnlyAtBlanks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");  // the box is as wide as this text
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("fits") << "ab cd" << "MMMMMMMMMM" << QStringList{"ab cd"};
        QTest::newRow("at the blank") << "ab cd" << "MMM" << QStringList{"ab", "cd"};
        QTest::newRow("leading blanks keep their line")
            << "      abc" << "MMMM" << QStringList{"", "abc"};
        // Wider than the first run and its blank, narrower than the whole: Qt alone would break
        // between two Han characters. Measured, since the Han face is whichever fallback has them.
        QTest::newRow("Han run whole")
            << QString::fromUtf8("欢迎使用计算 程序") << QString::fromUtf8("欢迎使用计算 程")
            << QStringList{QString::fromUtf8("欢迎使用计算"), QString::fromUtf8("程序")};
        QTest::newRow("a word wider than the box")
            << "abcdefgh" << "MMM" << QStringList{"abc", "def", "gh"};
    }
    void linesBreakOnlyAtBlanks() {
        QFETCH(QString, text);
        QFETCH(QString, box);
        QFETCH(QStringList, lines);
        QFont font = toolkit::windowFont(toolkit::kSongTi, 12);
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        const QFontMetrics metrics(font);
        QCOMPARE(toolkit::linesBrokenAtBlanks(text, metrics, metrics.horizontalAdvance(box)),
                 lines);
    }

    // The welcome banner's caption in its box and font: the greeting on one line, its italic
    // strokes inside the box (Qt alone breaks after 欢 and cuts its last stroke at the edge).
    void bannerKeepsTheGreetingWholeAndInside() {
        QWidget window;
        window.resize(505, 321);
        toolkit::LabelStyle style;
        style.alignment = Qt::AlignHCenter | Qt::AlignTop;
        style.background = QColor(128, 128, 255);
        style.breakOnlyAtBlanks = true;
        QLabel* banner = toolkit::makeLabel(
            &window, "Label0",
            QStringLiteral("                   ") + QString::fromUtf8(kGreeting) + QLatin1Char(' '),
            QRect(0, 0, 7575, 4815), style);
        banner->setFont(toolkit::windowFont(toolkit::kLiShu, 36, true, true));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect ink = inkBounds(banner->grab().toImage());
        QVERIFY(!ink.isEmpty());
        QVERIFY2(ink.height() <= banner->fontMetrics().height(), "the greeting takes two lines");
        QVERIFY(ink.left() > 0 && ink.right() < banner->width() - 1);
        QVERIFY(std::abs(ink.center().x() - banner->width() / 2) <= 4);  // centred
    }

    // A fixed text draws from its face alone where the face it is drawn in is the named one or a
    // stand-in holding Chinese, with the pixels of the font that falls back per character;
    // drawn in any other face it keeps falling back, so a face without Chinese draws no boxes.
    void fixedTextDrawsAsTheWindowFont_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("the banner's 隶书")
            << QString::fromUtf8(toolkit::kLiShu) << 36.0 << true << true;
        QTest::newRow("宋体") << QString::fromUtf8(toolkit::kSongTi) << 18.0 << false << false;
        QTest::newRow("a face nothing answers to")
            << QStringLiteral("无此字体") << 18.0 << false << false;
    }
    void fixedTextDrawsAsTheWindowFont() {
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        const QByteArray name = family.toUtf8();
        const QFont fallingBack = toolkit::windowFont(name.constData(), points, bold, italic);
        const QFont fixed = toolkit::fixedTextFont(name.constData(), points, bold, italic);

        const QString drawnIn = QFontInfo(fallingBack).family();
        const QStringList named =
            QStringList{family} + toolkit::standInFaces(name.constData(), toolkit::kThisPlatform);
        const bool oneFace =
            named.contains(drawnIn, Qt::CaseInsensitive) &&
            QFontDatabase::writingSystems(drawnIn).contains(QFontDatabase::SimplifiedChinese);
        QCOMPARE(bool(fixed.styleStrategy() & QFont::NoFontMerging), oneFace);
        QCOMPARE(QFontInfo(fixed).family(), drawnIn);

        const auto drawn = [](const QFont& font) {
            QLabel label(QStringLiteral("   ") + QString::fromUtf8(kGreeting) + QLatin1Char(' '));
            label.setFont(font);
            label.resize(label.sizeHint());
            return label.grab().toImage();
        };
        const QImage expected = drawn(fallingBack);
        QVERIFY(hasInk(expected, expected.rect()));
        QCOMPARE(drawn(fixed), expected);
    }

    // A bordered label shows its line on all four sides, also on a white ground.
    void borderIsDrawnWhole() {
        QWidget window;
        window.resize(200, 80);
        toolkit::LabelStyle style;
        style.border = true;
        style.background = QColor(Qt::white);
        QLabel* label = toolkit::makeLabel(&window, "Label101", QStringLiteral("1228.54"),
                                           QRect(150, 150, 1935, 495), style);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = label->grab().toImage();
        const int w = image.width(), h = image.height();
        for (const QPoint& side :
             {QPoint(w / 2, 0), QPoint(w / 2, h - 1), QPoint(0, h / 2), QPoint(w - 1, h / 2)}) {
            QVERIFY2(qGray(image.pixel(side)) < 128,
                     qPrintable(QStringLiteral("no border at %1,%2").arg(side.x()).arg(side.y())));
        }
    }

    // At its natural size from the top-left corner, never scaled, clipped to the box.
    void pictureUnscaledAndClipped() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("bar.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                   R"(<rect x="0" y="0" width="40" height="20" fill="black"/></svg>)");
        file.close();

        QWidget window;
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Qt::white);
        window.setPalette(palette);
        window.resize(100, 100);
        auto* box = new toolkit::PictureBox(path, &window);
        box->setGeometry(10, 10, 30, 30);
        QCOMPARE(box->resourcePath(), path);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->naturalSize(), QSize(40, 20));
        const QImage image = window.grab().toImage();
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::black));  // top-left corner
        QCOMPARE(image.pixelColor(39, 29), QColor(Qt::black));  // up to the box's right edge
        QCOMPARE(image.pixelColor(41, 15), QColor(Qt::white));  // clipped beyond it
        QCOMPARE(image.pixelColor(20, 31), QColor(Qt::white));  // not stretched to the box
    }

    void missingPictureDrawsNothing() {
        toolkit::PictureBox box(QStringLiteral(":/no/such/picture.svg"));
        box.resize(20, 20);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open file"));
        QVERIFY(box.naturalSize().isEmpty());
        box.grab();  // paints without failing
    }

    void hintAboveItsAnchorUntilItsTime() {
        QWidget window;
        window.resize(300, 200);
        auto* field = new QLineEdit(&window);
        field->setGeometry(20, 150, 200, 30);
        toolkit::Hint hint(&window, toolkit::Hint::Stay::Briefly, 50);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!hint.isVisible());
        hint.showAt(field, QStringLiteral("无法计算：数值超出范围"));
        QVERIFY(hint.isVisible());
        QCOMPARE(hint.text(), QStringLiteral("无法计算：数值超出范围"));
        QVERIFY(hint.geometry().bottom() < field->geometry().top());
        QCOMPARE(hint.x(), field->x());
        QTRY_VERIFY(!hint.isVisible());
    }

    void hintBelowWhereNoRoomAbove() {
        QWidget window;
        window.resize(300, 200);
        // Across the window's width: the room beside it, where a narrow hint would stand
        // nearer, is none either.
        auto* field = new QLineEdit(&window);
        field->setGeometry(0, 0, 300, 30);
        toolkit::Hint hint(&window, toolkit::Hint::Stay::UntilHidden);
        window.show();
        hint.showAt(field, QStringLiteral("提示"));
        QVERIFY2(hint.geometry().top() > field->geometry().bottom(),
                 qPrintable(QStringLiteral("hint at %1,%2 %3x%4")
                                .arg(hint.x())
                                .arg(hint.y())
                                .arg(hint.width())
                                .arg(hint.height())));
    }

    // The release of the key that showed the hint leaves it; the next key press takes it away.
    void hintGoesOnTheNextKey() {
        QWidget window;
        window.resize(300, 200);
        auto* button = new QPushButton(QStringLiteral("计算结果"), &window);
        button->setGeometry(10, 150, 100, 30);
        toolkit::Hint hint(&window, toolkit::Hint::Stay::Briefly);
        QObject::connect(button, &QPushButton::pressed,
                         [&] { hint.showAt(button, QStringLiteral("提示")); });
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        QTest::keyPress(button, Qt::Key_Space);
        QVERIFY(hint.isVisible());
        QTest::keyRelease(button, Qt::Key_Space);
        QVERIFY(hint.isVisible());
        QTest::keyClick(button, Qt::Key_A);
        QVERIFY(!hint.isVisible());
    }

    // A note that stays is there after keys, clicks and longer than a brief one lasts, until
    // its window hides it.
    void lastingHintStaysUntilHidden() {
        QWidget window;
        window.resize(300, 200);
        auto* field = new QLineEdit(&window);
        field->setGeometry(20, 150, 200, 30);
        toolkit::Hint hint(&window, toolkit::Hint::Stay::UntilHidden);
        toolkit::Hint brief(&window, toolkit::Hint::Stay::Briefly, 50);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        hint.showAt(field, QStringLiteral("无法计算：数值超出范围\n圆柱体外径（D）读作 219"));
        brief.showAt(field, QStringLiteral("提示"));
        QTest::keyClick(field, Qt::Key_Left);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::qWait(200);
        QVERIFY(!brief.isVisible());
        QVERIFY(hint.isVisible());
        QCOMPARE(hint.text().count(QLatin1Char('\n')), 1);
        QVERIFY(hint.geometry().bottom() < field->geometry().top());
        // What it covers can still be clicked.
        auto* covered = new QLineEdit(&window);
        covered->setGeometry(hint.geometry());
        covered->show();
        hint.raise();
        QWidget* under = window.childAt(hint.geometry().center());
        QCOMPARE(under, covered);
        QVERIFY(hint.isVisible());
        hint.hide();
        QVERIFY(!hint.isVisible());
    }

    void messageBoxIsModalWithOneOk() {
        QWidget owner;
        owner.show();
        // The box is read while it runs and checked after it returns: a failed check inside
        // the timer would leave the box open and the test waiting in it.
        struct Seen {
            bool modal = false;
            QString title, text;
            QList<QMessageBox::StandardButton> buttons;
        } seen;
        QTimer::singleShot(0, &owner, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            seen.modal = true;
            seen.title = box->windowTitle();
            seen.text = box->text();
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << box->standardButton(button);
            }
            box->buttons().first()->click();
        });
        // Closes a box the first timer did not recognise, so that a failure cannot hang.
        QTimer::singleShot(2000, &owner, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        toolkit::showMessage(&owner, QStringLiteral("系统信息"),
                             QStringLiteral("此时系统信息无法使用"));
        QVERIFY(seen.modal);
        QCOMPARE(seen.title, QStringLiteral("系统信息"));
        QCOMPARE(seen.text, QStringLiteral("此时系统信息无法使用"));
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QVERIFY(!QApplication::activeModalWidget());
    }
};

PVCALC_TEST_MAIN(ToolkitDrawingTest)
#include "tst_toolkit_drawing.moc"
