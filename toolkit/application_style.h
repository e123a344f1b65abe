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

// On Windows, the windows platform's options that draw as Qt 6.4 did: 宋体 through GDI (Qt 6.8
// draws with DirectWrite), light colours and frames whatever the system's theme. A platform the
// user names with options of its own keeps them. Call before the application object is made.
void choosePlatformOptions();

}  // namespace toolkit
