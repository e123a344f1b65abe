/*
 * Printed text is kept as a list: printLine appends to it and asks for a repaint of the new strip,
 * and paintEvent lays the list out from the top again.
 */
#include "toolkit/drawing_surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace toolkit {

DrawingSurface::DrawingSurface(QColor background, QWidget* parent) : QWidget(parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    setAutoFillBackground(true);
}

void DrawingSurface::printLine(const QString& text) {
    lines_.append(text);
    const int lineHeight = fontMetrics().height();
    // The new line's index times the line height: at 16 pixels a line, the third strip starts at
    // 32.
    const int top = lineHeight * (static_cast<int>(lines_.size()) - 1);
    update(0, top, width(), lineHeight);
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    if (lines_.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    int top = 0;
    for (const QString& line : lines_) {
        if (top >= height()) {
            break;
        }
        // drawText takes the baseline, so the ascent is added to the line's top.
        painter.drawText(0, top + metrics.ascent(), line);
        top += metrics.height();
    }
}

}  // namespace toolkit
