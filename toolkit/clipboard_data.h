#pragma once
// What passes through the clipboard. A copy puts the plain text on it as ever, and beside it the
// forms a spreadsheet or a word processor takes as cells, so that a number lands as the number
// shown in the reader's locale too; a paste takes those forms of another program's copy, where
// they state the numbers its cells show. Which forms, under which names, differs by platform here
// alone.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/clipboard_text.h"

class QAction;
class QLineEdit;
class QMenu;
class QMimeData;

namespace toolkit {

// A calculation: tab-separated lines, a SYLK table and an HTML table. The caller owns it until
// it hands it to the clipboard.
QMimeData* copiedTable(const std::vector<core::TableRow>& rows);

// A text copied from a field: a number as shown goes out as a number cell too (SYLK only, so
// that a word processor takes the plain text and makes no table of one cell); any other text
// as plain text alone.
QMimeData* copiedText(const QString& text);

// The field's selection through copiedText, as its own copy would put it on the clipboard.
void copySelection(const QLineEdit* field);
// The command of a line edit's standard context menu that Qt names `qtText` ("&Copy", "Cu&t"),
// found by its translated text, as Qt names the actions by their texts alone; null if none.
QAction* standardMenuAction(const QMenu* menu, const char* qtText);
// The Copy command of `menu`, the field's standard context menu, copies as copySelection.
void copySelectionAsText(QMenu* menu, QLineEdit* field);

// The values of what is pasted or dropped, each as it enters a field: cleaned, so that the field
// shows what it reads, and with one comma convention for the whole paste; where a spreadsheet
// states its cells beside the text (SYLK, HTML), the numbers it states for what it shows.
QStringList enteredValues(const QMimeData& pasted);
// `text` without what a field shows otherwise than it reads it, or not at all: control and
// invisible format characters.
QString withoutInvisibles(const QString& text);

}  // namespace toolkit
