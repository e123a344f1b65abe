#include "main_window/input_field.h"

#include <QKeyEvent>

void InputField::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QLatin1String("\r")) {
        emit enterPressed();
    }
    // The key goes on to the field as usual, whether or not the focus has just moved.
    SelectingLineEdit::keyPressEvent(event);
}
