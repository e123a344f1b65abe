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
#include "main_window/program.h"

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
    // Each Compute prints a line below the last; past the window's bottom edge a line costs no
    // drawing, so a fresh window takes over before that. The diameter alternates so that every
    // click writes a new result.
    constexpr int kVisibleLines = 10;
    int printed = kVisibleLines;
    QPushButton* compute = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        if (printed == kVisibleLines) {
            TearDown(state);
            SetUp(state);
            trigger("mwy");
            compute = named<QPushButton>(window.get(), "Command1");
            printed = 0;
        }
        fillFields({{"Text1", printed % 2 ? "219" : "273"}, {"Text2", "200"}, {"Text3", "1000"}});
        settle();
        state.ResumeTiming();
        compute->click();
        settle();
        ++printed;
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
    QLineEdit* first = nullptr;
    for (int cell = 1; cell <= 100; ++cell) {
        const QByteArray name = "Text" + QByteArray::number(cell);
        auto* field = named<QLineEdit>(sheet, name.constData());
        field->setText(QString::number(cell * 12.5));
        first = first ? first : field;
    }
    QPushButton* sum = named<QPushButton>(sheet, "Command1");
    settle();
    // The first cell alternates so that every click shows a new sum.
    bool odd = false;
    for (auto _ : state) {
        state.PauseTiming();
        first->setText((odd = !odd) ? QStringLiteral("12.5") : QStringLiteral("13.5"));
        settle();
        state.ResumeTiming();
        sum->click();
        settle();
    }
}

BENCHMARK_REGISTER_F(ShownWindow, ModeCommand)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_REGISTER_F(ShownWindow, FirstModeCommand)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Iterations(30);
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
    const auto application = program::startApplication(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
