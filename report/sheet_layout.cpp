/*
 * Lays out the calculation sheet and paints it on a paged device. Texts, tables and diagrams first
 * become pieces, each a height and a function that paints it at a given top; a calculation's
 * pieces form a block, and the blocks are spread over pages. Only then does painting begin, so the
 * footer can state the page count. Measures are in the device's pixels, so its resolution and page
 * layout must be set before paintSheet is called. The pages point into the blocks, which must stay
 * unchanged until the last page is painted.
 */
#include "report/sheet_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <string_view>

#include "core/modes.h"
#include "toolkit/fonts.h"

namespace report {

namespace {

// Passes the view's length along, as a string_view need not end in a null character.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A strip of the page as tall as it is wide: a line of text, a band of a table row, a diagram.
// The layout moves whole pieces to the next page, so nothing is cut at a page's edge.
struct Piece {
    // Must cover all that `paint` draws: paging adds up heights alone, and anything drawn lower
    // would run into the next piece.
    double height = 0;
    std::function<void(QPainter&, double top)> paint;
};
// A calculation's pieces, kept on one page where they fit on one.
using Block = std::vector<Piece>;

double heightOf(const Block& block) {
    return std::accumulate(block.begin(), block.end(), 0.0,
                           [](double sum, const Piece& piece) { return sum + piece.height; });
}

// The whole list of faces is set as families, so that a face the system lacks gives way to the
// next. The list must not be empty, since first() reads its front.
QFont sheetFont(double points, bool bold = false) {
    const QStringList faces = toolkit::printedFaces(toolkit::kThisPlatform);
    QFont font(faces.first());
    font.setFamilies(faces);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Lays pieces out in the device's pixels, with the faces and sizes of the sheet.
class Builder {
public:
    // `device` is held by reference and must outlive the builder. The fonts are sized in points,
    // so each measurement names the device, to get its pixels and not the screen's.
    Builder(QPaintDevice& device, double width)
        : device_(device),
          width_(width),
          heading_(sheetFont(15, true)),
          title_(sheetFont(13, true)),
          body_(sheetFont(10.5)),
          bold_(sheetFont(10.5, true)),
          small_(sheetFont(8.5)) {}

    // There are 25.4 mm to the inch: at 600 dots per inch, 1.2 mm is 1.2 * 600 / 25.4, about 28.3
    // pixels.
    double mm(double millimetres) const { return millimetres * device_.logicalDpiY() / 25.4; }
    double width() const { return width_; }
    const QFont& heading() const { return heading_; }
    const QFont& title() const { return title_; }
    const QFont& body() const { return body_; }
    const QFont& bold() const { return bold_; }
    const QFont& small() const { return small_; }

    // The text's lines within `width`: at its line breaks, between words, and inside a word wider
    // than the width.
    std::vector<QString> wrap(const QString& text, const QFont& font, double width) const {
        std::vector<QString> lines;
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraph, font, &device_);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            bool any = false;
            for (QTextLine line = layout.createLine(); line.isValid();
                 line = layout.createLine()) {
                // Setting the width decides where the line ends, so its length is read only
                // afterwards, and the next createLine goes on from there.
                line.setLineWidth(width);
                lines.push_back(paragraph.mid(line.textStart(), line.textLength()));
                any = true;
            }
            layout.endLayout();
            // Each paragraph gives at least one line: blank lines keep their height, and an empty
            // table cell still counts as one band.
            if (!any) {
                lines.emplace_back();
            }
        }
        return lines;
    }

    // The font's line spacing with 15 % added: a spacing of 100 pixels gives a line of 115.
    double lineHeight(const QFont& font) const {
        return QFontMetricsF(font, &device_).lineSpacing() * 1.15;
    }

    // Where a line of `height` has its baseline, the glyphs centred in it.
    double baseline(const QFont& font, double height) const {
        // With a height of 115, an ascent of 80 and a descent of 20, the spare 15 is halved and
        // the baseline lies 7.5 + 80 = 87.5 below the top.
        const QFontMetricsF metrics(font, &device_);
        return (height - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
    }

    // The text as lines of the column, each a piece, `indent` in from the left.
    void paragraph(Block& block, const QString& text, const QFont& font, double indent = 0,
                   Qt::Alignment alignment = Qt::AlignLeft) const {
        const double height = lineHeight(font);
        const double ascent = baseline(font, height);
        const double left = indent;
        const double columnWidth = width_ - indent;
        for (const QString& line : wrap(text, font, columnWidth)) {
            // Measured for centring: in a column of 1000 pixels, a line of 400 starts at 300. An
            // alignment other than exactly AlignHCenter starts at the indent.
            const double lineWidth = QFontMetricsF(font, &device_).horizontalAdvance(line);
            const double x =
                alignment == Qt::AlignHCenter ? left + (columnWidth - lineWidth) / 2 : left;
            // Everything is captured by value, because the function runs when its page is painted,
            // after these locals are gone. drawText puts the baseline at the given point, hence
            // top + ascent.
            block.push_back({height, [font, line, x, ascent](QPainter& painter,
                                                                      double top) {
                                 painter.setFont(font);
                                 painter.drawText(QPointF(x, top + ascent),
                                                  line);
                             }});
        }
    }

    void gap(Block& block, double height) const {
        // Paints nothing but takes up height in the paging like any other piece.
        block.push_back({height, [](QPainter&, double) {}});
    }

    // A table row: its cells wrapped within their columns (fractions of the width), drawn band by
    // band, a band a line of the row's tallest cell, so that a long row may go on the next page.
    void tableRow(Block& block, const std::vector<QString>& cells,
                  const std::vector<double>& columns, const QFont& font, bool shaded) const {
        const double padding = mm(1.2);
        const double height = lineHeight(font);
        const double ascent = baseline(font, height);
        // The column edges, one more than there are columns: fractions 0.5, 0.3 and 0.2 of 1000
        // pixels give 0, 500, 800 and 1000. There must be a column for each cell, as the edge
        // after the cell is read too; with fewer cells than columns, the remaining columns are
        // framed but empty.
        std::vector<double> lefts{0};
        for (double fraction : columns) {
            lefts.push_back(lefts.back() + fraction * width_);
        }
        std::vector<std::vector<QString>> wrapped;
        std::size_t bands = 1;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // The padding comes off both sides, to match the inset at which the text is drawn.
            wrapped.push_back(wrap(cells[c], font, lefts[c + 1] - lefts[c] - 2 * padding));
            bands = std::max(bands, wrapped.back().size());
        }
        for (std::size_t band = 0; band < bands; ++band) {
            std::vector<QString> texts;
            for (const auto& lines : wrapped) {
                // Cells shorter than the tallest one are filled up with empty lines, so that
                // `texts` has an entry for each cell in each band.
                texts.push_back(band < lines.size() ? lines[band] : QString());
            }
            const bool first = band == 0;
            const bool last = band + 1 == bands;
            // The padding above belongs to the first band and the one below to the last; a row of
            // one band has both. With a line of 100 and a padding of 28, three bands are 128, 100
            // and 128 high.
            const double bandHeight = height + (first ? padding : 0) + (last ? padding : 0);
            const double textTop = first ? padding : 0;
            block.push_back(
                {bandHeight, [=](QPainter& painter, double top) {
                     // The shading comes first, since it would cover text and lines drawn before
                     // it.
                     if (shaded) {
                         painter.fillRect(QRectF(0, top, lefts.back(), bandHeight),
                                          QColor(235, 235, 235));
                     }
                     painter.setFont(font);
                     for (std::size_t c = 0; c < texts.size(); ++c) {
                         painter.drawText(
                             QPointF(lefts[c] + padding,
                                     top + textTop + ascent),
                             texts[c]);
                     }
                     // The upright lines are drawn in each band, so that they go on after a page
                     // break. The top and bottom lines belong to the first and last band alone,
                     // which leaves a divided row open at the break.
                     for (double x : lefts) {
                         painter.drawLine(QLineF(x, top, x, top + bandHeight));
                     }
                     if (first) {
                         painter.drawLine(QLineF(0, top, lefts.back(), top));
                     }
                     if (last) {
                         painter.drawLine(QLineF(0, top + bandHeight, lefts.back(), top + bandHeight));
                     }
                 }});
        }
    }

    // The mode's diagram from its SVG, drawn as vectors.
    void diagram(Block& block, const QString& path) const {
        // Held by a shared pointer because std::function needs a copyable capture and a
        // QSvgRenderer cannot be copied. It lives as long as a piece that uses it.
        auto renderer = std::make_shared<QSvgRenderer>(path);
        // Without a readable SVG no piece is added, and the calculation is set without its
        // diagram.
        if (!renderer->isValid()) {
            return;
        }
        const QSizeF size = renderer->defaultSize();
        // Of a height that leaves room for two calculations a page.
        const double h = std::min(mm(32), mm(80) * size.height() / size.width());
        // Fitted into 80 by 32 mm with its proportions kept: a drawing of 200 by 100 would be 40
        // mm high at full width, so it is held to 32 and becomes 64 wide; one of 400 by 100 is 20
        // high and 80 wide.
        const double w = h * size.width() / size.height();
        const double padding = mm(2);
        block.push_back({h + 2 * padding, [renderer, w, h, padding](QPainter& painter, double top) {
                             renderer->render(&painter, QRectF(0, top + padding, w, h));
                         }});
    }

private:
    QPaintDevice& device_;
    double width_;
    QFont heading_, title_, body_, bold_, small_;
};

// The title block: 计算书 over a grid of its fields, three to a row.
Block titleBlockPieces(const Builder& build, const TitleBlock& titleBlock) {
    Block block;
    build.paragraph(block, QStringLiteral("计 算 书"), build.heading(), 0, Qt::AlignHCenter);
    build.gap(block, build.mm(1.5));
    constexpr std::size_t perRow = 3;
    for (std::size_t first = 0; first < kTitleFieldCount; first += perRow) {
        std::vector<QString> cells;
        // The second test ends the last row early where the fields do not fill it: seven fields
        // would give rows of three, three and one.
        for (std::size_t i = first; i < first + perRow && i < kTitleFieldCount; ++i) {
            cells.push_back(QString::fromUtf8(kTitleFields[i].caption) + QStringLiteral("：") +
                            titleBlock[kTitleFields[i].field]);
        }
        build.tableRow(block, cells, {1.0 / 3, 1.0 / 3, 1.0 / 3}, build.small(), false);
    }
    return block;
}

// Sets one entry from its numbered title down to its notes, leaving out parts it has no content
// for. The kind decides where the result goes: a Mode entry has it as a bold line under the
// formula, a summed sheet as the last row of the table, and an unsummed sheet has a remark in its
// place.
Block entryPieces(const Builder& build, const core::RecordEntry& entry, std::size_t number) {
    const core::Calculation& calculation = entry.calculation;
    const bool sheet = entry.kind != core::EntryKind::Mode;
    Block block;
    build.paragraph(block,
                    QStringLiteral("%1  %2").arg(number).arg(fromUtf8(calculation.title)),
                    build.title());
    if (!entry.dateTime.empty()) {
        build.paragraph(block, QStringLiteral("计算时间 ") + fromUtf8(entry.dateTime),
                        build.small());
    }
    if (const core::Mode* mode = core::modeOf(entry)) {
        build.diagram(block, QStringLiteral(":/diagrams/%1.svg").arg(fromUtf8(mode->diagram.file)));
    } else {
        // A diagram brings its own padding; without one, this gap parts the table from the lines
        // above it.
        build.gap(block, build.mm(1.5));
    }

    // The copy-out's rows: the title, the fields with their numbers as read, then the choice
    // and the result, which an unsummed sheet has none of.
    const std::vector<core::TableRow> table = core::entryTable(entry);
    const std::vector<double> columns{0.5, 0.3, 0.2};
    build.tableRow(block,
                   sheet ? std::vector<QString>{QStringLiteral("序号"), QStringLiteral("重量"),
                                                QStringLiteral("单位")}
                         : std::vector<QString>{QStringLiteral("尺寸"), QStringLiteral("数值"),
                                                QStringLiteral("单位")},
                   columns, build.bold(), true);
    // Row 0 is the title, already set above, so the fields start at 1. The smaller count leaves
    // out the choice and result rows after them: with 4 fields in a table of 7 rows, rows 1 to 4
    // are set. The table must have at least its title row, as the subtraction is unsigned.
    const std::size_t rows = std::min(calculation.rows.size(), table.size() - 1);
    for (std::size_t r = 1; r <= rows; ++r) {
        build.tableRow(block,
                       {fromUtf8(table[r].caption), fromUtf8(table[r].value),
                        fromUtf8(table[r].unit)},
                       columns, build.body(), false);
    }
    const bool summed = entry.kind != core::EntryKind::UnsummedSheet;
    if (sheet && summed) {
        build.tableRow(block,
                       {fromUtf8(calculation.resultCaption), fromUtf8(calculation.shownText),
                        fromUtf8(calculation.resultUnit)},
                       columns, build.bold(), true);
    }
    build.gap(block, build.mm(1.5));
    if (!calculation.choice.empty()) {
        build.paragraph(block, QStringLiteral("选择：") + fromUtf8(calculation.choice),
                        build.body());
    }
    if (calculation.formula) {
        build.paragraph(block, QStringLiteral("公式：") + fromUtf8(calculation.formula->symbols),
                        build.body());
        build.paragraph(block,
                        QStringLiteral("计算式：") + fromUtf8(calculation.formula->numbers),
                        build.body());
    }
    if (!sheet && !calculation.shownText.empty()) {
        build.paragraph(block,
                        fromUtf8(calculation.resultCaption) + QStringLiteral("：") +
                            fromUtf8(calculation.shownText) + QLatin1Char(' ') +
                            fromUtf8(calculation.resultUnit),
                        build.bold());
    }
    if (!summed) {
        build.paragraph(block, QStringLiteral("未求和"), build.body());
    }
    for (const std::string& note : calculation.notes) {
        build.paragraph(block, QStringLiteral("注：") + fromUtf8(note), build.body());
    }
    return block;
}

// `piece` points into a block given to paginate and is valid only while that block is neither
// changed nor destroyed. `top` counts from the start of the body, below the repeated title block.
struct Placed {
    const Piece* piece;
    double top;
};
using Page = std::vector<Placed>;

// The blocks on pages of `bodyHeight`: a block that does not fit on the rest of this page starts
// the next; one longer than a page goes on over the pages after it piece by piece.
std::vector<Page> paginate(const std::vector<Block>& blocks, double bodyHeight, double gap) {
    // There is a page from the start, so that even a sheet without blocks has one.
    std::vector<Page> pages(1);
    double y = 0;
    for (const Block& block : blocks) {
        const double height = heightOf(block);
        // The gap goes between blocks, not at a page's top. With a body of 1000, a gap of 50 and y
        // at 600, a block of 300 ends at 950 and stays; one of 400 would end at 1050 and starts
        // the next page.
        if (y > 0) {
            y += gap;
            if (y + height > bodyHeight) {
                pages.emplace_back();
                y = 0;
            }
        }
        for (const Piece& piece : block) {
            // Divides a block longer than the body. The test for y > 0 puts a piece that is itself
            // too tall at the top of a page without leaving an empty page before it.
            if (y > 0 && y + piece.height > bodyHeight) {
                pages.emplace_back();
                y = 0;
            }
            pages.back().push_back({&piece, y});
            y += piece.height;
        }
    }
    return pages;
}

}  // namespace

QPageLayout sheetPageLayout() {
    // QMarginsF takes left, top, right and bottom, which leaves 170 by 270 mm of the A4 sheet to
    // paint on.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 20, 12),
                       QPageLayout::Millimeter);
}

QString programSaid() {
    // The two literals are joined at compile time, so PVCALC_VERSION must be defined as a string
    // literal.
    return QStringLiteral("计算程序 " PVCALC_VERSION);
}

QString sheetTitle(const std::vector<core::RecordEntry>& entries, const TitleBlock& titleBlock) {
    QString title = QStringLiteral("计算书");
    // The project's name goes before the first calculation's title; with neither, the bare word
    // remains.
    if (const QString& project = titleBlock[TitleField::Project]; !project.isEmpty()) {
        return title + QLatin1Char(' ') + project;
    }
    if (!entries.empty()) {
        title += QLatin1Char(' ') + fromUtf8(entries.front().calculation.title);
    }
    return title;
}

// Returns the number of pages painted, or 0 where the painter cannot begin on the device.
int paintSheet(QPagedPaintDevice& device, const std::vector<core::RecordEntry>& entries,
               const TitleBlock& titleBlock, const QDateTime& printedAt) {
    // Only the size is used: outside full-page mode the painter's origin is already the corner
    // inside the margins.
    const QRectF paper = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const Builder build(device, paper.width());

    std::vector<Block> blocks;
    Block header = titleBlockPieces(build, titleBlock);
    double headerHeight = heightOf(header) + build.mm(4);
    // A title block of fields so long that it would crowd out the calculations goes once, at the
    // start, where it may run on over pages.
    if (headerHeight > paper.height() * 0.4) {
        // Put in before the entries so that it leads the body. The clear() leaves the moved-from
        // header surely empty, and the page loop then repeats nothing.
        blocks.push_back(std::move(header));
        header.clear();
        headerHeight = 0;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        blocks.push_back(entryPieces(build, entries[i], i + 1));
    }
    const double footerHeight = build.lineHeight(build.small()) + build.mm(3);
    const double bodyHeight = paper.height() - headerHeight - footerHeight;
    // From here on `blocks` must not be touched, as the pages hold pointers to its pieces.
    const std::vector<Page> pages = paginate(blocks, bodyHeight, build.mm(6));

    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    // Set after begin(), which resets the painter's state. This pen draws the text as well as the
    // table lines.
    QPen pen(Qt::black);
    pen.setWidthF(build.mm(0.2));
    painter.setPen(pen);
    const QString printed = printedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        if (p > 0) {
            // The first page is there once the painter has begun, so a new one is asked for only
            // between pages and no blank page follows the last.
            device.newPage();
        }
        double y = 0;
        for (const Piece& piece : header) {
            piece.paint(painter, y);
            y += piece.height;
        }
        for (const Placed& placed : pages[p]) {
            // The body's tops start at 0, so the height of the repeated title block is added here.
            placed.piece->paint(painter, headerHeight + placed.top);
        }
        // The footer: the program, the page of the pages, when it was printed.
        const double footerTop = paper.height() - footerHeight + build.mm(1.5);
        // Of the 3 mm the footer has beyond its line of text, 1.5 lie above this rule, 1 between
        // rule and text, and 0.5 below.
        painter.drawLine(QLineF(0, footerTop, paper.width(), footerTop));
        painter.setFont(build.small());
        // The three texts share one rectangle and are kept apart by their alignment alone.
        const QRectF line(0, footerTop + build.mm(1), paper.width(), build.lineHeight(build.small()));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, programSaid());
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter,
                         QStringLiteral("第 %1 页 共 %2 页").arg(p + 1).arg(count));
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("打印时间 ") + printed);
    }
    painter.end();
    return count;
}

}  // namespace report
