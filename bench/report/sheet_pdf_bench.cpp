// How long saving a calculation sheet of 100 calculations takes: laying out, painting and writing
// the PDF through its temporary file, as 另存为 PDF does. The first save of a run also loads the
// sheet's faces; it is timed apart from the saves after it.
//
//   sheet_pdf_bench [RUNS [PDF]]   RUNS saves after the first (default 5); prints each and the
//                                  median; the sheet is kept as PDF where that is given

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "main_window/program.h"
#include "report/pdf_file.h"
#include "tests/report/sheet_samples.h"

namespace {

double secondsToSave(const QString& path, const std::vector<core::RecordEntry>& entries,
                     const report::TitleBlock& titleBlock) {
    QElapsedTimer clock;
    clock.start();
    const QString error = report::writePdf(path, entries, titleBlock, QDateTime::currentDateTime());
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (!error.isEmpty()) {
        std::fprintf(stderr, "sheet_pdf_bench: %s\n", qPrintable(error));
        std::exit(1);
    }
    return seconds;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    int qtArgc = 1;
    const auto application = program::startApplication(qtArgc, argv);

    // Modes 1, 2, 7, 5 and 8 and two sheets, over and over.
    const std::vector<core::RecordEntry> day = sheet_samples::dayOfCalculations();
    std::vector<core::RecordEntry> entries;
    while (entries.size() < 100) {
        entries.push_back(day[entries.size() % day.size()]);
    }
    const report::TitleBlock titleBlock = sheet_samples::filledTitleBlock();
    QTemporaryDir folder;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : folder.filePath(QStringLiteral("计算书 100.pdf"));

    const double first = secondsToSave(path, entries, titleBlock);
    std::printf("first save (loads the faces): %.3f s, %lld bytes\n", first,
                static_cast<long long>(QFileInfo(path).size()));
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(secondsToSave(path, entries, titleBlock));
        std::printf("save %d: %.3f s\n", i + 1, times.back());
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        std::printf("median of %d: %.3f s (budget 2 s)\n", runs, times[times.size() / 2]);
    }
    return 0;
}
