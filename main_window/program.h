#pragma once
// What the program is to the desktop and to a shell: its name, version and desktop entry, the
// answers to --help and --version, and a plain word when there is no display to open a window on.

#include <QtGlobal>
#include <memory>
#include <optional>

class QApplication;

namespace program {

// Reads the command line before any display is opened, so that --help and --version answer over
// ssh too; Qt's own options (-style, -platform, …) are left to the application. Returns the exit
// status when the program should end here, having printed what the user asked for.
std::optional<int> answerCommandLine(int argc, char* argv[]);

// The application's name (also its X11 class) and version, and the id of its desktop entry, by
// which a desktop shows the program's own icon and name in its task bar.
void setIdentity();

// The application object as the program runs with it: its identity and the platform's options
// (which take the arguments naming the platform out of argv), made under the display guard, then
// Qt's Chinese texts, the font substitutions, the style and what screen readers are
// told of line edits, in that order. `argc` and `argv` must outlive it.
std::unique_ptr<QApplication> startApplication(int& argc, char* argv[]);

// Held while the application object is made: when Qt finds no display it would abort with a
// core dump and advice to reinstall; this says in one line that the program needs a graphical
// display and exits with status 1. Qt's messages of that moment are held back and passed on
// once the application stands.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

private:
    QtMessageHandler previous_;
};

}  // namespace program
