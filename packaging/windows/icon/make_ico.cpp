// make_ico SVG ICO SIZE...: renders SVG square at each SIZE (1 to 256 pixels) and writes them,
// PNG-compressed, into one Windows icon file. Windows Vista and later read PNG entries at
// every size.
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

namespace {

struct Entry {
    int size;
    QByteArray png;
};

bool renderPng(QSvgRenderer& svg, int size, QByteArray& png) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
}

// The icon file: a 6-byte header, a 16-byte directory entry per image, then the images.
QByteArray iconFile(const QList<Entry>& entries) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(entries.size());
    quint32 offset = 6 + 16 * entries.size();
    for (const Entry& entry : entries) {
        // A dimension of 256 is written as 0.
        const auto side = quint8(entry.size == 256 ? 0 : entry.size);
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(entry.png.size()) << offset;
        offset += entry.png.size();
    }
    for (const Entry& entry : entries) out.writeRawData(entry.png.constData(), entry.png.size());
    return bytes;
}

int fail(const QString& message) {
    std::fprintf(stderr, "make_ico: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // A build step needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) return fail("usage: make_ico SVG ICO SIZE...");

    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) return fail("cannot read " + args[1]);
    QList<Entry> entries;
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 1 || size > 256) return fail("not a size from 1 to 256: " + args[i]);
        Entry entry{size, {}};
        if (!renderPng(svg, size, entry.png)) return fail("cannot encode PNG");
        entries.append(entry);
    }

    QSaveFile file(args[2]);
    if (!file.open(QIODevice::WriteOnly) || file.write(iconFile(entries)) < 0 || !file.commit())
        return fail("cannot write " + args[2]);
    return 0;
}
