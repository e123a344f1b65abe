#include "toolkit/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWidget>

namespace toolkit {

namespace {

// Qt 6.4 gives screen readers no event that carries a text to speak. What Orca speaks at once is
// a notification appearing: a change of the focused control's name or description reaches it
// without the new text, an alert or status bar appearing and a value change are not spoken.
// So each announcement is a notification object shown afresh. It takes no room on the screen.
class Announcement : public QWidget {
    Q_OBJECT
public:
    explicit Announcement(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("announcement"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
        window->installEventFilter(this);
    }

protected:
    // Shown again with its window, it would be spoken again long after it was news.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Hide) {
            hide();
        }
        return false;
    }
};

class AnnouncementAccessible : public QAccessibleWidget {
public:
    explicit AnnouncementAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
};

const char kWindowRole[] = "toolkitAnnouncedAsWindow";

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    if (qobject_cast<Announcement*>(object)) {
        return new AnnouncementAccessible(widget);
    }
    if (widget->isWindow() && widget->property(kWindowRole).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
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
    announcement->hide();
    announcement->setAccessibleName(text);
    announcement->show();
}

void announceAsWindow(QWidget* window) {
    installFactory();
    window->setProperty(kWindowRole, true);
}

}  // namespace toolkit

#include "announcer.moc"
