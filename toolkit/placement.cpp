#include "toolkit/placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <functional>

namespace toolkit {

namespace {

// The inner geometry a window should have, given the thickness of its frame.
using Target = std::function<QRect(const QMargins& frame)>;

QMargins frameMargins(const QWidget* window) {
    const QRect inner = window->geometry();
    const QRect outer = window->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

// Qt puts a window on the screen at its position and its size each scaled and rounded to device
// pixels, so a window that ends on the area's last logical pixel can end one device pixel past
// it (at 150 %, 133 + 379 logical pixels end at device pixel 200 + 569 = 769).
bool endsPast(int start, int length, int areaEnd, qreal ratio) {
    const int deviceEnd = static_cast<int>(std::lround(start * ratio)) +
                          static_cast<int>(std::lround(length * ratio));
    return deviceEnd > static_cast<int>(std::floor(areaEnd * ratio + 1e-6));
}

// Moves `frame` as little as possible to lie inside `area`; where it is larger than the area,
// its top-left corner, with the title bar, stays on the screen.
QRect keptInside(QRect frame, const QRect& area, qreal ratio) {
    if (frame.right() > area.right()) {
        frame.moveRight(area.right());
    }
    if (frame.bottom() > area.bottom()) {
        frame.moveBottom(area.bottom());
    }
    if (endsPast(frame.left(), frame.width(), area.left() + area.width(), ratio)) {
        frame.translate(-1, 0);
    }
    if (endsPast(frame.top(), frame.height(), area.top() + area.height(), ratio)) {
        frame.translate(0, -1);
    }
    if (frame.left() < area.left()) {
        frame.moveLeft(area.left());
    }
    if (frame.top() < area.top()) {
        frame.moveTop(area.top());
    }
    return frame;
}

void fit(QWidget* window, const QScreen* screen, const Target& target) {
    const QMargins margins = frameMargins(window);
    QRect frame = target(margins).marginsAdded(margins);
    if (screen) {
        frame = keptInside(frame, screen->availableGeometry(), screen->devicePixelRatio());
    }
    window->setGeometry(frame.marginsRemoved(margins));
}

constexpr char kRefitName[] = "toolkitRefit";

// Some platforms give a window its frame only when it is shown (Windows: a title bar of some
// 23 pixels), an X window manager only once it has taken the window in, just before its first
// exposure. Placed again at the show, once more when the show has been handled and at the first
// exposure, the window keeps its centre and stays on the screen with the frame it really has:
// placed without it, a window taller than the screen would have its title bar above the screen,
// where it cannot be taken to move the window. Later shows keep the place the window had, which
// the user may have chosen.
class Refit : public QObject {
public:
    Refit(QWidget* window, const QScreen* screen, Target target)
        : QObject(window), window_(window), screen_(screen), target_(std::move(target)) {
        setObjectName(QLatin1String(kRefitName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            if (QWindow* handle = window_->windowHandle()) {
                handle_ = handle;
                handle->installEventFilter(this);
            }
            apply();
            QTimer::singleShot(0, this, [this] { apply(); });
        } else if (watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
            handle_->removeEventFilter(this);
            apply();
            deleteLater();
        }
        return false;
    }

private:
    void apply() {
        if (window_) {
            fit(window_, screen_, target_);
        }
    }

    QPointer<QWidget> window_;
    QPointer<QWindow> handle_;
    QPointer<const QScreen> screen_;
    Target target_;
};

void place(QWidget* window, const QScreen* screen, Target target) {
    delete window->findChild<QObject*>(QLatin1String(kRefitName), Qt::FindDirectChildrenOnly);
    fit(window, screen, target);
    if (!window->isVisible()) {
        new Refit(window, screen, std::move(target));
    }
}

}  // namespace

void placeClientAt(QWidget* window, const QWidget* client, QPoint screenPosition) {
    if (QLayout* layout = window->layout()) {
        layout->activate();  // before the first show the menu bar has no place yet
    }
    // setGeometry() places the inside of the window, the part below its title bar, on every
    // platform; move() would place the frame.
    const QRect inner(screenPosition - client->mapTo(window, QPoint(0, 0)), window->size());
    place(window, QGuiApplication::primaryScreen(), [inner](const QMargins&) { return inner; });
}

void resizeClient(QWidget* window, const QWidget* client, QSize clientSize) {
    if (QLayout* layout = window->layout()) {
        layout->activate();
    }
    const QSize frame = window->size() - client->size();  // the menu bar, if any
    window->resize(clientSize + frame);
}

void centreOver(QWidget* window, const QWidget* owner) {
    const QPointer<const QWidget> watched(owner);
    const QPoint fallback = owner->frameGeometry().center();
    const QSize size = window->size();
    place(window, owner->screen(), [watched, fallback, size](const QMargins& margins) {
        QRect frame(QPoint(0, 0), size.grownBy(margins));
        frame.moveCenter(watched ? watched->frameGeometry().center() : fallback);
        return frame.marginsRemoved(margins);
    });
}

}  // namespace toolkit
