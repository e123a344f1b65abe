#pragma once
// A result a user copies into another program must go out whole: a click into it selects
// nothing, and a double-click would select only the digits between a point and a sign.

class QLabel;
class QLineEdit;

namespace toolkit {

// Ctrl+C with nothing selected copies the whole text; a double-click selects all of it.
void giveOutWholeNumber(QLineEdit* field);
// The same for a label, which also becomes selectable by mouse (and focused by a click, so that
// it takes Ctrl+C) while keeping its look and staying out of the Tab order.
void giveOutWholeNumber(QLabel* display);

}  // namespace toolkit
