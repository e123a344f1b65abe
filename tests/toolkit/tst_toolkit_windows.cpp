// The toolkit's window services: twips, fonts, placement, labels and push buttons.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <algorithm>

#include "support/test_application.h"
#include "toolkit/check_box.h"
#include "toolkit/entry_field.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/label.h"
#include "toolkit/placement.h"
#include "toolkit/push_button.h"
#include "toolkit/selecting_line_edit.h"

// Checks the toolkit's unit conversions, font choice, widget factories, focus behaviour and window
// placement against real Qt widgets. Qt Test runs the private slots as tests; one ending in _data
// first fills a table, and its namesake then runs once per row, reading the columns with QFETCH.
// The early tests compare returned values, while the later ones show a window, send it key, mouse
// or input-method events and read back the widgets' state. The class has no fields, so tests share
// no widgets: windows live on the stack and delete their children. Where focus matters, the window
// must be active first.
class ToolkitWindowsTest : public QObject {
    Q_OBJECT
private slots:

    // The rows hold the scale at 15 twips to a pixel, rounded to the nearest: 7 twips are 0.47 of
    // a pixel and give 0, 8 are 0.53 and give 1, 820 are 54.67 and give 55, while 7560 are exactly
    // 504.
    void twipsToPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("under half a pixel") << 7 << 0;
        QTest::newRow("half a pixel and more") << 8 << 1;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("200") << 200 << 13;
        QTest::newRow("820") << 820 << 55;
        QTest::newRow("2800") << 2800 << 187;
        QTest::newRow("client width") << 7560 << 504;
        // Rounding goes by distance below zero too: -8 twips are -0.53 of a pixel and must give
        // -1, where adding a half and cutting off the fraction would give 0.
        QTest::newRow("negative") << -8 << -1;
    }
    void twipsToPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(toolkit::pixels(twips), pixels);
    }

    void placesInTwips() {
        QWidget parent;
        QWidget child(&parent);
        // Each side is a whole number of pixels here, so rounding plays no part: 1920 / 15 = 128,
        // 120 / 15 = 8, 1335 / 15 = 89 and 360 / 15 = 24.
        toolkit::setGeometryTwips(&child, 1920, 120, 1335, 360);
        QCOMPARE(child.geometry(), QRect(128, 8, 89, 24));
        // Only the left edge may change: 820 twips round to 55 pixels, while the top, width and
        // height keep the values set above.
        toolkit::setLeftTwips(&child, 820);
        QCOMPARE(child.geometry(), QRect(55, 8, 89, 24));
    }

    // The sizes follow 96 dots to the inch, pixels = points * 96 / 72, whatever the screen's own
    // resolution: 10.5 points give 14 pixels and 18 points give 24.
    void fontsAreSetInPixels_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("10.5 pt") << 10.5 << 14;
        QTest::newRow("12 pt") << 12.0 << 16;
        QTest::newRow("18 pt") << 18.0 << 24;
        QTest::newRow("36 pt") << 36.0 << 48;
    }
    void fontsAreSetInPixels() {
        QFETCH(double, points);
        QFETCH(int, pixelSize);
        const QFont font = toolkit::windowFont(toolkit::kSongTi, points, true, true);
        QCOMPARE(font.pixelSize(), pixelSize);
        // QFont only repeats what was asked for; QFontInfo tells what the font system matched, so
        // this also catches a face that cannot be drawn at the size wanted.
        QCOMPARE(QFontInfo(font).pixelSize(), pixelSize);
        QVERIFY(font.bold() && font.italic());
        QCOMPARE(font.family(), QString::fromUtf8(toolkit::kSongTi));
    }

    // Each platform has its own stand-ins: the real faces of a Chinese Windows, with LiSu's usual
    // fallbacks, and Debian's packaged faces only on Linux.
    void standInFacesPerPlatform_data() {
        // The platform is a column and not the machine's own, so the lists of both platforms are
        // checked wherever the test runs. QStringList compares in order, and the order is the
        // order of preference.
        QTest::addColumn<toolkit::FacePlatform>("platform");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("faces");
        using toolkit::FacePlatform;
        const QString songTi = QString::fromUtf8(toolkit::kSongTi);
        const QString liShu = QString::fromUtf8(toolkit::kLiShu);
        QTest::newRow("Windows 宋体") << FacePlatform::Windows << songTi << QStringList{"SimSun"};
        QTest::newRow("Windows 隶书")
            << FacePlatform::Windows << liShu << QStringList{"LiSu", "KaiTi", "SimSun"};
        QTest::newRow("Linux 宋体")
            << FacePlatform::Linux << songTi
            << QStringList{"AR PL UMing CN", "Noto Serif CJK SC", "Noto Serif CJK"};
        QTest::newRow("Linux 隶书")
            << FacePlatform::Linux << liShu
            << QStringList{"AR PL UKai CN", "AR PL UKai TW", "Noto Serif CJK SC"};
        QTest::newRow("another name") << FacePlatform::Windows << "黑体" << QStringList{};
    }
    void standInFacesPerPlatform() {
        QFETCH(toolkit::FacePlatform, platform);
        QFETCH(QString, name);
        QFETCH(QStringList, faces);
        // The byte array from toUtf8() is a temporary that lives until the end of this full
        // expression, so the pointer holds for the call. Keeping the pointer in a variable for a
        // later line would leave it dangling.
        QCOMPARE(toolkit::standInFaces(name.toUtf8().constData(), platform), faces);
    }

    // The names reach the first stand-in installed here; unmapped, fontconfig would draw both
    // in a Kai face.
    void facesAreMapped_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("宋体") << QString::fromUtf8(toolkit::kSongTi);
        QTest::newRow("隶书") << QString::fromUtf8(toolkit::kLiShu);
    }
    void facesAreMapped() {
        QFETCH(QString, name);
        if (QFontDatabase::hasFamily(name)) {
            QSKIP("the face itself is installed");
        }
        const QStringList faces =
            toolkit::standInFaces(name.toUtf8().constData(), toolkit::kThisPlatform);
        // The search keeps the list's order, so it finds the most preferred face present. If the
        // first face is missing and the second is there, the second is what windowFont must
        // resolve to.
        const auto installed = std::find_if(faces.begin(), faces.end(), QFontDatabase::hasFamily);
        if (installed == faces.end()) {
            QSKIP("none of the stand-in faces is installed");
        }
        QCOMPARE(QFontInfo(toolkit::windowFont(name.toUtf8().constData(), 18)).family(),
                 *installed);
    }

    // The Ming face's lines fit the 25-pixel labels at 18 pt and the 17-pixel ones at 12 pt.
    void songTiLineHeights() {
        // The limits below were set for this one face. Another face has its own ascent and
        // descent, so its line heights would say nothing about them.
        if (QFontInfo(toolkit::windowFont(toolkit::kSongTi, 18)).family() != "AR PL UMing CN") {
            QSKIP("宋体 is not drawn in AR PL UMing here (fonts-arphic-uming missing, or Windows)");
        }
        QVERIFY(QFontMetrics(toolkit::windowFont(toolkit::kSongTi, 12, true)).height() <= 17);
        QVERIFY(QFontMetrics(toolkit::windowFont(toolkit::kSongTi, 18)).height() <= 27);
    }

    void labels_data() {
        QTest::addColumn<bool>("border");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("alignment");
        // An invalid QColor stands for "no background given": the test then leaves the style's
        // background untouched and expects the parent's button colour.
        QTest::newRow("plain") << false << QColor() << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("coloured, centred, bordered")
            << true << QColor(128, 128, 255) << int(Qt::AlignHCenter | Qt::AlignTop);
    }
    void labels() {
        QFETCH(bool, border);
        QFETCH(QColor, background);
        QFETCH(int, alignment);
        QWidget parent;
        toolkit::LabelStyle style;
        style.alignment = Qt::Alignment(alignment);
        style.border = border;
        if (background.isValid()) {
            style.background = background;
        }
        // The rectangle is in twips and the geometry checked below in pixels: 120 / 15 = 8, 2055 /
        // 15 = 137 and 375 / 15 = 25.
        QLabel* label = toolkit::makeLabel(&parent, "Label1", QStringLiteral("一 二"),
                                           QRect(0, 120, 2055, 375), style);
        QCOMPARE(label->objectName(), QStringLiteral("Label1"));
        QCOMPARE(label->parentWidget(), &parent);
        QCOMPARE(label->geometry(), QRect(0, 8, 137, 25));
        QCOMPARE(label->alignment(), Qt::Alignment(alignment));
        QVERIFY(label->wordWrap());
        QVERIFY(label->autoFillBackground());
        // Plain text is asked for because QLabel otherwise guesses the format, and a text that
        // looks like markup would be shown as rich text.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->palette().color(QPalette::Window),
                 background.isValid() ? background : parent.palette().color(QPalette::Button));
        QCOMPARE(label->frameShape() != QFrame::NoFrame, border);
    }

    // Enter and Space press a focused button, in a plain window as in a dialog.
    void pushButtonPressedByKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void pushButtonPressedByKeys() {
        QFETCH(int, key);
        QWidget window;
        // Here the twips do not all divide evenly: a top of 4220 is 281.33 and gives 281, and a
        // height of 440 is 29.33 and gives 29.
        QPushButton* button = toolkit::makePushButton(
            &window, "Command1", QStringLiteral("计算结果"), {120, 4220, 1215, 440});
        // The second button shows that a key reaches the focused button alone: it must get no
        // click and must not have become the default button. By itself, a QPushButton outside a
        // dialog answers Space but not Enter.
        QPushButton* other = toolkit::makePushButton(&window, "Command2", QStringLiteral("归 零"),
                                                     {120, 3800, 1215, 375});
        QCOMPARE(button->objectName(), QStringLiteral("Command1"));
        QCOMPARE(button->geometry(), QRect(8, 281, 81, 29));
        window.show();
        // setFocus() gives a widget the keyboard focus only in the active window, so the
        // activation has to be complete before the button is focused.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus();
        QSignalSpy clicks(button, &QPushButton::clicked);
        QSignalSpy otherClicks(other, &QPushButton::clicked);
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(otherClicks.count(), 0);
        QVERIFY(!other->isDefault());
    }

    // Enter is a key of its own: a text that merely holds a carriage return (an input method
    // may commit several characters at once, in a key event or as a commit string) is text.
    void entryFieldEnterIsAKeyNotText_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("commitString");
        QTest::addColumn<int>("enters");
        // The Enter keys carry "\r" as their text, as real ones do, and count once. The rows with
        // Key_unknown carry the same character inside other text and must count zero, so a field
        // that searched the text for "\r" would fail them.
        QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << false << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << false << 1;
        QTest::newRow("key text 1\\r2") << int(Qt::Key_unknown) << "1\r2" << false << 0;
        QTest::newRow("key text \\r5") << int(Qt::Key_unknown) << "\r5" << false << 0;
        QTest::newRow("key text 5\\r") << int(Qt::Key_unknown) << "5\r" << false << 0;
        // The key is 0 because rows with a commit string send an input method event, which has no
        // key. A lone "\r" is the hardest case, since its text equals that of a real Enter.
        QTest::newRow("committed 1\\r2") << 0 << "1\r2" << true << 0;
        QTest::newRow("committed \\r") << 0 << "\r" << true << 0;
    }
    void entryFieldEnterIsAKeyNotText() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, commitString);
        QFETCH(int, enters);
        QWidget window;
        auto* field = new toolkit::EntryField(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QSignalSpy enterPressed(field, &toolkit::EntryField::enterPressed);
        if (commitString) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(field, &event);
        } else {
            const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            // The event is built by hand because its key code and text must be set separately.
            // sendEvent() delivers it before returning, so the spy can be read straight after.
            QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
            QApplication::sendEvent(field, &press);
        }
        QCOMPARE(enterPressed.count(), enters);
    }

    // The box shows whole in a control narrower than the style's box, the same size in a
    // wider one, and still ticks.
    void checkBoxShowsWhole_data() {
        QTest::addColumn<int>("widthTwips");
        // 200 twips round to 13 pixels, as wide as the largest indicator allowed below; 255 are
        // exactly 17, which leaves room to spare, yet the indicator must not grow.
        QTest::newRow("13 pixels") << 200;
        QTest::newRow("17 pixels") << 255;
    }
    void checkBoxShowsWhole() {
        QFETCH(int, widthTwips);
        QWidget window;
        window.resize(60, 60);
        QCheckBox* box = toolkit::makeCheckBox(&window, "Check1", {0, 0, widthTwips, 360});
        QCOMPARE(box->objectName(), QStringLiteral("Check1"));
        QCOMPARE(box->size(), QSize(toolkit::pixels(widthTwips), 24));
        QVERIFY(box->text().isEmpty());
        // The box's own style is asked, with the box as the widget, because the indicator is sized
        // for this control; the application's style still reports its usual size. If that is 16,
        // the box must report 13; if it is 12, it must stay 12.
        const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        QVERIFY(indicator <= box->width());
        QCOMPARE(indicator,
                 qMin(13, QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth)));
        QCOMPARE(box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box), indicator);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = box->grab().toImage();
        // The middle of the indicator serves as the reference colour. With an indicator of 13 and
        // a height of 24 that is the pixel (6, 12).
        const QColor inside = image.pixelColor(indicator / 2, box->height() / 2);
        bool rightEdgeDrawn = false;
        // Looks down the indicator's last column, x = 12 for a size of 13, for a drawn pixel
        // unlike the inside. If the right edge were cut off, the column would hold only the inside
        // colour or nothing.
        for (int y = 0; y < image.height(); ++y) {
            rightEdgeDrawn |= image.pixelColor(indicator - 1, y) != inside &&
                              image.pixelColor(indicator - 1, y).alpha() > 0;
        }
        QVERIFY(rightEdgeDrawn);
        // The click lands in the middle of the indicator, so it also shows that the drawn box and
        // the area that answers the mouse agree.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(indicator / 2, box->height() / 2));
        QVERIFY(box->isChecked());
    }

    // Typing "18" after the focus came: a new visit replaces "200", a return keeps the caret.
    void selectingLineEdit_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Tab") << "tab"
                             << "18";
        QTest::newRow("focus from code") << "code"
                                         << "18";
        QTest::newRow("click, keys typed after it") << "click"
                                                    << "18";
        QTest::newRow("click, keys queued behind it") << "click at once"
                                                      << "18";
        // The caret was left after "200" and nothing is selected, so "18" is added at the end and
        // gives "20018".
        QTest::newRow("back from another window") << "window"
                                                  << "20018";
    }
    void selectingLineEdit() {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* edit = new toolkit::SelectingLineEdit(QStringLiteral("200"), &window);
        edit->setGeometry(0, 30, 100, 24);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus starts in the other field, so that reaching the edit afterwards is a new visit
        // in the rows for Tab, code and click.
        before->setFocus();
        if (how == QLatin1String("tab")) {
            QTest::keyClick(before, Qt::Key_Tab);
        } else if (how == QLatin1String("code")) {
            edit->setFocus(Qt::OtherFocusReason);
        } else if (how.startsWith(QLatin1String("click"))) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, 12));
            // The wait lets the event loop run, so work put off until after the click is done
            // before the keys come. The "click at once" row skips it: its keys must replace the
            // text even if that work is still pending.
            if (how == QLatin1String("click")) {
                QTest::qWait(10);
            }
        } else {
            edit->setFocus(Qt::OtherFocusReason);
            // Arriving by setFocus() selects the text; placing the caret drops the selection. If
            // coming back from the other window selected again, typing would give "18" and not
            // "20018".
            edit->setCursorPosition(3);
            QWidget other;
            other.show();
            QApplication::setActiveWindow(&other);
            QVERIFY(QTest::qWaitForWindowActive(&other));
            other.close();
            QApplication::setActiveWindow(&window);
            QVERIFY(QTest::qWaitForWindowActive(&window));
        }
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, "18");
        QCOMPARE(edit->text(), typed);
    }

    // Without a window manager the X server hands a window its keys by the pointer while Qt
    // takes no window for the active one: the field gets the keys and an input method's text
    // without having Qt's focus, and they go in in the order typed.
    void typedWhereQtTakesNoWindowForActive_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("keys") << "keys";
        QTest::newRow("input method") << "input method";
    }
    void typedWhereQtTakesNoWindowForActive() {
        QFETCH(QString, how);
        if (QGuiApplication::platformName() == QLatin1String("windows")) {
            QSKIP(
                "Windows gives a shown window the activation itself: no field there takes keys "
                "while Qt takes no window for the active one");
        }
        QWidget window;
        // This field comes first in the tab order, so the check on window.focusWidget() below
        // shows that the entry field was really chosen and was not just the window's first
        // candidate.
        new QLineEdit(&window);
        auto* field = new toolkit::EntryField(&window);
        field->move(0, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // With no active window, setFocus() only records the field as its window's focus widget,
        // and hasFocus() stays false. The two checks below make sure that this state was reached
        // before anything is typed.
        QApplication::setActiveWindow(nullptr);
        field->setFocus(Qt::TabFocusReason);
        QCOMPARE(window.focusWidget(), field);
        QVERIFY(!field->hasFocus());
        // The text comes in three parts to catch a field that treats each arrival as a new visit.
        // Selecting everything each time would leave only the last piece, and a caret sent back to
        // the start would mix up the order.
        for (const QString& part :
             {QStringLiteral("-3"), QStringLiteral(".5"), QStringLiteral("kg")}) {
            if (how == QLatin1String("keys")) {
                QTest::keyClicks(field, part);
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(part);
                QApplication::sendEvent(field, &commit);
            }
        }
        QCOMPARE(field->text(), QStringLiteral("-3.5kg"));
    }

    // A number wider than its field shows from its start, sign and all, whenever the user is not
    // typing in it: a field scrolled to its end would read as another number.
    void longNumberShowsItsStart_data() {
        QTest::addColumn<QString>("how");
        // The column also tells whether the field should hold the focus at the end: in these rows
        // a focused field has its whole number selected, and a field without focus has no
        // selection.
        QTest::addColumn<bool>("selected");
        QTest::newRow("set while the focus is elsewhere") << "set" << false;
        QTest::newRow("pasted over from elsewhere") << "replaced" << false;
        QTest::newRow("reached by Tab") << "tab" << true;
        QTest::newRow("clicked into") << "click" << true;
        QTest::newRow("typed, then left by Tab") << "typed" << false;
    }
    void longNumberShowsItsStart() {
        QFETCH(QString, how);
        QFETCH(bool, selected);
        const QString number = QStringLiteral("-123456789012345678");
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* field = new toolkit::EntryField(&window);
        // Tab follows the order of creation, so this field is where the focus goes when the
        // "typed" row leaves the entry field.
        auto* after = new QLineEdit(&window);
        field->setGeometry(0, 30, 57, 18);
        after->move(0, 60);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The test means something only if the number does not fit; with a narrow enough font it
        // would start at the left edge without any help.
        QVERIFY(field->fontMetrics().horizontalAdvance(number) > field->width());
        before->setFocus();
        if (how == QLatin1String("set")) {
            field->setText(number);
        } else if (how == QLatin1String("replaced")) {
            field->setText(QStringLiteral("5"));
            field->replaceText(number);
        } else if (how == QLatin1String("tab")) {
            field->setText(number);
            QTest::keyClick(before, Qt::Key_Tab);
        } else if (how == QLatin1String("click")) {
            field->setText(number);
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(30, 9));
        } else {
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(field, number);
            QTest::keyClick(field, Qt::Key_Tab);
        }
        QCOMPARE(field->text(), number);
        QCOMPARE(field->hasFocus(), selected);
        QCOMPARE(field->selectedText(), selected ? number : QString());
        // Qt's own reading of what stands at the field's left edge, as last drawn: the text's
        // first character.
        field->repaint();
        QCOMPARE(field->cursorPositionAt(QPoint(1, field->height() / 2)), 0);
        // Typing still replaces the selected number.
        if (selected) {
            QTest::keyClicks(field, "7");
            QCOMPARE(field->text(), QStringLiteral("7"));
        }
    }

    // A window with a menu bar puts its client area, below the menu bar, where asked.
    void placeClientAt() {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("重量计算&W"));
        auto* client = new QWidget;
        window.setCentralWidget(client);
        toolkit::resizeClient(&window, client, QSize(504, 317));
        // Offsets are taken from the primary screen's corner, since that need not be (0, 0) on a
        // desktop with several screens.
        const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
        toolkit::placeClientAt(&window, client, origin + QPoint(257, 231));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(client->size(), QSize(504, 317));
        QCOMPARE(client->mapToGlobal(QPoint(0, 0)), origin + QPoint(257, 231));
        // With a menu bar of no height, the checks above would pass even if the window's own
        // corner had been placed instead of the client's.
        QVERIFY(window.menuBar()->height() > 0);
    }

    void centreOver() {
        QWidget owner;
        owner.setGeometry(100, 100, 500, 300);
        owner.show();
        QWidget window;
        window.resize(200, 100);
        toolkit::centreOver(&window, &owner);
        // The window centres on the owner's frame, title bar included. If the owner had no frame,
        // it would span 100 to 599 across with its centre at 349, and the window would have to
        // span 250 to 449.
        QCOMPARE(window.geometry().center(), owner.frameGeometry().center());
        QCOMPARE(window.size(), QSize(200, 100));
    }

    void centreOverKeepsOnTheScreen() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget owner;
        // The owner sits in the bottom right corner: a window 300 wide and 200 high centred on it
        // would run about 114 pixels past the right edge and 74 past the bottom, so it has to be
        // moved back.
        owner.setGeometry(screen.right() - 60, screen.bottom() - 40, 50, 30);
        owner.show();
        QWidget window;
        window.resize(300, 200);
        toolkit::centreOver(&window, &owner);
        QVERIFY(screen.contains(window.geometry()));
    }

    // Where it cannot lie wholly on the screen, the frame's top-left corner, with the title bar
    // and the window's controls that begin there, stays on it, however the window is placed.
    void tallerThanTheScreenKeepsItsTitleBar_data() {
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QPoint>("asked");  // the client area's place, from the area's corner
        QTest::newRow("centred over a window") << true << QPoint();
        QTest::newRow("at a place below the top") << false << QPoint(40, 30);
        QTest::newRow("at a place above the top") << false << QPoint(40, -30);
    }
    void tallerThanTheScreenKeepsItsTitleBar() {
        QFETCH(bool, centred);
        QFETCH(QPoint, asked);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget owner;
        owner.setGeometry(screen.left() + 100, screen.top() + 100, 300, 200);
        owner.show();
        QWidget window;
        // The extra 80 pixels make a vertical fit impossible, while half the width always leaves
        // room across. So the top must match the screen's exactly, and the sides need only lie
        // within it.
        window.resize(screen.width() / 2, screen.height() + 80);
        if (centred) {
            toolkit::centreOver(&window, &owner);
        } else {
            // The window serves as its own client area here. Even the place 30 pixels below the
            // top must give way, as the frame's top is expected at the screen's top in every row.
            toolkit::placeClientAt(&window, &window, screen.topLeft() + asked);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Moves and frame sizes can arrive as events after the window is exposed, so these are
        // handled before the frame is measured.
        QCoreApplication::processEvents();
        const QRect frame = window.frameGeometry();
        QCOMPARE(frame.top(), screen.top());
        QVERIFY2(frame.left() >= screen.left() && frame.right() <= screen.right(),
                 qPrintable(QStringLiteral("%1..%2").arg(frame.left()).arg(frame.right())));
        // The window is moved but never shrunk to fit: it keeps the height that is 80 pixels more
        // than the screen's.
        QCOMPARE(window.size(), QSize(screen.width() / 2, screen.height() + 80));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its moc code is included below, where the
// full class is known; without it the program would not link.
PVCALC_TEST_MAIN(ToolkitWindowsTest)
#include "tst_toolkit_windows.moc"
