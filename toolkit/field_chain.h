#pragma once
// What a window's entry fields do together, in the order the window walks them.

#include <QPointer>
#include <QStringList>
#include <utility>
#include <vector>

namespace toolkit {

class EntryField;

// Puts values[i] into fields[i], for as many fields as there are values, as one edit: Undo in
// any of the fields takes back every field it changed that nothing has changed since, and Redo
// puts them back. There must be a field for every value.
void fillInOrder(const std::vector<EntryField*>& fields, const QStringList& values);

// One edit made in several fields at once. Each field holds it for as long as the edit is the
// field's last change.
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
