/*
 * Shows the reference window and stays in the event loop until it is closed.
 */
#include <QApplication>
#include <QMainWindow>

#include "reference_window.h"
#include "toolkit/fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();
    auto window = makeReferenceWindow();
    window->show();
    return app.exec();
}
