#pragma once
// Where a window's notes stand, as the tests see it from the widgets' real geometry: inside the
// window, clear of every shown control (field, button, check box, caption, unit, the result) and
// of each other. The pictures are no control.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "toolkit/hint.h"

namespace note_places {

inline QRect placeIn(const QWidget* widget, const QWidget* within) {
    return QRect(widget->mapTo(within, QPoint(0, 0)), widget->size());
}

// The notes `notesParent` shows.
inline QList<const toolkit::Hint*> shownNotes(const QWidget* notesParent) {
    QList<const toolkit::Hint*> notes;
    for (const toolkit::Hint* note : notesParent->findChildren<toolkit::Hint*>()) {
        if (note->isVisibleTo(notesParent)) {
            notes << note;
        }
    }
    return notes;
}

// What is wrong with the places of the notes `notesParent` shows, one line a fault.
inline QStringList misplacedNotes(const QWidget* notesParent) {
    const QList<const toolkit::Hint*> notes = shownNotes(notesParent);
    QList<const QWidget*> controls;
    for (const QWidget* widget : notesParent->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(notesParent) && !widget->isWindow() &&
            !qobject_cast<const toolkit::Hint*>(widget) &&
            (qobject_cast<const QAbstractButton*>(widget) ||
             qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QLabel*>(widget))) {
            controls << widget;
        }
    }
    QStringList faults;
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const QRect note = placeIn(notes[i], notesParent);
        const QString name = notes[i]->objectName();
        if (!notesParent->rect().contains(note)) {
            faults << QStringLiteral("%1 at (%2,%3 %4x%5) leaves the window")
                          .arg(name)
                          .arg(note.x())
                          .arg(note.y())
                          .arg(note.width())
                          .arg(note.height());
        }
        for (const QWidget* control : controls) {
            if (note.intersects(placeIn(control, notesParent))) {
                faults << name + QStringLiteral(" covers ") + control->objectName();
            }
        }
        for (qsizetype j = i + 1; j < notes.size(); ++j) {
            if (note.intersects(placeIn(notes[j], notesParent))) {
                faults << name + QStringLiteral(" covers ") + notes[j]->objectName();
            }
        }
    }
    return faults;
}

}  // namespace note_places
