#pragma once

class QStyle;

namespace toolkit {

// The platform's own style (windowsvista where Qt would pick windows11), except that the menu
// bar's extension button reads its arrow with the image format named: Qt's style leaves the
// format to be found out, which loads every image-format plugin before the first window shows.
// Call once, right after the application object is made.
void installApplicationStyle();

// A new instance of the style the windows are drawn in, beneath the program's own proxies (the
// platform's, windowsvista where Qt would pick windows11), for a control's proxy style to build
// on: a proxy made without a base takes the system's preferred style, windows11 on Windows 11.
QStyle* createBaseStyle();

}  // namespace toolkit
