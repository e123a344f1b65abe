// The names by which a desktop ties the running program to its menu entry and icon: the desktop
// entry's id (Wayland's app id) and the application name (X11's window class).

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

#include "main_window/program.h"
#include "support/test_application.h"

class ProgramIdentityTest : public QObject {
    Q_OBJECT
private slots:
    void matchesTheDesktopEntry() {
        program::setIdentity();
        QFile entry(QStringLiteral(PVCALC_PACKAGING_DIR "/") + QGuiApplication::desktopFileName() +
                    QStringLiteral(".desktop"));
        QVERIFY2(entry.open(QIODevice::ReadOnly), qPrintable(entry.fileName()));
        const QString text = QString::fromUtf8(entry.readAll());
        const QRegularExpressionMatch wmClass =
            QRegularExpression(QStringLiteral("^StartupWMClass=(.*)$"),
                               QRegularExpression::MultilineOption)
                .match(text);
        QVERIFY(wmClass.hasMatch());
        QCOMPARE(QCoreApplication::applicationName(), wmClass.captured(1));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("1.3.10"));
    }
};

PVCALC_TEST_MAIN(ProgramIdentityTest)
#include "tst_program_identity.moc"
