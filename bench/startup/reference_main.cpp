#include <QApplication>
#include <QMainWindow>

#include "reference_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    auto window = makeReferenceWindow();
    window->show();
    return app.exec();
}
