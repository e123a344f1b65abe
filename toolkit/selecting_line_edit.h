#pragma once
// A single-line text box that selects its whole text whenever the focus comes to it within its
// window (Tab, a click, a move from code), so that typing replaces the old value. Coming back
// from another window, a menu or a popup leaves the caret where the user left it.
//
// A text wider than the box shows from its start whenever the user is not editing it: selected
// on focus, and once the focus has left. Scrolled to its end, a long number would read as
// another number.

#include <QLineEdit>

namespace toolkit {

class SelectingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SelectingLineEdit(QWidget* parent = nullptr);
    explicit SelectingLineEdit(const QString& text, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The whole text, with the caret at its start: a line edit scrolls to show its caret.
    void selectWhole();

    // Qt's line edit drops its selection when the menu bar takes the keys (Alt): kept here, the
    // field comes back from the menu as it was.
    struct Selection {
        int start = 0;
        int length = 0;
        int caret = 0;
    };
    Selection beforeMenuBar_;

    // The press that gave the focus places the caret after the focus event: select after it, at
    // once, so that keys typed before the program has caught up still replace the old value.
    bool selectAfterPress_ = false;
    // While the field handles a key, an input method's text or a click of the user's.
    bool handlingUsersInput_ = false;
    // From the press that gave the focus to its release, unless the pointer moved to select: the
    // selection is the field's own, not one the user made.
    bool focusingClick_ = false;
    QPoint pressPosition_;
};

}  // namespace toolkit
