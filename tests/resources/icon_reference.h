#pragma once
// What an icon of a given size must look like, made apart from the code that renders the icons:
// the SVG drawn large, where every painter draws it the same, then scaled down by averaging, as
// antialiasing at the small size would colour each pixel by the drawing's share of it. An icon
// cropped, shifted or stretched differs from it far beyond the blur of that averaging.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>

namespace icon_reference {

inline QImage drawingScaledDown(const QString& svgPath, int pixels) {
    constexpr int kLarge = 1024;
    QImage large(kLarge, kLarge, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter painter(&large);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(svgPath).render(&painter, QRectF(0, 0, kLarge, kLarge));
    painter.end();
    return large.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The smallest rectangle holding every pixel at least half covered.
inline QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= 128) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

// Empty where `icon` shows the drawing `reference` shows; else what differs. Colours are
// compared premultiplied, so that a clear pixel's colour does not count.
inline QString unlike(const QImage& icon, const QImage& reference) {
    if (icon.size() != reference.size()) {
        return QStringLiteral("%1x%2, not %3x%4")
            .arg(icon.width())
            .arg(icon.height())
            .arg(reference.width())
            .arg(reference.height());
    }
    const QImage a = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = reference.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    long total = 0;
    int far = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int diff = std::max({qAbs(qRed(p) - qRed(q)), qAbs(qGreen(p) - qGreen(q)),
                                       qAbs(qBlue(p) - qBlue(q)), qAbs(qAlpha(p) - qAlpha(q))});
            total += diff;
            far += diff > 96 ? 1 : 0;
        }
    }
    const int count = a.width() * a.height();
    const double mean = double(total) / count;
    QStringList faults;
    // Averaging blurs an edge by a pixel at most, so the ink ends where the drawing's does.
    const QRect ink = inkBounds(a);
    const QRect drawn = inkBounds(b);
    if (qAbs(ink.left() - drawn.left()) > 1 || qAbs(ink.top() - drawn.top()) > 1 ||
        qAbs(ink.right() - drawn.right()) > 1 || qAbs(ink.bottom() - drawn.bottom()) > 1) {
        faults << QStringLiteral("ink from %1,%2 to %3,%4, the drawing's from %5,%6 to %7,%8")
                      .arg(ink.left())
                      .arg(ink.top())
                      .arg(ink.right())
                      .arg(ink.bottom())
                      .arg(drawn.left())
                      .arg(drawn.top())
                      .arg(drawn.right())
                      .arg(drawn.bottom());
    }
    if (mean > 12) {
        faults << QStringLiteral("a mean difference of %1 a pixel").arg(mean, 0, 'f', 1);
    }
    if (far > count / 10) {
        faults << QStringLiteral("%1 of %2 pixels far from the drawing's").arg(far).arg(count);
    }
    return faults.join(QStringLiteral("; "));
}

}  // namespace icon_reference
