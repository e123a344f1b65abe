#pragma once
// A window's controls as a table of rows, made by the toolkit's makers in the rows' order, which
// is also their stacking order (later above earlier) and Qt's first focus chain.

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <variant>

#include "toolkit/label.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace toolkit {

class EntryField;
class PictureBox;

enum class ControlKind { Label, PushButton, CheckBox, EntryField, LineEdit, PictureBox };

// The window's member a built control is handed to, of the control's own type, so that a table
// names its controls' members in words the compiler checks; none for a control the window never
// addresses again.
using ControlSlot = std::variant<std::monostate, QLabel**, QPushButton**, QCheckBox**, EntryField**,
                                 QLineEdit**, PictureBox**>;

struct ControlRow {
    ControlKind kind;
    QString name;  // the objectName, which addresses the control
    // A picture box given no size takes its picture's own.
    QRect twips = {};
    // A caption or a field's text; a picture box's picture, as a resource path.
    QString text = {};
    std::optional<QFont> font = {};  // else the parent's
    LabelStyle labelStyle = {};
    // A label naming a field made before it: the label's text is the field's accessible name.
    QString labelledField = {};
    QString accessibleName = {};
    QString accessibleDescription = {};
    ControlSlot into = {};
};

// The controls made from one window's rows, by name.
class Controls {
public:
    // Makes each row, in order, as a child of `parent`, and hands each to its slot.
    void build(QWidget* parent, std::span<const ControlRow> rows);

    // The control of that name, which must have been built as a Widget.
    template <typename Widget>
    Widget* get(const QString& name) const;

private:
    QWidget* make(QWidget* parent, const ControlRow& row) const;
    [[noreturn]] static void missing(const char* kind, const QString& name);

    QHash<QString, QWidget*> byName_;
};

template <typename Widget>
Widget* Controls::get(const QString& name) const {
    // Rows name controls by text: a misspelt name or a wrong kind stops here, not later.
    auto* widget = qobject_cast<Widget*>(byName_.value(name));
    if (!widget) {
        missing(Widget::staticMetaObject.className(), name);
    }
    return widget;
}

}  // namespace toolkit
