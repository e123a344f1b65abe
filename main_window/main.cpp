#include <QApplication>

#include "main_window/main_window.h"
#include "toolkit/application_style.h"
#include "toolkit/fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();
    toolkit::installApplicationStyle();
    MainWindow window;
    window.show();
    return app.exec();
}
