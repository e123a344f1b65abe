#pragma once
// A single-line text box that selects its whole text whenever the focus comes to it within its
// window (Tab, a click, a move from code), so that typing replaces the old value. Coming back
// from another window, a menu or a popup leaves the caret where the user left it.

#include <QLineEdit>

namespace toolkit {

class SelectingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The press that gave the focus places the caret after the focus event: select after it, at
    // once, so that keys typed before the program has caught up still replace the old value.
    bool selectAfterPress_ = false;
};

}  // namespace toolkit
