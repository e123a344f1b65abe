#pragma once
// Where top-level windows open: at a fixed place or centred over another window, and always
// inside the screen's available area with their frame, so that no control lies out of reach.

#include <QPoint>
#include <QSize>

class QWidget;

namespace toolkit {

// Moves a top-level window so that its client area (the widget `client` inside it, below any
// menu bar) has its top-left corner at the given screen position, in logical pixels; where the
// window, frame included, would then leave the available area of the primary screen, it is
// moved just far enough to lie inside it.
void placeClientAt(QWidget* window, const QWidget* client, QPoint screenPosition);

// Resizes a top-level window so that its client area (as above) gets the given size, in logical
// pixels. Call it before placeClientAt: a window shown without a size of its own takes Qt's
// default.
void resizeClient(QWidget* window, const QWidget* client, QSize clientSize);

// Centres a top-level window's frame over its owner's frame, kept inside the available area of
// the owner's screen as above.
void centreOver(QWidget* window, const QWidget* owner);

}  // namespace toolkit
