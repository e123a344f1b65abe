#pragma once
// A short note shown next to a control without taking the focus or blocking anything. It goes
// away by itself after a while, or at the user's next key press or mouse click.

#include <QLabel>
#include <QTimer>

namespace toolkit {

class Hint : public QLabel {
    Q_OBJECT
public:
    // Hidden until shown; a child of `window`, drawn above its other controls.
    explicit Hint(QWidget* window);

    // Shows `text` just above `anchor` (a control inside the same window), or below it where
    // there is no room above, for `msec` milliseconds.
    void showAt(const QWidget* anchor, const QString& text, int msec = 6000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer_;
};

}  // namespace toolkit
