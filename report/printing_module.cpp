// The module pvcalc_printing: Qt's print dialog and print preview for a calculation sheet.

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "report/printing.h"

// C linkage keeps the name unmangled, so that the loader finds it by the plain text of
// kPrintFunctionName; the two must stay the same.
extern "C" Q_DECL_EXPORT report::PrintOutcome pvcalcPrintSheet(const report::PrintJob& job,
                                                                 bool preview) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(job.layout);
    printer.setDocName(job.title);
    printer.setCreator(job.creator);
    if (preview) {
        QPrintPreviewDialog dialog(&printer, job.window);
        dialog.setObjectName(QStringLiteral("sheetPreviewDialog"));
        dialog.setWindowTitle(QStringLiteral("计算书 打印预览"));
        // The preview asks again whenever its pages must be redone. `job` can be held by reference
        // because exec blocks until the dialog closes.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&job](QPrinter* shown) { job.paint(*shown); });
        dialog.exec();
        return report::PrintOutcome::Done;
    }
    QPrintDialog dialog(&printer, job.window);
    dialog.setWindowTitle(QStringLiteral("打印计算书"));
    if (dialog.exec() != QDialog::Accepted) {
        return report::PrintOutcome::Cancelled;
    }
    // The user may have changed the paper in the dialog; the printer carries that choice into the
    // painting.
    return job.paint(printer) ? report::PrintOutcome::Done : report::PrintOutcome::Failed;
}
