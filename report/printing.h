#pragma once
// Printing and its preview live in a module of their own (pvcalc_printing), loaded when first
// used: linked into the program, Qt's print support is loaded and bound at every start-up, which
// costs the start 2 % more instructions for a command most runs never use. The module knows
// nothing of calculations; it asks the sheet's own painting to fill the printer's pages.

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace report {

struct PrintJob {
    QWidget* window;  // the dialogs' owner
    QString title;    // the document's name in the print queue
    QString creator;
    QPageLayout layout;
    // Paints the pages on the printer as its page layout stands; false where it could not.
    std::function<bool(QPagedPaintDevice&)> paint;
};

enum class PrintOutcome { Done, Cancelled, Failed };

// The module's one entry point: the print dialog, or the preview, for `job`.
using PrintFunction = PrintOutcome (*)(const PrintJob& job, bool preview);
inline constexpr char kPrintFunctionName[] = "pvcalcPrintSheet";

// The module's entry point, loaded on the first call; null where the module cannot be loaded,
// and then `error` says why.
PrintFunction loadPrinting(QString& error);

}  // namespace report
