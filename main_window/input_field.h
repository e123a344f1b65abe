#pragma once
// One of Form1's seven input fields: it reports Enter to the window, which moves the focus on,
// and selects its whole text whenever the focus comes to it within the window (Enter, Tab, a
// click), so typing replaces the old value.

#include <QLineEdit>

class InputField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    // A key press carrying "\r" (Return or keypad Enter), reported before the field handles it.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
