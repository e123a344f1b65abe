#include "toolkit/entry_field.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <limits>
#include <string>

#include "toolkit/clipboard_data.h"

namespace toolkit {
namespace {

bool holdsLineBreakOrTab(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) ||
           text.contains(QLatin1Char('\t'));
}

// Office programs redo with Ctrl+Y on Linux as on Windows; Qt's Redo there is Ctrl+Shift+Z alone.
bool isRedo(const QKeyEvent* event) {
    return event->matches(QKeySequence::Redo) ||
           QKeySequence(event->keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

}  // namespace

EntryField::EntryField(QWidget* parent) : EntryField(QString(), parent) {}

EntryField::EntryField(const QString& text, QWidget* parent) : SelectingLineEdit(text, parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!steppingJointEdit_) {
            jointEdit_.reset();
        }
    });
}

void EntryField::replaceText(const QString& text) {
    selectAll();
    insert(text);
}

void EntryField::joinEdit(std::shared_ptr<JointEdit> edit) {
    jointEdit_ = std::move(edit);
}

void EntryField::undoOrRedo(bool back) {
    if (!stepJointEdit(back)) {
        back ? undo() : redo();
    }
}

bool EntryField::stepJointEdit(bool back) {
    if (isReadOnly() || !jointEdit_ || jointEdit_->undone() == back) {
        return false;
    }
    // Held here: the step may end this field's part in it.
    const std::shared_ptr<JointEdit> edit = jointEdit_;
    edit->step();
    return true;
}

EntryField::Taken EntryField::paste(const QMimeData* pasted, Into into) {
    if (isReadOnly() || !pasted || !pasted->hasText()) {
        return Taken::Nothing;
    }
    const QStringList entered = enteredValues(*pasted);
    if (entered.size() > 1) {
        emit valuesPasted(entered);
        return Taken::SeveralValues;
    }
    if (entered.front().isEmpty()) {
        return Taken::Nothing;
    }
    if (into == Into::WholeField) {
        replaceText(entered.front());
    } else {
        insert(entered.front());
    }
    return Taken::OneValue;
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QLatin1String("\r")) {
        emit enterPressed();
    }
    if (event->matches(QKeySequence::Paste)) {
        paste(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard),
              Into::CaretOrSelection);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || isRedo(event)) {
        undoOrRedo(event->matches(QKeySequence::Undo));
        event->accept();
        return;
    }
    // A text that starts with a control character is a command (Backspace, Enter, Ctrl+A) and
    // inserts nothing; any other is typed in, without what the field must not hold.
    const QString text = event->text();
    if (!text.isEmpty() && text.front().category() != QChar::Other_Control) {
        const QString kept = withoutInvisibles(text);
        if (kept != text) {
            if (!kept.isEmpty()) {
                QKeyEvent keptEvent(event->type(), event->key(), event->modifiers(),
                                    event->nativeScanCode(), event->nativeVirtualKey(),
                                    event->nativeModifiers(), kept, event->isAutoRepeat(),
                                    static_cast<quint16>(event->count()));
                SelectingLineEdit::keyPressEvent(&keptEvent);
            }
            event->accept();
            return;
        }
    }
    // The key goes on to the field as usual, whether or not the focus has just moved.
    SelectingLineEdit::keyPressEvent(event);
}

// What an input method commits is typed text; with line breaks or tabs in it (a clipboard
// add-on's paste) it is a paste.
void EntryField::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const bool pasted = holdsLineBreakOrTab(commit);
    const QString kept = pasted ? QString() : withoutInvisibles(commit);
    if (kept == commit) {
        SelectingLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent keptEvent(event->preeditString(), event->attributes());
    keptEvent.setCommitString(kept, event->replacementStart(), event->replacementLength());
    SelectingLineEdit::inputMethodEvent(&keptEvent);
    event->accept();
    if (pasted) {
        QMimeData committed;
        committed.setText(commit);
        paste(&committed, Into::CaretOrSelection);
    }
}

void EntryField::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        paste(clipboard->mimeData(QClipboard::Selection), Into::WholeField);
        event->accept();
        return;
    }
    SelectingLineEdit::mouseReleaseEvent(event);
}

// Text dragged in from elsewhere will replace the number, so the caret does not follow the
// pointer to show a place it would go in at.
void EntryField::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() == this || !event->mimeData()->hasText() || isReadOnly()) {
        SelectingLineEdit::dragMoveEvent(event);
        return;
    }
    event->acceptProposedAction();
}

void EntryField::dropEvent(QDropEvent* event) {
    const QMimeData* dropped = event->mimeData();
    // Text moved within the field came out of it and needs nothing.
    if (event->source() == this || !dropped->hasText() || isReadOnly()) {
        SelectingLineEdit::dropEvent(event);
        return;
    }
    switch (paste(dropped, Into::WholeField)) {
        case Taken::SeveralValues:
            // Spread over fields, the values are copied, never taken from where they came.
            event->setDropAction(Qt::CopyAction);
            event->accept();
            break;
        case Taken::OneValue:
            event->acceptProposedAction();
            break;
        case Taken::Nothing:
            event->ignore();
            break;
    }
}

void EntryField::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's item is known by its caption, in whatever language Qt's own texts are loaded.
    for (QAction* action : menu->actions()) {
        const QString caption = action->text().section(QLatin1Char('\t'), 0, 0);
        if (caption == QLineEdit::tr("&Paste")) {
            disconnect(action, nullptr, this, nullptr);
            connect(action, &QAction::triggered, this, [this] {
                paste(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard),
                      Into::CaretOrSelection);
            });
        } else if (caption == QLineEdit::tr("&Undo") || caption == QLineEdit::tr("&Redo")) {
            const bool back = caption == QLineEdit::tr("&Undo");
            disconnect(action, nullptr, this, nullptr);
            connect(action, &QAction::triggered, this, [this, back] { undoOrRedo(back); });
        }
    }
    menu->popup(event->globalPos());
}

void JointEdit::step() {
    undone_ = !undone_;
    for (const QPointer<EntryField>& field : fields_) {
        if (field && field->jointEdit_.get() == this) {
            field->steppingJointEdit_ = true;
            undone_ ? field->undo() : field->redo();
            field->steppingJointEdit_ = false;
        }
    }
}

}  // namespace toolkit
