#include "toolkit/entry_field.h"

#include <QKeyEvent>
#include <limits>

namespace toolkit {

EntryField::EntryField(QWidget* parent) : EntryField(QString(), parent) {}

EntryField::EntryField(const QString& text, QWidget* parent) : SelectingLineEdit(text, parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMaxLength(std::numeric_limits<int>::max());
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QLatin1String("\r")) {
        emit enterPressed();
    }
    // The key goes on to the field as usual, whether or not the focus has just moved.
    SelectingLineEdit::keyPressEvent(event);
}

}  // namespace toolkit
