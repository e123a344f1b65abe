// The pictures are drawn unscaled from a box's top-left corner and clipped to the box, so their
// natural sizes and where their ink lies are part of each window's layout.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

#include "icon_reference.h"
#include "support/test_application.h"
#include "toolkit/geometry.h"
#include "toolkit/window_icon.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kWindowGrey(192, 192, 192);

// As the picture boxes draw them, at 1x or 2x; QtSvg antialiases whatever the painter asks.
// Icons smaller than the drawing go through renderIcon().
QImage render(const QString& path, int scale) {
    QSvgRenderer renderer(path);
    const QSize natural = renderer.defaultSize();
    QImage image(natural * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), natural));
    return image;
}

// An icon at `pixels` square, the whole drawing on the pixel grid of that size. Drawn through a
// scaled painter: a device pixel ratio below 1, as an image of the icon's size would need, is
// taken as 1 by Qt 6.4's painter (which then draws the drawing's top-left corner at full size)
// and honoured by later ones.
QImage renderIcon(const QString& path, int pixels) {
    QSvgRenderer renderer(path);
    const QSizeF natural = renderer.defaultSize();
    QImage image(pixels, pixels, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / natural.width(), pixels / natural.height());
    renderer.render(&painter, QRectF(QPointF(0, 0), natural));
    return image;
}

bool isBackground(QRgb pixel, const QColor& background) {
    const QColor c = QColor::fromRgba(pixel);
    return c.alpha() == 255 && qAbs(c.red() - background.red()) <= 2 &&
           qAbs(c.green() - background.green()) <= 2 && qAbs(c.blue() - background.blue()) <= 2;
}

bool isRed(QRgb pixel) {
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

// The 16 colours of the classic palette the icons are drawn in.
const QRgb kPalette[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                         0x008080, 0xc0c0c0, 0x808080, 0xff0000, 0x00ff00, 0xffff00,
                         0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};

int distance(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

QRgb nearestOnPalette(QRgb pixel) {
    QRgb best = kPalette[0];
    for (const QRgb colour : kPalette) {
        if (distance(pixel, colour) < distance(pixel, best)) {
            best = colour;
        }
    }
    return best;
}

bool onPalette(QRgb pixel) {
    return distance(pixel, nearestOnPalette(pixel)) <= 12;
}

// The 32 px icon for the desktop: every pixel either clear or one of the 16 colours.
QImage toPalette(QImage image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            image.setPixel(x, y, qAlpha(pixel) < 128 ? 0u : 0xff000000u | nearestOnPalette(pixel));
        }
    }
    return image;
}

// The image with a palette of its own colours where it has 256 at most, the same pixels in a
// quarter of the bytes: Form1 reads its icon's seven sizes before its first paint.
QImage withOwnPalette(const QImage& image) {
    QList<QRgb> colours;
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!seen.contains(pixel)) {
                seen.insert(pixel);
                colours << pixel;
            }
        }
    }
    if (colours.size() > 256) {
        return image;
    }
    return image.convertToFormat(QImage::Format_Indexed8, colours,
                                 Qt::ThresholdDither | Qt::AvoidDither);
}

bool updatingSourceTree() {
    return qEnvironmentVariableIntValue("PVCALC_UPDATE_ARTWORK") == 1;
}

// Renderings go beside the test binary, or into the source tree when asked for.
QString outputDir(const QString& sourceSubdir, const QString& buildSubdir) {
    const QString dir = updatingSourceTree()
                            ? QStringLiteral(PVCALC_SOURCE_DIR "/") + sourceSubdir
                            : QCoreApplication::applicationDirPath() + '/' + buildSubdir;
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void naturalSize_data();
    void naturalSize();
    void diagramInsideItsBox_data();
    void diagramInsideItsBox();
    void diagramMarksItsLetters_data();
    void diagramMarksItsLetters();
    void iconOnThePixelGrid_data();
    void iconOnThePixelGrid();
    void iconPngMatchesSvg_data();
    void iconPngMatchesSvg();
    void iconIsTheWholeDrawing_data() { iconPngMatchesSvg_data(); }
    void iconIsTheWholeDrawing();
};

void ArtworkTest::naturalSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Image1 hollow cylinder") << ":/diagrams/Image1.svg" << QSize(232, 154);
    QTest::newRow("Image2 cuboid") << ":/diagrams/Image2.svg" << QSize(232, 191);
    QTest::newRow("Image3 nozzle") << ":/diagrams/Image3.svg" << QSize(288, 257);
    QTest::newRow("Image4 lug support") << ":/diagrams/Image4.svg" << QSize(310, 268);
    QTest::newRow("Image5 jacket") << ":/diagrams/Image5.svg" << QSize(275, 263);
    QTest::newRow("Image6 coil") << ":/diagrams/Image6.svg" << QSize(275, 263);
    QTest::newRow("Image7 tube") << ":/diagrams/Image7.svg" << QSize(275, 263);
    QTest::newRow("Image8 vessel volume") << ":/diagrams/Image8.svg" << QSize(233, 212);
    QTest::newRow("Form1 icon") << ":/icons/form1.svg" << QSize(32, 32);
    QTest::newRow("FORM2 icon") << ":/icons/form2.svg" << QSize(32, 32);
    QTest::newRow("About portrait") << ":/icons/portrait.svg" << QSize(92, 120);
}

void ArtworkTest::naturalSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QSvgRenderer renderer(path);
    QVERIFY2(renderer.isValid(), qPrintable(path));
    QCOMPARE(renderer.defaultSize(), size);
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

    const QImage image = render(path, 1);
    const QColor background = QColor::fromRgba(image.pixel(0, 0));
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += isBackground(image.pixel(x, y), background) ? 0 : 1;
        }
    }
    QVERIFY2(ink > size.width() * size.height() / 50, qPrintable(QString::number(ink)));
}

void ArtworkTest::diagramInsideItsBox_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("box");  // as its mode sets it
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("redLetters");
    const auto box = [](int width, int height) { return toolkit::sizeFromTwips(width, height); };
    QTest::newRow("mode 1") << "Image1" << box(3495, 2295) << kWhite << false;
    QTest::newRow("mode 2") << "Image2" << box(3495, 2295) << kWhite << false;
    QTest::newRow("mode 3") << "Image4" << box(4600, 4000) << kWhite << false;
    QTest::newRow("mode 4") << "Image3" << box(4200, 3800) << kWhite << true;
    QTest::newRow("mode 5") << "Image5" << box(3495, 3000) << kWhite << false;
    QTest::newRow("mode 6") << "Image6" << box(3600, 3800) << kWhite << false;
    QTest::newRow("mode 7") << "Image7" << box(3495, 3000) << kWhite << false;
    QTest::newRow("mode 8") << "Image8" << box(3495, 3180) << kWindowGrey << false;
}

void ArtworkTest::diagramInsideItsBox() {
    QFETCH(QString, name);
    QFETCH(QSize, box);
    QFETCH(QColor, background);
    QFETCH(bool, redLetters);
    const QString path = QStringLiteral(":/diagrams/%1.svg").arg(name);
    const QImage image = render(path, 1);
    QCOMPARE(QColor::fromRgba(image.pixel(0, 0)), background);

    int outside = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const bool inBox = x < box.width() && y < box.height();
            outside += !inBox && !isBackground(pixel, background) ? 1 : 0;
            red += isRed(pixel) ? 1 : 0;
        }
    }
    QCOMPARE(outside, 0);
    QCOMPARE(red > 100, redLetters);

    // What the window shows: the box's part of the picture, at 1x and at 2x.
    const QString dir = outputDir("docs/screenshots/diagrams", "diagrams");
    for (const int scale : {1, 2}) {
        const QImage shown = render(path, scale).copy(QRect(QPoint(0, 0), box * scale));
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        QVERIFY(shown.save(QStringLiteral("%1/%2%3.png").arg(dir, name, suffix)));
    }
}

void ArtworkTest::diagramMarksItsLetters_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("letters");
    QTest::newRow("mode 1") << "Image1" << QStringList{"d", "D", "L"};
    QTest::newRow("mode 2") << "Image2" << QStringList{"a", "b", "h"};
    QTest::newRow("mode 3") << "Image4" << QStringList{"R=3δ3", "b2", "δ2", "e",  "H",  "l3", "l1",
                                                       "100",   "30", "S1", "δ1", "b1", "l2", "b3"};
    QTest::newRow("mode 4") << "Image3" << QStringList{"Dn", "δn", "x", "dn×δ", "h", "Dn×δ"};
    QTest::newRow("mode 5") << "Image5" << QStringList{"Dn", "δ", "L"};
    QTest::newRow("mode 6") << "Image6" << QStringList{"d", "di", "N", "t"};
    QTest::newRow("mode 7") << "Image7" << QStringList{"L", "d"};
    QTest::newRow("mode 8") << "Image8" << QStringList{"Dn", "H"};
}

// The letters are those of the fields' captions; a stray or missing one misleads the reader.
// Their face must be installed, or Qt silently draws them in another.
void ArtworkTest::diagramMarksItsLetters() {
    QFETCH(QString, name);
    QFETCH(QStringList, letters);
    QFile file(QStringLiteral(":/diagrams/%1.svg").arg(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QSet<QString> marked;
    QSet<QString> faces;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (svg.attributes().hasAttribute(QStringLiteral("font-family"))) {
            faces.insert(svg.attributes().value(QStringLiteral("font-family")).toString());
        }
        if (svg.name() == QLatin1String("text")) {
            marked.insert(svg.readElementText());
        }
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(marked, QSet<QString>(letters.begin(), letters.end()));
    QVERIFY(!faces.isEmpty());
#ifdef Q_OS_LINUX
    for (const QString& face : faces) {
        QCOMPARE(QFontInfo(QFont(face)).family(), face);
    }
#endif
}

void ArtworkTest::iconOnThePixelGrid_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Form1") << "form1";
    QTest::newRow("FORM2") << "form2";
}

// Drawn in the flat colours of the 16-colour palette, an icon shows other colours only where
// antialiasing blends two of them along an edge, never across an area.
void ArtworkTest::iconOnThePixelGrid() {
    QFETCH(QString, name);
    const QImage image = render(QStringLiteral(":/icons/%1.svg").arg(name), 1);
    int drawn = 0;
    QStringList offPaletteAreas;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            drawn += qAlpha(pixel) == 255 ? 1 : 0;
            const bool flat = x > 0 && y > 0 && x + 1 < image.width() && y + 1 < image.height() &&
                              image.pixel(x - 1, y) == pixel && image.pixel(x + 1, y) == pixel &&
                              image.pixel(x, y - 1) == pixel && image.pixel(x, y + 1) == pixel;
            if (flat && qAlpha(pixel) != 0 && !(qAlpha(pixel) == 255 && onPalette(pixel))) {
                offPaletteAreas << QStringLiteral("(%1,%2)").arg(x).arg(y);
            }
        }
    }
    QVERIFY2(drawn > 32 * 32 / 3, qPrintable(QString::number(drawn)));
    QVERIFY2(offPaletteAreas.isEmpty(), qPrintable(offPaletteAreas.join(' ')));
}

void ArtworkTest::iconPngMatchesSvg_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    for (const char* name : {"form1", "form2"}) {
        for (const int pixels : {16, 24, 32, 48, 64, 128, 256}) {
            QTest::addRow("%s-%d", name, pixels) << QString::fromLatin1(name) << pixels;
        }
    }
}

// The windows' icons and the desktop's icon theme are these PNGs; a stale one would show an
// older drawing.
void ArtworkTest::iconPngMatchesSvg() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    const QImage rendered = renderIcon(QStringLiteral(":/icons/%1.svg").arg(name), pixels);
    const QImage fresh = pixels == 32 ? toPalette(rendered) : rendered;
    const QString file =
        QStringLiteral(PVCALC_SOURCE_DIR "/resources/icons/png/%1-%2.png").arg(name).arg(pixels);
    const QImage stored = withOwnPalette(fresh);
    QCOMPARE(stored.convertToFormat(QImage::Format_ARGB32), fresh);
    if (updatingSourceTree()) {
        QVERIFY(stored.save(file));
    }
    const QImage read(file);
    QCOMPARE(read.format() == QImage::Format_Indexed8, stored.format() == QImage::Format_Indexed8);
    const QImage committed = read.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(committed.size(), QSize(pixels, pixels));
    if (pixels == 32) {
        QCOMPARE(toPalette(committed), committed);
    }
    int differing = 0;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) {
            const QRgb a = fresh.pixel(x, y);
            const QRgb b = committed.pixel(x, y);
            const int diff = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                  qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
            differing += diff > 24 ? 1 : 0;
        }
    }
    QVERIFY2(differing <= pixels * pixels / 200, qPrintable(QString::number(differing)));
}

// Each size shows all of the drawing, as the drawing scaled down apart from the icons' rendering
// shows it (the 32 px icon in its 16 colours too): the committed PNG and the window's icon that a
// title bar or a taskbar of that size takes.
void ArtworkTest::iconIsTheWholeDrawing() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    const QString file =
        QStringLiteral(PVCALC_SOURCE_DIR "/resources/icons/png/%1-%2.png").arg(name).arg(pixels);
    const QImage reference =
        icon_reference::drawingScaledDown(QStringLiteral(":/icons/%1.svg").arg(name), pixels);
    const QImage windowIcon = toolkit::windowIcon(name.toLatin1().constData())
                                  .pixmap(QSize(pixels, pixels), 1.0)
                                  .toImage();
    for (const auto& [what, image] : {std::pair{file, QImage(file)},
                                      std::pair{QStringLiteral("the window's icon"), windowIcon}}) {
        QVERIFY2(!image.isNull(), qPrintable(what));
        const QString unlike = icon_reference::unlike(image, reference);
        QVERIFY2(unlike.isEmpty(), qPrintable(what + QStringLiteral(": ") + unlike));
    }
}

PVCALC_TEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
