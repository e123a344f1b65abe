#include "toolkit/picture_box.h"

#include <QPainter>
#include <QSvgRenderer>
#include <memory>

namespace toolkit {

PictureBox::PictureBox(const QString& resourcePath, QWidget* parent)
    : QWidget(parent), path_(resourcePath) {}

PictureBox::~PictureBox() = default;

QSvgRenderer& PictureBox::renderer() const {
    if (!renderer_) {
        renderer_ = std::make_unique<QSvgRenderer>(path_);
    }
    return *renderer_;
}

QSize PictureBox::naturalSize() const {
    return renderer().defaultSize();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (!renderer().isValid()) {
        return;  // a missing picture leaves the box empty; Qt has said why
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize natural = naturalSize();
    renderer().render(&painter, QRectF(QPointF(0, 0), natural));  // the widget clips
}

}  // namespace toolkit
