// pvcalc's own start-up, as main_window/main.cpp does it, ending at the first paint.
#include <QApplication>

#include "exit_at_first_paint.h"
#include <optional>

#include "main_window/main_window.h"
#include "main_window/program.h"
#include "toolkit/application_style.h"
#include "toolkit/fonts.h"
#include "toolkit/qt_translation.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = program::answerCommandLine(argc, argv)) {
        return *status;
    }
    program::setIdentity();
    std::optional<QApplication> app;
    {
        program::DisplayGuard guard;
        app.emplace(argc, argv);
    }
    toolkit::installQtChinese();
    toolkit::installFontSubstitutions();
    toolkit::installApplicationStyle();
    MainWindow window;
    exitAtFirstPaint(&window);
    window.show();
    return app->exec();
}
