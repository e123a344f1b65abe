// Compute and Ctrl+Shift+C in 圆桶重量, then 求 和 and Ctrl+Shift+C on the total-weight sheet, each
// round after a changed field, with what each action leaves to the event loop (the recheck of
// whether the result stands, the repaint). Each action is a function of its own, so that
// callgrind counts it alone:
//
//   repeated_actions [fill|compute|copy] [ROUNDS] [new]
//     valgrind --tool=callgrind --toggle-collect='*computeOnce(*' --toggle-collect='*copyOnce(*'
//
// "fill" only changes the fields, "compute" adds Compute and 求 和, "copy" (the default) the
// copies too; the calls each makes are the difference between two runs. 100 rounds by default.
// With "new" each round's D is another, so that each Compute enters a calculation in the record
// (by default two values alternate, and from the third round each is in the record already).

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "main_window/main_window.h"

namespace {

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

template <typename T>
T* named(const QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (found == nullptr) {
        std::fprintf(stderr, "repeated_actions: no %s\n", qPrintable(name));
        std::abort();
    }
    return found;
}

[[gnu::noipa]] void computeOnce(QPushButton* compute) {
    compute->click();
    settle();
}
[[gnu::noipa]] void copyOnce(QAction* copy) {
    copy->trigger();
    settle();
}
[[gnu::noipa]] void sumOnce(QPushButton* sum) {
    sum->click();
    settle();
}
[[gnu::noipa]] void copySheetOnce(QAction* copy) {
    copy->trigger();
    settle();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string steps = argc > 1 ? argv[1] : "copy";
    const int depth = steps == "fill" ? 0 : steps == "compute" ? 1 : 2;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 100;
    const bool newEachRound = argc > 3 && std::string(argv[3]) == "new";
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    settle();
    named<QAction>(&window, QStringLiteral("mwy"))->trigger();
    settle();
    auto* diameter = named<QLineEdit>(&window, QStringLiteral("Text1"));
    named<QLineEdit>(&window, QStringLiteral("Text2"))->setText(QStringLiteral("200"));
    named<QLineEdit>(&window, QStringLiteral("Text3"))->setText(QStringLiteral("1000"));
    auto* compute = named<QPushButton>(&window, QStringLiteral("Command1"));
    auto* copy = named<QAction>(&window, QStringLiteral("copyCalculation"));
    for (int round = 0; round < rounds; ++round) {
        diameter->setText(newEachRound   ? QString::number(219 + round)
                          : round % 2 ? QStringLiteral("219")
                                      : QStringLiteral("273"));
        settle();
        if (depth >= 1) {
            computeOnce(compute);
        }
        if (depth >= 2) {
            copyOnce(copy);
        }
    }

    named<QAction>(&window, QStringLiteral("mwz"))->trigger();
    settle();
    QWidget* sheet = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != &window && top->isVisible() && top->findChild<QLineEdit*>("Text100")) {
            sheet = top;
        }
    }
    if (sheet == nullptr) {
        std::fprintf(stderr, "repeated_actions: 总重 opened no sheet\n");
        return 1;
    }
    for (int number = 2; number <= 10; ++number) {
        named<QLineEdit>(sheet, QStringLiteral("Text%1").arg(number))
            ->setText(QStringLiteral("12.5"));
    }
    auto* first = named<QLineEdit>(sheet, QStringLiteral("Text1"));
    auto* sum = named<QPushButton>(sheet, QStringLiteral("Command1"));
    auto* copyTable = named<QAction>(sheet, QStringLiteral("copyTable"));
    for (int round = 0; round < rounds; ++round) {
        first->setText(round % 2 ? QStringLiteral("219") : QStringLiteral("273"));
        settle();
        if (depth >= 1) {
            sumOnce(sum);
        }
        if (depth >= 2) {
            copySheetOnce(copyTable);
        }
    }
    return 0;
}
