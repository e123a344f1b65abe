/*
 * Rounds position and size from twips separately before placing a widget; setLeftTwips keeps its
 * top and size.
 */
#include "toolkit/geometry.h"

#include <QWidget>

namespace toolkit {

void setGeometryTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(rectFromTwips(left, top, width, height));
}

void setGeometryTwips(QWidget* widget, const QRect& twips) {
    widget->setGeometry(rectFromTwips(twips));
}

void setLeftTwips(QWidget* widget, int left) {
    widget->move(pixels(left), widget->y());
}

}  // namespace toolkit
