#pragma once
// The yardstick pvcalc's start-up is measured against: the least a Qt Widgets program needs to
// show what pvcalc shows at start, a menu bar over one CJK greeting, and nothing more.

#include <memory>

class QMainWindow;

// Call after the QApplication exists and the fonts are mapped, as pvcalc's main() does; the
// window is built but not shown.
std::unique_ptr<QMainWindow> makeReferenceWindow();
