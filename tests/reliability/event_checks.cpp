// The checks that follow every event of the driver: the texts each kind of event may change and
// how, and the invariants that hold after any event at all.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPalette>
#include <QRegularExpression>

#include "core/numeric_text.h"
#include "event_driver.h"
#include "form1_rules.h"
#include "main_window/main_window.h"
#include "support/note_places.h"

namespace {

// Formed by core::numberToText rather than written as a literal, so the expected Text4 follows the
// program's own number-to-text rule: 8 with Check1 ticked, 7.9 otherwise.
QString density(bool check1Ticked) {
    return QString::fromStdString(core::numberToText(check1Ticked ? 8 : 7.9));
}

// Drawn in the disabled text colour and named 已过时, as a result the fields no longer give is.
bool shownOld(const QWidget* display, QPalette::ColorRole role) {
    // Both signs must be present: a display with only the colour or only the name counts as not
    // old. The caller picks the role its widget draws with, Text for the line edit and WindowText
    // for the sheet's sum.
    const QPalette& palette = display->palette();
    return palette.color(QPalette::Active, role) == palette.color(QPalette::Disabled, role) &&
           display->accessibleName().endsWith(QStringLiteral("已过时"));
}

// Keeps a failure message short: 60 characters appear whole, while 61 appear as the first 60, an
// ellipsis and the closing quote.
QString quoted(const QString& text) {
    return QLatin1Char('"') + text.left(60) +
           (text.size() > 60 ? QStringLiteral("…\"") : QStringLiteral("\""));
}

}  // namespace

// Starts from a copy of the state before the event, applies only what this kind of effect may
// change, then compares the copy with the state after. Anything an effect does not mention must
// therefore be unchanged. It also moves lastMode_ and text5FromUser_ on, which checkInvariants
// reads.
void EventDriver::checkForm1(const Effect& effect, const Form1State& before,
                             const Form1State& after) {
    Form1State expected = before;
    // Marks the fields whose new text is not predicted; the comparison loop below skips them.
    std::array<bool, 10> typedInto{};
    switch (effect.kind) {
        case Effect::Mode: {
            const auto& commands = form1_rules::modeCommands();
            // The effect's mode must be one that modeCommands() lists, as the entry found is used
            // directly.
            const auto command = std::find_if(commands.begin(), commands.end(),
                                              [&](const auto& c) { return c.mode == effect.mode; });
            // Each character is a field number, so "1235" clears text[1], text[2], text[3] and
            // text[5]. This comes before the ticks are handled, because a change of tick may write
            // Text4 again.
            for (const char* n = command->emptied; *n; ++n) {
                expected.text[*n - '0'].clear();
            }
            expected.label9.clear();
            expected.tag = QString::number(effect.mode);
            const bool changedBefore = before.check1 || before.check2;
            if (effect.mode == 1 || effect.mode == 2) {
                // Text4 is rewritten only when the command moves the tick. With Check2 ticked
                // already, it keeps what the emptying above left in it.
                if (!before.check2) {
                    expected.text[4] = density(false);
                }
                expected.check1 = false;
                expected.check2 = true;
            } else if (effect.mode == 4 || effect.mode == 8) {
                // The mirror case: these modes end on Check1, and Text4 takes the text for 8
                // unless Check1 was ticked before.
                if (!before.check1) {
                    expected.text[4] = density(true);
                }
                expected.check1 = true;
                expected.check2 = false;
            } else {
                // Emptied first; unticking a ticked box then moves the tick to the other one.
                expected.check1 = false;
                // Whichever box was ticked, the tick ends on Check2 and Text4 on the text for 7.9.
                // If neither was ticked, both stay clear and Text4 is not written.
                expected.check2 = changedBefore;
                if (changedBefore) {
                    expected.text[4] = density(false);
                }
            }
            lastMode_ = effect.mode;
            // From here on checkInvariants again requires Text5 to be empty or a number the
            // program wrote.
            text5FromUser_ = false;
            break;
        }
        case Effect::Reset:
            // Field 4 is left out on purpose: a reset must keep Text4, and with it the ticks and
            // the Tag, as they were.
            for (int n : {1, 2, 3, 5, 6, 7, 8, 9}) {
                expected.text[n].clear();
            }
            expected.label9.clear();
            text5FromUser_ = false;
            break;
        case Effect::Compute: {
            // The expected result comes from running the core on the texts read before the event.
            // When the outcome is not a Result, nothing in expected changes, so a refused
            // calculation must leave the whole form as it was.
            const core::Outcome outcome = core::compute(before.computeSnapshot());
            if (const auto* result = std::get_if<core::Result>(&outcome)) {
                expected.text[5] = QString::fromStdString(result->text);
                expected.label9 = QString::fromStdString(result->unit);
                // Not every result prints a line. Without one, both the count and the last line
                // must stay the same.
                if (result->printedLine) {
                    ++expected.printedLines;
                    expected.lastPrintedLine = QString::fromStdString(*result->printedLine);
                }
                // This tests the core's own text; whether the window shows that text is compared
                // further down.
                check(isWrittenNumber(expected.text[5]),
                      QStringLiteral("Compute made the result %1").arg(quoted(expected.text[5])));
                text5FromUser_ = false;
            }
            break;
        }
        case Effect::Pair: {
            const bool clicked1 = effect.box == check1_;
            // The clicked box flips and the other takes the opposite value, so exactly one ends
            // ticked. With Check1 ticked, clicking it gives nowTicked false, hence Check1 off,
            // Check2 on and 7.9 in Text4. With neither ticked, clicking Check2 gives the same end
            // state.
            const bool nowTicked = !(clicked1 ? before.check1 : before.check2);
            expected.check1 = clicked1 ? nowTicked : !nowTicked;
            expected.check2 = !expected.check1;
            expected.text[4] = density(expected.check1);
            break;
        }
        case Effect::TypeInto:
            typedInto[effect.field] = true;
            // A spread paste may run on into higher-numbered input fields, but not into Text4 or
            // Text5, which the list omits. Pasting into field 3 frees 3, 6, 7, 8 and 9, while 1,
            // 2, 4 and 5 must keep their texts.
            for (int n : {1, 2, 3, 6, 7, 8, 9}) {
                typedInto[n] = typedInto[n] || (effect.spread && n > effect.field);
            }
            break;
        default:
            break;
    }

    check(after.tag == expected.tag,
          QStringLiteral("Tag is %1, expected %2").arg(quoted(after.tag), quoted(expected.tag)));
    check(after.check1 == expected.check1 && after.check2 == expected.check2,
          QStringLiteral("ticks are %1/%2, expected %3/%4")
              .arg(after.check1)
              .arg(after.check2)
              .arg(expected.check1)
              .arg(expected.check2));
    for (int n = 1; n <= 9; ++n) {
        check(typedInto[n] || after.text[n] == expected.text[n],
              QStringLiteral("Text%1 is %2, expected %3")
                  .arg(n)
                  .arg(quoted(after.text[n]), quoted(expected.text[n])));
    }
    check(after.label9 == expected.label9, QStringLiteral("Label9 is %1, expected %2")
                                               .arg(quoted(after.label9), quoted(expected.label9)));
    // The count catches a line printed twice with the same text, and the text catches a last line
    // altered without a new one being added.
    check(after.printedLines == expected.printedLines &&
              after.lastPrintedLine == expected.lastPrintedLine,
          QStringLiteral("%1 printed lines ending in %2, expected %3 ending in %4")
              .arg(after.printedLines)
              .arg(quoted(after.lastPrintedLine.value_or(QString())))
              .arg(expected.printedLines)
              .arg(quoted(expected.lastPrintedLine.value_or(QString()))));
}

void EventDriver::checkSheet(const Effect& effect, const SheetState& before,
                             const SheetState& after) {
    if (effect.kind == Effect::OpenSheet) {
        check(after.open, QStringLiteral("总重 opened no sheet"));
        // The loop also tests after.open, so a sheet that failed to open is reported once and its
        // cells are not looked at.
        for (int n = 1; n <= 100 && after.open; ++n) {
            check(
                after.cell[n].isEmpty(),
                QStringLiteral("a new sheet's cell %1 holds %2").arg(n).arg(quoted(after.cell[n])));
        }
        check(after.sum.isEmpty(), QStringLiteral("a new sheet shows the sum %1").arg(after.sum));
        return;
    }
    if (effect.kind == Effect::LeaveSheet) {
        check(!after.open, QStringLiteral("the sheet is still there after leaving it"));
        return;
    }
    check(after.open == before.open, QStringLiteral("the sheet opened or closed by itself"));
    // Cells can be compared only when the sheet was there both before and after the event.
    if (!before.open || !after.open) {
        return;
    }
    SheetState expected = before;
    if (effect.kind == Effect::Sum) {
        if (const std::optional<QString> sum = expectedSum(before)) {
            expected.sum = *sum;
        } else {
            // Beyond the double range the sheet says so in words, never with a number.
            check(!after.sum.contains(QRegularExpression(
                      QStringLiteral("[0-9]|inf|nan"), QRegularExpression::CaseInsensitiveOption)),
                  QStringLiteral("a sum beyond range shows %1").arg(quoted(after.sum)));
            // The exact wording is not fixed here, so the shown text is accepted and the
            // comparison at the end passes.
            expected.sum = after.sum;
        }
    } else if (effect.kind == Effect::SheetReset) {
        // Only the cells are cleared in expected: the sum must stay on show, and
        // checkResultsAndNotes then decides whether it has to look old.
        for (int n = 1; n <= 100; ++n) {
            expected.cell[n].clear();
        }
    }
    for (int n = 1; n <= 100; ++n) {
        // Here a spread paste runs towards lower numbers, the reverse of Form1: pasting into cell
        // 50 may change cells 1 to 50, while 51 to 100 must stay. An effect on Form1 leaves
        // effect.cell at 0, which exempts no cell.
        check((effect.kind == Effect::TypeInto &&
               (effect.cell == n || (effect.spread && n < effect.cell))) ||
                  after.cell[n] == expected.cell[n],
              QStringLiteral("sheet cell %1 is %2, expected %3")
                  .arg(n)
                  .arg(quoted(after.cell[n]), quoted(expected.cell[n])));
    }
    check(after.sum == expected.sum, QStringLiteral("the sheet's sum is %1, expected %2")
                                         .arg(quoted(after.sum), quoted(expected.sum)));
}

void EventDriver::checkInvariants(const Effect& effect, const Form1State& after) {
    // One sheet and one About box at most; Form1 hidden exactly while the sheet is open.
    QWidget* sheetWindow = nullptr;
    const int sheets = liveWindows(QStringLiteral("FORM2"), &sheetWindow);
    check(sheets <= 1, QStringLiteral("%1 sheets exist").arg(sheets));
    const bool sheetShown = sheetWindow && sheetWindow->isVisible();
    // liveWindows counts hidden windows too, so a sheet that was closed but not deleted fails
    // here.
    check(sheets == 0 || sheetShown, QStringLiteral("a hidden sheet is left over"));
    check(form1_->isVisible() != sheetShown,
          QStringLiteral("Form1 %1 while the sheet is %2")
              .arg(form1_->isVisible() ? "shown" : "hidden", sheetShown ? "open" : "closed"));
    if (effect.kind == Effect::OpenSheet && sheetWindow) {
        check(nameOf(sheetWindow->focusWidget()) == QLatin1String("Command1"),
              QStringLiteral("the new sheet has the focus on %1")
                  .arg(nameOf(sheetWindow->focusWidget())));
    }

    QWidget* about = nullptr;
    const int abouts = liveWindows(QStringLiteral("frmAbout"), &about);
    check(abouts <= 1, QStringLiteral("%1 About boxes exist").arg(abouts));
    if (effect.kind == Effect::OpenAbout) {
        check(about && about->isVisible(), QStringLiteral("关于 showed no About box"));
        // aboutSeen_ is a QPointer and turns null when its box is destroyed, so a box opened after
        // closing the last one is not taken for a second.
        check(!aboutSeen_ || about == aboutSeen_, QStringLiteral("关于 made a second About box"));
        aboutSeen_ = about;
        const auto* version =
            about ? about->findChild<QLabel*>(QStringLiteral("lblVersion")) : nullptr;
        check(version && version->text() == QStringLiteral("版本 1.3.10"),
              QStringLiteral("the About box reads %1")
                  .arg(version ? quoted(version->text()) : "nothing"));
    }
    if (effect.kind == Effect::CloseAbout) {
        check(abouts == 0, QStringLiteral("the About box is still there after closing it"));
    }

    // The mode, the banner and what each mode shows.
    if (lastMode_ == 0) {
        check(after.tag.isEmpty(),
              QStringLiteral("Tag is %1 before any mode command").arg(after.tag));
    } else {
        check(after.tag.size() == 1 && after.tag[0] >= QLatin1Char('1') &&
                  after.tag[0] <= QLatin1Char('8'),
              QStringLiteral("Tag is %1").arg(quoted(after.tag)));
    }
    for (std::size_t i = 0; i < form1_rules::shownTable().size(); ++i) {
        const form1_rules::Shown& row = form1_rules::shownTable()[i];
        // shownControls_ follows the order of shownTable(), so one index serves both; changing the
        // order of either alone would check the wrong controls.
        const QWidget* control = shownControls_[i];
        const bool shown = lastMode_ == 0 ? QLatin1String(row.control) == QLatin1String("Label0")
                                          : form1_rules::shownIn(row, lastMode_);
        // Before the first mode command only the banner needs to exist.
        const bool isShown = control && !control->isHidden();
        // isHidden() tells whether the control itself was hidden, so the check also holds while
        // Form1 is out of sight behind the sheet. A missing control counts as not shown and is
        // accepted only before the first mode command.
        check((control || lastMode_ == 0) && isShown == shown,
              QStringLiteral("%1 is %2 in mode %3")
                  .arg(row.control, shown ? "hidden" : "shown")
                  .arg(lastMode_));
    }

    // The choice pair.
    if (after.check1 || after.check2) {
        // Set once and not cleared here: after the first tick, a state with both boxes clear is a
        // failure.
        pairEverTicked_ = true;
        check(after.check1 != after.check2, QStringLiteral("both boxes are ticked"));
        check(after.text[4] == density(after.check1),
              QStringLiteral("Text4 holds %1 with Check%2 ticked")
                  .arg(quoted(after.text[4]))
                  .arg(after.check1 ? 1 : 2));
    } else {
        check(!pairEverTicked_, QStringLiteral("both boxes unticked again"));
        check(lastMode_ == 0 || after.text[4].isEmpty(),
              QStringLiteral("Text4 holds %1 with neither box ever ticked")
                  .arg(quoted(after.text[4])));
    }

    // What the result field and its unit may show.
    check(text5FromUser_ || after.text[5].isEmpty() || isWrittenNumber(after.text[5]),
          QStringLiteral("Text5 shows %1, which no rule wrote").arg(quoted(after.text[5])));
    // The null string stands for a Label9 that shows no unit.
    static const QStringList units{QString(), "kg", "mm", "M2", "M3"};
    check(units.contains(after.label9),
          QStringLiteral("Label9 shows %1").arg(quoted(after.label9)));

    // A hidden control never holds the focus.
    const QWidget* focus = QApplication::focusWidget();
    check(!focus || focus->isVisible(),
          QStringLiteral("the hidden %1 holds the focus").arg(nameOf(focus)));
    if (form1_->isVisible()) {
        // The window remembers its own focus control even while another window is active, so this
        // finds a hidden one that QApplication::focusWidget() would not report.
        const QWidget* own = form1_->focusWidget();
        check(!own || own->isVisible(),
              QStringLiteral("the hidden %1 is Form1's focus control").arg(nameOf(own)));
    }
    if (effect.focusWindow && !effect.focusTo.isEmpty()) {
        QWidget* now = effect.focusWindow->focusWidget();
        check(nameOf(now) == effect.focusTo,
              QStringLiteral("the focus is on %1, expected %2").arg(nameOf(now), effect.focusTo));
        const auto* edit = qobject_cast<const QLineEdit*>(now);
        // Applies only to line edits; an empty one passes, since its selection and its text are
        // both empty.
        check(!effect.selectAll || !edit || edit->selectedText() == edit->text(),
              QStringLiteral("%1 gained the focus with %2 of %3 selected")
                  .arg(nameOf(now), quoted(edit ? edit->selectedText() : QString()),
                       quoted(edit ? edit->text() : QString())));
    }
    checkResultsAndNotes(after, readSheet());
}

void EventDriver::checkResultsAndNotes(const Form1State& form1, const SheetState& sheet) {
    if (label9_) {
        const core::Outcome outcome = core::compute(form1.computeSnapshot());
        const auto* result = std::get_if<core::Result>(&outcome);
        // Both the number and the unit must match what the present fields give. If they give no
        // result at all, current is false and any text in Text5 must be shown old.
        const bool current = result && form1.text[5] == QString::fromStdString(result->text) &&
                             form1.label9 == QString::fromStdString(result->unit);
        const bool old = !form1.text[5].isEmpty() && !current;
        check(shownOld(fields_[5], QPalette::Text) == old,
              QStringLiteral("Text5 holding %1 is shown %2")
                  .arg(quoted(form1.text[5]), old ? "as current, the fields giving another"
                                                  : "as old, the fields giving it"));
        const QStringList misplaced = note_places::misplacedNotes(form1_->centralWidget());
        check(misplaced.isEmpty(), QStringLiteral("Form1's notes: ") + misplaced.join("; "));
    }
    if (sheet.open) {
        // When the total is out of range, the words for that are the current answer, so a sheet
        // showing them must not look old.
        const QString total = expectedSum(sheet).value_or(QStringLiteral("超出范围"));
        const bool old = !sheet.sum.isEmpty() && sheet.sum != total;
        check(shownOld(sheetSum_, QPalette::WindowText) == old,
              QStringLiteral("the sheet's sum %1 is shown %2, the cells giving %3")
                  .arg(quoted(sheet.sum), old ? "as current" : "as old", quoted(total)));
        // The parameter named sheet hides the member function, hence the explicit this.
        const QStringList misplaced = note_places::misplacedNotes(this->sheet());
        check(misplaced.isEmpty(), QStringLiteral("the sheet's notes: ") + misplaced.join("; "));
    }
}
