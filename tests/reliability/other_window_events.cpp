// The events of the total-weight sheet, of the About box and of the desktop.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "event_driver.h"
#include "main_window/main_window.h"

// ---- The sheet ----

void EventDriver::sheetAction() {
    QWidget* window = sheet();
    activate(window);
    // Cells and buttons are found by object name in the sheet that is open now, so no pointer is
    // carried over from a sheet closed by an earlier event.
    const auto cell = [window](int n) {
        return window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    };
    const auto button = [window](const char* name) {
        return window->findChild<QPushButton*>(QLatin1String(name));
    };
    // One draw from 0 to 99 picks the event by range: 45 values fill a cell, 25 press Return, 10
    // press Tab, 12 use Sum, 4 Reset, 2 Exit and 2 the close box. Tab needs a focused widget;
    // without one, a roll of 75 falls through to the Sum branch.
    const int roll = random_.below(100);
    QWidget* focused = window->focusWidget();
    // "Text37" gives 37. A button or no focus gives 0, which can stand for "no cell" because cell
    // numbers start at 1.
    const int focusedCell = focused && focused->objectName().startsWith(QLatin1String("Text"))
                                ? focused->objectName().mid(4).toInt()
                                : 0;
    if (roll < 45) {
        const int n = 1 + random_.below(100);
        QLineEdit* target = cell(n);
        const Effect effect{.kind = Effect::TypeInto, .cell = n};
        // Typing ahead is only for a cell that does not hold the focus yet, so this path returns
        // before the separate focus click below.
        if (!target->hasFocus() && random_.percent(15)) {
            typeAhead(target, effect, makeTypableInput(random_, 12));
            return;
        }
        // The click carries no kind, so it may move the focus but change no content; the typing or
        // pasting after it is what carries TypeInto.
        giveFocusByClick(target, {.focusWindow = window, .focusTo = target->objectName()});
        if (random_.percent(50)) {
            typeText(target, effect, makeTypableInput(random_, 12));
        } else {
            pasteIntoField(target, effect);
        }
    } else if (roll < 70) {
        // Return continues from the focused cell if there is one. Otherwise a random cell is
        // clicked first, so that the key goes to a cell holding the focus.
        const int n = focusedCell ? focusedCell : 1 + random_.below(100);
        QLineEdit* target = cell(n);
        if (!focusedCell) {
            giveFocusByClick(target, {.focusWindow = window, .focusTo = target->objectName()});
        }
        // Return walks down the cell numbers: from Text37 to Text36, and from Text1 to Command1.
        // Only a cell arrives with its text selected, hence the test for n != 1 below.
        const QString to =
            n == 1 ? QStringLiteral("Command1") : QStringLiteral("Text%1").arg(n - 1);
        deliver(QStringLiteral("Return in sheet cell %1").arg(n),
                {.focusWindow = window, .focusTo = to, .selectAll = n != 1},
                [target] { QTest::keyClick(target, Qt::Key_Return); });
    } else if (roll < 80 && focused) {
        // Command1, the cells in ascending order, Command2, Command3, round again.
        const QString name = focused->objectName();
        // The Tab order is a ring of 103 places: Command1 is 0, each cell is its own number,
        // Command2 is 101 and Command3 is 102.
        const int index = name == QLatin1String("Command1")   ? 0
                          : name == QLatin1String("Command2") ? 101
                          : name == QLatin1String("Command3") ? 102
                                                              : name.mid(4).toInt();
        // From Text100, (100 + 1) % 103 is 101, which is Command2; from Command3, 103 % 103 is 0,
        // back at Command1.
        const int next = (index + 1) % 103;
        const QString to = next == 0     ? QStringLiteral("Command1")
                           : next == 101 ? QStringLiteral("Command2")
                           : next == 102 ? QStringLiteral("Command3")
                                         : QStringLiteral("Text%1").arg(next);
        deliver(QStringLiteral("Tab in sheet from %1").arg(name),
                {.focusWindow = window, .focusTo = to, .selectAll = next >= 1 && next <= 100},
                [focused] { QTest::keyClick(focused, Qt::Key_Tab); });
    } else if (roll < 92) {
        QPushButton* sum = button("Command1");
        // Return can press Sum only while the button holds the focus; in every other case the
        // mouse does it. Both ways promise the same Sum effect.
        if (sum->hasFocus() && random_.percent(50)) {
            deliver(QStringLiteral("Enter on sheet Sum"), {.kind = Effect::Sum},
                    [sum] { QTest::keyClick(sum, Qt::Key_Return); });
        } else {
            deliver(QStringLiteral("click sheet Sum"), {.kind = Effect::Sum},
                    [sum] { QTest::mouseClick(sum, Qt::LeftButton); });
        }
    } else if (roll < 96) {
        QPushButton* reset = button("Command2");
        deliver(QStringLiteral("click sheet Reset"), {.kind = Effect::SheetReset},
                [reset] { QTest::mouseClick(reset, Qt::LeftButton); });
    } else if (roll < 98) {
        QPushButton* exit = button("Command3");
        deliver(QStringLiteral("click sheet Exit"), {.kind = Effect::LeaveSheet},
                [exit] { QTest::mouseClick(exit, Qt::LeftButton); });
    } else {
        // Closing the QWindow instead of the widget brings the close in from the window system
        // side, as a title bar's close box does. The promised effect is the same as for Exit.
        deliver(QStringLiteral("close box of the sheet"), {.kind = Effect::LeaveSheet},
                [window] { window->windowHandle()->close(); });
    }
}

// ---- The About box ----

void EventDriver::aboutAction() {
    QWidget* box = aboutBox();
    activate(box);
    QWidget* ok = box->findChild<QWidget*>(QStringLiteral("cmdOK"));
    QWidget* launcher = box->findChild<QWidget*>(QStringLiteral("cmdSysInfo"));
    QWidget* focused = box->focusWidget();
    switch (random_.below(7)) {
        case 0:
            deliver(QStringLiteral("click cmdOK"), {.kind = Effect::CloseAbout},
                    [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
            break;
        case 1:
            deliver(QStringLiteral("Esc in the About box"), {.kind = Effect::CloseAbout},
                    [box] { QTest::keyClick(box, Qt::Key_Escape); });
            break;
        case 2:
            deliver(QStringLiteral("close box of the About box"), {.kind = Effect::CloseAbout},
                    [box] { box->windowHandle()->close(); });
            break;
        case 3: {
            // Return presses the launcher when that has the focus and is expected to close the box
            // from anywhere else. With no focused widget the key goes to the box itself.
            if (focused == launcher) {
                pressLauncher(QStringLiteral("Enter on cmdSysInfo"),
                              [launcher] { QTest::keyClick(launcher, Qt::Key_Return); });
            } else {
                QWidget* target = focused ? focused : box;
                deliver(QStringLiteral("Enter on %1 in the About box").arg(nameOf(focused)),
                        {.kind = Effect::CloseAbout},
                        [target] { QTest::keyClick(target, Qt::Key_Return); });
            }
            break;
        }
        case 4: {
            static const char* const order[] = {"cmdOK", "picIcon", "cmdSysInfo"};
            // Tab goes round three controls: from cmdSysInfo at index 2, (2 + 1) % 3 is 0, which
            // is cmdOK. If the focus is on none of them, the effect names no focus window and so
            // makes no promise about where the focus lands.
            const auto at = std::find_if(std::begin(order), std::end(order), [&](const char* n) {
                return nameOf(focused) == QLatin1String(n);
            });
            Effect effect;
            if (at != std::end(order)) {
                effect.focusWindow = box;
                effect.focusTo = QLatin1String(order[(at - std::begin(order) + 1) % 3]);
            }
            QWidget* target = focused ? focused : box;
            deliver(QStringLiteral("Tab in the About box from %1").arg(nameOf(focused)), effect,
                    [target] { QTest::keyClick(target, Qt::Key_Tab); });
            break;
        }
        case 5:
            pressLauncher(QStringLiteral("click cmdSysInfo"),
                          [launcher] { QTest::mouseClick(launcher, Qt::LeftButton); });
            break;
        default:
            pressLauncher(QStringLiteral("Alt+S in the About box"),
                          [box] { QTest::keyClick(box, Qt::Key_S, Qt::AltModifier); });
            break;
    }
}

void EventDriver::pressLauncher(const QString& what, const std::function<void()>& send) {
    // The launcher ends in a modal message here, where there is no registry: a timer answers it
    // from inside the message's own event loop.
    auto message = std::make_shared<QString>();
    // The timer polls: a tick that finds no active QMessageBox does nothing and the next one looks
    // again. Other modal windows fail the cast and are left alone.
    auto* closer = new QTimer(form1_);
    closer->setInterval(5);
    QObject::connect(closer, &QTimer::timeout, closer, [closer, message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *message = box->text();
            // The text is copied before this click, because the click ends the message.
            box->button(QMessageBox::Ok)->click();
            closer->stop();
        }
    });
    // The timer has to run before the event is sent: a click does not return until the message is
    // closed, so a later start would never be reached.
    closer->start();
    // An access key presses its button a moment later, as a click would show it.
    deliver(what, {}, [&send, message] {
        // After a plain click the text is already there and the wait ends at once. After an access
        // key the wait runs the event loop in which the button is pressed. If no message comes
        // within 2 seconds the text stays empty and the check below fails.
        send();
        (void)QTest::qWaitFor([&] { return !message->isEmpty(); }, 2000);
    });
    // Form1 is the timer's parent and would keep it alive; a timer still running would go on
    // answering later message boxes.
    delete closer;
    ++messagesClosed_;
    check(*message == QStringLiteral("此时系统信息不可用"),
          QStringLiteral("the launcher's message reads %1").arg(shortened(*message)));
}

// ---- What the desktop does ----

void EventDriver::desktopAction() {
    QWidget* window = sheet() ? sheet() : form1_;
    if (aboutBox() && random_.percent(30)) {
        window = aboutBox();
    }
    activate(window);
    // The focus, the caret and everything the window shows come back as they were.
    // A window that held no focus may give it to the first control of its tab order on coming back.
    const Effect same{.focusWindow = window->focusWidget() ? window : nullptr,
                      .focusTo = nameOf(window->focusWidget())};
    // Describes the caret and selection of a focused line edit as one string, so that before and
    // after compare in one step. Any other focused widget gives an empty string.
    const auto caret = [window] {
        const auto* edit = qobject_cast<const QLineEdit*>(window->focusWidget());
        return edit ? QStringLiteral("caret %1, %2 selected")
                          .arg(edit->cursorPosition())
                          .arg(shortened(edit->selectedText()))
                    : QString();
    };
    const QString caretBefore = window->focusWidget() ? caret() : QString();
    const QString name = window->objectName();
    if (random_.percent(50)) {
        // Nothing is promised about the focus while the window is away; only the restore carries
        // the effect that it must be back where it was.
        deliver(QStringLiteral("minimise %1").arg(name), {}, [window] { window->showMinimized(); });
        deliver(QStringLiteral("restore %1").arg(name), same, [window] { window->showNormal(); });
    } else {
        // Offscreen windows do not overlap: covering is another window shown over it and made
        // active.
        QWidget cover;
        // The cover is a local object, so it has to outlive both deliveries below, which hold it
        // by reference.
        cover.setGeometry(window->frameGeometry());
        deliver(QStringLiteral("cover %1").arg(name), {}, [&cover] {
            cover.show();
            QApplication::setActiveWindow(&cover);
        });
        // Activation is handed back explicitly after the cover closes, so that the focus check
        // does not depend on which window would become active next.
        deliver(QStringLiteral("uncover %1").arg(name), same, [&cover, window] {
            cover.close();
            QApplication::setActiveWindow(window);
        });
    }
    check(!same.focusWindow || caret() == caretBefore,
          QStringLiteral("%1 came back with %2 in %3, it had %4")
              .arg(name, caret(), same.focusTo, caretBefore));
    // Going away and coming back count as one desktop event, though they are two deliveries.
    ++desktopEvents_;
}
