#include "total_weight/weight_cell.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>
#include <limits>

WeightCell::WeightCell(QWidget* parent) : QLineEdit(parent) {
    // Qt would stop at 32767 characters and silently cut a longer pasted text.
    setMaxLength(std::numeric_limits<int>::max());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void WeightCell::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QStringLiteral("\r")) {
        emit enterTyped();
    }
    QLineEdit::keyPressEvent(event);
}

void WeightCell::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back to the window or out of a context menu is no new arrival in the cell; selecting
    // then would throw away where the user left the cursor.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        return;
    }
    selectAll();
    if (event->reason() == Qt::MouseFocusReason) {
        // The press that gave the focus places the cursor after this handler has run.
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }
}
