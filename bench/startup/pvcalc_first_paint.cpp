// pvcalc's own start-up, as main_window/main.cpp does it, ending at the first paint.
#include <QApplication>

#include "exit_at_first_paint.h"
#include "main_window/main_window.h"
#include "toolkit/application_style.h"
#include "toolkit/fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();
    toolkit::installApplicationStyle();
    MainWindow window;
    exitAtFirstPaint(&window);
    window.show();
    return app.exec();
}
