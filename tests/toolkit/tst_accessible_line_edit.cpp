// The toolkit's accessible line edit against Qt's own: a line edit whose interface Qt made before
// the toolkit's was installed keeps Qt's, so the two stand side by side. Everything they tell and
// do must be the same, except that the toolkit's tells the whole text as one attribute run.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstring>
#include <functional>
#include <vector>

#include "toolkit/accessible_line_edit.h"

namespace {

// All but the focus, which only one of the two can have.
quint64 bits(QAccessible::State state) {
    state.focused = false;
    quint64 value = 0;
    static_assert(sizeof state <= sizeof value);
    std::memcpy(&value, &state, sizeof state);
    return value;
}

struct Pair {
    QLineEdit* edit;
    QAccessibleInterface* accessible;
    QAccessibleTextInterface* text() const { return accessible->textInterface(); }
    QAccessibleEditableTextInterface* editable() const {
        return accessible->editableTextInterface();
    }
};

struct Told {
    QString text;
    int start;
    int end;
    bool operator==(const Told&) const = default;
};

char* toString(const Told& told) {
    return QTest::toString(
        QStringLiteral("%1 (%2, %3)").arg(told.text).arg(told.start).arg(told.end));
}

using Around = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*,
                                                     int*) const;

// Qt 6.4's own search for the word or sentence at the end of the text loops for ever: a screen
// reader that asks hangs a program. Not asked of Qt's interface here.
bool neverReturns(Around around, QAccessible::TextBoundaryType boundary, int offset,
                  const QAccessibleTextInterface& text) {
    const int count = text.characterCount();
    const int at = offset == -2 ? text.cursorPosition() : offset == -1 ? count : offset;
    return around == &QAccessibleTextInterface::textAtOffset && count > 0 && at == count &&
           (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary);
}

}  // namespace

class AccessibleLineEditTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        auto* form = new QFormLayout(&window_);
        const auto add = [form](Pair& pair) {
            pair.edit = new QLineEdit;
            auto* label = new QLabel(QStringLiteral("外径"));
            label->setBuddy(pair.edit);
            form->addRow(label, pair.edit);
            pair.accessible = QAccessible::queryAccessibleInterface(pair.edit);
        };
        add(qts_);
        toolkit::installAccessibleLineEdit();
        add(toolkits_);
        for (const Pair& pair : {qts_, toolkits_}) {
            QVERIFY(pair.text() && pair.editable());
        }
        window_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window_));
        // The toolkit's, not Qt's, and Qt's still the same.
        int start = -1, end = -1;
        qts_.edit->setText(QStringLiteral("219"));
        toolkits_.edit->setText(QStringLiteral("219"));
        qts_.text()->attributes(1, &start, &end);
        QCOMPARE(end, 1);
        toolkits_.text()->attributes(1, &start, &end);
        QCOMPARE(end, 3);
    }

    void tellsAsQtDoes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectFrom");    // -1: no selection
        QTest::addColumn<int>("selectLength");  // negative: the caret at the start
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("echo");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("description");
        QTest::newRow("empty") << "" << -1 << 0 << 0 << int(QLineEdit::Normal) << false << ""
                               << "";
        QTest::newRow("all selected, caret at the end")
            << "49.3701415" << 0 << 10 << -1 << int(QLineEdit::Normal) << false << ""
            << "mm";
        QTest::newRow("all selected, caret at the start")
            << "219" << 3 << -3 << -1 << int(QLineEdit::Normal) << false << ""
            << "";
        QTest::newRow("part selected")
            << "1e3 kg" << 1 << 3 << -1 << int(QLineEdit::Normal) << false << ""
            << "";
        QTest::newRow("caret inside, read-only")
            << "12.5 20" << -1 << 0 << 2 << int(QLineEdit::Normal) << true << ""
            << "kg";
        QTest::newRow("placeholder")
            << "" << -1 << 0 << 0 << int(QLineEdit::Normal) << false << "直径"
            << "";
        QTest::newRow("password") << "secret" << 0 << 6 << -1 << int(QLineEdit::Password) << false
                                  << ""
                                  << "";
        QTest::newRow("no echo") << "secret" << -1 << 0 << 3 << int(QLineEdit::NoEcho) << false
                                 << ""
                                 << "";
    }

    void tellsAsQtDoes() {
        QFETCH(QString, text);
        QFETCH(int, selectFrom);
        QFETCH(int, selectLength);
        QFETCH(int, caret);
        QFETCH(int, echo);
        QFETCH(bool, readOnly);
        QFETCH(QString, placeholder);
        QFETCH(QString, description);
        for (const Pair& pair : {qts_, toolkits_}) {
            pair.edit->setText(text);
            pair.edit->setEchoMode(QLineEdit::EchoMode(echo));
            pair.edit->setReadOnly(readOnly);
            pair.edit->setPlaceholderText(placeholder);
            pair.edit->setAccessibleDescription(description);
            if (selectFrom >= 0) {
                pair.edit->setSelection(selectFrom, selectLength);
            } else {
                pair.edit->setCursorPosition(caret);
            }
        }
        const Pair& qt = qts_;
        const Pair& ours = toolkits_;
        QCOMPARE(ours.accessible->role(), qt.accessible->role());
        QCOMPARE(bits(ours.accessible->state()), bits(qt.accessible->state()));
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            QCOMPARE(ours.accessible->text(kind), qt.accessible->text(kind));
        }
        QCOMPARE(ours.text()->characterCount(), qt.text()->characterCount());
        QCOMPARE(ours.text()->cursorPosition(), qt.text()->cursorPosition());
        QCOMPARE(ours.text()->selectionCount(), qt.text()->selectionCount());
        if (qt.text()->selectionCount() > 0) {
            int qtStart, qtEnd, start, end;
            qt.text()->selection(0, &qtStart, &qtEnd);
            ours.text()->selection(0, &start, &end);
            QCOMPARE(start, qtStart);
            QCOMPARE(end, qtEnd);
        }
        const int count = qt.text()->characterCount();
        for (int from = 0; from <= count; ++from) {
            for (int to = from; to <= count; ++to) {
                QCOMPARE(ours.text()->text(from, to), qt.text()->text(from, to));
            }
        }
        for (const Around around :
             {&QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
              &QAccessibleTextInterface::textAfterOffset}) {
            for (const QAccessible::TextBoundaryType boundary :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary,
                  QAccessible::SentenceBoundary, QAccessible::LineBoundary,
                  QAccessible::NoBoundary}) {
                for (int offset = -2; offset <= count; ++offset) {
                    if (neverReturns(around, boundary, offset, *qt.text())) {
                        // Ours answers there with the last word or sentence, as Qt does just
                        // before the end.
                        Told told, last;
                        told.text =
                            (ours.text()->*around)(offset, boundary, &told.start, &told.end);
                        last.text =
                            (qt.text()->*around)(count - 1, boundary, &last.start, &last.end);
                        QCOMPARE(told, last);
                        continue;
                    }
                    Told told, qtTold;
                    told.text = (ours.text()->*around)(offset, boundary, &told.start, &told.end);
                    qtTold.text =
                        (qt.text()->*around)(offset, boundary, &qtTold.start, &qtTold.end);
                    QCOMPARE(told, qtTold);
                }
            }
        }
        // The one difference: a single run over the whole text, wherever it is asked.
        for (int offset = 0; offset <= count; ++offset) {
            int start = -1, end = -1;
            QCOMPARE(ours.text()->attributes(offset, &start, &end), QString());
            QCOMPARE(start, 0);
            QCOMPARE(end, count);
        }
        // Where the characters stand. Qt's own measures across from the text's left end, leaving
        // out the frame and any scrolling; the toolkit's from the caret: a character's box is
        // where the line edit finds that character, near either of its edges.
        const QPoint topLeft = qt.edit->mapToGlobal(QPoint(0, 0));
        const QPoint shift = ours.edit->mapToGlobal(QPoint(0, 0)) - topLeft;
        for (int offset = -1; offset <= count; ++offset) {
            const QRect qtRect = qt.text()->characterRect(offset);
            const QRect rect = ours.text()->characterRect(offset);
            QCOMPARE(rect.isEmpty(), qtRect.isEmpty());
            if (!rect.isEmpty()) {
                QCOMPARE(rect.size(), qtRect.size());
                QCOMPARE(rect.top() - shift.y(), qtRect.top());
                QCOMPARE(ours.text()->offsetAtPoint(QPoint(rect.left() + 1, rect.center().y())),
                         offset);
                QCOMPARE(ours.text()->offsetAtPoint(QPoint(rect.right(), rect.center().y())),
                         offset + 1);
            }
        }
        for (int x = 0; x < qt.edit->width(); x += 7) {
            const QPoint point = topLeft + QPoint(x, qt.edit->height() / 2);
            QCOMPARE(ours.text()->offsetAtPoint(point + shift), qt.text()->offsetAtPoint(point));
        }
    }

    // What a screen reader may do to the text, done through each, leaves the same line edit.
    void changesAsQtDoes_data() {
        QTest::addColumn<int>("change");
        for (int i = 0; i < int(changes().size()); ++i) {
            QTest::newRow(changes()[i].name) << i;
        }
    }

    void changesAsQtDoes() {
        QFETCH(int, change);
        for (const Pair& pair : {qts_, toolkits_}) {
            pair.edit->setEchoMode(QLineEdit::Normal);
            pair.edit->setReadOnly(false);
            pair.edit->setText(QStringLiteral("49.3701415"));
            pair.edit->setCursorPosition(4);
            changes()[change].make(pair);
        }
        QCOMPARE(toolkits_.edit->text(), qts_.edit->text());
        QCOMPARE(toolkits_.edit->cursorPosition(), qts_.edit->cursorPosition());
        QCOMPARE(toolkits_.edit->selectionStart(), qts_.edit->selectionStart());
        QCOMPARE(toolkits_.edit->selectedText(), qts_.edit->selectedText());
    }

private:
    struct Change {
        const char* name;
        std::function<void(const Pair&)> make;
    };
    static const std::vector<Change>& changes() {
        static const std::vector<Change> table{
            {"insert", [](const Pair& p) { p.editable()->insertText(2, QStringLiteral("00")); }},
            {"delete", [](const Pair& p) { p.editable()->deleteText(1, 4); }},
            {"replace",
             [](const Pair& p) { p.editable()->replaceText(0, 2, QStringLiteral("7")); }},
            {"select forwards", [](const Pair& p) { p.text()->setSelection(0, 2, 6); }},
            {"select backwards", [](const Pair& p) { p.text()->setSelection(0, 6, 2); }},
            {"add a selection", [](const Pair& p) { p.text()->addSelection(3, 9); }},
            {"select, then remove the selection",
             [](const Pair& p) {
                 p.text()->setSelection(0, 0, 10);
                 p.text()->removeSelection(0);
             }},
            {"move the caret", [](const Pair& p) { p.text()->setCursorPosition(7); }},
            {"scroll to a part", [](const Pair& p) { p.text()->scrollToSubstring(2, 8); }},
            {"set the value",
             [](const Pair& p) {
                 p.accessible->setText(QAccessible::Value, QStringLiteral("12"));
             }},
        };
        return table;
    }

    QWidget window_;
    Pair qts_{}, toolkits_{};
};

// A bare application, not one started as the program starts: that would install the toolkit's
// interface before the test could make a line edit that keeps Qt's.
QTEST_MAIN(AccessibleLineEditTest)
#include "tst_accessible_line_edit.moc"
