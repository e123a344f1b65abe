/*
 * Runs the window's event loop unless the command line already settled the exit status.
 */
#include <QApplication>
#include <optional>

#include "main_window/main_window.h"
#include "main_window/program.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = program::answerCommandLine(argc, argv)) {
        return *status;
    }
    // Qt needs the application object before any widget.
    const auto application = program::startApplication(argc, argv);
    MainWindow window;
    window.show();
    return application->exec();
}
