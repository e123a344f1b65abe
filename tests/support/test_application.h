#pragma once
// Every Qt test program starts its application as the program does (program::startApplication:
// its identity, Qt's Chinese texts, the font substitutions and the style), so that what a test
// sees is what a user sees.

#include <QApplication>
#include <QTest>
#include <memory>

#include "main_window/program.h"

namespace test_application {

// For a test that sets its platform up first; `argc` and `argv` must outlive the application.
inline std::unique_ptr<QApplication> start(int& argc, char* argv[]) {
    return program::startApplication(argc, argv);
}

}  // namespace test_application

// QTEST_MAIN, with the application started as the program starts it.
#define PVCALC_TEST_MAIN(TestObject)                                                           \
    int main(int argc, char* argv[]) {                                                         \
        const std::unique_ptr<QApplication> application = test_application::start(argc, argv); \
        TestObject test;                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                             \
        return QTest::qExec(&test, argc, argv);                                                \
    }
