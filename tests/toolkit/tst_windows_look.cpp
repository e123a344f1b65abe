// On the windows platform, the look the program keeps from Qt 6.4: the platform options it
// chooses before the application object exists, and the style it puts in windows11's place.

#include <QApplication>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QTest>

#include "toolkit/application_style.h"

class WindowsLookTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's GDI font database lists the system's dialog face, the application's own font, which
    // the DirectWrite one (Qt 6.8's default) does not: the option reached the platform.
    void gdiFontDatabase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        const QString dialogFace = QApplication::font().family();
        QVERIFY2(QFontDatabase::families().contains(dialogFace), qPrintable(dialogFace));
    }

    // Where Qt picks windows11 (on Windows 11; here QT_STYLE_OVERRIDE makes it), the windows are
    // drawn in windowsvista.
    void windowsVistaInsteadOfWindows11() {
        if (QApplication::style()->name() != QLatin1String("windows11")) {
            QSKIP("this Qt has no windows11 style");
        }
        toolkit::installApplicationStyle();
        auto* installed = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(installed);
        QCOMPARE(installed->baseStyle()->name(), QStringLiteral("windowsvista"));
    }
};

int main(int argc, char* argv[]) {
    toolkit::choosePlatformOptions();
    QApplication application(argc, argv);
    WindowsLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows_look.moc"
