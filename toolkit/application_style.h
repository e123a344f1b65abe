#pragma once

namespace toolkit {

// The platform's own style, except that the menu bar's extension button reads its arrow with the
// image format named: Qt's style leaves the format to be found out, which loads every
// image-format plugin before the first window shows. Call once, right after the application
// object is made.
void installApplicationStyle();

}  // namespace toolkit
