#pragma once
// The calculation sheet saved as a PDF file, without any dialog.

#include <QDateTime>
#include <QString>
#include <vector>

#include "core/record.h"
#include "report/title_block.h"

namespace report {

// Writes the sheet of `entries` to `path` whole or not at all: through a temporary file beside
// it, which takes the path's place only once written. Returns why it failed, in the system's
// words, or an empty string.
QString writePdf(const QString& path, const std::vector<core::RecordEntry>& entries,
                 const TitleBlock& titleBlock, const QDateTime& printedAt);

}  // namespace report
