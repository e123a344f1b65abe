/*
 * Answers a screen reader's questions about a QLineEdit, and its requests to change one, through
 * the line edit's public functions. Once the factory is installed, Qt calls it for an object whose
 * accessibility is asked for, and each line edit gets an interface that serves as widget, text and
 * editable text at once. The interface keeps no copy of the text: each call reads or changes the
 * line edit itself. What it tells of the characters depends on the echo mode, so a new function
 * that returns text has to ask shown() first.
 */
#include "toolkit/accessible_line_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace toolkit {

namespace {

// Qt's own line edit interface is not exported, so this one tells everything it tells, from the
// line edit's public functions.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // The caller gets a bare void pointer, and each base class lies at its own address within the
    // object, so the cast to the exact interface has to happen here.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // A value in a password mode is told as one star per character, "abc" as "***"; with NoEcho
    // not even the length is told here. Whatever is still empty falls back to the widget's own
    // answer, and a description after that to the placeholder.
    QString text(QAccessible::Text type) const override {
        QString text;
        if (type == QAccessible::Value && edit()->echoMode() != QLineEdit::NoEcho) {
            text = shown() ? edit()->text() : QString(edit()->text().size(), QLatin1Char('*'));
        }
        if (text.isEmpty()) {
            text = QAccessibleWidget::text(type);
        }
        if (text.isEmpty() && type == QAccessible::Description) {
            text = edit()->placeholderText();
        }
        return text;
    }

    void setText(QAccessible::Text type, const QString& text) override {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
            return;
        }
        // validate() takes its text by reference and may correct it, so it works on a copy, and
        // the corrected copy is what gets set. Text that is merely Intermediate, such as an
        // unfinished number, is refused too.
        QString value = text;
        int position = 0;
        if (edit()->validator() &&
            edit()->validator()->validate(value, position) != QValidator::Acceptable) {
            return;
        }
        edit()->setText(value);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = !shown();
        state.selectableText = true;
        return state;
    }

    // The text interface.

    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        // One run without attributes covers the whole text, whatever offset was asked: for 219 it
        // goes from 0 to 3.
        return {};
    }

    // The end offset is exclusive: 1 to 3 of 219 gives "19".
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset || !shown()) {
            return {};
        }
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(edit()->text().size()); }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // A line edit has at most one selection, so 0 is the only index that means anything in the
    // functions below.
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    // Replaces a selection already there, since there is no room for a second.
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            // QLineEdit wants a start and a length: offsets 1 to 3 become start 1, length 2.
            edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    void removeSelection(int index) override {
        if (index == 0) {
            edit()->deselect();
        }
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (!shown()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textBeforeOffset(atCursorIfAsked(offset), boundary,
                                                          startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (!shown()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        int at = atCursorIfAsked(offset);
        // Qt 6.4's search for the word or sentence at the very end loops for ever and would hang
        // the program; there the last one is the one the reader means.
        const int count = characterCount();
        if (count > 0 && (at == count || at == -1) &&
            (boundary == QAccessible::WordBoundary || boundary == QAccessible::SentenceBoundary)) {
            // In 219 the end, offset 3, becomes 2, the last character. An empty text is left out
            // above, as it has no last character to step back to.
            at = count - 1;
        }
        return QAccessibleTextInterface::textAtOffset(at, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (!shown()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return QAccessibleTextInterface::textAfterOffset(atCursorIfAsked(offset), boundary,
                                                         startOffset, endOffset);
    }

    // Measured from the caret, the one place whose position the line edit gives out; the top
    // as Qt gives it.
    QRect characterRect(int offset) const override {
        // Empty for an offset at or past the end and for a hidden text, so neither gets a
        // rectangle.
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) {
            return {};
        }
        const QFontMetrics metrics(edit()->font());
        const QString& all = edit()->text();
        const int caret = edit()->cursorPosition();
        const int caretX =
            qRound(edit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF().center().x());
        // The width of the text between caret and offset is added or taken away: in 219 with the
        // caret at 3, character 1 starts the width of "19" to the left of it.
        const int x = caretX + (offset >= caret
                                    ? metrics.horizontalAdvance(all.mid(caret, offset - caret))
                                    : -metrics.horizontalAdvance(all.mid(offset, caret - offset)));
        const QRect rect(x, edit()->textMargins().top(), metrics.horizontalAdvance(character),
                         metrics.height());
        return rect.translated(edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The end is visited first and the start last, so that the start is sure to be in view if
        // both do not fit. The caret stays at the start, and a selection is dropped.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // The editable text interface.

    void deleteText(int startOffset, int endOffset) override {
        // The three edits each build the new text and set it whole, which also moves the caret to
        // the end and clears the undo history.
        edit()->setText(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edit()->setText(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // A password's characters are never told.
    bool shown() const { return edit()->echoMode() == QLineEdit::Normal; }
    // -2 asks for the text around the caret.
    int atCursorIfAsked(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// The class name is ignored, as qobject_cast also recognises subclasses of QLineEdit. Null for
// other objects lets Qt go on to its other factories; an interface returned here belongs to Qt
// from then on.
QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit ? new AccessibleLineEdit(edit) : nullptr;
}

}  // namespace

void installAccessibleLineEdit() {
    QAccessible::installFactory(accessibleFor);
}

}  // namespace toolkit
