#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace toolkit {

// Moves a top-level window so that its client area (the widget `client` inside it, below any
// menu bar) has its top-left corner at the given screen position, in logical pixels.
void placeClientAt(QWidget* window, const QWidget* client, QPoint screenPosition);

// Resizes a top-level window so that its client area (as above) gets the given size, in logical
// pixels. Call it before placeClientAt: a window shown without a size of its own takes Qt's
// default.
void resizeClient(QWidget* window, const QWidget* client, QSize clientSize);

// Centres a top-level window over its owner's frame, kept on the owner's screen.
void centreOver(QWidget* window, const QWidget* owner);

}  // namespace toolkit
