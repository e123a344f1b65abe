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
    // Deferred: the mouse press that brings the focus places the caret after this event.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
