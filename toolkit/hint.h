#pragma once
// A short note shown next to a control without taking the focus or blocking anything. A note
// that tells what the window's numbers stand on (a failed Compute, a field read short) stays
// until the window hides it; a note on what the user just did goes away by itself after a
// while, or at the next key press or mouse click.
//
// A note covers no shown control of its window and no other note: it stands in the free place
// nearest to just above its anchor, its lines broken narrower where it fits nowhere as it is,
// and where there is no room at all, in a band the window grows by below its controls until
// its notes are hidden. The pictures are no control: a note may stand over them.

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

    // Shows `text` (one or more lines) as near as there is room to just above `anchor` (a
    // control inside the same window).
    void showAt(const QWidget* anchor, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The rectangles of the parent's shown controls and notes, in its coordinates.
    QList<QRect> taken() const;
    // Grows the window until its notes' parent is `parentHeight` high, or shrinks it back
    // towards its height without notes.
    void makeRoomBelow(int parentHeight);

    Stay stay_;
    int msec_;
    QTimer timer_;
};

}  // namespace toolkit
