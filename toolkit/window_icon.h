#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace toolkit {

// The icon `name` ("form1", "form2") at 16 to 256 pixels, from the PNGs the artwork test renders
// from its SVG, so that a desktop or a 2x screen takes the size it shows. Drawing the SVG instead
// would need the SVG renderer before the window is first shown.
QIcon windowIcon(const char* name);

// A PNG file read by Qt's built-in PNG reader. Left to find the format, or even to check a named
// one, QImageReader first loads every image-format plugin installed.
QImage readPng(const QString& path);

}  // namespace toolkit
