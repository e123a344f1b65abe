#include <QApplication>

#include "main_window/main_window.h"
#include "toolkit/fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();
    MainWindow window;
    window.show();
    return app.exec();
}
