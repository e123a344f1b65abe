#pragma once
// Window layouts are given in twips; Qt places widgets in logical pixels, which its high-DPI
// scaling then maps to device pixels, so the layout keeps at any scale factor.

#include <QRect>
#include <QSize>

class QWidget;

namespace toolkit {

inline constexpr int kTwipsPerPixel = 15;

// Nearest logical pixel: 200 twips (13.3 px) becomes 13, 2800 (186.7 px) becomes 187.
constexpr int pixels(int twips) {
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

constexpr QSize sizeFromTwips(int width, int height) {
    return {pixels(width), pixels(height)};
}

constexpr QRect rectFromTwips(int left, int top, int width, int height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

constexpr QRect rectFromTwips(const QRect& twips) {
    return rectFromTwips(twips.x(), twips.y(), twips.width(), twips.height());
}

void setGeometryTwips(QWidget* widget, int left, int top, int width, int height);
void setGeometryTwips(QWidget* widget, const QRect& twips);
void setLeftTwips(QWidget* widget, int left);

}  // namespace toolkit
