#include "toolkit/control_table.h"

#include <QLineEdit>
#include <limits>

#include "toolkit/check_box.h"
#include "toolkit/entry_field.h"
#include "toolkit/geometry.h"
#include "toolkit/picture_box.h"
#include "toolkit/push_button.h"

namespace toolkit {

void Controls::build(QWidget* parent, std::span<const ControlRow> rows) {
    byName_.reserve(byName_.size() + static_cast<qsizetype>(rows.size()));
    for (const ControlRow& row : rows) {
        QWidget* widget = make(parent, row);
        if (row.font) {
            widget->setFont(*row.font);
        }
        if (!row.accessibleName.isEmpty()) {
            widget->setAccessibleName(row.accessibleName);
        }
        if (!row.accessibleDescription.isEmpty()) {
            widget->setAccessibleDescription(row.accessibleDescription);
        }
        byName_.insert(row.name, widget);
    }
}

QWidget* Controls::make(QWidget* parent, const ControlRow& row) const {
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
            QLineEdit* field = row.kind == ControlKind::EntryField
                                   ? new EntryField(row.text, parent)
                                   : new QLineEdit(row.text, parent);
            field->setObjectName(row.name);
            setGeometryTwips(field, row.twips);
            field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Qt's default limit would silently cut a long pasted text, and with it a number.
            field->setMaxLength(std::numeric_limits<int>::max());
            return field;
        }
        case ControlKind::PictureBox: {
            auto* picture = new PictureBox(row.text, parent);
            picture->setObjectName(row.name);
            if (row.twips.size().isEmpty()) {
                picture->setGeometry(
                    QRect(rectFromTwips(row.twips).topLeft(), picture->naturalSize()));
            } else {
                setGeometryTwips(picture, row.twips);
            }
            return picture;
        }
    }
    qFatal("control %s has no kind", name.constData());
}

void Controls::missing(const char* kind, const QString& name) {
    qFatal("no %s named %s was built", kind, qPrintable(name));
}

}  // namespace toolkit
