// pvcalc's own start-up, as main_window/main.cpp does it, ending at the first paint.
#include <QApplication>
#include <optional>

#include "exit_at_first_paint.h"
#include "main_window/main_window.h"
#include "main_window/program.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = program::answerCommandLine(argc, argv)) {
        return *status;
    }
    const auto application = program::startApplication(argc, argv);
    MainWindow window;
    exitAtFirstPaint(&window);
    window.show();
    return application->exec();
}
