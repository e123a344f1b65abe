// Random user events against Form1, the total-weight sheet and the About box on the offscreen
// platform. PVCALC_RANDOM_SEED picks the run (a fixed seed unless given) and PVCALC_RANDOM_EVENTS
// its length; a failure names the seed, the event and the events before it.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "event_driver.h"
#include "main_window/main_window.h"
#include "support/test_application.h"
#include "toolkit/fonts.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 20261222;
constexpr int kDefaultEvents = 20000;

std::uint64_t seedFromEnvironment() {
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("PVCALC_RANDOM_SEED").toULongLong(&ok);
    // An unset variable or text that is not a whole number gives the default; 0 is accepted as a
    // seed.
    return ok ? seed : kDefaultSeed;
}

int eventsFromEnvironment() {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("PVCALC_RANDOM_EVENTS", &ok);
    // Zero and negative lengths also fall back to the default, since with 0 the loop would not run
    // and the test would pass without sending one event.
    return ok && events > 0 ? events : kDefaultEvents;
}

}  // namespace

class RandomEventsTest : public QObject {
    Q_OBJECT
private slots:
    void everyEventKeepsWhatTheWindowsPromise();
    void cleanupTestCase();
};

void RandomEventsTest::everyEventKeepsWhatTheWindowsPromise() {
    const std::uint64_t seed = seedFromEnvironment();
    const int wanted = eventsFromEnvironment();
    // Declared before the driver, which keeps a pointer to it, so the window is destroyed after
    // the driver.
    MainWindow form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));

    EventDriver driver(seed, &form1);
    QElapsedTimer clock;
    clock.start();
    // The length is tested between actions, and one action may be several events, so a run can end
    // a little above the wanted number. The first failure ends it.
    while (driver.events() < wanted && driver.failure().isEmpty()) {
        driver.runAction();
    }
    if (!driver.failure().isEmpty()) {
        // QFAIL returns from the test, so the summary below is printed only for a run without
        // failures. The failure and the trail go in through one two-argument call, which keeps a
        // "%4" inside the failure text from being taken for a place marker.
        QFAIL(
            qPrintable(QStringLiteral("seed %1 (PVCALC_RANDOM_SEED=%1 repeats it), after event %2: "
                                      "%3\nThe events up to it:\n%4")
                           .arg(seed)
                           .arg(driver.events())
                           .arg(driver.failure(), driver.trail())));
    }

    QStringList kinds;
    for (int kind = 0; kind < static_cast<int>(InputKind::Count); ++kind) {
        kinds << QStringLiteral("%1 %2")
                     .arg(driver.inputsByKind()[kind])
                     .arg(inputKindName(static_cast<InputKind>(kind)));
    }
    qInfo(
        "seed %llu: %d events in %.1f s, %d inputs typed or pasted (%s), the sheet opened %d "
        "times, the About box %d times, %d launcher messages answered, %d times a window was "
        "minimised or covered and brought back; the slowest event took %lld ms",
        static_cast<unsigned long long>(seed), driver.events(), clock.elapsed() / 1000.0,
        driver.inputs(), qPrintable(kinds.join(QStringLiteral(", "))), driver.sheetOpenings(),
        driver.aboutOpenings(), driver.messagesClosed(), driver.desktopEvents(),
        static_cast<long long>(driver.slowestEventMs()));
}

void RandomEventsTest::cleanupTestCase() {
    // The sheet and the About box own themselves; closing them discards them.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->close();
    }
    // Deletions put off with deleteLater wait for an event loop, so they are carried out here by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

PVCALC_TEST_MAIN(RandomEventsTest)
#include "random_events_test.moc"
