// One user action per iteration inside a shown main window, including the repaint it causes:
// each should stay well under a 16 ms frame.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "main_window/main_window.h"
#include "toolkit/fonts.h"

namespace {

template <typename T>
T* named(const QObject* root, const char* name) {
    T* found = root->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) {
        std::fprintf(stderr, "ui_bench: no %s in %s\n", name, qPrintable(root->objectName()));
        std::abort();
    }
    return found;
}

// Runs what the action posted: layout requests, then the repaint into the backing store.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

const char* const kModeCommands[] = {"mwy", "mwl", "myr", "myj", "JTHM", "PGHM", "HRHM", "RJJS"};

class ShownWindow : public benchmark::Fixture {
public:
    void SetUp(benchmark::State&) override {
        window = std::make_unique<MainWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::abort();
        }
        settle();
    }
    void TearDown(benchmark::State&) override {
        closeSheets();
        window.reset();
        settle();
    }

    void trigger(const char* command) { named<QAction>(window.get(), command)->trigger(); }

    void fillFields(std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [name, text] : texts) {
            named<QLineEdit>(window.get(), name)->setText(QString::fromLatin1(text));
        }
    }

    QWidget* openSheet() {
        trigger("mwz");
        settle();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window.get() && top->isVisible() && top->findChild<QLineEdit*>("Text100")) {
                return top;
            }
        }
        std::fprintf(stderr, "ui_bench: 总重 opened no sheet\n");
        std::abort();
    }

    void closeSheets() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window.get() && top->isVisible()) {
                top->close();
            }
        }
        settle();
    }

    std::unique_ptr<MainWindow> window;
};

BENCHMARK_DEFINE_F(ShownWindow, ModeCommand)(benchmark::State& state) {
    // Cycling through all eight modes makes every command a real change of layout and diagram.
    std::size_t next = 0;
    for (auto _ : state) {
        trigger(kModeCommands[next++ % std::size(kModeCommands)]);
        settle();
    }
}

BENCHMARK_DEFINE_F(ShownWindow, FirstModeCommand)(benchmark::State& state) {
    // The first command after start also reads its diagram, which start-up leaves unread.
    for (auto _ : state) {
        state.PauseTiming();
        TearDown(state);
        SetUp(state);
        state.ResumeTiming();
        trigger("mwy");
        settle();
    }
}

BENCHMARK_DEFINE_F(ShownWindow, Compute)(benchmark::State& state) {
    trigger("mwy");
    fillFields({{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
    settle();
    QPushButton* compute = named<QPushButton>(window.get(), "Command1");
    for (auto _ : state) {
        compute->click();
        settle();
    }
}

BENCHMARK_DEFINE_F(ShownWindow, Reset)(benchmark::State& state) {
    trigger("mwy");
    QPushButton* compute = named<QPushButton>(window.get(), "Command1");
    QPushButton* reset = named<QPushButton>(window.get(), "Command2");
    for (auto _ : state) {
        state.PauseTiming();
        fillFields({{"Text1", "219"}, {"Text2", "200"}, {"Text3", "1000"}});
        compute->click();
        settle();
        state.ResumeTiming();
        reset->click();
        settle();
    }
}

BENCHMARK_DEFINE_F(ShownWindow, OpenTotalWeightSheet)(benchmark::State& state) {
    for (auto _ : state) {
        openSheet();
        state.PauseTiming();
        closeSheets();
        state.ResumeTiming();
    }
}

BENCHMARK_DEFINE_F(ShownWindow, SumOf100Cells)(benchmark::State& state) {
    QWidget* sheet = openSheet();
    for (int cell = 1; cell <= 100; ++cell) {
        const QByteArray name = "Text" + QByteArray::number(cell);
        named<QLineEdit>(sheet, name.constData())->setText(QString::number(cell * 12.5));
    }
    QPushButton* sum = named<QPushButton>(sheet, "Command1");
    settle();
    for (auto _ : state) {
        sum->click();
        settle();
    }
}

BENCHMARK_REGISTER_F(ShownWindow, ModeCommand)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_REGISTER_F(ShownWindow, FirstModeCommand)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(30);
// Each Compute prints a line that stays on the background; capped, the lines stay as many as a
// long session would leave.
BENCHMARK_REGISTER_F(ShownWindow, Compute)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(200);
BENCHMARK_REGISTER_F(ShownWindow, Reset)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_REGISTER_F(ShownWindow, OpenTotalWeightSheet)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(50);
BENCHMARK_REGISTER_F(ShownWindow, SumOf100Cells)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The bench, unlike the program, picks its platform: no display needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
