#pragma once

#include <QPoint>

class QWidget;

namespace toolkit {

// Moves a top-level window so that its client area (the widget `client` inside it, below any
// menu bar) has its top-left corner at the given screen position, in logical pixels.
void placeClientAt(QWidget* window, const QWidget* client, QPoint screenPosition);

// Centres a top-level window over its owner's frame, kept on the owner's screen.
void centreOver(QWidget* window, const QWidget* owner);

}  // namespace toolkit
