#pragma once
// What a copy puts on the clipboard: the plain text as ever, and beside it the forms a
// spreadsheet or a word processor takes as cells, so that a number lands as the number shown in
// the reader's locale too. Which forms, under which names, differs by platform here alone.

#include <QString>
#include <vector>

class QLineEdit;
class QMenu;
class QMimeData;

namespace toolkit {

// One row of a copied calculation: "圆柱体外径（D）", "219", "mm".
struct CopiedRow {
    QString caption;
    QString value;
    QString unit;
};

// A calculation: tab-separated lines, a SYLK table and an HTML table. The caller owns it until
// it hands it to the clipboard.
QMimeData* copiedTable(const std::vector<CopiedRow>& rows);

// A text copied from a field: a number as shown goes out as a number cell too (SYLK only, so
// that a word processor takes the plain text and makes no table of one cell); any other text
// as plain text alone.
QMimeData* copiedText(const QString& text);

// The field's own copy of its selection by Ctrl+C goes through copiedText. Installed before
// giveOutWholeNumber, which decides first whether the field's own copy runs at all.
void copySelectionAsText(QLineEdit* field);
// The same for the Copy command of `menu`, the field's standard context menu.
void copySelectionAsText(QMenu* menu, QLineEdit* field);

}  // namespace toolkit
