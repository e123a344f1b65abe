#pragma once
// The About box frmAbout.

class QWidget;

class AboutBox;

// Shows the About box without blocking `mainWindow`, creating it centred over `mainWindow` if no
// box is open, else bringing the open one to the front. Returns the box, which owns itself.
AboutBox* openAboutBox(QWidget* mainWindow);
