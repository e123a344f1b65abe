/*
 * Plays random user actions on the program's windows and checks their state after every delivered
 * event. An action draws its choices from random_, describes in an Effect what the event may
 * change and passes that with a lambda to deliver. There the windows are read, the event is sent,
 * the program settles, and the windows are read again for checkForm1, checkSheet and
 * checkInvariants. The mode those checks record in lastMode_ steers the next choices. The first
 * failed check fills failure_, after which deliver sends nothing more.
 */
#include "event_driver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "core/numeric_text.h"
#include "form1_rules.h"
#include "main_window/main_window.h"
#include "toolkit/drawing_surface.h"
#include "toolkit/entry_field.h"

namespace {

// The number of latest events kept in trail_: the entry for event 31 pushes out that of event 1.
constexpr int kTrailLength = 30;

// The keys that type a text: one per character, a surrogate pair in one key.
QStringList keysOf(const QString& text) {
    // A letter, a surrogate pair and another letter are four code units but give three keys: the
    // pair is taken as length 2, and i then skips its second half. A high surrogate at the very
    // end has no partner and goes out alone.
    QStringList keys;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        keys << text.mid(i, length);
        i += length - 1;
    }
    return keys;
}

// Needs a key that is not empty. Visible ASCII characters go out as ordinary key clicks; a space,
// a control character or anything beyond ASCII is sent as text with Key_unknown, because it is the
// text that a line edit inserts.
void sendKey(QLineEdit* target, const QString& key) {
    const QChar c = key[0];
    if (key.size() == 1 && c.unicode() > 0x20 && c.unicode() < 0x7F) {
        QTest::keyClick(target, c.toLatin1());
    } else {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, key, Qt::NoModifier);
    }
}

// Decides whether a focus change is expected to select the whole field: a button or Text5 as the
// next stop must not raise that expectation unless kInputFields lists it.
bool isInputField(const QString& name) {
    const auto& fields = form1_rules::kInputFields;
    return std::any_of(std::begin(fields), std::end(fields),
                       [&](const char* field) { return name == QLatin1String(field); });
}

// Covers tab, line feed and carriage return, the characters that can carry a text on into other
// fields. It is narrower than isUnseen, which also takes in format characters and controls above
// 0x20.
bool hasControlCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
}

// Other_Format takes in characters such as the zero-width joiner U+200D, which have no width of
// their own yet would sit inside the text.
bool isUnseen(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

// An input field keeps out what it would show otherwise than it reads: a typed text arrives
// without its format characters.
QString asEntered(const QLineEdit* field, QString typed) {
    // The type of the field decides: any other line edit is expected to hold the text exactly as
    // typed.
    if (qobject_cast<const toolkit::EntryField*>(field)) {
        typed.removeIf(isUnseen);
    }
    return typed;
}

std::optional<double> reading(const QString& text) {
    return core::readField(text.toStdString());
}

}  // namespace

// Looking up the controls here fills shownControls_ before the first event; checkInvariants
// indexes it even while only the banner exists.
EventDriver::EventDriver(std::uint64_t seed, MainWindow* form1) : random_(seed), form1_(form1) {
    findForm1Controls();
}

// Form1 shows its banner alone until the first mode command, which builds the other controls.
void EventDriver::findForm1Controls() {
    // label9_ doubles as the mark that everything has been found, so the call that deliver makes
    // after each event costs nothing once the controls exist.
    if (label9_) {
        return;
    }
    // Earlier calls stored null for controls not yet built, so the list is rebuilt from the start,
    // in table order.
    shownControls_.clear();
    for (const form1_rules::Shown& row : form1_rules::shownTable()) {
        shownControls_.push_back(form1_->findChild<QWidget*>(QLatin1String(row.control)));
    }
    label9_ = form1_->findChild<QLabel*>(QStringLiteral("Label9"));
    // Until Label9 exists, the fields, boxes and buttons below are not looked up. Code that uses
    // them has to wait for the first mode command, which is why mainWindowAction branches on
    // lastMode_.
    if (!label9_) {
        return;
    }
    for (int n = 1; n <= 9; ++n) {
        fields_[n] = form1_->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
        Q_ASSERT(fields_[n]);
    }
    check1_ = form1_->findChild<QCheckBox*>(QStringLiteral("Check1"));
    check2_ = form1_->findChild<QCheckBox*>(QStringLiteral("Check2"));
    compute_ = form1_->findChild<QPushButton*>(QStringLiteral("Command1"));
    reset_ = form1_->findChild<QPushButton*>(QStringLiteral("Command2"));
    Q_ASSERT(check1_ && check2_ && compute_ && reset_);
}

// The tests run in order, so each percentage applies to what the earlier ones left over: a visible
// About box gets 8 of the remaining 98 percent, about 7.8 in all. An open sheet then takes all the
// rest, since Form1 is hidden behind it.
void EventDriver::runAction() {
    if (random_.percent(2)) {
        desktopAction();
    } else if (aboutBox() && aboutBox()->isVisible() && random_.percent(8)) {
        aboutAction();
    } else if (sheet()) {
        sheetAction();
    } else {
        mainWindowAction();
    }
}

// ---- The main window ----

void EventDriver::mainWindowAction() {
    activate(form1_);
    const int roll = random_.below(100);
    // Rolls 0 to 5 open the About box, 6 to 9 the sheet, and 20 to 99 give a mode command. Only 10
    // to 19 try a label, because the || stops before clickOnLabel for higher rolls; if no visible
    // label is hit, a mode command follows.
    if (lastMode_ == 0) {
        // The welcome state offers the menus and a banner that ignores clicks.
        if (roll < 6) {
            openAbout();
        } else if (roll < 10) {
            openSheet();
        } else if (roll >= 20 || !clickOnLabel()) {
            modeCommand();
        }
        return;
    }
    // An action returns false when its control is hidden in the current mode or does not suit. A
    // mode command then takes its place, so the turn is not lost.
    bool done = false;
    if (roll < 8) {
        modeCommand();
        done = true;
    } else if (roll < 10) {
        openSheet();
        done = true;
    } else if (roll < 13) {
        openAbout();
        done = true;
    } else if (roll < 23) {
        done = pairEvent();
    } else if (roll < 33) {
        done = pressButton(compute_);
    } else if (roll < 37) {
        done = pressButton(reset_);
    } else if (roll < 52) {
        done = enterInField();
    } else if (roll < 60) {
        done = tabInWindow();
    } else if (roll < 95) {
        done = typeIntoField();
    } else {
        done = clickOnLabel();
    }
    if (!done) {
        modeCommand();
    }
}

// The current mode may be picked again, so repeating a command is exercised too.
void EventDriver::modeCommand() {
    const form1_rules::ModeCommand& command = random_.pick(form1_rules::modeCommands());
    Effect effect{.kind = Effect::Mode, .mode = command.mode};
    // A mode command moves no focus: a control the new mode still shows keeps it.
    const QString focused = nameOf(form1_->focusWidget());
    // If the new mode hides the focused control, the effect names no target, and only the general
    // rule that no hidden control holds the focus applies.
    if (form1_rules::shownIn(focused, command.mode)) {
        effect.focusWindow = form1_;
        effect.focusTo = focused;
    }
    chooseCommand(command.action, effect);
}

// Takes the command either directly or through the keyboard. On the keyboard way only the key that
// makes the choice carries the effect; the keys before it carry an empty one, so they may change
// nothing.
void EventDriver::chooseCommand(const char* name, const Effect& effect) {
    QAction* action = form1_->findChild<QAction*>(QLatin1String(name));
    check(action != nullptr, QStringLiteral("no menu command %1").arg(name));
    if (!action) {
        return;
    }
    if (random_.percent(70)) {
        deliver(QStringLiteral("menu %1").arg(name), effect, [action] { action->trigger(); });
        return;
    }
    // The entry is used without a test for the end, so each command name passed in needs a row in
    // kMenuKeys.
    const auto& keys =
        *std::find_if(std::begin(form1_rules::kMenuKeys), std::end(form1_rules::kMenuKeys),
                      [&](const form1_rules::MenuKeys& k) {
                          return QLatin1String(k.action) == QLatin1String(name);
                      });
    const QString menu = QKeySequence(keys.menu).toString();
    deliver(QStringLiteral("Alt+%1 for %2").arg(menu, name), {},
            [this, &keys] { QTest::keyClick(form1_, keys.menu, Qt::AltModifier); });
    QWidget* popup = QApplication::activePopupWidget();
    check(popup != nullptr, QStringLiteral("Alt+%1 opened no menu").arg(menu));
    if (!popup) {
        return;
    }
    const QString item = QKeySequence(keys.item).toString();
    // With presses at 3 and no confirm, the third press carries the effect and the first two carry
    // none. With confirm set, all three only move through the menu and the Return below makes the
    // choice.
    for (int press = 1; press <= keys.presses; ++press) {
        const bool chooses = press == keys.presses && !keys.confirm;
        deliver(QStringLiteral("%1 in the menu").arg(item), chooses ? effect : Effect{},
                [popup, &keys] { QTest::keyClick(popup, keys.item); });
    }
    if (keys.confirm) {
        deliver(QStringLiteral("Return in the menu"), effect,
                [popup] { QTest::keyClick(popup, Qt::Key_Return); });
    }
    check(QApplication::activePopupWidget() == nullptr,
          QStringLiteral("the menu is still open after choosing %1").arg(name));
}

bool EventDriver::pairEvent() {
    QCheckBox* box = random_.percent(50) ? check1_ : check2_;
    if (!box->isVisible()) {
        return false;
    }
    const Effect effect{.kind = Effect::Pair, .box = box};
    if (box->hasFocus() && random_.percent(60)) {
        deliver(QStringLiteral("Space on %1").arg(box->objectName()), effect,
                [box] { QTest::keyClick(box, Qt::Key_Space); });
    } else {
        // Clicks near the left end, where the tick mark is drawn. A checkbox reacts on its mark
        // and label only, so the centre of a box wider than its label could miss.
        deliver(QStringLiteral("click %1").arg(box->objectName()), effect, [box] {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        });
    }
    return true;
}

bool EventDriver::pressButton(QPushButton* button) {
    if (!button->isVisible()) {
        return false;
    }
    // Any button other than compute_ counts as the reset, so only these two may be passed in.
    Effect effect{.kind = button == compute_ ? Effect::Compute : Effect::Reset};
    // Keys are sent only to a button that already has the focus, and the button must keep it. The
    // mouse click makes no claim about the focus.
    if (button->hasFocus() && random_.percent(70)) {
        const bool enter = random_.percent(50);
        effect.focusWindow = form1_;
        effect.focusTo = button->objectName();
        deliver(
            QStringLiteral("%1 on %2").arg(enter ? "Enter" : "Space", button->objectName()), effect,
            [button, enter] { QTest::keyClick(button, enter ? Qt::Key_Return : Qt::Key_Space); });
    } else {
        deliver(QStringLiteral("click %1").arg(button->objectName()), effect,
                [button] { QTest::mouseClick(button, Qt::LeftButton); });
    }
    return true;
}

bool EventDriver::enterInField() {
    QWidget* focused = form1_->focusWidget();
    QLineEdit* target = nullptr;
    // Mostly goes on from where the focus is, as a user entering values would; otherwise a field
    // is picked and clicked first.
    if (focused && focused->isVisible() && random_.percent(70)) {
        target = qobject_cast<QLineEdit*>(focused);
        if (!target) {
            // Enter on a box moves nothing; on a button it presses it, which pressButton covers.
            if (qobject_cast<QCheckBox*>(focused)) {
                deliver(QStringLiteral("Enter on %1").arg(focused->objectName()),
                        {.focusWindow = form1_, .focusTo = focused->objectName()},
                        [focused] { QTest::keyClick(focused, Qt::Key_Return); });
                return true;
            }
            return false;
        }
    } else {
        // Text4 is not offered, here or in typeIntoField, as its text is expected to follow the
        // ticks.
        const int number = random_.pick({1, 2, 3, 6, 7, 8, 9, 5});
        target = field(number);
        if (!target->isVisible()) {
            return false;
        }
        // The click is an event of its own with its own checks, and is left out if the field
        // already has the focus. It has to come first, because the focus expected after Enter is
        // counted from this field.
        giveFocusByClick(target, {.focusWindow = form1_, .focusTo = target->objectName()});
    }
    const QString name = target->objectName();
    const bool isInput = name != QLatin1String("Text5");
    // Enter in Text5 must leave the focus where it is; from any other field it moves to the target
    // set for that field in the current mode.
    Effect effect{.focusWindow = form1_,
                  .focusTo = isInput ? form1_rules::enterTarget(name, lastMode_) : name};
    effect.selectAll = isInputField(effect.focusTo);
    const bool keypad = random_.percent(30);
    deliver(QStringLiteral("%1 in %2").arg(keypad ? "keypad Enter" : "Return", name), effect,
            [target, keypad] {
                // Qt reports the two keys differently, as Key_Return and as Key_Enter with the
                // keypad modifier, so a handler for one alone would fail here.
                QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                                keypad ? Qt::KeypadModifier : Qt::NoModifier);
            });
    return true;
}

bool EventDriver::tabInWindow() {
    QWidget* focused = form1_->focusWidget();
    if (!focused || !focused->isVisible()) {
        return false;
    }
    const bool backwards = random_.percent(35);
    const auto& order = form1_rules::kTabOrder;
    const int count = static_cast<int>(std::size(order));
    const auto at = std::find_if(std::begin(order), std::end(order), [&](const char* name) {
        return focused->objectName() == QLatin1String(name);
    });
    Effect effect;
    // From a control outside the tab order no target is predicted. The key is still sent, with an
    // effect that lets it change no text.
    if (at != std::end(order)) {
        int index = static_cast<int>(at - std::begin(order));
        for (int step = 0; step < count; ++step) {
            // Adding count - 1 before the modulo steps back without going negative: with 5
            // entries, index 0 becomes 4. The loop ends even if no other control is visible,
            // because after count steps it is back at the focused one.
            index = (index + (backwards ? count - 1 : 1)) % count;
            QWidget* candidate = form1_->findChild<QWidget*>(QLatin1String(order[index]));
            if (candidate && candidate->isVisible()) {
                break;
            }
        }
        effect.focusWindow = form1_;
        effect.focusTo = QLatin1String(order[index]);
        effect.selectAll = isInputField(effect.focusTo);
    }
    deliver(
        QStringLiteral("%1 from %2").arg(backwards ? "Shift+Tab" : "Tab", focused->objectName()),
        effect, [focused, backwards] {
            // Qt delivers Shift+Tab as its own key, Key_Backtab, with the Shift modifier still
            // set.
            QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
        });
    return true;
}

bool EventDriver::typeIntoField() {
    const int number = random_.pick({1, 2, 3, 6, 7, 8, 9, 5});
    QLineEdit* target = field(number);
    if (!target->isVisible()) {
        return false;
    }
    const Effect effect{.kind = Effect::TypeInto, .field = number};
    // Must be set before the event is delivered, as checkInvariants would otherwise reject the
    // typed text as one no rule wrote. Text5 also stays out of typeAhead, which relies on the
    // click selecting the whole field.
    if (number == 5) {
        text5FromUser_ = true;
    } else if (!target->hasFocus() && random_.percent(15)) {
        typeAhead(target, effect, makeTypableInput(random_));
        return true;
    }
    giveFocusByClick(target, {.focusWindow = form1_, .focusTo = target->objectName()});
    if (random_.percent(60)) {
        typeText(target, effect, makeTypableInput(random_));
    } else {
        pasteIntoField(target, effect);
    }
    return true;
}

// The caller has given the target the focus. The text arrives in one event, through the clipboard
// or as an input method commit, and is then checked more closely than deliver can do it.
bool EventDriver::pasteIntoField(QLineEdit* target, const Effect& typed) {
    const BadInput input = makeBadInput(random_);
    countInput(input);
    const QString before = target->text();
    Effect effect = typed;
    // A tab or a line break may send parts of the text to other fields, so the checks are told not
    // to predict those.
    effect.spread = input.text.contains(QRegularExpression(QStringLiteral("[\t\n\r]")));
    const bool byInputMethod = random_.percent(30);
    if (byInputMethod) {
        deliver(QStringLiteral("input method commits %1 (%2) into %3")
                    .arg(shortened(input.text), inputKindName(input.kind), target->objectName()),
                effect, [target, &input] {
                    QInputMethodEvent commit;
                    commit.setCommitString(input.text);
                    QApplication::sendEvent(target, &commit);
                });
    } else {
        // Filled before deliver starts its clock, so only the paste itself is timed.
        QGuiApplication::clipboard()->setText(input.text);
        deliver(QStringLiteral("paste %1 (%2) into %3")
                    .arg(shortened(input.text), inputKindName(input.kind), target->objectName()),
                effect, [target] { QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier); });
    }
    // The end result can be foretold only if the field was empty and nothing could spread;
    // otherwise the checks inside deliver have to suffice.
    if (!before.isEmpty() || hasControlCharacters(input.text)) {
        return true;
    }
    if (!qobject_cast<toolkit::EntryField*>(target)) {
        // Into an empty result field the whole text arrives, nothing lost on the way.
        check(target->text() == input.text,
              QStringLiteral("%1 holds %2 after %3 was put into it empty")
                  .arg(target->objectName(), shortened(target->text()), shortened(input.text)));
        return true;
    }
    // An input field takes one value whole, with nothing it would show otherwise than it reads;
    // only a grouping comma may change the number.
    const QString entered = target->text();
    check(std::none_of(entered.begin(), entered.end(), isUnseen),
          QStringLiteral("%1 holds an unseen character after %2 was put into it")
              .arg(target->objectName(), shortened(input.text)));
    if (!input.text.contains(QLatin1Char(','))) {
        // Compares the values read and not the texts, so the field may drop characters as long as
        // the number stays the same. Two texts that both give no value count as equal.
        check(reading(entered) == reading(input.text),
              QStringLiteral("%1 holds %2 after %3 was put into it empty: it reads otherwise")
                  .arg(target->objectName(), shortened(entered), shortened(input.text)));
    }
    return true;
}

bool EventDriver::clickOnLabel() {
    static const char* const names[] = {"Label0", "Label1",  "Label3", "Label6", "Label7",
                                        "Label9", "Label10", "Image1", "Image3", "Image8"};
    // Several of these names are hidden or not yet built in a given mode; the false returned below
    // lets the caller do something else.
    const char* name = random_.pick(names);
    QWidget* target = form1_->findChild<QWidget*>(QLatin1String(name));
    if (!target || !target->isVisible()) {
        return false;
    }
    // qMax keeps the range at one or more, so a control without any size still gives the point
    // 0,0.
    const QPoint inside(random_.below(qMax(1, target->width())),
                        random_.below(qMax(1, target->height())));
    deliver(QStringLiteral("click %1 at %2,%3").arg(name).arg(inside.x()).arg(inside.y()), {},
            [target, inside] { QTest::mouseClick(target, Qt::LeftButton, {}, inside); });
    return true;
}

void EventDriver::openSheet() {
    // Counted before the command is chosen, so this is the number of attempts, whether or not a
    // sheet appeared.
    ++sheetOpenings_;
    chooseCommand("mwz", {.kind = Effect::OpenSheet});
}

void EventDriver::openAbout() {
    ++aboutOpenings_;
    chooseCommand("ZC", {.kind = Effect::OpenAbout});
}

// ---- Delivery ----

void EventDriver::activate(QWidget* window) {
    // Not passed through deliver, so switching windows is neither counted nor checked. Settling
    // lets the focus changes finish before the next action looks at the focus.
    if (QApplication::activeWindow() != window) {
        // What a click on the window's frame does.
        QApplication::setActiveWindow(window);
        settle();
    }
}

void EventDriver::giveFocusByClick(QLineEdit* target, const Effect& effect) {
    // A field that already has the focus is not clicked again, so its cursor and selection stay as
    // they are; typeText allows for that.
    if (target->hasFocus()) {
        return;
    }
    const QPoint at(target->width() / 2, target->height() / 2);
    Effect clicked = effect;
    // Text5 of Form1 is the one field not expected to select its text on a click. The sheet has a
    // cell of the same name, hence the second test on the window.
    clicked.selectAll =
        target->objectName() != QLatin1String("Text5") || effect.focusWindow != form1_;
    deliver(QStringLiteral("click %1").arg(target->objectName()), clicked,
            [target, at] { QTest::mouseClick(target, Qt::LeftButton, {}, at); });
}

void EventDriver::typeText(QLineEdit* target, const Effect& effect, const BadInput& input) {
    countInput(input);
    const QString before = target->text();
    // Has to be worked out before the first key, which destroys the selection. Only an empty or
    // fully selected field must end up holding exactly the typed text; in the middle of an old
    // text the outcome is not predicted.
    const bool replaced = before.isEmpty() || target->selectedText() == before;
    for (const QString& key : keysOf(input.text)) {
        deliver(QStringLiteral("type %1 into %2").arg(shortened(key), target->objectName()), effect,
                [target, key] { sendKey(target, key); });
    }
    if (replaced) {
        check(target->text() == asEntered(target, input.text),
              QStringLiteral("%1 holds %2 after %3 was typed over its selected text")
                  .arg(target->objectName(), shortened(target->text()), shortened(input.text)));
    }
}

void EventDriver::typeAhead(QLineEdit* target, const Effect& effect, const BadInput& input) {
    // The keys are queued behind the click, as when the user types on before the program has
    // caught up: the click's select-all must still come first.
    countInput(input);
    // The spot varies because the click has to select everything wherever it lands; a cursor
    // merely placed there would leave old text mixed with the new.
    const QPoint at(random_.below(target->width()), target->height() / 2);
    deliver(QStringLiteral("click %1 at %2 and type %3 right after")
                .arg(target->objectName())
                .arg(at.x())
                .arg(shortened(input.text)),
            effect, [target, at, keys = keysOf(input.text)] {
                QTest::mouseClick(target, Qt::LeftButton, {}, at);
                for (const QString& key : keys) {
                    sendKey(target, key);
                }
            });
    check(target->text() == asEntered(target, input.text),
          QStringLiteral("%1 holds %2 after %3 was typed right after the click")
              .arg(target->objectName(), shortened(target->text()), shortened(input.text)));
}

// Counts whole inputs and not keys: a text typed in four key events adds one. The kind's value is
// used as an index, so inputsByKind_ needs a slot for each kind.
void EventDriver::countInput(const BadInput& input) {
    ++inputs_;
    ++inputsByKind_[static_cast<int>(input.kind)];
}

void EventDriver::deliver(const QString& what, const Effect& effect,
                          const std::function<void()>& send) {
    // Once something has failed nothing more is sent, so trail_ ends with the event that failed
    // and the windows stay as it left them.
    if (!failure_.isEmpty()) {
        return;
    }
    // events_ is raised only after the sending, so the first event gets the number 1.
    trail_.append(QStringLiteral("%1: %2").arg(events_ + 1).arg(what));
    if (trail_.size() > kTrailLength) {
        trail_.removeFirst();
    }
    const Form1State before = readForm1();
    const SheetState sheetBefore = readSheet();
    QElapsedTimer clock;
    clock.start();
    send();
    settle();
    // The first mode command builds the controls during send, so they must be looked up before the
    // state is read again; otherwise the second reading would still be empty.
    findForm1Controls();
    ++events_;
    // Covers the sending, the settling and the lookup of controls, but not the reading of the
    // windows or the checks.
    const qint64 took = clock.elapsed();
    slowestEventMs_ = std::max(slowestEventMs_, took);
    // Generous for a sanitized build; a window that hangs or crawls on a long text does not pass.
    check(took < 5000, QStringLiteral("the event took %1 ms").arg(took));
    check(QApplication::activeModalWidget() == nullptr,
          QStringLiteral("%1 is left open and blocks the program")
              .arg(nameOf(QApplication::activeModalWidget())));
    const Form1State after = readForm1();
    // The order matters: checkForm1 records the new mode and whether Text5 is still the user's,
    // and checkInvariants judges by both.
    checkForm1(effect, before, after);
    checkSheet(effect, sheetBefore, readSheet());
    checkInvariants(effect, after);
}

// Keeps the first failure only, since later ones may just follow from it. It returns normally, so
// callers must still guard against the null pointer they have just reported.
void EventDriver::check(bool condition, const QString& what) {
    if (!condition && failure_.isEmpty()) {
        failure_ = what;
    }
}

// ---- Reading the windows ----

Form1State EventDriver::readForm1() const {
    Form1State state;
    state.tag = form1_->tag();
    if (!label9_) {
        return state;  // nothing built yet but the banner: empty fields, neither box ticked
    }
    state.check1 = check1_->isChecked();
    state.check2 = check2_->isChecked();
    for (int n = 1; n <= 9; ++n) {
        state.text[n] = fields_[n]->text();
    }
    state.label9 = label9_->text();
    // Relies on Form1 having a drawing surface from the moment Label9 exists. Its count and last
    // line together show whether an event printed, even if the new line equals the previous one.
    const auto* surface = form1_->findChild<toolkit::DrawingSurface*>();
    state.printedLines = surface->printedLines().size();
    // Without a printed line the optional stays empty, as last() must not be called on an empty
    // list.
    if (!surface->printedLines().isEmpty()) {
        state.lastPrintedLine = surface->printedLines().last();
    }
    return state;
}

SheetState EventDriver::readSheet() const {
    SheetState state;
    QWidget* window = sheet();
    // Without a sheet the state says not open and its cells stay empty, which is what checkSheet
    // tests before it compares contents.
    if (!window) {
        return state;
    }
    state.open = true;
    // cellsOf_ names the window the stored pointers belong to; used for another window they would
    // reach into the earlier sheet.
    if (cellsOf_ != window) {
        // Looked up once per opening: the sheet is read twice at every event while it is open.
        for (int n = 1; n <= 100; ++n) {
            sheetCells_[n] = window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
        }
        sheetSum_ = window->findChild<QLabel*>(QStringLiteral("Label101"));
        cellsOf_ = window;
    }
    for (int n = 1; n <= 100; ++n) {
        state.cell[n] = sheetCells_[n]->text();
    }
    state.sum = sheetSum_->text();
    return state;
}

// Gives null if there is no sheet. The count from liveWindows is ignored here, as checkInvariants
// is the one to object to a second sheet or a hidden one left over.
QWidget* EventDriver::sheet() const {
    QWidget* window = nullptr;
    liveWindows(QStringLiteral("FORM2"), &window);
    return window;
}

// The box found may be hidden, which is why runAction also asks whether it is visible before
// acting on it.
QWidget* EventDriver::aboutBox() const {
    QWidget* window = nullptr;
    liveWindows(QStringLiteral("frmAbout"), &window);
    return window;
}
