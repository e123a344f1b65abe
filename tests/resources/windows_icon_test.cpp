// The Windows icon built from the SVG: every size in the file, each the SVG's own rendering,
// read back through Qt's ICO reader; bad arguments write nothing.
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kTool = QStringLiteral(PVCALC_MAKE_ICO);
const QString kSvg = QStringLiteral(PVCALC_SOURCE_DIR "/resources/icons/form1.svg");

int runTool(const QStringList& args) {
    QProcess tool;
    tool.start(kTool, args);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit) return -1;
    return tool.exitCode();
}

QImage rendered(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(kSvg).render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class WindowsIconTest : public QObject {
    Q_OBJECT
private slots:
    void holdsEverySize_data() {
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("the release set") << QList<int>{16, 20, 24, 32, 40, 48, 64, 256};
        QTest::newRow("256 alone, written as 0") << QList<int>{256};
        QTest::newRow("odd sizes out of order") << QList<int>{255, 1, 33};
    }
    void holdsEverySize() {
        QFETCH(QList<int>, sizes);
        QTemporaryDir dir;
        const QString ico = dir.filePath("icon.ico");
        QStringList args{kSvg, ico};
        for (int size : sizes) args << QString::number(size);
        QCOMPARE(runTool(args), 0);

        QImageReader reader(ico, "ico");
        QCOMPARE(reader.imageCount(), sizes.size());
        for (int i = 0; i < sizes.size(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
            QCOMPARE(image, rendered(sizes[i]));
        }
    }

    void refusesBadArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no size") << QStringList{kSvg, "OUT"};
        QTest::newRow("size 0") << QStringList{kSvg, "OUT", "16", "0"};
        QTest::newRow("size 257") << QStringList{kSvg, "OUT", "257"};
        QTest::newRow("not a number") << QStringList{kSvg, "OUT", "32px"};
        QTest::newRow("missing SVG") << QStringList{"/nonexistent/icon.svg", "OUT", "32"};
    }
    void refusesBadArguments() {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString ico = dir.filePath("icon.ico");
        args.replaceInStrings("OUT", ico);
        QCOMPARE(runTool(args), 1);
        QVERIFY(!QFile::exists(ico));
    }
};

QTEST_MAIN(WindowsIconTest)
#include "windows_icon_test.moc"
