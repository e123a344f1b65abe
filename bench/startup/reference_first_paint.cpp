/*
 * Starts the reference window like an ordinary program, except that the process ends at the first
 * paint.
 */
#include <QApplication>
#include <QMainWindow>

#include "exit_at_first_paint.h"
#include "reference_window.h"
#include "toolkit/fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();
    auto window = makeReferenceWindow();
    exitAtFirstPaint(window.get());
    window->show();
    return app.exec();
}
