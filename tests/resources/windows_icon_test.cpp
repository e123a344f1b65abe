// The Windows icon built from the SVG: every size in the file, each the whole drawing at that
// size, read back through Qt's ICO reader; bad arguments write nothing.
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "icon_reference.h"
#include "support/test_application.h"

namespace {

const QString kTool = QStringLiteral(PVCALC_MAKE_ICO);
const QString kSvg = QStringLiteral(PVCALC_SOURCE_DIR "/resources/icons/form1.svg");

// A tool that cannot start, crashes or runs past 30 seconds gives -1, which is neither the 0 nor
// the 1 the tests expect, so a crash does not pass for a refusal.
int runTool(const QStringList& args) {
    QProcess tool;
    tool.start(kTool, args);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

}  // namespace

// Runs the icon tool as a separate process, with a new temporary directory for each row, and
// judges it by its exit code and the file it leaves.
class WindowsIconTest : public QObject {
    Q_OBJECT
private slots:
    void holdsEverySize_data() {
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("the release set") << QList<int>{16, 20, 24, 32, 40, 48, 64, 256};
        // An ICO directory entry keeps the width in one byte, so 256 is stored as 0 and 255 is the
        // largest size stored as itself.
        QTest::newRow("256 alone, written as 0") << QList<int>{256};
        QTest::newRow("odd sizes out of order") << QList<int>{255, 1, 33};
    }
    void holdsEverySize() {
        QFETCH(QList<int>, sizes);
        QTemporaryDir dir;
        const QString ico = dir.filePath("icon.ico");
        QStringList args{kSvg, ico};
        for (int size : sizes)
            args << QString::number(size);
        QCOMPARE(runTool(args), 0);

        QImageReader reader(ico, "ico");
        QCOMPARE(reader.imageCount(), sizes.size());
        // Images are matched by position, so the file must keep the order of the arguments: for
        // 255, 1, 33 the second image must be 1 pixel square.
        for (int i = 0; i < sizes.size(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            // A failed read gives a null image, which stays null through the conversion, so it is
            // still caught here.
            QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
            QCOMPARE(image.size(), QSize(sizes[i], sizes[i]));
            // Below the 16 pixels Windows shows at the least, a few pixels cannot show a drawing.
            if (sizes[i] >= 16) {
                const QString unlike = icon_reference::unlike(
                    image, icon_reference::drawingScaledDown(kSvg, sizes[i]));
                QVERIFY2(unlike.isEmpty(),
                         qPrintable(QStringLiteral("%1 px: %2").arg(sizes[i]).arg(unlike)));
            }
        }
    }

    void refusesBadArguments_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no size") << QStringList{kSvg, "OUT"};
        // The valid 16 comes first, so a tool that left a file behind before reaching the 0 would
        // fail this row.
        QTest::newRow("size 0") << QStringList{kSvg, "OUT", "16", "0"};
        QTest::newRow("size 257") << QStringList{kSvg, "OUT", "257"};
        QTest::newRow("not a number") << QStringList{kSvg, "OUT", "32px"};
        QTest::newRow("missing SVG") << QStringList{"/nonexistent/icon.svg", "OUT", "32"};
    }
    void refusesBadArguments() {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString ico = dir.filePath("icon.ico");
        // The rows are built before the temporary directory exists, so the output path is filled
        // in here.
        args.replaceInStrings("OUT", ico);
        QCOMPARE(runTool(args), 1);
        QVERIFY(!QFile::exists(ico));
    }
};

PVCALC_TEST_MAIN(WindowsIconTest)
#include "windows_icon_test.moc"
