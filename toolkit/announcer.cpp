#include "toolkit/announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#ifdef PVCALC_ATSPI
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#endif

#ifdef PVCALC_ATSPI
namespace {
// An AT-SPI object reference: the application's bus name and the object's path.
struct SpiReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const SpiReference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SpiReference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}
}  // namespace
Q_DECLARE_METATYPE(SpiReference)
#endif

namespace toolkit {

namespace {

// Qt 6.4 gives screen readers no event that carries a text to speak. What Orca speaks at once is
// a notification appearing: a change of the focused control's name or description reaches it
// without the new text, an alert or status bar appearing and a value change are not spoken.
// So each announcement is a notification that appears. It is an object of the window without a
// widget: nothing on the screen, in the focus chain or among the window's controls changes.
// What one event handler announces is said as one: a reader cuts an announcement short at the
// next, and would read the second text twice, from the one object, by the time it asks.
class Announcement : public QObject {
    Q_OBJECT
public:
    explicit Announcement(QWidget* window) : QObject(window) {
        setObjectName(QStringLiteral("announcement"));
    }

    void add(const QString& text) {
        if (pending_.isEmpty()) {
            QMetaObject::invokeMethod(this, &Announcement::appear, Qt::QueuedConnection);
        }
        pending_ << text;
    }

    QString text;

private:
    void appear() {
        text = pending_.join(QLatin1Char('\n'));
        pending_.clear();
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
#ifdef PVCALC_ANNOUNCEMENT_EVENT
        // Where Qt has it, the text itself too: Windows screen readers hear only this (a UI
        // Automation notification), while Orca, with Qt 6.4's bridge, needs the object above.
        QAccessibleAnnouncementEvent said(parent(), text);
        QAccessible::updateAccessibility(&said);
#endif
    }

    QStringList pending_;
};

class AnnouncementAccessible : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(Announcement* announcement) : QAccessibleObject(announcement) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcement*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    // Shown and enabled: a reader ignores what comes from an object with no state at all.
    QAccessible::State state() const override { return {}; }
};

const char kWindowRole[] = "toolkitAnnouncedAsWindow";

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (auto* announcement = qobject_cast<Announcement*>(object)) {
        return new AnnouncementAccessible(announcement);
    }
    if (object && object->isWidgetType() && object->property(kWindowRole).toBool() &&
        static_cast<QWidget*>(object)->isWindow()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

void installFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace

void announce(QWidget* window, const QString& text) {
    installFactory();
    auto* announcement = window->findChild<Announcement*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement) {
        announcement = new Announcement(window);
    }
    announcement->add(text);
}

namespace {

class ActivationWait : public QObject {
public:
    ActivationWait(QWidget* window, const QString& text)
        : QObject(window), window_(window), text_(text) {
        window->installEventFilter(this);
        QTimer::singleShot(kLongest, this, &ActivationWait::tell);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowActivate) {
            tell();
        }
        return false;
    }

private:
    static constexpr int kLongest = 1000;  // milliseconds

    void tell() {
        if (told_) {
            return;
        }
        told_ = true;
        window_->removeEventFilter(this);
        announce(window_, text_);
        deleteLater();
    }

    QWidget* window_;
    QString text_;
    bool told_ = false;
};

}  // namespace

void announceOnceActive(QWidget* window, const QString& text) {
    if (window->isActiveWindow()) {
        announce(window, text);
    } else {
        new ActivationWait(window, text);
    }
}

void announceAsWindow(QWidget* window) {
    installFactory();
    window->setProperty(kWindowRole, true);
}

void announceShown(QWidget* control) {
#ifdef PVCALC_ATSPI
    // Sent on the connection Qt's own bridge uses ("a11y"), so that it comes from the same
    // application, and to the path the bridge gives the control.
    if (!QAccessible::isActive()) {
        return;
    }
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!bus.isConnected() || !accessible) {
        return;
    }
    static const QMetaType registered = qDBusRegisterMetaType<SpiReference>();
    Q_UNUSED(registered);
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible));
    QDBusMessage signal = QDBusMessage::createSignal(
        path, QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("StateChanged"));
    const SpiReference application{
        bus.baseService(), QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    signal << QStringLiteral("visible") << 1 << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariant::fromValue(application);
    bus.send(signal);
#else
    Q_UNUSED(control);
#endif
}

}  // namespace toolkit

#include "announcer.moc"
