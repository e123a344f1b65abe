#pragma once
// What a user can read off the windows at one moment, taken before and after each event.

#include <QString>
#include <array>
#include <optional>

#include "core/compute.h"

class QWidget;

struct Form1State {
    QString tag;
    bool check1 = false;
    bool check2 = false;
    std::array<QString, 10> text;  // text[n] is the text of Textn; text[0] is unused
    QString label9;
    qsizetype printedLines = 0;
    std::optional<QString> lastPrintedLine;

    core::Snapshot computeSnapshot() const;
};

struct SheetState {
    bool open = false;
    std::array<QString, 101> cell;  // cell[n] is the text of Textn; cell[0] is unused
    QString sum;
};

// The texts that the sheet's Sum must show for these cells: the field-reading rule on each cell in
// order, then the number-to-text rule; nullopt when a cell or the total leaves the double range.
std::optional<QString> expectedSum(const SheetState& sheet);

// A text that the number-to-text rule writes for some finite value, and never "inf" or "nan".
bool isWrittenNumber(const QString& text);

// A text as a failure message shows it: quoted, control characters spelt out, long ones cut.
QString shortened(const QString& text);

// A control's objectName, "(none)" for no control.
QString nameOf(const QWidget* widget);

// Process what the last event posted, including the deletion of windows that were closed.
void settle();

// The live top-level windows with this objectName, hidden ones included.
int liveWindows(const QString& objectName, QWidget** first = nullptr);
