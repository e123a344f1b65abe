// What a desktop does to an open window: minimise and restore it, cover it with another window and
// uncover it, and move it to a screen of another scale factor and back. After each, the window
// must show exactly what it showed before: texts, ticks, places, focus, caret, printed lines and
// pixels.
//
// The offscreen platform has no window manager and no shared screen. Minimising only changes the
// window state, covering is another window shown at the same place and made active, then closed;
// the window gets the state, activation and focus changes a desktop sends, not a real overdraw.
// The scale change is real to Qt: the platform is started with two screens, the second at twice
// the scale factor, and the window is moved onto it, as when a window is dragged to a
// high-density monitor; Qt sends the screen change and repaints at the new ratio.
//
// Run with QT_QPA_PLATFORM=xcb under Xvfb, covering draws over the window for real and the pixels
// are read back from the X server; there is no window manager there either, so minimising does
// not unmap the window, and there is one screen, so the scale change is skipped.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "main_window/main_window.h"
#include "support/test_application.h"
#include "toolkit/drawing_surface.h"
#include "toolkit/fonts.h"
#include "window_state.h"

namespace {

const char kTwoScreens[] = R"({"screens": [
    {"name": "1x", "x": 0, "y": 0, "width": 1600, "height": 1200, "dpr": 1},
    {"name": "2x", "x": 1600, "y": 0, "width": 1600, "height": 1200, "dpr": 1}]})";

// Everything a user can read off a window, and the pixels its backing store holds.
struct Look {
    QStringList controls;  // one line per named control: kind, text, tick, shown, place
    QString focus;
    QStringList printedLines;
    QImage pixels;
};

Look lookOf(QWidget* window) {
    Look look;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->objectName().isEmpty()) {
            continue;
        }
        QString line = child->objectName() + QLatin1Char(' ');
        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            line += QStringLiteral("text %1 caret %2 selected %3 ")
                        .arg(edit->text())
                        .arg(edit->cursorPosition())
                        .arg(edit->selectedText());
        } else if (auto* label = qobject_cast<QLabel*>(child)) {
            line += QStringLiteral("caption %1 ").arg(label->text());
        } else if (auto* box = qobject_cast<QCheckBox*>(child)) {
            line += QStringLiteral("ticked %1 ").arg(box->isChecked());
        }
        const QRect place = child->geometry();
        line += QStringLiteral("%1 at %2,%3 %4x%5")
                    .arg(child->isHidden() ? "hidden" : "shown")
                    .arg(place.x())
                    .arg(place.y())
                    .arg(place.width())
                    .arg(place.height());
        look.controls << line;
    }
    look.controls.sort();
    look.focus = nameOf(window->focusWidget());
    if (auto* surface = window->findChild<toolkit::DrawingSurface*>()) {
        look.printedLines = surface->printedLines();
    }
    look.pixels = window->screen()->grabWindow(window->winId()).toImage();
    return look;
}

void compareLooks(const Look& after, const Look& before) {
    for (qsizetype i = 0; i < before.controls.size() && i < after.controls.size(); ++i) {
        QCOMPARE(after.controls[i], before.controls[i]);
    }
    QCOMPARE(after.controls.size(), before.controls.size());
    QCOMPARE(after.focus, before.focus);
    QCOMPARE(after.printedLines, before.printedLines);
    QVERIFY(!before.pixels.isNull());
    QCOMPARE(after.pixels.size(), before.pixels.size());
    QVERIFY2(after.pixels == before.pixels, "the window's pixels differ from before");
}

// Rows of the surface, in logical pixels, holding ink darker than its grey background.
QList<int> inkedLineBands(toolkit::DrawingSurface* surface, qreal ratio) {
    QImage image(surface->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    surface->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int lineHeight = surface->fontMetrics().height();
    QList<int> bands;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const bool inked =
            std::any_of(row, row + image.width(), [](QRgb p) { return qGray(p) < 96; });
        const int band = static_cast<int>(y / ratio) / lineHeight;
        if (inked && !bands.contains(band)) {
            bands << band;
        }
    }
    return bands;
}

void typeInto(QWidget* window, const char* name, const char* text) {
    auto* field = window->findChild<QLineEdit*>(QLatin1String(name));
    QTest::mouseClick(field, Qt::LeftButton);
    settle();
    QTest::keyClicks(field, QLatin1String(text));
}

}  // namespace

class DesktopSurvivalTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowKeepsItsLook_data();
    void windowKeepsItsLook();
    void typingGoesOn_data();
    void typingGoesOn();

private:
    QWidget* openWindow(const QString& name);
    void minimiseAndRestore(QWidget* window);
    void coverAndUncover(QWidget* window);
    void doubleTheScaleAndBack(QWidget* window);

    std::unique_ptr<MainWindow> form1_;
};

void DesktopSurvivalTest::init() {
    form1_ = std::make_unique<MainWindow>();
    form1_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
    QCOMPARE(form1_->screen()->devicePixelRatio(), 1.0);
}

void DesktopSurvivalTest::cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != form1_.get()) {
            window->close();
        }
    }
    settle();
    form1_.reset();
}

void DesktopSurvivalTest::windowKeepsItsLook_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("happening");
    for (const char* window : {"Form1", "FORM2", "frmAbout"}) {
        for (const char* happening : {"minimise", "cover", "scale"}) {
            QTest::addRow("%s, %s", window, happening) << window << happening;
        }
    }
}

// Each window with what a user would have put into it: Form1 with two results printed on its
// background, the sheet with weights and their sum, the About box as it opens.
QWidget* DesktopSurvivalTest::openWindow(const QString& name) {
    QApplication::setActiveWindow(form1_.get());
    form1_->findChild<QAction*>(QStringLiteral("mwy"))->trigger();
    if (name == QLatin1String("Form1")) {
        typeInto(form1_.get(), "Text1", "219");
        typeInto(form1_.get(), "Text2", "200");
        typeInto(form1_.get(), "Text3", "1000");
        auto* compute = form1_->findChild<QWidget*>(QStringLiteral("Command1"));
        QTest::mouseClick(compute, Qt::LeftButton);
        QTest::mouseClick(form1_->findChild<QWidget*>(QStringLiteral("Check1")), Qt::LeftButton, {},
                          QPoint(6, 12));
        QTest::mouseClick(compute, Qt::LeftButton);
        typeInto(form1_.get(), "Text2", "18");
        settle();
        return form1_.get();
    }
    form1_->findChild<QAction*>(name == QLatin1String("FORM2") ? "mwz" : "ZC")->trigger();
    settle();
    QWidget* window = nullptr;
    liveWindows(name, &window);
    if (window && name == QLatin1String("FORM2")) {
        typeInto(window, "Text1", "12.5");
        typeInto(window, "Text2", "1e3");
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("Command1")), Qt::LeftButton);
        typeInto(window, "Text3", "7");
    }
    settle();
    return window;
}

void DesktopSurvivalTest::windowKeepsItsLook() {
    QFETCH(QString, window);
    QFETCH(QString, happening);
    QWidget* shown = openWindow(window);
    QVERIFY(shown && shown->isVisible());
    QApplication::setActiveWindow(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    settle();
    const Look before = lookOf(shown);
    if (window == QLatin1String("Form1")) {
        QCOMPARE(before.printedLines.size(), 2);
    }

    if (happening == QLatin1String("minimise")) {
        minimiseAndRestore(shown);
    } else if (happening == QLatin1String("cover")) {
        coverAndUncover(shown);
    } else {
        doubleTheScaleAndBack(shown);
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    QApplication::setActiveWindow(shown);
    settle();
    compareLooks(lookOf(shown), before);
}

void DesktopSurvivalTest::typingGoesOn_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("typeAhead");
    QTest::newRow("Form1, after leaving the window") << "Form1"
                                                     << "Text1" << false;
    QTest::newRow("FORM2, after leaving the window") << "FORM2"
                                                     << "Text5" << false;
    QTest::newRow("Form1, keys already queued at the click") << "Form1"
                                                             << "Text1" << true;
    QTest::newRow("FORM2, keys already queued at the click") << "FORM2"
                                                             << "Text5" << true;
}

// The user clicks a field holding "200" and types "18": the click selects the old value, so the
// field holds "18", even when the keys were queued before the program had handled the click. The
// user then leaves the window for another and comes back: the next key goes on with "18".
void DesktopSurvivalTest::typingGoesOn() {
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(bool, typeAhead);
    QWidget* shown = openWindow(window);
    QVERIFY(shown);
    QApplication::setActiveWindow(shown);
    auto* edit = shown->findChild<QLineEdit*>(field);
    edit->setText(QStringLiteral("200"));
    settle();

    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    if (!typeAhead) {
        settle();
    }
    QTest::keyClicks(edit, QStringLiteral("18"));
    settle();
    QCOMPARE(edit->text(), QStringLiteral("18"));

    coverAndUncover(shown);
    QApplication::setActiveWindow(shown);
    settle();
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("5"));
    QCOMPARE(edit->text(), QStringLiteral("185"));
}

void DesktopSurvivalTest::minimiseAndRestore(QWidget* window) {
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    window->showNormal();
    QTRY_VERIFY(!window->isMinimized());
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void DesktopSurvivalTest::coverAndUncover(QWidget* window) {
    QWidget cover;
    cover.setWindowTitle(QStringLiteral("cover"));
    cover.setGeometry(window->frameGeometry().adjusted(-20, -20, 20, 20));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QApplication::setActiveWindow(&cover);
    QTRY_COMPARE(QApplication::activeWindow(), &cover);
    QVERIFY(!window->isActiveWindow());
    cover.close();
    settle();
}

void DesktopSurvivalTest::doubleTheScaleAndBack(QWidget* window) {
    if (QGuiApplication::screens().size() < 2) {
        QSKIP("one screen only: the screens of two scale factors are made on offscreen");
    }
    const QPoint home = window->pos();
    const QSize size = window->size();
    QScreen* doubled = QGuiApplication::screens().at(1);
    window->move(doubled->geometry().topLeft() + QPoint(100, 100));
    QTRY_COMPARE(window->screen(), doubled);
    QTRY_COMPARE(window->devicePixelRatioF(), 2.0);
    settle();

    // At the new ratio: the same logical size, a window painted at twice the pixels, and every
    // printed line still drawn by the surface.
    QCOMPARE(window->size(), size);
    QCOMPARE(window->windowHandle()->devicePixelRatio(), 2.0);
    if (auto* surface = window->findChild<toolkit::DrawingSurface*>()) {
        QList<int> expected;
        for (int line = 0; line < surface->printedLines().size(); ++line) {
            expected << line;
        }
        QCOMPARE(inkedLineBands(surface, 2.0), expected);
    }

    window->move(home);
    QTRY_COMPARE(window->screen(), QGuiApplication::screens().at(0));
    QTRY_COMPARE(window->devicePixelRatioF(), 1.0);
}

int main(int argc, char* argv[]) {
    // On a real X server (QT_QPA_PLATFORM=xcb, under Xvfb) covering draws over the window for
    // real; everywhere else the test makes its own offscreen platform with two screens. The
    // platform adds them in the order of their names, and the first is the primary screen.
    const bool onX = qgetenv("QT_QPA_PLATFORM") == "xcb";
    // Relative to the working directory: Qt cuts the platform's arguments at every ':', so a
    // Windows path cannot name its drive.
    const QString config =
        QStringLiteral("pvcalc-two-screens-%1.json").arg(QCoreApplication::applicationPid());
    if (!onX) {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) || file.write(kTwoScreens) < 0) {
            qFatal("cannot write %s", qPrintable(config));
        }
        file.close();
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
        qputenv("QT_SCREEN_SCALE_FACTORS", "1x=1;2x=2");
    }
    int status = 0;
    {
        const auto application = test_application::start(argc, argv);
        QFile::remove(config);
        // A steady caret: a blinking one would make two grabs of the same window differ.
        QApplication::setCursorFlashTime(0);
        DesktopSurvivalTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    return status;
}

#include "desktop_survival_test.moc"
