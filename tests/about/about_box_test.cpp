// The About box offscreen, its launcher on a platform held in memory.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "about/about_box.h"
#include "fake_platform.h"
#include "support/test_application.h"
#include "toolkit/picture_box.h"
#include "toolkit/qt_translation.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The blanks are part of the expected text: the label is compared with it character for character.
const QString kDescription = QStringLiteral(
    "     本程序可以进行压力容器设计时的辅助计算"
    "                                                  "
    "请使用者提出宝贵意见！");

// Only a string to the held platform: it serves as the looked-up value and as the name of a file
// said to exist, so the tool need not be on the machine.
const std::string kTool = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

// Searches all descendants by object name. A missing control ends the whole run through qFatal, so
// callers may use the result without a null check.
template <typename T>
T* child(QWidget* box, const char* name) {
    T* found = box->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        qFatal("no control %s", name);
    }
    return found;
}

// On the windows platform the system keeps an owner of its own for each window, and destroys an
// owned window with its owner, while Qt still counts the widget shown.
bool onNativeWindows() {
    // A Windows build can also run on the offscreen platform, where winId() is no real HWND, so
    // the platform is asked at run time as well as by the preprocessor.
    return QGuiApplication::platformName() == QLatin1String("windows");
}

// Asks the system where it can, because isVisible() alone would still say true for a window the
// system destroyed along with its owner.
bool shownBySystem(QWidget* window) {
#ifdef _WIN32
    if (onNativeWindows()) {
        return IsWindowVisible(reinterpret_cast<HWND>(window->winId()));
    }
#endif
    return window->isVisible();
}

// The box's owner as Qt has it and, on the windows platform, as the system has it.
void compareOwner(QWidget* box, QWidget* owner) {
    // A null owner means the box must have none. Both windows need their window handles by now, so
    // show them before calling this.
    QCOMPARE(box->windowHandle()->transientParent(), owner ? owner->windowHandle() : nullptr);
#ifdef _WIN32
    if (onNativeWindows()) {
        const HWND native = GetWindow(reinterpret_cast<HWND>(box->winId()), GW_OWNER);
        // GetWindow gives null for a window without an owner, which compares equal to WId(0).
        QCOMPARE(reinterpret_cast<WId>(native), owner ? owner->winId() : WId(0));
    }
#endif
}

}  // namespace

// Every test, and every data row, starts with a fresh main window from init() and ends in
// cleanup(), which clears away any box still open. Tests open the box through openBox() and reach
// its held platform through fake_.
class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    // One test compares a button text that Qt itself supplies in Chinese. A failure here makes Qt
    // Test skip all the tests.
    void initTestCase() { QVERIFY(!toolkit::installQtChinese().isEmpty()); }
    void init();
    void cleanup();

    void secondOpenBringsTheSameBoxToTheFront();
    void openBoxKeepsItsTextsReopenedBoxRebuildsThem();
    void showsCaptionVersionAndTexts();
    void isAFixedModelessDialogWithoutMinimiseOrMaximise();
    // Qt Test takes the rows for a slot from the slot of the same name ending in _data, and runs
    // the test once a row.
    void placesItsControls_data();
    void placesItsControls();
    void keepsThePortraitAboveTheDescription();
    void opensCentredOverTheMainWindow();
    void drawsTheEtchedRule();
    void everyLineStandsClear();
    void focusStartsOnOkAndFollowsTheTabOrder();
    void closes_data();
    void closes();
    void runsTheLauncher_data();
    void runsTheLauncher();
#ifndef _WIN32
    // Windows has a real registry; the stand-in platform serves only elsewhere.
    void standInPlatformShowsTheUnavailableMessage();
#endif
    void outlivesTheMainWindow();
    void staysAboveTheMainWindowOnlyWhileItIsShown();

private:
    AboutBox* openBox();
    void activate(QWidget* window);

    QWidget* mainWindow_ = nullptr;
    FakePlatform* fake_ = nullptr;  // owned by the open box
    // The raw pointer is taken before the unique_ptr is given away. A later call points fake_ at
    // the newer platform, and the pointer dangles once its box is gone.
    PlatformFactory makeFake_ = [this] {
        auto platform = std::make_unique<FakePlatform>();
        fake_ = platform.get();
        return platform;
    };
};

// The main window is exposed before the test begins, since the box is centred over it, owned by
// it, and compared with its frame and window handle.
void AboutBoxTest::init() {
    mainWindow_ = new QWidget;
    mainWindow_->setWindowTitle(QStringLiteral("计算程序"));
    mainWindow_->setGeometry(200, 150, 600, 450);
    mainWindow_->show();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow_));
}

// Runs after failed tests too, so it takes any state: boxes may be open or closed, and mainWindow_
// is null once a test has given it away. The box is no child of the main window, so deleting the
// main window would not remove it.
void AboutBoxTest::cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<AboutBox*>(window)) {
            window->close();
        }
    }
    delete mainWindow_;
    mainWindow_ = nullptr;
    // A box closed above is deleted by a posted event only. Delivering that event here keeps it
    // from living on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

AboutBox* AboutBoxTest::openBox() {
    return openAboutBox(mainWindow_, makeFake_);
}

void AboutBoxTest::activate(QWidget* window) {
    window->activateWindow();
    // Activation arrives with later events, so this polls. On a timeout the macro returns from
    // this helper only; the test is marked failed but its calling function runs on.
    QTRY_COMPARE(QApplication::activeWindow(), window);
}

void AboutBoxTest::secondOpenBringsTheSameBoxToTheFront() {
    AboutBox* box = openBox();
    QVERIFY(box->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(box));
    // The main window is brought to the front first; otherwise the box would be active already and
    // the second opening would prove nothing.
    activate(mainWindow_);
    QCOMPARE(openBox(), box);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(box));
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Adds 1 for each About box and 0 for other windows. Hidden top-level windows are in the
        // list too, so a second box that was never shown would be counted.
        boxes += qobject_cast<AboutBox*>(window) != nullptr;
    }
    QCOMPARE(boxes, 1);
}

void AboutBoxTest::openBoxKeepsItsTextsReopenedBoxRebuildsThem() {
    AboutBox* box = openBox();
    auto* lblVersion = child<QLabel>(box, "lblVersion");
    // Marker texts: they survive if opening again leaves the box alone, and vanish if its texts
    // are set afresh.
    lblVersion->setText(QStringLiteral("changed"));
    box->setWindowTitle(QStringLiteral("changed"));
    QCOMPARE(openBox(), box);
    QCOMPARE(lblVersion->text(), QStringLiteral("changed"));
    QCOMPARE(box->windowTitle(), QStringLiteral("changed"));

    QPointer<AboutBox> closed = box;
    box->close();
    // Deletion follows the close by a posted event. Waiting for it makes sure that the next
    // opening has to build a new box.
    QTRY_VERIFY(closed.isNull());
    AboutBox* reopened = openBox();
    QCOMPARE(child<QLabel>(reopened, "lblVersion")->text(), QStringLiteral("版本 1.3.10"));
    QCOMPARE(reopened->windowTitle(), QStringLiteral("关于我的应用程序"));
}

void AboutBoxTest::showsCaptionVersionAndTexts() {
    AboutBox* box = openBox();
    QCOMPARE(box->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(box->windowTitle(), QStringLiteral("关于我的应用程序"));
    QCOMPARE(child<QLabel>(box, "lblVersion")->text(), QStringLiteral("版本 1.3.10"));
    auto* lblDescription = child<QLabel>(box, "lblDescription");
    QCOMPARE(lblDescription->text(), kDescription);
    QVERIFY(lblDescription->wordWrap());
    QCOMPARE(lblDescription->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(child<QPushButton>(box, "cmdOK")->text(), QStringLiteral("确定"));
    QCOMPARE(child<QPushButton>(box, "cmdSysInfo")->text(), QStringLiteral("系统信息(&S)..."));
    // QApplication::font(control) is the font the application gives that class of widget, so a
    // control with a font of its own fails here.
    for (QWidget* control : box->findChildren<QWidget*>()) {
        QCOMPARE(control->font(), QApplication::font(control));
    }
}

void AboutBoxTest::isAFixedModelessDialogWithoutMinimiseOrMaximise() {
    AboutBox* box = openBox();
    QVERIFY(!box->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(box->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = box->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // 5730 / 15 = 382 and 3555 / 15 = 237. Equal minimum and maximum sizes below are what keep the
    // user from resizing the box.
    QCOMPARE(box->size(), QSize(382, 237));  // 5730 × 3555 twips
    QCOMPARE(box->minimumSize(), box->size());
    QCOMPARE(box->maximumSize(), box->size());
    // The tests that wait for a QPointer to turn null after a close depend on this attribute.
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
}

void AboutBoxTest::placesItsControls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Twips / 15, the picture box at the portrait's own 92 × 120.
    QTest::newRow("picIcon") << "picIcon" << QRect(8, 16, 92, 120);
    QTest::newRow("lblVersion") << "lblVersion" << QRect(128, 52, 259, 15);
    QTest::newRow("lblDescription") << "lblDescription" << QRect(96, 80, 279, 78);
    QTest::newRow("cmdOK") << "cmdOK" << QRect(275, 175, 100, 23);
    QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(276, 205, 99, 23);
}

void AboutBoxTest::placesItsControls() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    AboutBox* box = openBox();
    QWidget* control = box->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

void AboutBoxTest::keepsThePortraitAboveTheDescription() {
    AboutBox* box = openBox();
    // The portrait covers x 8 to 99 and y 16 to 135, the description x 96 to 374 and y 80 to 157.
    // The point (98, 100) lies in both, so childAt() tells which is on top; (102, 100) lies in the
    // description alone.
    QCOMPARE(box->childAt(98, 100), child<QWidget>(box, "picIcon"));  // where the boxes overlap
    QCOMPARE(box->childAt(102, 100), child<QWidget>(box, "lblDescription"));
    auto* lblDescription = child<QLabel>(box, "lblDescription");
    // QRect::right() is the last column inside, 8 + 92 - 1 = 99, so the text has to start at 100,
    // four pixels into a label placed at 96.
    QCOMPARE(lblDescription->x() + lblDescription->contentsRect().left(),
             child<QWidget>(box, "picIcon")->geometry().right() + 1);  // its text starts clear
}

void AboutBoxTest::opensCentredOverTheMainWindow() {
    AboutBox* box = openBox();
    const QPoint offset = box->frameGeometry().center() - mainWindow_->frameGeometry().center();
    // Halving odd widths and heights rounds, so the two centres may differ by a pixel each way.
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
}

void AboutBoxTest::drawsTheEtchedRule() {
    AboutBox* box = openBox();
    const QImage image = box->grab().toImage();
    const QColor grey(128, 128, 128);
    const QColor white(Qt::white);
    // Sampled below the rule, in the gap between the description, which ends at y 157, and cmdOK,
    // which starts at 175. It must differ from both line colours, or the checks for background
    // would mean nothing.
    const QColor background = image.pixelColor(200, 170);
    QVERIFY(background != grey && background != white);
    QCOMPARE(image.pixelColor(200, 162), background);
    QCOMPARE(image.pixelColor(200, 163), grey);
    QCOMPARE(image.pixelColor(200, 164), white);
    // The rule is one grey row at 163 over two white rows at 164 and 165, with background directly
    // above and below.
    QCOMPARE(image.pixelColor(200, 165), white);
    QCOMPARE(image.pixelColor(200, 166), background);
    QCOMPARE(image.pixelColor(6, 163), grey);  // the grey line starts a pixel further left
    QCOMPARE(image.pixelColor(6, 164), background);
    QCOMPARE(image.pixelColor(7, 164), white);
    QCOMPARE(image.pixelColor(376, 163), grey);
    QCOMPARE(image.pixelColor(376, 165), white);
    // Column 376 is still drawn and 378 is clear; 377 is left unchecked.
    QCOMPARE(image.pixelColor(378, 163), background);
}

namespace {

// Where a label's text, as its own font wraps it at the label's width, starts each line.
QList<int> lineStarts(const QLabel* label, int width) {
    QTextLayout layout(label->text(), label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QList<int> starts;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how many characters this line takes, and so where the next
        // createLine() begins. It has to be set before the loop moves on.
        line.setLineWidth(width);
        starts << line.textStart();
    }
    layout.endLayout();
    return starts;
}

}  // namespace

// Each label's text, measured with the label's own font and wrapped at its width, fits the label
// and keeps clear of the other label's, and breaks only at its blanks: with SimSun's 12-pixel
// characters, and Wine's stand-in for it on a Chinese system, the description's first line is
// 270 pixels wide, and its last character 算 must not go down to the next. Measured apart from
// the drawing, at the scale the test runs at (CTest: 1 and 2).
void AboutBoxTest::everyLineStandsClear() {
    AboutBox* box = openBox();
    // Shows that the scale asked for in the environment really took effect; without the variable
    // the scale has to be 1.
    QCOMPARE(box->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    QList<QPair<QString, QRect>> texts;
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        const QString& name = label->objectName();
        const QRect room = label->contentsRect().translated(label->pos());
        // The rectangle has the label's width but ten times its height, so text with too many
        // lines is measured in full and then sticks out of room. Text centred vertically would
        // land far below room, so the check counts on labels aligned to the top.
        const QRect text = label->fontMetrics().boundingRect(
            QRect(room.topLeft(), QSize(room.width(), 10 * room.height())),
            int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(room.contains(text), qPrintable(QStringLiteral("%1: text %2×%3 in %4×%5")
                                                     .arg(name)
                                                     .arg(text.width())
                                                     .arg(text.height())
                                                     .arg(room.width())
                                                     .arg(room.height())));
        // Each text is compared with those measured before it, which covers every pair once.
        for (const auto& [other, otherText] : texts) {
            QVERIFY2(!text.intersects(otherText),
                     qPrintable(name + QStringLiteral(" over ") + other));
        }
        texts.append({name, text});
        // mid(1) drops the first line, which starts at 0 and has no character before it. For the
        // others, the character just before the start must be a blank; anything else means that
        // the line broke inside a run of text.
        for (const int start : lineStarts(label, room.width()).mid(1)) {
            QVERIFY2(label->text().at(start - 1).isSpace(),
                     qPrintable(QStringLiteral("%1: a line starts at character %2 of %3")
                                    .arg(name)
                                    .arg(start)
                                    .arg(label->text().size())));
        }
    }
    // Guards against an empty loop: with no labels found, all the checks above would pass unseen.
    QCOMPARE(texts.size(), 2);
}

void AboutBoxTest::focusStartsOnOkAndFollowsTheTabOrder() {
    AboutBox* box = openBox();
    // There is no focus widget until the box is active, so this wait has to come before the focus
    // checks.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(box));
    auto* cmdOK = child<QPushButton>(box, "cmdOK");
    auto* picIcon = child<toolkit::PictureBox>(box, "picIcon");
    auto* cmdSysInfo = child<QPushButton>(box, "cmdSysInfo");
    QCOMPARE(QApplication::focusWidget(), cmdOK);
    for (QWidget* next : {static_cast<QWidget*>(picIcon), static_cast<QWidget*>(cmdSysInfo),
                          static_cast<QWidget*>(cmdOK)}) {
        // The key goes to whatever has the focus now, so each round starts where the last one
        // ended. The third Tab goes from cmdSysInfo back to cmdOK and closes the circle.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    for (auto* label : box->findChildren<QLabel*>()) {
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

void AboutBoxTest::closes_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");  // 0: a click on the focused control
    QTest::newRow("Esc") << "cmdOK" << int(Qt::Key_Escape);
    QTest::newRow("Esc on cmdSysInfo") << "cmdSysInfo" << int(Qt::Key_Escape);
    QTest::newRow("Enter on cmdOK") << "cmdOK" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on cmdOK") << "cmdOK" << int(Qt::Key_Enter);
    QTest::newRow("Space on cmdOK") << "cmdOK" << int(Qt::Key_Space);
    QTest::newRow("Enter on picIcon") << "picIcon" << int(Qt::Key_Return);
    // The part before > is focused first. In a QDialog a focused push button can become the
    // default one, so this row checks that Enter on the picture still closes the box after
    // cmdSysInfo has had the focus.
    QTest::newRow("Enter on picIcon after cmdSysInfo")
        << "cmdSysInfo>picIcon" << int(Qt::Key_Return);
    QTest::newRow("click on cmdOK") << "cmdOK" << 0;
}

void AboutBoxTest::closes() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    // The box deletes itself when closed, so it is held by a QPointer, which turns null instead of
    // dangling.
    QPointer<AboutBox> box = openBox();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(box));
    QWidget* focused = nullptr;
    // A plain name gives one step; cmdSysInfo>picIcon gives two, and the last control focused
    // receives the key or the click.
    for (const QString& name : focus.split(u'>')) {
        focused = box->findChild<QWidget*>(name);
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
    }
    if (key == 0) {
        QTest::mouseClick(focused, Qt::LeftButton);
    } else {
        QTest::keyClick(focused, Qt::Key(key));
    }
    QTRY_VERIFY(box.isNull());
    QVERIFY(mainWindow_->isVisible());
}

void AboutBoxTest::runsTheLauncher_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("Alt+S") << "alt-s";
    QTest::newRow("Enter on cmdSysInfo") << "enter";
    QTest::newRow("keypad Enter on cmdSysInfo") << "keypad-enter";
    QTest::newRow("Space on cmdSysInfo") << "space";
}

void AboutBoxTest::runsTheLauncher() {
    QFETCH(QString, how);
    QPointer<AboutBox> box = openBox();
    // Set after openBox(), since fake_ does not exist before the box is opened, and before any
    // press, which is when the lookups run.
    fake_->setString(sysinfo::kLookup1Key, sysinfo::kLookup1Value, kTool);
    fake_->files = {kTool};
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(box));
    auto* cmdSysInfo = child<QPushButton>(box, "cmdSysInfo");
    if (how == "click") {
        QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
    } else if (how == "alt-s") {
        // Sent to the box and not to the button, so that it works only through the S marked in the
        // button's text.
        QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
    } else {
        cmdSysInfo->setFocus(Qt::TabFocusReason);
        const Qt::Key key = how == "enter"          ? Qt::Key_Return
                            : how == "keypad-enter" ? Qt::Key_Enter
                                                    : Qt::Key_Space;
        QTest::keyClick(cmdSysInfo, key);
    }
    // An access key presses its button the way a click would show, a moment later.
    QTRY_COMPARE(fake_->started.size(), 1u);
    QCOMPARE(fake_->started.front(), kTool);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);  // no message over the box
    // Lets events posted by the press run first, so that a box which closed a moment late would be
    // noticed.
    QCoreApplication::processEvents();
    QVERIFY(!box.isNull());
    QVERIFY(box->isVisible());

    // Each press repeats the lookups from the start.
    QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
    QCOMPARE(fake_->started.size(), 2u);
    // Two presses opened two keys in all: one lookup was enough each time, and the second press
    // did not reuse the first one's answer.
    QCOMPARE(fake_->openedKeys.size(), 2u);
}

#ifndef _WIN32
void AboutBoxTest::standInPlatformShowsTheUnavailableMessage() {
    // No factory is passed here, so the box uses its default platform and fake_ stays out of this
    // test.
    QPointer<AboutBox> box = openAboutBox(mainWindow_);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(box));
    QString text, caption;
    QStringList buttons;
    // Starts as an icon the test does not expect, so the comparison with NoIcon passes only if the
    // value was read from a message.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QTimer watcher;
    QDeadlineTimer deadline(10000);
    // The message box is modal: find it from inside its own event loop and press OK.
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Looks again at each tick until a message box is the active modal window; after ten
        // seconds it gives up, and the empty text then fails the comparison.
        if (!message && !deadline.hasExpired()) {
            return;
        }
        watcher.stop();
        if (message) {
            text = message->text();
            caption = message->windowTitle();
            for (const QAbstractButton* button : message->buttons()) {
                buttons << button->text();
            }
            icon = message->icon();
            // Pressing OK ends the message's event loop, so everything to be compared is copied
            // out before this.
            message->button(QMessageBox::Ok)->click();
        }
    });
    watcher.start(20);
    // The click returns only after the message has closed, so the watcher must already be running
    // and the copied values are ready on the next line.
    QTest::mouseClick(child<QPushButton>(box, "cmdSysInfo"), Qt::LeftButton);
    QCOMPARE(text, QStringLiteral("此时系统信息不可用"));
    QCOMPARE(caption, QStringLiteral("计算程序"));
    QCOMPARE(buttons, QStringList{QStringLiteral("确定")});  // Qt's own text, translated
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCoreApplication::processEvents();
    QVERIFY(!box.isNull());
    QVERIFY(box->isVisible());
}
#endif

// Runs the program's own event loop, which ends when no window is left.
void AboutBoxTest::outlivesTheMainWindow() {
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    QPointer<AboutBox> box = openBox();
    // From here on the main window deletes itself when closed. The member is set to null below so
    // that cleanup() does not delete it a second time.
    mainWindow_->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QWidget> mainWindow = mainWindow_;
    mainWindow_ = nullptr;
    bool openAfterMainWindowClosed = false;
    QTimer::singleShot(0, mainWindow, &QWidget::close);
    // The box is the timer's context object: if it went down with the main window, this would
    // never fire and the flag would stay false. The 100 ms leave time for the main window to close
    // and be deleted first.
    QTimer::singleShot(100, box, [&] {
        openAfterMainWindowClosed = mainWindow.isNull() && shownBySystem(box);
        box->close();
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // hangs fail
    // exec() returns 0 when the loop ends by itself after the last window closes, and 1 when the
    // five-second limit above ends it.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(openAfterMainWindowClosed);  // the loop ran on after the main window went
    // One signal in all: closing the main window did not count as closing the last window, because
    // the box was still open.
    QCOMPARE(lastWindowClosed.count(), 1);
    QVERIFY(box.isNull());
}

void AboutBoxTest::staysAboveTheMainWindowOnlyWhileItIsShown() {
    AboutBox* box = openBox();
    // compareOwner() uses the window handle without checking it.
    QVERIFY(box->windowHandle());
    compareOwner(box, mainWindow_);
    // The tie to the main window is between the native windows only. With no QWidget parent, the
    // box is not deleted along with the main window.
    QCOMPARE(box->parentWidget(), nullptr);
    mainWindow_->hide();
    // Hiding the main window must release the box, and showing it again must take the box back as
    // owned.
    compareOwner(box, nullptr);
    QVERIFY(shownBySystem(box));
    mainWindow_->show();
    compareOwner(box, mainWindow_);
}

// The test class is declared in a source file and has Q_OBJECT, so its moc output has to be
// included here, after the declaration.
PVCALC_TEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
