/*
 * Builds the sheet's menu actions and runs what each of them starts. Preview, print and save share
 * one path: fetch the calculations, stop with a message where there are none, ask for the title
 * block if the run has none yet, then hand entries, title block and a single time stamp to the
 * painting. Printing goes through a module loaded on demand, saving through writePdf. The title
 * block and the last folder belong to no window, so that windows using these actions share them.
 */
#include "report/report_actions.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QWidget>
#include <optional>

#include "report/pdf_file.h"
#include "report/printing.h"
#include "report/sheet_layout.h"
#include "report/title_block_dialog.h"
#include "toolkit/message_box.h"

namespace report {

namespace {

const QString kCaption = QStringLiteral("计算书");

// The folder the last PDF was saved in this run.
QString& lastFolder() {
    // The home folder until a PDF has been saved; returned by reference so that saveTriggered can
    // assign to it.
    static QString folder = QDir::homePath();
    return folder;
}

// Stores the title block only when the dialog gives one back. Until then the date field starts as
// today's, and a cancel stores nothing, so that the next sheet command asks again.
bool askTitleBlock(QWidget* window) {
    TitleBlock shown = runTitleBlock();
    if (!runTitleBlockSet()) {
        shown[TitleField::Date] = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    }
    const std::optional<TitleBlock> block = TitleBlockDialog::ask(window, shown);
    if (block) {
        setRunTitleBlock(*block);
    }
    return block.has_value();
}

// The calculations for the sheet, the title block asked for once a run first; none where the
// user cancelled or there are none, which a message then says.
std::optional<std::vector<core::RecordEntry>> sheetEntries(QWidget* window,
                                                           const EntrySource& entries,
                                                           const QString& emptyText) {
    // Fetched once, before any dialog opens: entries added or removed while the user is busy there
    // do not change this sheet.
    std::vector<core::RecordEntry> chosen = entries();
    if (chosen.empty()) {
        toolkit::showMessage(window, kCaption, emptyText);
        return std::nullopt;
    }
    if (!runTitleBlockSet() && !askTitleBlock(window)) {
        return std::nullopt;
    }
    return chosen;
}

// The print dialog or the preview, from the module loaded on first use.
void printSheet(QWidget* window, const EntrySource& entries, const QString& emptyText,
                bool preview) {
    const auto chosen = sheetEntries(window, entries, emptyText);
    if (!chosen) {
        return;
    }
    QString error;
    const PrintFunction print = loadPrinting(error);
    if (!print) {
        toolkit::showMessage(window, kCaption, QStringLiteral("无法载入打印功能：") + error);
        return;
    }
    const TitleBlock titleBlock = runTitleBlock();
    // Taken once, so that each repaint of the preview carries the same printing time.
    const QDateTime now = QDateTime::currentDateTime();
    // The painting holds this function's locals by reference, which works because `print` returns
    // only after its dialogs have closed.
    const PrintJob job{window, sheetTitle(*chosen, titleBlock), programSaid(), sheetPageLayout(),
                       [&](QPagedPaintDevice& device) {
                           // paintSheet returns the number of pages, and 0 means that the painter
                           // could not begin.
                           return paintSheet(device, *chosen, titleBlock, now) > 0;
                       }};
    // A cancel needs no message; only a failure is told.
    if (print(job, preview) == PrintOutcome::Failed) {
        toolkit::showMessage(window, kCaption, QStringLiteral("无法打印计算书。"));
    }
}

void saveTriggered(QWidget* window, const EntrySource& entries, const QString& emptyText) {
    const auto chosen = sheetEntries(window, entries, emptyText);
    if (!chosen) {
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QString suggested = QDir(lastFolder()).filePath(
        QStringLiteral("计算书 %1.pdf").arg(now.toString(QStringLiteral("yyyy-MM-dd"))));
    QFileDialog files(window, QStringLiteral("计算书另存为 PDF"), suggested,
                      QStringLiteral("PDF 文件 (*.pdf)"));
    files.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds ".pdf" to a name typed without it, and so asks before it replaces the
    // file of that name: a suffix added after the dialog would replace it unasked.
    files.setDefaultSuffix(QStringLiteral("pdf"));
    if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = files.selectedFiles().constFirst();
    const QString error = writePdf(path, *chosen, runTitleBlock(), now);
    if (!error.isEmpty()) {
        toolkit::showMessage(window, kCaption,
                             QStringLiteral("无法保存计算书 %1：%2")
                                 .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // Reached only after a successful save, so a cancelled or failed one leaves the folder to
    // suggest unchanged.
    lastFolder() = QFileInfo(path).absolutePath();
}

}  // namespace

// The actions are children of `window`, and it is also the context of their connections, so both
// end with it. Each lambda keeps its own copy of `entries` and `emptyText`, as the parameters are
// gone by the time an action is triggered.
std::vector<QAction*> reportActions(QWidget* window, EntrySource entries,
                                    const QString& emptyText) {
    auto* titleBlock = new QAction(QStringLiteral("计算书标题栏…(&T)"), window);
    titleBlock->setObjectName(QStringLiteral("sheetTitleBlock"));
    QObject::connect(titleBlock, &QAction::triggered, window, [window] { askTitleBlock(window); });

    auto* preview = new QAction(QStringLiteral("打印预览…(&V)"), window);
    preview->setObjectName(QStringLiteral("sheetPreview"));
    QObject::connect(preview, &QAction::triggered, window,
                     [=] { printSheet(window, entries, emptyText, true); });

    auto* print = new QAction(QStringLiteral("打印…(&P)"), window);
    print->setObjectName(QStringLiteral("sheetPrint"));
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QObject::connect(print, &QAction::triggered, window,
                     [=] { printSheet(window, entries, emptyText, false); });

    auto* save = new QAction(QStringLiteral("另存为 PDF…(&S)"), window);
    save->setObjectName(QStringLiteral("sheetSavePdf"));
    QObject::connect(save, &QAction::triggered, window,
                     [=] { saveTriggered(window, entries, emptyText); });
    return {titleBlock, preview, print, save};
}

}  // namespace report
