#include "toolkit/selecting_line_edit.h"

#include <QFocusEvent>

namespace toolkit {

void SelectingLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason:
            return;  // no new visit to the field
        case Qt::MouseFocusReason:
            selectAfterPress_ = true;
            break;
        default:
            break;
    }
    selectAll();
}

void SelectingLineEdit::focusOutEvent(QFocusEvent* event) {
    selectAfterPress_ = false;
    QLineEdit::focusOutEvent(event);
}

void SelectingLineEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectAfterPress_) {
        selectAfterPress_ = false;
        selectAll();
    }
}

}  // namespace toolkit
