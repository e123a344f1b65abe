// The first mode command, a second one and the first opening of the sheet in a fresh program,
// where nothing they need is built or loaded yet: each timed once, including its repaint, printed
// in microseconds. bench/ui/run starts it many times.
//
//   first_actions [COUNT]   only the first COUNT of the three, e.g. to tell them apart in
//                           valgrind --tool=callgrind --toggle-collect='*timed*'


#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <cstdlib>

#include "main_window/main_window.h"
#include "main_window/program.h"

namespace {

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Kept out of line, so that callgrind can collect it alone.
[[gnu::noinline]] qint64 timed(MainWindow& window, const char* command) {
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
    const auto application = program::startApplication(argc, argv);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    settle();
    const int count = argc > 1 ? std::atoi(argv[1]) : 3;
    int done = 0;
    for (const char* command : {"mwy", "myr", "mwz"}) {
        if (done++ == count) {
            break;
        }
        std::printf("%s%lld", done > 1 ? " " : "", static_cast<long long>(timed(window, command)));
    }
    std::printf("\n");
    return 0;
}
