#pragma once
// A field that numbers are typed into and walked through with Enter: it selects its whole text
// when the focus comes to it and reports Enter to its window, which moves the focus on.

#include "toolkit/selecting_line_edit.h"

namespace toolkit {

class EntryField : public SelectingLineEdit {
    Q_OBJECT
public:
    // Right-aligned, with no length limit: Qt's default of 32767 characters would silently cut
    // a long pasted text, and with it a number.
    explicit EntryField(QWidget* parent = nullptr);
    explicit EntryField(const QString& text, QWidget* parent = nullptr);

signals:
    // A key press carrying "\r" (Return or keypad Enter), reported before the field handles it.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace toolkit
