/*
 * Paints the calculation sheet through a PDF writer into a save file, which replaces the target
 * only on commit, and turns each failure into a text for the caller.
 */
#include "report/pdf_file.h"

#include <QPdfWriter>
#include <QSaveFile>

#include "report/sheet_layout.h"

namespace report {

QString writePdf(const QString& path, const std::vector<core::RecordEntry>& entries,
                 const TitleBlock& titleBlock, const QDateTime& printedAt) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(sheetPageLayout());
        // The painting takes its pixels from this resolution, so it is set first.
        writer.setResolution(600);
        writer.setTitle(sheetTitle(entries, titleBlock));
        writer.setCreator(programSaid());
        if (paintSheet(writer, entries, titleBlock, printedAt) == 0) {
            // Drops what was written: a file already at the path stays as it was.
            file.cancelWriting();
            return QStringLiteral("无法生成 PDF 页面");
        }
    }  // the writer finishes the file as it goes
    if (!file.commit()) {
        return file.errorString();
    }
    return QString();
}

}  // namespace report
