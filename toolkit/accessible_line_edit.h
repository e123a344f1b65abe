#pragma once
// What a screen reader is told of a line edit. Qt 6.4 tells it that every offset of the text
// begins and ends its own run of text attributes, an empty run; Orca 43 reads the text of a
// field it arrives at run by run, up to the end of the last run, and so leaves out the last
// character: 219 is heard "21 selected", 2 as "selected". A line edit has no attributes of its
// own, so here its whole text is one run, as in a GTK entry; all else is told as Qt tells it.

namespace toolkit {

// Makes every line edit of the program tell its text so. Call once, right after the application
// object is made; a line edit a screen reader asked about before keeps what it was told.
void installAccessibleLineEdit();

}  // namespace toolkit
