// Form1 at the screen scale the environment sets (CTest runs this at 1, 1.5 and 2): nothing
// overlaps that the design does not overlap, and every caption fits its box on one line.

#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>

#include "form1_expectations.h"
#include "form1_test_support.h"
#include "support/test_application.h"
#include "toolkit/fonts.h"

using form1_test::child;
using form1_test::Form1;
namespace expect = form1_expect;

namespace {

QStringList overlappingPairs(const QStringList& names, const std::function<QRect(int)>& rectOf) {
    QStringList pairs;
    for (int i = 0; i < names.size(); ++i) {
        for (int j = i + 1; j < names.size(); ++j) {
            if (rectOf(i).intersects(rectOf(j))) {
                pairs << names[i] + QLatin1Char('/') + names[j];
            }
        }
    }
    return pairs;
}

}  // namespace

class Form1ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qInfo() << "device pixel ratio" << QGuiApplication::primaryScreen()->devicePixelRatio();
    }

    void modes_data() {
        QTest::addColumn<QString>("command");
        for (const expect::Mode& m : expect::modes()) {
            QTest::newRow(m.command) << m.command;
        }
    }

    void nothingOverlapsBeyondTheDesign_data() { modes_data(); }
    void nothingOverlapsBeyondTheDesign() {
        QFETCH(QString, command);
        const expect::Mode& m = expect::mode(command);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        QStringList shown;
        for (const expect::Place& place : expect::createdPlaces()) {
            if (expect::shows(m, QString::fromLatin1(place.name))) {
                shown << place.name;
            }
        }
        const QStringList designed =
            overlappingPairs(shown, [&](int i) { return expect::placeIn(m, shown[i]); });
        const qreal ratio = form->devicePixelRatioF();
        const QStringList actual = overlappingPairs(shown, [&](int i) {
            QWidget* control = child(form.get(), shown[i]);
            const QRectF logical(control->mapTo(form.get(), QPoint(0, 0)), control->size());
            const QRectF device(logical.topLeft() * ratio, logical.size() * ratio);
            return device.toAlignedRect();
        });
        QCOMPARE(actual, designed);
    }

    // Fonts are set in pixels, so they keep with the geometry at any scale and font DPI.
    void fontsKeepWithTheGeometry_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("caption") << "Label1" << 16;
        QTest::newRow("field") << "Text1" << 16;
        QTest::newRow("compute") << "Command1" << 14;
        QTest::newRow("result") << "Text5" << 24;
        QTest::newRow("banner") << "Label0" << 48;
    }
    void fontsKeepWithTheGeometry() {
        QFETCH(QString, control);
        QFETCH(int, pixelSize);
        Form1 form;
        form.choose("mwy");  // the fields exist from the first mode command; no mode sets a font
        QCOMPARE(QFontInfo(child(form.get(), control)->font()).pixelSize(), pixelSize);
    }

    // SimSun on Windows, AR PL UMing on Linux: the first stand-in installed.
    void songTiIsDrawnInAMingFace() {
        const QStringList faces = toolkit::standInFaces(toolkit::kSongTi, toolkit::kThisPlatform);
        if (!QFontDatabase::hasFamily(faces.first())) {
            QSKIP(qPrintable(faces.first() + " is not installed"));
        }
        Form1 form;
        form.choose("mwy");
        QCOMPARE(QFontInfo(form.label("Label1")->font()).family(), faces.first());
    }

    // Captions and button texts on one line within their boxes; the 12-point bold captions
    // and the buttons' texts also within their height.
    void textsFitTheirBoxes_data() { modes_data(); }
    void textsFitTheirBoxes() {
        QFETCH(QString, command);
        if (!form1_test::songTiDrawnAsPlanned()) {
            QSKIP("宋体 is drawn in a fallback face here");
        }
        const expect::Mode& m = expect::mode(command);
        Form1 form;
        QVERIFY(form.ready());
        form.choose(command);
        form.label("Label9")->setText(QString::fromLatin1(m.unit));
        for (const expect::Place& place : expect::createdPlaces()) {
            const QString name = QString::fromLatin1(place.name);
            QWidget* control = child(form.get(), name);
            if (!control->isVisible()) {
                continue;
            }
            QString text;
            QRect box = control->contentsRect();
            if (auto* label = qobject_cast<QLabel*>(control)) {
                text = label->text();
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                text = button->text();
                box.adjust(4, 2, -4, -2);  // the button's frame
            } else {
                continue;
            }
            const QFontMetrics metrics(control->font(), control);
            QVERIFY2(metrics.horizontalAdvance(text) <= box.width(), qPrintable(name));
            const bool caption = control->font().bold();
            if (caption) {
                QVERIFY2(metrics.height() <= box.height(), qPrintable(name));
            }
        }
    }
};

PVCALC_TEST_MAIN(Form1ScalingTest)
#include "tst_form1_scaling.moc"
