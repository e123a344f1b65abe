#include "toolkit/hint.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

#include "toolkit/announcer.h"

namespace toolkit {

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
    setText(text);
    resize(sizeHint());
    const QPoint anchorTopLeft = anchor->mapTo(parentWidget(), QPoint(0, 0));
    int top = anchorTopLeft.y() - height() - 2;
    if (top < 0) {
        top = anchorTopLeft.y() + anchor->height() + 2;
    }
    const int left = qMax(0, qMin(anchorTopLeft.x(), parentWidget()->width() - width()));
    move(left, top);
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
}

}  // namespace toolkit
