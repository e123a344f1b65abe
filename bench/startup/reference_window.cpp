#include "reference_window.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "toolkit/fonts.h"

std::unique_ptr<QMainWindow> makeReferenceWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->setWindowTitle(QString::fromUtf8("计算程序"));
    // The same four menu titles as pvcalc, so that both menu bars lay out and draw the same text.
    for (const char* title : {"重量计算&W", "装配参数计算&Y", "换热面积&M", "帮助&H"}) {
        window->menuBar()->addMenu(QString::fromUtf8(title));
    }
    auto* greeting = new QLabel(QString::fromUtf8("欢迎使用计算程序"));
    greeting->setFont(toolkit::windowFont(toolkit::kSongTi, 18));
    greeting->setAlignment(Qt::AlignCenter);
    window->setCentralWidget(greeting);
    // pvcalc's client area (7560 × 4755 twips) at its opening place (3855, 3465 twips).
    window->move(257, 231);
    window->setFixedSize(504, 317 + window->menuBar()->sizeHint().height());
    return window;
}
