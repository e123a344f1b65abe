// Writes the calculation sheets that check_sheet_pdf.py reads back, into the folder given: run
// natively on Linux, or as the cross-built program under Wine, whose PDFs are then read on the
// Linux side.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <cstdio>

#include "report/pdf_file.h"
#include "support/test_application.h"
#include "tests/report/sheet_samples.h"

namespace {

const QDateTime kPrintedAt(QDate(2027, 1, 4), QTime(11, 0));

bool write(const QDir& folder, const QString& name, const std::vector<core::RecordEntry>& entries,
           const report::TitleBlock& titleBlock) {
    const QString error = report::writePdf(folder.filePath(name), entries, titleBlock, kPrintedAt);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
    }
    return error.isEmpty();
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto application = test_application::start(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: sheet_pdf_writer FOLDER\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    bool written = write(folder, QStringLiteral("计算书 样张.pdf"), sheet_samples::dayOfCalculations(),
                         sheet_samples::filledTitleBlock());

    // A 计算式 far longer than a line, with a token wider than the column, and a title-block
    // field of several lines with such a token too; the layout must wrap both, cutting nothing.
    core::RecordEntry longFormula = sheet_samples::modeEntry(1, {"219", "200", "1000"});
    std::string& numbers = longFormula.calculation.formula->numbers;
    const std::string once = numbers;
    for (int i = 0; i < 8; ++i) {
        numbers += " ; " + once;
    }
    numbers += " ; ";
    for (int i = 0; i < 30; ++i) {
        numbers += "1234567890";
    }
    report::TitleBlock longTitle = sheet_samples::filledTitleBlock();
    QString unit;
    for (int i = 0; i < 10; ++i) {
        unit += QStringLiteral("华东化工设计院第%1设计所压力容器室").arg(i + 1);
    }
    unit += QStringLiteral(" ") + QString(60, QLatin1Char('X')) + QStringLiteral("END");
    longTitle[report::TitleField::DesignUnit] = unit;
    written = write(folder, QStringLiteral("long.pdf"), {longFormula}, longTitle) && written;

    // Pages: calculations that cannot all stand on one, and a sheet of 100 cells longer than a
    // page by itself.
    std::vector<core::RecordEntry> many;
    for (int i = 0; i < 3; ++i) {
        for (const core::RecordEntry& entry : sheet_samples::dayOfCalculations()) {
            many.push_back(entry);
        }
    }
    std::vector<std::string> cells;
    for (int c = 1; c <= 100; ++c) {
        cells.push_back(std::to_string(c) + ".5");
    }
    many.push_back(sheet_samples::sheetEntry(cells));
    many.push_back(sheet_samples::modeEntry(1, {"219", "200", "1000"}));
    written = write(folder, QStringLiteral("pages.pdf"), many, sheet_samples::filledTitleBlock()) &&
              written;
    return written ? 0 : 1;
}
