#include "toolkit/hint.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QToolTip>
#include <cstddef>
#include <optional>
#include <vector>

#include "toolkit/announcer.h"
#include "toolkit/picture_box.h"

namespace toolkit {
namespace {

constexpr int kGap = 2;  // pixels between a note and what it stands by

// The window's height before it grew to give its notes room.
constexpr char kHeightWithoutNotes[] = "toolkitHeightWithoutNotes";

// The pixels of a room that its controls take, with a gap around each, summed so that whether a
// rectangle is free costs the same however many controls there are (the sheet has 200).
class TakenPixels {
public:
    TakenPixels(const QSize& room, const QList<QRect>& taken)
        : width_(room.width()),
          height_(room.height()),
          sums_(std::size_t(width_ + 1) * std::size_t(height_ + 1), 0) {
        // Each rectangle marked at its corners, then added up into how often a pixel is taken.
        std::vector<int> corners(sums_.size(), 0);
        const QRect inside(QPoint(0, 0), room);
        for (const QRect& rect : taken) {
            const QRect r = rect.adjusted(-kGap, -kGap, kGap, kGap).intersected(inside);
            if (r.isEmpty()) {
                continue;
            }
            corners[at(r.left(), r.top())] += 1;
            corners[at(r.right() + 1, r.top())] -= 1;
            corners[at(r.left(), r.bottom() + 1)] -= 1;
            corners[at(r.right() + 1, r.bottom() + 1)] += 1;
        }
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                int& c = corners[at(x, y)];
                c += (x > 0 ? corners[at(x - 1, y)] : 0) + (y > 0 ? corners[at(x, y - 1)] : 0) -
                     (x > 0 && y > 0 ? corners[at(x - 1, y - 1)] : 0);
                sums_[at(x + 1, y + 1)] =
                    (c > 0 ? 1 : 0) + sums_[at(x, y + 1)] + sums_[at(x + 1, y)] - sums_[at(x, y)];
            }
        }
    }

    // The free place for a rectangle of `size` nearest to `wanted`, inside the room.
    std::optional<QPoint> nearestFree(const QSize& size, const QPoint& wanted) const {
        std::optional<QPoint> best;
        qint64 bestDistance = 0;
        for (int y = 0; y + size.height() <= height_; ++y) {
            for (int x = 0; x + size.width() <= width_; ++x) {
                const qint64 dx = x - wanted.x();
                const qint64 dy = y - wanted.y();
                const qint64 distance = dx * dx + dy * dy;
                if ((!best || distance < bestDistance) && isFree(x, y, size)) {
                    best = QPoint(x, y);
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

private:
    std::size_t at(int x, int y) const {
        return std::size_t(y) * std::size_t(width_ + 1) + std::size_t(x);
    }
    bool isFree(int x, int y, const QSize& size) const {
        const int right = x + size.width();
        const int bottom = y + size.height();
        return sums_[at(right, bottom)] - sums_[at(x, bottom)] - sums_[at(right, y)] +
                   sums_[at(x, y)] ==
               0;
    }

    int width_;
    int height_;
    std::vector<int> sums_;
};

}  // namespace

Hint::Hint(QWidget* window, Stay stay, int msec) : QLabel(window), stay_(stay), msec_(msec) {
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // A note that stays may cover fields: clicks go through it to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void Hint::showAt(const QWidget* anchor, const QString& text) {
    // Hidden while it looks for its place: the place it had is free for it.
    hide();
    setText(text);
    setWordWrap(false);
    setMinimumWidth(0);
    setMaximumWidth(QWIDGETSIZE_MAX);
    const QRect anchorRect(anchor->mapTo(parentWidget(), QPoint(0, 0)), anchor->size());
    const QList<QRect> others = taken();
    const TakenPixels pixels(parentWidget()->size(), others);
    const QSize natural = sizeHint();
    const auto wantedFor = [&](const QSize& size) {
        return QPoint(anchorRect.left(), anchorRect.top() - size.height() - kGap);
    };
    std::optional<QPoint> place = pixels.nearestFree(natural, wantedFor(natural));
    QSize size = natural;
    if (!place) {
        // Narrower, in more lines; Chinese text breaks between any two characters.
        setWordWrap(true);
        const int narrowest = fontMetrics().averageCharWidth() * 8;
        for (int width = natural.width() - 8; !place && width >= narrowest; width -= 8) {
            size = QSize(width, heightForWidth(width));
            place = pixels.nearestFree(size, wantedFor(size));
        }
    }
    if (!place) {
        // No room anywhere: a band below everything the window shows, which it grows by for as
        // long as a note stands there.
        setWordWrap(false);
        size = natural;
        int top = 0;
        for (const QRect& rect : others) {
            top = qMax(top, rect.bottom() + 1 + kGap);
        }
        place = QPoint(qBound(0, anchorRect.left(), parentWidget()->width() - size.width()), top);
        makeRoomBelow(top + size.height() + kGap);
    }
    setFixedWidth(size.width());
    resize(size);
    move(*place);
    raise();
    show();
    if (stay_ == Stay::Briefly) {
        // Installed during the event that shows the hint, the filter sees only the events after
        // it.
        qApp->installEventFilter(this);
        timer_.start(msec_);
    }
    announce(window(), text);
    announceShown(this);
}

QList<QRect> Hint::taken() const {
    QList<QRect> rects;
    const QWidget* parent = parentWidget();
    for (const QWidget* widget : parent->findChildren<QWidget*>()) {
        // A plain widget holds controls and is none; a picture takes no input.
        if (widget == this || widget->isWindow() || !widget->isVisibleTo(parent) ||
            widget->metaObject() == &QWidget::staticMetaObject ||
            qobject_cast<const PictureBox*>(widget)) {
            continue;
        }
        rects << QRect(widget->mapTo(parent, QPoint(0, 0)), widget->size());
    }
    return rects;
}

bool Hint::eventFilter(QObject*, QEvent* event) {
    // Key releases pass: the release of the key that showed the hint would take it away at once.
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::Wheel:
            hide();
            break;
        default:
            break;
    }
    return false;
}

void Hint::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    timer_.stop();
    QLabel::hideEvent(event);
    if (!isHidden()) {
        return;  // hidden with its window, which keeps its room for it
    }
    int needed = 0;
    for (const Hint* note : parentWidget()->findChildren<Hint*>(Qt::FindDirectChildrenOnly)) {
        if (note->isVisibleTo(parentWidget())) {
            needed = qMax(needed, note->geometry().bottom() + 1 + kGap);
        }
    }
    makeRoomBelow(needed);
}

void Hint::makeRoomBelow(int parentHeight) {
    QWidget* window = parentWidget()->window();
    const QVariant without = window->property(kHeightWithoutNotes);
    if (!without.isValid() && parentHeight <= parentWidget()->height()) {
        return;  // the window has not grown for notes, and need not
    }
    const int base = without.isValid() ? without.toInt() : window->height();
    const int height = qMax(base, parentHeight + window->height() - parentWidget()->height());
    window->setProperty(kHeightWithoutNotes, height == base ? QVariant() : QVariant(base));
    if (height == window->height()) {
        return;
    }
    if (window->minimumHeight() == window->maximumHeight()) {
        window->setFixedHeight(height);
    } else {
        window->resize(window->width(), height);
    }
    // Grown past the screen's foot, the band would be out of sight: the window moves up.
    if (const QScreen* screen = window->screen()) {
        const int below = window->frameGeometry().bottom() - screen->availableGeometry().bottom();
        if (below > 0) {
            window->move(window->x(), qMax(screen->availableGeometry().top(), window->y() - below));
        }
    }
}

}  // namespace toolkit
