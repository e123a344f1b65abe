#pragma once
// The calculation sheet (计算书) on paged paper: a PDF writer or a printer, whose preview shows
// the same pages. A4 portrait; the title block at the top and the footer at the bottom of every
// page; the calculations one after another, none broken across pages unless it alone is longer
// than a page. Text wraps within its column, anywhere in a word wider than the column, so
// nothing is cut at a page's edge.

#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <vector>

#include "core/record.h"
#include "report/title_block.h"

class QPagedPaintDevice;

namespace report {

// A4 portrait with the sheet's margins, for the device to take before painting.
QPageLayout sheetPageLayout();

// Lays the entries out on the device's pages as its page layout gives them and paints them;
// returns the number of pages, 0 where the device could not be painted on.
int paintSheet(QPagedPaintDevice& device, const std::vector<core::RecordEntry>& entries,
               const TitleBlock& titleBlock, const QDateTime& printedAt);

// "计算程序 1.3.10", as the footer and the PDF's creator name the program.
QString programSaid();

// The document's title: 计算书 and the project, or the first calculation's title.
QString sheetTitle(const std::vector<core::RecordEntry>& entries, const TitleBlock& titleBlock);

}  // namespace report
