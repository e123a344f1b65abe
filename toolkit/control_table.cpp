/*
 * Builds a window's controls from its rows: each row is made into a child widget, given its font
 * and accessible texts, entered under its name and handed to its slot. A label finds its field by
 * name among the controls already made, so the field's row must come first. A row that doesn't fit
 * its slot or its label ends the program while the window is being built.
 */
#include "toolkit/control_table.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <limits>
#include <type_traits>

#include "toolkit/check_box.h"
#include "toolkit/entry_field.h"
#include "toolkit/geometry.h"
#include "toolkit/picture_box.h"
#include "toolkit/push_button.h"

namespace toolkit {

void Controls::build(QWidget* parent, std::span<const ControlRow> rows) {
    // Adds to the present size, since a further build keeps the controls of earlier ones.
    byName_.reserve(byName_.size() + static_cast<qsizetype>(rows.size()));
    for (const ControlRow& row : rows) {
        QWidget* widget = make(parent, row);
        if (row.font) {
            widget->setFont(*row.font);
        }
        // An empty text is passed over, leaving whatever name the widget already has.
        if (!row.accessibleName.isEmpty()) {
            widget->setAccessibleName(row.accessibleName);
        }
        if (!row.accessibleDescription.isEmpty()) {
            widget->setAccessibleDescription(row.accessibleDescription);
        }
        // A name used twice leads to the later widget from here on, though the earlier one remains
        // a child of the parent.
        byName_.insert(row.name, widget);
        std::visit(
            [&](auto slot) {
                // Taking both pointers off QLineEdit** gives QLineEdit, the type to cast to. An
                // EntryField row may therefore fill a QLineEdit slot, but a LineEdit row can't
                // fill an EntryField slot.
                if constexpr (!std::is_same_v<decltype(slot), std::monostate>) {
                    using Widget = std::remove_pointer_t<std::remove_pointer_t<decltype(slot)>>;
                    *slot = qobject_cast<Widget*>(widget);
                    if (!*slot) {
                        missing(Widget::staticMetaObject.className(), row.name);
                    }
                }
            },
            row.into);
    }
}

QWidget* Controls::make(QWidget* parent, const ControlRow& row) const {
    // Held in a local because the makers are given a pointer into its bytes.
    const QByteArray name = row.name.toLatin1();
    switch (row.kind) {
        case ControlKind::Label:
            if (!row.labelledField.isEmpty()) {
                return makeLabelOfField(parent, name.constData(), row.text, row.twips,
                                        get<QLineEdit>(row.labelledField), row.labelStyle);
            }
            return makeLabel(parent, name.constData(), row.text, row.twips, row.labelStyle);
        case ControlKind::PushButton:
            return makePushButton(parent, name.constData(), row.text, row.twips);
        case ControlKind::CheckBox:
            return makeCheckBox(parent, name.constData(), row.twips);
        case ControlKind::EntryField:
        case ControlKind::LineEdit: {
            QLineEdit* field = nullptr;
            if (row.kind == ControlKind::EntryField) {
                field = new EntryField(parent);  // right-aligned and unlimited of its own
            } else {
                field = new QLineEdit(parent);
                field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                // Qt's default limit would silently cut a long pasted text, and with it a number.
                field->setMaxLength(std::numeric_limits<int>::max());
            }
            field->setObjectName(row.name);
            // Set once the field is made: a text given to the constructor cost the sheet's first
            // opening a tenth more instructions.
            if (!row.text.isEmpty()) {
                // Comes after the length limit is lifted, or a long text would be cut here.
                field->setText(row.text);
            }
            setGeometryTwips(field, row.twips);
            return field;
        }
        case ControlKind::PictureBox: {
            auto* picture = new PictureBox(row.text, parent);
            picture->setObjectName(row.name);
            // A size counts as empty when either side is zero or less, so a width without a height
            // is ignored too; the position is still taken from the row.
            if (row.twips.size().isEmpty()) {
                picture->setGeometry(
                    QRect(rectFromTwips(row.twips).topLeft(), picture->naturalSize()));
            } else {
                setGeometryTwips(picture, row.twips);
            }
            return picture;
        }
    }
    // Reached only by a kind outside the enum, as each case above returns.
    qFatal("control %s has no kind", name.constData());
}

// Never returns, so callers needn't handle a null control after it.
void Controls::missing(const char* kind, const QString& name) {
    qFatal("no %s named %s was built", kind, qPrintable(name));
}

}  // namespace toolkit
