// What a screen reader is told when the program announces a text: the accessibility events, as
// the platform bridge receives them (UI Automation on Windows), caught before it by an update
// handler. Built where Qt has the announcement event (6.8 on), which also hands such a handler
// the events of the offscreen platform; Qt 6.4's reach it only with a bridge running, so there
// the notification object is checked on a real X server (tst_accessibility).

#include <QAccessible>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QWidget>

#include "support/test_application.h"
#include "toolkit/announcer.h"

namespace {

// A notification object appearing, by the text it says (what Orca speaks).
QStringList notified;

// A text-to-speak event (what Narrator and NVDA speak): its text, on which object, how urgent.
struct Said {
    QString text;
    QPointer<QObject> object;
    bool polite;
};
QList<Said> said;

void record(QAccessibleEvent* event) {
    QAccessibleInterface* source = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && source &&
        source->role() == QAccessible::Notification) {
        notified << source->text(QAccessible::Name);
    }
    if (event->type() == QAccessible::Announcement) {
        const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
        said << Said{announcement->message(), event->object(),
                     announcement->politeness() == QAccessible::AnnouncementPoliteness::Polite};
    }
}

using Batches = QList<QStringList>;  // the texts announced while handling each of a few events

// Announces each batch while handling an event, as a click handler would, the event loop run
// between two batches.
void announceInEvents(QWidget* window, const Batches& batches) {
    for (const QStringList& batch : batches) {
        for (const QString& text : batch) {
            toolkit::announce(window, text);
        }
        QCoreApplication::processEvents();
    }
}

}  // namespace

class ToolkitAnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // As when a screen reader runs: Qt sends no accessibility events otherwise.
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler(record);
    }
    void init() {
        notified.clear();
        said.clear();
    }

    void texts_data() {
        QTest::addColumn<Batches>("batches");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("a result") << Batches{{"49.3701415 kg"}} << QStringList{"49.3701415 kg"};
        QTest::newRow("a result and its note in one event, said as one")
            << Batches{{"39.5 kg", "读作 219.5"}} << QStringList{"39.5 kg\n读作 219.5"};
        QTest::newRow("the same text in two events, said twice")
            << Batches{{"39.5 kg"}, {"39.5 kg"}} << QStringList{"39.5 kg", "39.5 kg"};
        QTest::newRow("two events")
            << Batches{{"合计 12 kg"}, {"无法计算"}} << QStringList{"合计 12 kg", "无法计算"};
    }

    // The notification object of the window appears with the text, for Orca.
    void notificationShown_data() { texts_data(); }
    void notificationShown() {
        QFETCH(Batches, batches);
        QFETCH(QStringList, heard);
        QWidget window;
        announceInEvents(&window, batches);
        QTRY_COMPARE(notified, heard);
    }

    // The same texts are sent as texts to speak, politely (after what the reader is saying), from
    // the window they belong to.
    void announcementEventSent_data() { texts_data(); }
    void announcementEventSent() {
        QFETCH(Batches, batches);
        QFETCH(QStringList, heard);
        QWidget window;
        announceInEvents(&window, batches);
        QTRY_COMPARE(notified.size(), heard.size());
        QStringList texts;
        for (const Said& one : said) {
            texts << one.text;
            QCOMPARE(one.object.data(), &window);
            QVERIFY(one.polite);
        }
        QCOMPARE(texts, heard);
    }

    // Each window says its own texts: two windows announcing in one event are told apart.
    void windowsAnnounceApart() {
        QWidget first;
        QWidget second;
        toolkit::announce(&first, QStringLiteral("1"));
        toolkit::announce(&second, QStringLiteral("2"));
        toolkit::announce(&first, QStringLiteral("3"));
        // Said once the event being handled is done, not while it runs.
        QVERIFY(notified.isEmpty());
        QVERIFY(said.isEmpty());
        QTRY_COMPARE(notified.size(), 2);
        QCOMPARE(QSet<QString>(notified.begin(), notified.end()), QSet<QString>({"1\n3", "2"}));
        QCOMPARE(said.size(), 2);
        for (const Said& one : said) {
            QCOMPARE(one.text,
                     one.object.data() == &first ? QStringLiteral("1\n3") : QStringLiteral("2"));
            QVERIFY(one.object.data() == &first || one.object.data() == &second);
        }
    }
};

PVCALC_TEST_MAIN(ToolkitAnnouncerTest)
#include "tst_toolkit_announcer.moc"
