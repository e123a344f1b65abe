// What Form1 costs before its first paint: it builds what the welcome state shows and reads its
// images without Qt's image-format plugins. Its own process, started as main() starts it, so
// that no other test has loaded anything yet.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QTest>

#include "main_window/main_window.h"
#include "support/test_application.h"
#include "toolkit/application_style.h"
#include "toolkit/drawing_surface.h"
#include "toolkit/fonts.h"

class Form1StartTest : public QObject {
    Q_OBJECT
private slots:
    void firstPaintNeedsNoImagePlugins() {
#ifndef Q_OS_LINUX
        QSKIP("reads the process's mapped files from /proc/self/maps, which only Linux has");
#endif
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCoreApplication::processEvents();
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QStringList plugins;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            if (line.contains("/imageformats/") || line.contains("/iconengines/")) {
                plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
            }
        }
        plugins.removeDuplicates();
        QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(QLatin1Char(' '))));
    }

    // The arrow the menu bar shows where its menus do not fit, read without the plugins, is the
    // platform style's own, pixel for pixel, at the sizes the style has it in and between them.
    // Each from a fresh icon: Qt 6.8's declares its images square and, once it has read one,
    // takes the image's size instead, so that it answers the same request otherwise later.
    void extensionArrowIsTheStylesOwn() {
        auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(style);
        const auto which = QStyle::SP_ToolBarHorizontalExtensionButton;
        const auto own = [&] { return style->baseStyle()->standardIcon(which); };
        const auto read = [&] { return style->standardIcon(which); };
        QVERIFY(!own().availableSizes().isEmpty());
        QCOMPARE(read().availableSizes(), own().availableSizes());
        const QList<QSize> between{{12, 12}, {16, 16}, {24, 24}};
        for (const QSize& size : own().availableSizes() + between) {
            QCOMPARE(read().pixmap(size).toImage(), own().pixmap(size).toImage());
        }
    }

    void welcomeBuildsOnlyTheBanner() {
        MainWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto* surface = form.findChild<toolkit::DrawingSurface*>(QStringLiteral("surface"));
        QVERIFY(surface);
        const QList<QWidget*> built = surface->findChildren<QWidget*>();
        QCOMPARE(built.size(), 1);
        QCOMPARE(built.first()->objectName(), QStringLiteral("Label0"));
        QVERIFY(built.first()->isVisible());
        // The first mode command builds the rest.
        form.findChild<QAction*>(QStringLiteral("mwy"))->trigger();
        QVERIFY(form.findChild<QLineEdit*>(QStringLiteral("Text1")));
        QVERIFY(!built.first()->isVisible());
    }
};

PVCALC_TEST_MAIN(Form1StartTest)
#include "tst_form1_start.moc"
