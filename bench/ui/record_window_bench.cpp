// The record window over a long record: the time from creating it to its first paint, and each
// frame of scrolling through it, a page at a time and by the wheel's three lines, and deleting
// every line at once, on the offscreen platform.
//
//   record_window_bench [ENTRIES]   (10 000 by default)

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/record.h"
#include "main_window/program.h"
#include "record/record_window.h"
#include "toolkit/calculation_record.h"

namespace {

using core::Snapshot;

// Mode 1's calculation, as the main window hands it over, for one outer diameter.
core::Calculation hollowCylinder(int i) {
    return core::calculate({.title = "圆桶重量",
                            .snapshot = {.tag = "1",
                                         .check2 = true,
                                         .text1 = std::to_string(219 + i),
                                         .text2 = "200",
                                         .text3 = std::to_string(1000 + i % 7),
                                         .text4 = "7.9",
                                         .text6 = {},
                                         .text7 = {},
                                         .text8 = {},
                                         .text9 = {}},
                            .fields = {{"圆柱体外径（D）", "mm", &Snapshot::text1},
                                       {"圆柱体内径（d）", "mm", &Snapshot::text2},
                                       {"圆柱体长度（L）", "mm", &Snapshot::text3}},
                            .choice = "碳钢",
                            .resultCaption = "计算结果"});
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

double ms(qint64 ns) {
    return static_cast<double>(ns) / 1e6;
}

// Scrolls by `step` to the end and back, repainting each position at once; the frame times.
std::vector<qint64> scrollFrames(QListView* list, int step) {
    QScrollBar* bar = list->verticalScrollBar();
    std::vector<qint64> frames;
    QElapsedTimer timer;
    for (const int direction : {1, -1}) {
        while (direction > 0 ? bar->value() < bar->maximum() : bar->value() > bar->minimum()) {
            timer.start();
            bar->setValue(bar->value() + direction * step);
            list->viewport()->repaint();
            frames.push_back(timer.nsecsElapsed());
        }
    }
    return frames;
}

void report(const char* what, std::vector<qint64> frames) {
    std::sort(frames.begin(), frames.end());
    std::printf("%s: %zu frames, median %.3f ms, longest %.3f ms\n", what, frames.size(),
                ms(frames[frames.size() / 2]), ms(frames.back()));
}

}  // namespace

int main(int argc, char* argv[]) {
    const int entries = argc > 1 ? std::atoi(argv[1]) : 10000;
    int qtArgc = 1;
    const auto application = program::startApplication(qtArgc, argv);
    toolkit::CalculationRecord record;
    for (int i = 0; i < entries; ++i) {
        record.enter({hollowCylinder(i), core::EntryKind::Mode, "10:31", "2027-01-04 10:31:05"});
    }
    if (record.size() != static_cast<std::size_t>(entries)) {
        std::fprintf(stderr, "record_window_bench: %zu entries kept of %d\n", record.size(),
                     entries);
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    auto* window = new RecordWindow(&record, nullptr);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        return 1;
    }
    window->repaint();
    settle();
    const qint64 opened = timer.nsecsElapsed();
    std::printf("%d entries: opened and painted in %.3f ms\n", entries, ms(opened));

    QListView* list = window->list();
    list->verticalScrollBar()->setValue(0);
    settle();
    report("a page at a time", scrollFrames(list, list->verticalScrollBar()->pageStep()));
    report("three lines at a time", scrollFrames(list, 3 * list->verticalScrollBar()->singleStep()));

    // Every line selected and deleted by the keys, until the list has repainted.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    timer.start();
    QTest::keyClick(list, Qt::Key_Delete);
    list->viewport()->repaint();
    settle();
    std::printf("all %d deleted in %.3f ms, %zu left\n", entries, ms(timer.nsecsElapsed()),
                record.size());
    delete window;
    return 0;
}
