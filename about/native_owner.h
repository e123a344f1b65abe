#pragma once

class QWindow;

// Makes the system's owner of `window` follow its transient parent at once. Qt hands a new
// transient parent to Windows only at the next show, and Windows destroys an owned window
// together with its owner; elsewhere the transient parent is all there is, and this does nothing.
void followTransientParentNatively(QWindow* window);
