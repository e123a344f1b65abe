#pragma once
// One of Form1's seven input fields: it selects its whole text when the focus comes to it, and
// reports Enter to the window, which moves the focus on.

#include "toolkit/selecting_line_edit.h"

class InputField : public toolkit::SelectingLineEdit {
    Q_OBJECT
public:
    using toolkit::SelectingLineEdit::SelectingLineEdit;

signals:
    // A key press carrying "\r" (Return or keypad Enter), reported before the field handles it.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
