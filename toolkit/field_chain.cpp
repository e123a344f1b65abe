#include "toolkit/field_chain.h"

#include <memory>

#include "toolkit/entry_field.h"

namespace toolkit {

void fillInOrder(const std::vector<EntryField*>& fields, const QStringList& values) {
    Q_ASSERT(std::ssize(fields) >= values.size());
    std::vector<QPointer<EntryField>> changed;
    for (qsizetype i = 0; i < values.size(); ++i) {
        EntryField* field = fields[static_cast<std::size_t>(i)];
        if (field->text() != values[i]) {
            field->replaceText(values[i]);
            changed.emplace_back(field);
        }
    }
    const auto edit = std::make_shared<JointEdit>(changed);
    for (const QPointer<EntryField>& field : changed) {
        field->joinEdit(edit);
    }
}

void JointEdit::step() {
    undone_ = !undone_;
    for (const QPointer<EntryField>& field : fields_) {
        if (field && field->jointEdit_.get() == this) {
            field->steppingJointEdit_ = true;
            undone_ ? field->undo() : field->redo();
            field->steppingJointEdit_ = false;
        }
    }
}

}  // namespace toolkit
