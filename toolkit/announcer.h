#pragma once
// Telling a screen reader what just happened without moving the focus: a result written into a
// field the user is not on, a note that appears beside it, a sum in a label no key reaches.

#include <QString>

class QWidget;

namespace toolkit {

// Speaks `text` through the screen reader, if one runs, wherever the focus is, as soon as the
// event being handled is done; the texts announced while handling one event are said together.
// `window` is the window the text belongs to.
void announce(QWidget* window, const QString& text);

// As announce, once `window` has become the active window. A screen reader says which window became
// active and then the control with the focus, each cutting short what it was saying: a text
// told before would be heard in part. A window left inactive (no window manager, or one that gives
// the activation elsewhere) has the text said after a second all the same.
void announceOnceActive(QWidget* window, const QString& text);

// Gives a top-level plain QWidget the role of a window (a frame, to AT-SPI), as a main window
// has: otherwise a screen reader takes it for a filler and does not say that a window opened.
// Call it in the window's constructor, before anything asks for its accessibility.
void announceAsWindow(QWidget* window);

// Tells a screen reader that `control`, hidden when the window was first read, is now shown.
// Qt 6.4 tells AT-SPI only that the control is "showing"; a reader that read the window while
// the control was hidden keeps it "not visible", and Orca's flat review skips it.
void announceShown(QWidget* control);

}  // namespace toolkit
