#pragma once
// A short note shown next to a control without taking the focus or blocking anything. A note
// that tells what the window's numbers stand on (a failed Compute, a field read short) stays
// until the window hides it; a note on what the user just did goes away by itself after a
// while, or at the next key press or mouse click.

#include <QLabel>
#include <QTimer>

namespace toolkit {

class Hint : public QLabel {
    Q_OBJECT
public:
    enum class Stay { UntilHidden, Briefly };

    // Hidden until shown; a child of `window`, drawn above its other controls. A brief note
    // stays for `msec` milliseconds at most.
    Hint(QWidget* window, Stay stay, int msec = 6000);

    // Shows `text` (one or more lines) just above `anchor` (a control inside the same window),
    // or below it where there is no room above.
    void showAt(const QWidget* anchor, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    Stay stay_;
    int msec_;
    QTimer timer_;
};

}  // namespace toolkit
