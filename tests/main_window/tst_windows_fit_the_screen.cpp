// The three windows on small and scaled screens: each opens where it is designed to (the main
// window at its fixed place, the sheet and the About box centred over the main window) where
// that fits, and otherwise just inside the screen's available area, frame included, so that every
// control stays within reach of the mouse; a window taller than the screen keeps its title bar
// at the screen's top edge, where the user can take it to move it.
//
// PVCALC_SCREEN gives the screen in device pixels ("1366x768"), QT_SCALE_FACTOR its scale. On
// offscreen the test makes that screen itself (windows there have a frame of 2 device pixels);
// on xcb it runs under an Xvfb of that size, with or without a window manager, and the places
// of the windows' frames in device pixels are read back from the X server, where Qt's rounding
// of scaled places and the frame the window manager draws around each window show. On another
// platform it takes the screen there is.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "form1_test_support.h"
#include "main_window/main_window.h"
#include "support/test_application.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"

#ifdef PVCALC_READ_X11
// Last: Xlib's macros (None, Bool, Status) would break Qt's headers.
#include <X11/Xlib.h>
#endif

namespace {

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

#ifdef PVCALC_READ_X11
bool onX() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The place of the window's frame on the X server, in device pixels: the window manager's
// frame around it, or the window itself where there is no window manager.
QRect deviceFrame(QWidget* window) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11->display();
    Window frame = window->winId();
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, frame, &root, &parent, &children, &count)) {
            return {};
        }
        XFree(children);
        if (parent == root) {
            break;
        }
        frame = parent;
    }
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    XGetGeometry(display, frame, &root, &x, &y, &width, &height, &border, &depth);
    return QRect(x, y, int(width + 2 * border), int(height + 2 * border));
}
#endif

QSize deviceScreen() {
    const QStringList size = qEnvironmentVariable("PVCALC_SCREEN").split(QLatin1Char('x'));
    return QSize(size.value(0).toInt(), size.value(1).toInt());
}

// Inside the area; along a side where it is larger than the area, from the area's top or left
// edge, so that its title bar is on the screen.
bool keptOnScreen(const QRect& frame, const QRect& area) {
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        return length > areaLength ? start == areaStart
                                   : start >= areaStart && start + length <= areaStart + areaLength;
    };
    return along(frame.left(), frame.width(), area.left(), area.width()) &&
           along(frame.top(), frame.height(), area.top(), area.height());
}

QString describe(const QString& name, const QRect& frame, const QRect& area) {
    return QStringLiteral("%1 at %2,%3 %4x%5 is not kept on the screen's %6x%7")
        .arg(name)
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}

// The frame kept on the available area; on X also every device pixel of it kept on the screen,
// once the window manager has handled the window's place.
void verifyOnScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    QVERIFY2(keptOnScreen(frame, available()),
             qPrintable(describe(window->objectName(), frame, available())));
#ifdef PVCALC_READ_X11
    if (onX()) {
        const QRect screen(QPoint(0, 0), deviceScreen());
        QTRY_VERIFY2(keptOnScreen(deviceFrame(window), screen),
                     qPrintable(QStringLiteral("in device pixels: ") +
                                describe(window->objectName(), deviceFrame(window), screen)));
    }
#endif
}

// Where a window of this frame size, centred over `over`, would lie.
QRect centredOver(const QRect& over, QSize frameSize) {
    QRect centred(QPoint(0, 0), frameSize);
    centred.moveCenter(over.center());
    return centred;
}

}  // namespace

class WindowsFitTheScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qInfo() << "screen" << available() << "at"
                << QGuiApplication::primaryScreen()->devicePixelRatio();
    }

    void mainWindowKeepsItsPlaceOrComesInside() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        verifyOnScreen(&window);

        // The fixed place, and the frame the window would have there.
        const QWidget* client = window.centralWidget();
        const QPoint fixed = QGuiApplication::primaryScreen()->geometry().topLeft() +
                             QPoint(toolkit::pixels(3855), toolkit::pixels(3465));
        const QRect there =
            window.frameGeometry().translated(fixed - client->mapToGlobal(QPoint(0, 0)));
        if (available().contains(there)) {
            QCOMPARE(client->mapToGlobal(QPoint(0, 0)), fixed);
            return;
        }
        // Only as far as needed: at the edge it crossed, or a device pixel short of it.
        const QRect frame = window.frameGeometry();
        if (there.bottom() > available().bottom()) {
            QVERIFY(frame.bottom() >= available().bottom() - 1);
        } else {
            QCOMPARE(frame.top(), there.top());
        }
        if (there.right() > available().right()) {
            QVERIFY(frame.right() >= available().right() - 1);
        } else {
            QCOMPARE(frame.left(), there.left());
        }
    }

    void sheetAndAboutBoxAreCentredOrComeInside_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("总重") << "mwz"
                              << "FORM2";
        QTest::newRow("关于") << "ZC"
                              << "frmAbout";
        QTest::newRow("计算记录") << "jsjl"
                                  << "RecordWindow";
    }
    void sheetAndAboutBoxAreCentredOrComeInside() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        MainWindow mainWindow;
        mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        // Read when looked at: a window manager frames the main window a moment after it is
        // shown too, and may move it then.
        const auto owner = [&] { return mainWindow.frameGeometry(); };
        mainWindow.findChild<QAction*>(command)->trigger();
        QWidget* opened = form1_test::shownTopLevels(window).value(0);
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QCoreApplication::processEvents();  // the place is looked at again once it is shown
        verifyOnScreen(opened);
        const QRect centred = centredOver(owner(), opened->frameGeometry().size());
        if (available().contains(centred)) {
            // A window manager frames the window a moment after it is shown, and the window is
            // placed again then.
            const auto offCentre = [&] {
                const QRect frame = opened->frameGeometry();
                return (frame.center() - centredOver(owner(), frame.size()).center())
                    .manhattanLength();
            };
            QTRY_VERIFY2(offCentre() <= 1, "not centred over the main window");
        }
        opened->close();
        QCoreApplication::processEvents();
    }
};

int main(int argc, char* argv[]) {
    // Offscreen (also when no platform is named) the test makes the screen; on another platform
    // it takes the screen it finds.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QSize screen = deviceScreen();
    if (screen.isEmpty() && (platform.isEmpty() || platform == "offscreen" || platform == "xcb")) {
        qFatal("PVCALC_SCREEN names no screen size (WIDTHxHEIGHT)");
    }
    // Relative to the working directory: Qt cuts the platform's arguments at every ':', so a
    // Windows path cannot name its drive.
    const QString config =
        QStringLiteral("pvcalc-screen-%1.json").arg(QCoreApplication::applicationPid());
    if (platform.isEmpty() || platform == "offscreen") {
        QFile file(config);
        const QByteArray json = QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0,
            "width": %1, "height": %2}]})")
                                    .arg(screen.width())
                                    .arg(screen.height())
                                    .toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(json) < 0) {
            qFatal("cannot write %s", qPrintable(config));
        }
        file.close();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    }
    int status = 0;
    {
        const auto application = test_application::start(argc, argv);
        QFile::remove(config);
        WindowsFitTheScreenTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "tst_windows_fit_the_screen.moc"
