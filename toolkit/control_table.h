#pragma once
// A window's controls as a table of rows, made by the toolkit's makers in the rows' order, which
// is also their stacking order (later above earlier) and Qt's first focus chain.

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <optional>
#include <span>

#include "toolkit/label.h"

class QWidget;

namespace toolkit {

enum class ControlKind { Label, PushButton, CheckBox, EntryField, LineEdit, PictureBox };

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
};

// The controls made from one window's rows, by name.
class Controls {
public:
    // Makes each row, in order, as a child of `parent`.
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
