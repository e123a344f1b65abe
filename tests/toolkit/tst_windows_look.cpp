// On the windows platform of a Windows 11 in dark mode, the look the program keeps from Qt 6.4:
// the platform options it chooses however the platform was named (CTest runs this once for each
// way), and windowsvista for every control where Qt would pick windows11.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QOperatingSystemVersion>
#include <QProxyStyle>
#include <QSettings>
#include <QStyleHints>
#include <QTest>

#include "main_window/main_window.h"
#include "support/test_application.h"

namespace {

const QString kVista = QStringLiteral("windowsvista");

// The style that draws, beneath any proxies.
QString drawingStyleName(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
        style = proxy->baseStyle();
    }
    return style->name();
}

// Every widget that exists now, in every window, menus and hidden controls too, whose style draws
// otherwise; `checkBoxes` counts the check boxes among those seen.
QStringList drawnOtherwise(int& checkBoxes) {
    QStringList found;
    for (const QWidget* widget : QApplication::allWidgets()) {
        checkBoxes += qobject_cast<const QCheckBox*>(widget) != nullptr;
        const QString name = drawingStyleName(widget->style());
        if (name.compare(kVista, Qt::CaseInsensitive) != 0) {
            found << QStringLiteral("%1 %2 (%3)")
                         .arg(QLatin1String(widget->metaObject()->className()),
                              widget->objectName(), name);
        }
    }
    return found;
}

QWidget* shownWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

class WindowsLookTest : public QObject {
    Q_OBJECT

private slots:
    // What makes the checks below mean something: Qt on the windows platform of a Windows 11
    // whose apps are in dark mode, where a style left to Qt is windows11.
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        const QOperatingSystemVersion system = QOperatingSystemVersion::current();
        QVERIFY2(system >= QOperatingSystemVersion::Windows11, qPrintable(system.name()));
        const QSettings personalize(
            QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\"
                           "Themes\\Personalize"),
            QSettings::NativeFormat);
        const QVariant lightTheme = personalize.value(QStringLiteral("AppsUseLightTheme"));
        QVERIFY(lightTheme.isValid());
        QCOMPARE(lightTheme.toInt(), 0);
        const QProxyStyle unbased;
        QCOMPARE(unbased.baseStyle()->name(), QStringLiteral("windows11"));
    }

    // Qt's GDI font database lists the system's dialog face, the application's own font, which
    // the DirectWrite one (Qt 6.8's default) does not: the option reached the platform.
    void gdiFontDatabase() {
        const QString dialogFace = QApplication::font().family();
        QVERIFY2(QFontDatabase::families().contains(dialogFace), qPrintable(dialogFace));
    }

    // darkmode=0: Qt takes the system's colours as light, as 6.4 did.
    void lightColoursOnADarkSystem() {
        QCOMPARE(QGuiApplication::styleHints()->colorScheme(), Qt::ColorScheme::Light);
    }

    // Each window as each command leaves it: the check boxes, with a style of their own, too.
    void everyControlInWindowsVista() {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int checkBoxes = 0;
        QStringList otherwise = drawnOtherwise(checkBoxes);
        for (const char* command :
             {"mwy", "mwl", "myj", "myr", "RJJS", "JTHM", "PGHM", "HRHM", "mwz", "ZC"}) {
            window.findChild<QAction*>(QString::fromLatin1(command))->trigger();
            QCoreApplication::processEvents();
            otherwise << drawnOtherwise(checkBoxes);
            if (QWidget* sheet = shownWindow("FORM2")) {
                sheet->close();
                QTRY_VERIFY(window.isVisible());
            }
        }
        QVERIFY(shownWindow("frmAbout"));
        QVERIFY(checkBoxes > 0);
        otherwise.removeDuplicates();
        QVERIFY2(otherwise.isEmpty(), qPrintable(otherwise.join(QLatin1Char('\n'))));
        shownWindow("frmAbout")->close();
    }
};

PVCALC_TEST_MAIN(WindowsLookTest)
#include "tst_windows_look.moc"
