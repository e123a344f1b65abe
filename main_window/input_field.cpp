#include "main_window/input_field.h"

#include <QKeyEvent>
#include <QTimer>

void InputField::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QLatin1String("\r")) {
        emit enterPressed();
    }
    // The key goes on to the field as usual, whether or not the focus has just moved.
    QLineEdit::keyPressEvent(event);
}

void InputField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back from another window or a menu is no new visit to the field: the user's caret
    // stays, and a digit typed then does not replace the whole value.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
        reason == Qt::MenuBarFocusReason) {
        return;
    }
    // Deferred: the mouse press that brings the focus places the caret after this event.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
