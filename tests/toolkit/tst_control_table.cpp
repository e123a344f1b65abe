// A window's controls built from a table of rows.

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <vector>

#include "support/test_application.h"
#include "toolkit/control_table.h"
#include "toolkit/entry_field.h"
#include "toolkit/picture_box.h"

using toolkit::ControlKind;
using toolkit::ControlRow;

// Builds small tables of ControlRow through toolkit::Controls and checks the widgets that come
// out: class, place, text, font, order, picture and accessible name. Each test makes its own
// window, passes it to build() with the rows, and then fetches the controls by row name with
// get<T>(). One test is driven by data and runs the same row once per kind. The tests share no
// state, and no window is shown, so the checks read properties and not pixels.
class ControlTableTest : public QObject {
    Q_OBJECT
private slots:
    // Each row with a slot hands its control to it, the one of that name; a field that is a
    // line edit of the toolkit's kind goes to a slot of that kind.
    void slotsTakeTheirControls() {
        QWidget window;
        QLabel* label = nullptr;
        QPushButton* button = nullptr;
        toolkit::EntryField* field = nullptr;
        QLineEdit* plain = nullptr;
        // Members a row does not name keep their defaults, so these rows give no rectangle, text
        // or font. The second one has no slot either and must still be made and found by name.
        const ControlRow rows[] = {
            {.kind = ControlKind::Label, .name = QStringLiteral("label"), .into = &label},
            {.kind = ControlKind::Label, .name = QStringLiteral("unslotted")},
            {.kind = ControlKind::PushButton, .name = QStringLiteral("button"), .into = &button},
            {.kind = ControlKind::EntryField, .name = QStringLiteral("field"), .into = &field},
            {.kind = ControlKind::LineEdit, .name = QStringLiteral("plain"), .into = &plain},
        };
        toolkit::Controls made;
        // The slots are written through the addresses held in the rows, so the pointer variables
        // have to be alive when this runs.
        made.build(&window, rows);
        QCOMPARE(label, made.get<QLabel>(QStringLiteral("label")));
        QCOMPARE(button, made.get<QPushButton>(QStringLiteral("button")));
        QCOMPARE(field, made.get<toolkit::EntryField>(QStringLiteral("field")));
        QCOMPARE(plain, made.get<QLineEdit>(QStringLiteral("plain")));
        // Two null pointers would pass the comparisons above, so this makes sure the slots were
        // filled at all.
        QVERIFY(label && button && field && plain);
        // The unslotted row directly follows a slotted one of the same kind; its label must be a
        // separate control and must not have replaced the one in the slot.
        QVERIFY(label != made.get<QLabel>(QStringLiteral("unslotted")));
    }

    // The kind is stored as an int and cast back when the row is made. The class name has to match
    // exactly: a plain QLineEdit in the entry field's place would fail, although EntryField is a
    // kind of QLineEdit.
    void eachKindIsMadeAsItsRowSays_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        QTest::newRow("label") << int(ControlKind::Label) << "QLabel";
        QTest::newRow("push button") << int(ControlKind::PushButton) << "QPushButton";
        QTest::newRow("check box") << int(ControlKind::CheckBox) << "QCheckBox";
        QTest::newRow("entry field") << int(ControlKind::EntryField) << "toolkit::EntryField";
        QTest::newRow("line edit") << int(ControlKind::LineEdit) << "QLineEdit";
    }
    void eachKindIsMadeAsItsRowSays() {
        QFETCH(int, kind);
        QFETCH(QString, className);
        QWidget window;
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(23);
        // Filled by position: kind, name, rectangle, text, font. A new member put among these five
        // would shift the values that follow it.
        const ControlRow rows[] = {{static_cast<ControlKind>(kind), QStringLiteral("made"),
                                    QRect(1920, 120, 1335, 360), QStringLiteral("12"), font}};
        toolkit::Controls made;
        made.build(&window, rows);
        auto* widget = made.get<QWidget>(QStringLiteral("made"));
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
        QCOMPARE(widget->parentWidget(), &window);
        QCOMPARE(widget->objectName(), QStringLiteral("made"));
        // Rows give their rectangle in units of a fifteenth of a pixel: 1920 / 15 = 128, 120 / 15
        // = 8, 1335 / 15 = 89 and 360 / 15 = 24.
        QCOMPARE(widget->geometry(), QRect(128, 8, 89, 24));
        QCOMPARE(widget->font().pixelSize(), 23);
        // The same text means something different to each kind, so the rest depends on the class.
        // The QLineEdit branch takes both the entry field and the plain line edit, since the cast
        // also accepts derived classes.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(label->text(), QStringLiteral("12"));
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), QStringLiteral("12"));
            // Outside a dialog only an auto-default button is pressed by Enter.
            QVERIFY(button->autoDefault());
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(field->text(), QStringLiteral("12"));
            QCOMPARE(field->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            // QLineEdit stops at 32767 characters unless told otherwise, so build() has to raise
            // the limit itself.
            QCOMPARE(field->maxLength(), std::numeric_limits<int>::max());
        } else {
            // Of the kinds in the data only the check box gets here. Its row carries the text "12"
            // like the others, yet the box must show none.
            QVERIFY(qobject_cast<QCheckBox*>(widget)->text().isEmpty());
        }
    }

    void aRowWithoutFontKeepsTheParents() {
        QWidget window;
        QFont font(QStringLiteral("Sans"));
        font.setPixelSize(17);
        // Set before the build and left out of the row: a child without a font of its own takes
        // its parent's, so 17 pixels must come through. A default font set on the label by build()
        // would break that.
        window.setFont(font);
        const ControlRow rows[] = {{ControlKind::Label, QStringLiteral("plain"), QRect()}};
        toolkit::Controls made;
        made.build(&window, rows);
        QCOMPARE(made.get<QLabel>(QStringLiteral("plain"))->font().pixelSize(), 17);
    }

    // Later rows lie above earlier ones and follow them in the focus chain.
    void rowsAreMadeInTheirOrder() {
        QWidget window;
        std::vector<ControlRow> rows;
        for (const char* name : {"first", "second", "third"}) {
            rows.push_back({ControlKind::EntryField, QString::fromLatin1(name), QRect()});
        }
        toolkit::Controls made;
        made.build(&window, rows);
        QStringList order;
        // Qt lists children in the order they were added, which is also their stacking order with
        // the last on top. Comparing the whole list also shows that build() adds no other child to
        // the window.
        for (QObject* child : window.children()) {
            order << child->objectName();
        }
        QCOMPARE(order, QStringList({"first", "second", "third"}));
        QCOMPARE(made.get<QWidget>(QStringLiteral("first"))->nextInFocusChain(),
                 made.get<QWidget>(QStringLiteral("second")));
    }

    void aPictureBoxGivenNoSizeTakesItsPictures() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("picture.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='30' height='20'/>");
        // Closing writes out what is buffered, so the picture is complete on disk before a box
        // reads it.
        file.close();
        QWidget window;
        // For a picture box the text member holds the path of the picture. Both rows use the same
        // file and corner and differ only in their size.
        const ControlRow rows[] = {
            {ControlKind::PictureBox, QStringLiteral("own"), QRect(150, 300, 0, 0), path},
            {ControlKind::PictureBox, QStringLiteral("boxed"), QRect(150, 300, 1500, 750), path},
        };
        toolkit::Controls made;
        made.build(&window, rows);
        // The corner is scaled as for other controls, 150 / 15 = 10 and 300 / 15 = 20, but the 30
        // by 20 size is the picture's own, in pixels and not divided.
        QCOMPARE(made.get<toolkit::PictureBox>(QStringLiteral("own"))->geometry(),
                 QRect(10, 20, 30, 20));
        // A size given in the row wins over the picture's: 1500 / 15 = 100 by 750 / 15 = 50.
        QCOMPARE(made.get<toolkit::PictureBox>(QStringLiteral("boxed"))->geometry(),
                 QRect(10, 20, 100, 50));
        QCOMPARE(made.get<toolkit::PictureBox>(QStringLiteral("own"))->resourcePath(), path);
    }

    // The sheet's number labels: a reader hears an empty cell by its own name, and the label's
    // only beside a value.
    void aLabelNamesTheFieldMadeBeforeIt() {
        QWidget window;
        // The first label refers to its field by row name, and that field's row comes before it.
        // The second label names no field and serves as the contrast.
        const ControlRow rows[] = {
            {.kind = ControlKind::EntryField,
             .name = QStringLiteral("Text7"),
             .accessibleName = QStringLiteral("7"),
             .accessibleDescription = QStringLiteral("第 7 格")},
            {.kind = ControlKind::Label,
             .name = QStringLiteral("Label7"),
             .text = QStringLiteral("7"),
             .labelledField = QStringLiteral("Text7")},
            {.kind = ControlKind::Label, .name = QStringLiteral("Label8"), .text = "8"},
        };
        toolkit::Controls made;
        made.build(&window, rows);
        auto* field = made.get<toolkit::EntryField>(QStringLiteral("Text7"));
        QCOMPARE(field->accessibleName(), QStringLiteral("7"));
        QCOMPARE(field->accessibleDescription(), QStringLiteral("第 7 格"));
        // Asks the accessibility interface anew on each call, so a change made after the build is
        // seen.
        const auto nameOf = [&](const char* label) {
            return QAccessible::queryAccessibleInterface(
                       made.get<QLabel>(QString::fromLatin1(label)))
                ->text(QAccessible::Name);
        };
        QCOMPARE(nameOf("Label7"), QString());
        QCOMPARE(nameOf("Label8"), QStringLiteral("8"));
        // Only the field changes here, with no second build, and the label's accessible name has
        // to follow.
        field->setText(QStringLiteral("12"));
        QCOMPARE(nameOf("Label7"), QStringLiteral("7"));
    }

    // Two tables built into one window are found alike.
    void buildsAddUp() {
        QWidget window;
        // A child of the window, so that the second table has a parent different from the first
        // one's.
        QWidget block(&window);
        const ControlRow top[] = {{ControlKind::PushButton, QStringLiteral("Command1"), QRect()}};
        const ControlRow inBlock[] = {{ControlKind::CheckBox, QStringLiteral("Check1"), QRect()}};
        toolkit::Controls made;
        made.build(&window, top);
        made.build(&block, inBlock);
        // Looked up after both builds: the second call must keep the names of the first, and each
        // control must sit in the parent its own build() was given.
        QCOMPARE(made.get<QPushButton>(QStringLiteral("Command1"))->parentWidget(), &window);
        QCOMPARE(made.get<QCheckBox>(QStringLiteral("Check1"))->parentWidget(), &block);
    }
};

PVCALC_TEST_MAIN(ControlTableTest)
#include "tst_control_table.moc"
