#pragma once
// The tools of an X server that the tests on a real display drive it with: xclip as another
// program's clipboard and selection, xdotool as the user's keys and pointer.

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>

namespace x11_test {

// Runs a tool to its end, keeping the test's own events going meanwhile: the window under test
// answers the X requests the tool makes (xclip asking for what it copied, a drag's messages).
inline bool run(const QString& tool, const QStringList& arguments, const QByteArray& input = {},
                QByteArray* output = nullptr, int msec = 10000) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForStarted(5000)) {
        qWarning("%s did not start", qPrintable(tool));
        return false;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, msec)) {
        process.kill();
        process.waitForFinished();
        qWarning("%s did not finish", qPrintable(tool));
        return false;
    }
    if (output) {
        *output = process.readAllStandardOutput();
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// What another program leaves on the clipboard or in the selection ("clipboard", "primary").
inline bool offer(const char* selection, const QString& text) {
    return run(QStringLiteral("xclip"),
               {QStringLiteral("-selection"), QLatin1String(selection), QStringLiteral("-i")},
               text.toUtf8());
}

// What another program would paste from there now; empty when nobody owns it.
inline QString taken(const char* selection) {
    QByteArray text;
    run(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), QLatin1String(selection), QStringLiteral("-o")}, {}, &text);
    return QString::fromUtf8(text);
}

inline bool xdotool(const QStringList& arguments) {
    return run(QStringLiteral("xdotool"), arguments);
}

// The pointer to `at` (global coordinates), then the rest of an xdotool command line. Not
// with --sync, which waits for ever when the pointer is there already.
inline bool pointerTo(const QPoint& at, const QStringList& then = {}) {
    return xdotool(
        QStringList{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())} +
        then);
}

// Whether a window manager has taken the X server's root window.
inline bool windowManagerRuns() {
    QByteArray root;
    return run(QStringLiteral("xprop"),
               {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}, {}, &root) &&
           root.contains("window id");
}

}  // namespace x11_test
