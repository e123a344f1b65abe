#include "exit_at_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !armed_) {
            armed_ = true;
            // The repaint pass paints the children and flushes the frame to the server before
            // control returns to the event loop, where this timer fires.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool armed_ = false;
};

}  // namespace

void exitAtFirstPaint(QWidget* window) {
    window->installEventFilter(new FirstPaintWatcher(window));
}
