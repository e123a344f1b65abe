#include "toolkit/placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace toolkit {

void placeClientAt(QWidget* window, const QWidget* client, QPoint screenPosition) {
    if (QLayout* layout = window->layout()) {
        layout->activate();  // before the first show the menu bar has no place yet
    }
    const QPoint offset = client->mapTo(window, QPoint(0, 0));
    // move() places the frame; the frame's own thickness is only known once it is shown,
    // so place by the inner geometry, which setGeometry() addresses on every platform.
    window->setGeometry(QRect(screenPosition - offset, window->size()));
}

void resizeClient(QWidget* window, const QWidget* client, QSize clientSize) {
    if (QLayout* layout = window->layout()) {
        layout->activate();
    }
    const QSize frame = window->size() - client->size();  // the menu bar, if any
    window->resize(clientSize + frame);
}

void centreOver(QWidget* window, const QWidget* owner) {
    const QRect ownerFrame = owner->frameGeometry();
    QRect target(QPoint(0, 0), window->size());
    target.moveCenter(ownerFrame.center());
    if (const QScreen* screen = owner->screen()) {
        const QRect available = screen->availableGeometry();
        if (target.right() > available.right())
            target.moveRight(available.right());
        if (target.bottom() > available.bottom())
            target.moveBottom(available.bottom());
        if (target.left() < available.left())
            target.moveLeft(available.left());
        if (target.top() < available.top())
            target.moveTop(available.top());
    }
    window->setGeometry(target);
}

}  // namespace toolkit
