#include "toolkit/selecting_line_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <utility>

namespace toolkit {
namespace {

bool isReturnToWindow(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

}  // namespace

SelectingLineEdit::SelectingLineEdit(QWidget* parent) : SelectingLineEdit(QString(), parent) {}

SelectingLineEdit::SelectingLineEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent) {
    setCursorPosition(0);
    // A text set while the user is elsewhere (a paste spread over the fields, Reset) is not
    // being edited: its start is what the box shows.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!handlingUsersInput_ && !hasFocus()) {
            setCursorPosition(0);
        }
    });
}

// Qt hands a window's keys to its focus widget even where it does not count the window as the
// active one, as without a window manager, and there hasFocus() is false: a change made while
// the field handles the user's own input is the user's edit, whatever hasFocus() says.
bool SelectingLineEdit::event(QEvent* event) {
    const QEvent::Type type = event->type();
    // The release of a middle click pastes.
    const bool usersInput = type == QEvent::KeyPress || type == QEvent::InputMethod ||
                            type == QEvent::MouseButtonRelease;
    const QScopedValueRollback handling(handlingUsersInput_, handlingUsersInput_ || usersInput);
    return QLineEdit::event(event);
}

void SelectingLineEdit::selectWhole() {
    setSelection(text().size(), -text().size());
}

void SelectingLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MenuBarFocusReason) {
        const Selection& kept = beforeMenuBar_;
        if (kept.length == 0) {
            setCursorPosition(kept.caret);
        } else if (kept.caret == kept.start) {
            setSelection(kept.start + kept.length, -kept.length);
        } else {
            setSelection(kept.start, kept.length);
        }
        return;
    }
    if (isReturnToWindow(event->reason())) {
        return;  // no new visit to the field
    }
    if (event->reason() == Qt::MouseFocusReason) {
        selectAfterPress_ = true;
    }
    selectWhole();
}

void SelectingLineEdit::focusOutEvent(QFocusEvent* event) {
    selectAfterPress_ = false;
    focusingClick_ = false;
    if (event->reason() == Qt::MenuBarFocusReason) {
        beforeMenuBar_ = {.start = selectionStart(),
                          .length = static_cast<int>(selectedText().size()),
                          .caret = cursorPosition()};
    }
    QLineEdit::focusOutEvent(event);
    if (!isReturnToWindow(event->reason())) {
        setCursorPosition(0);
    }
}

void SelectingLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    focusingClick_ = selectAfterPress_;
    pressPosition_ = event->position().toPoint();
    if (selectAfterPress_) {
        selectAfterPress_ = false;
        selectWhole();
    }
}

void SelectingLineEdit::mouseMoveEvent(QMouseEvent* event) {
    // A hand that shakes a little while clicking is not selecting.
    if (focusingClick_) {
        if ((event->position().toPoint() - pressPosition_).manhattanLength() <
            QApplication::startDragDistance()) {
            event->accept();
            return;
        }
        focusingClick_ = false;
    }
    QLineEdit::mouseMoveEvent(event);
}

void SelectingLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    // On X11 the release of a left click copies the selection into the primary selection. The
    // field's own select-all is not the user's selection: copied, it would take the place of what
    // the user selected in another program, and a middle click would paste the field's own text.
    // The copy goes by the button alone, so the release goes on without it.
    if (std::exchange(focusingClick_, false) && event->button() == Qt::LeftButton) {
        QMouseEvent withoutButton(event->type(), event->position(), event->scenePosition(),
                                  event->globalPosition(), Qt::NoButton, event->buttons(),
                                  event->modifiers(), event->pointingDevice());
        QLineEdit::mouseReleaseEvent(&withoutButton);
        event->setAccepted(withoutButton.isAccepted());
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace toolkit
