#pragma once
// A field that numbers are typed into and walked through with Enter: it selects its whole text
// when the focus comes to it and reports Enter to its window, which moves the focus on.
//
// Whatever is pasted or dropped into it (the paste keys, the context menu, a middle click on X11,
// a drag and drop) takes one road: a single value enters cleaned, so that the field shows what
// it reads; several values (a spreadsheet's row or column) go to the window, which alone knows
// the order of its fields. A spreadsheet's numbers are read from the formats it offers beside
// the text, where it offers them. A paste goes in at the caret or over the selection, as the keys
// and the menu always do; a drop and a middle click, aimed with the pointer, replace the number.
// Typed text keeps control and invisible format characters out too.

#include <QPointer>
#include <memory>
#include <utility>
#include <vector>

#include "toolkit/selecting_line_edit.h"

class QMimeData;

namespace toolkit {

class JointEdit;

class EntryField : public SelectingLineEdit {
    Q_OBJECT
public:
    // Right-aligned, with no length limit: Qt's default of 32767 characters would silently cut
    // a long pasted text, and with it a number.
    explicit EntryField(QWidget* parent = nullptr);
    explicit EntryField(const QString& text, QWidget* parent = nullptr);

    // Replaces the whole text as one step that Undo takes back.
    void replaceText(const QString& text);

    // Makes the field's last change its part of `edit`: until the field changes
    // otherwise, its Undo and Redo go to the whole edit.
    void joinEdit(std::shared_ptr<JointEdit> edit);

signals:
    // A key press carrying "\r" (Return or keypad Enter), reported before the field handles it.
    void enterPressed();
    // A paste or drop of more than one value into this field, each value cleaned as a single
    // one would enter; empty cells are empty values. Nothing has been changed yet.
    void valuesPasted(const QStringList& values);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    friend class JointEdit;
    enum class Into { CaretOrSelection, WholeField };
    enum class Taken { Nothing, OneValue, SeveralValues };

    // The one road of pasted text, from the clipboard, the selection, a drop or an input method.
    Taken paste(const QMimeData* pasted, Into into);
    // Undo (back) or Redo, by key or menu: of the joint edit the field holds, else the field's
    // own.
    void undoOrRedo(bool back);
    // Undo (back) or Redo of the joint edit the field holds; false where it holds none that can
    // go that way.
    bool stepJointEdit(bool back);

    std::shared_ptr<JointEdit> jointEdit_;
    bool steppingJointEdit_ = false;
};

// One edit made in several fields at once (a paste spread over them). Each field holds it for
// as long as the edit is the field's last change.
class JointEdit {
public:
    explicit JointEdit(std::vector<QPointer<EntryField>> fields) : fields_(std::move(fields)) {}

    bool undone() const { return undone_; }
    // Undoes the edit where it stands, or redoes it where it was undone, in every field that
    // still holds it.
    void step();

private:
    std::vector<QPointer<EntryField>> fields_;
    bool undone_ = false;
};

}  // namespace toolkit
