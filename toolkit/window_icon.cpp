/*
 * Builds an icon from PNG resources, with one pixmap for each size that can be read.
 */
#include "toolkit/window_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace toolkit {

QImage readPng(const QString& path) {
    QImageReader reader(path, "PNG");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning("%s: %s", qPrintable(path), qPrintable(reader.errorString()));
    }
    return image;
}

QIcon windowIcon(const char* name) {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Name form1 at size 16 gives :/icons/png/form1-16.png.
        const QImage image =
            readPng(QStringLiteral(":/icons/png/%1-%2.png").arg(QLatin1String(name)).arg(size));
        // A size that cannot be read is skipped; with none read, the icon is null.
        if (!image.isNull()) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

}  // namespace toolkit
