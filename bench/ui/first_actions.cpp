// The first mode command and the first opening of the sheet in a fresh program, where nothing
// they need is built or loaded yet: each timed once, including its repaint, printed in
// microseconds. bench/ui/run starts it many times.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "main_window/main_window.h"
#include "toolkit/application_style.h"
#include "toolkit/fonts.h"

namespace {

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

qint64 timed(MainWindow& window, const char* command) {
    QAction* action = window.findChild<QAction*>(QString::fromLatin1(command));
    if (!action) {
        std::fprintf(stderr, "first_actions: no command %s\n", command);
        std::exit(1);
    }
    QElapsedTimer clock;
    clock.start();
    action->trigger();
    settle();
    return clock.nsecsElapsed() / 1000;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();
    toolkit::installApplicationStyle();
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    settle();
    const qint64 firstMode = timed(window, "mwy");
    const qint64 secondMode = timed(window, "myr");
    const qint64 firstSheet = timed(window, "mwz");
    std::printf("%lld %lld %lld\n", static_cast<long long>(firstMode),
                static_cast<long long>(secondMode), static_cast<long long>(firstSheet));
    return 0;
}
