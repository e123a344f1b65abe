#include "total_weight/total_weight_sheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/numeric_text.h"
#include "toolkit/announcer.h"
#include "toolkit/calculation_record.h"
#include "toolkit/control_table.h"
#include "toolkit/entry_field.h"
#include "toolkit/field_chain.h"
#include "toolkit/fonts.h"
#include "toolkit/geometry.h"
#include "toolkit/hint.h"
#include "toolkit/label.h"
#include "toolkit/placement.h"
#include "toolkit/shown_result.h"
#include "toolkit/unspoken_changes.h"
#include "toolkit/window_icon.h"

namespace {

// Twips. The cells stand in two blocks of five columns by ten rows, cells 51 to 100 above,
// 1 to 50 below; numbers rise by column from left to right and up each column.
constexpr int kCellWidth = 855;
constexpr int kCellHeight = 270;
constexpr int kFirstCellLeft = 360;
constexpr int kColumnPitch = 1200;
constexpr int kRowPitch = 240;
constexpr int kLowerBlockTop = 2520;
constexpr int kRowsPerBlock = 10;
constexpr int kCellsPerBlock = 50;
constexpr int kNumberLabelWidth = 300;
constexpr int kNumberLabelHeight = 255;
constexpr int kSheetWidth = 6165;
constexpr int kSheetHeight = 5685;
constexpr int kBottomRowTop = 5040;

// The number labels' tops do not keep one offset from their cells: one top per screen row,
// top to bottom, shared by the five columns.
constexpr std::array<int, 2 * kRowsPerBlock> kNumberLabelTops = {
    60,   300,  525,  780,  1005, 1260, 1485, 1725, 1965, 2205,
    2535, 2805, 3075, 3315, 3540, 3765, 4020, 4245, 4500, 4740};

// Two labels were placed by hand and stand off the rule.
constexpr int kLabel100Left = 4820;
constexpr int kLabel10Top = 2550;

const char kUnit[] = "公斤";

QFont displayFont() {
    return toolkit::windowFont(toolkit::kSongTi, 15, true);
}

// Room kept between the sum display's border and the end of the total, in pixels.
constexpr int kDisplayIndent = 4;

// The cells and their number labels, cell by cell from 1: each cell, then the label naming it,
// handed to cells[number - 1] and labels[number - 1].
std::vector<toolkit::ControlRow> cellRows(
    std::array<toolkit::EntryField*, TotalWeightSheet::kCellCount>& cells,
    std::array<QLabel*, TotalWeightSheet::kCellCount>& labels) {
    toolkit::LabelStyle numberStyle;
    numberStyle.alignment = Qt::AlignRight | Qt::AlignTop;
    std::vector<toolkit::ControlRow> rows;
    rows.reserve(2 * TotalWeightSheet::kCellCount);
    for (int number = 1; number <= TotalWeightSheet::kCellCount; ++number) {
        const int k = number - 1;
        const int column = (k % kCellsPerBlock) / kRowsPerBlock;
        const int rowInBlock = kRowsPerBlock - 1 - k % kRowsPerBlock;
        const bool upperBlock = number > kCellsPerBlock;
        const int cellTop = (upperBlock ? 0 : kLowerBlockTop) + kRowPitch * rowInBlock;
        const int screenRow = (upperBlock ? 0 : kRowsPerBlock) + rowInBlock;
        const int labelLeft = number == 100 ? kLabel100Left : kColumnPitch * column;
        const int labelTop = number == 10 ? kLabel10Top : kNumberLabelTops[screenRow];
        const QString numberText = QString::number(number);
        const QString cellName = QStringLiteral("Text%1").arg(number);
        rows.push_back({
            .kind = toolkit::ControlKind::EntryField,
            .name = cellName,
            .twips =
                QRect(kFirstCellLeft + kColumnPitch * column, cellTop, kCellWidth, kCellHeight),
            .text = QStringLiteral("0000.00"),
            // Named by the number beside it, as the eye reads it.
            .accessibleName = numberText,
            .into = &cells[k],
        });
        rows.push_back({
            .kind = toolkit::ControlKind::Label,
            .name = QStringLiteral("Label%1").arg(number),
            .twips = QRect(labelLeft, labelTop, kNumberLabelWidth, kNumberLabelHeight),
            .text = numberText,
            .labelStyle = numberStyle,
            .labelledField = cellName,
            .into = &labels[k],
        });
    }
    return rows;
}

QFont buttonFont(double points) {
    return toolkit::windowFont(toolkit::kSongTi, points, true);
}

// A number label is 20 pixels wide, and "100" is wider in most faces: right-aligned, it would
// reach past the label's left edge, where cell 90 ends. Drawn narrower, not smaller, it keeps
// a pixel clear of that cell.
void narrowToFit(QLabel* label) {
    QFont font = label->font();
    const int room = label->width() - 1;
    const auto needs = [&] {
        const QFontMetrics metrics(font);
        const QString& text = label->text();
        return metrics.horizontalAdvance(text) - metrics.tightBoundingRect(text).left();
    };
    for (int stretch = 95; needs() > room && stretch >= 50; stretch -= 5) {
        font.setStretch(stretch);
    }
    label->setFont(font);
}

// The display's font, made smaller where the text would not fit at its own size: a right-aligned
// label cuts a text that is too long at its left edge, and a total without its leading digits
// reads as a different, wrong number.
QFont fontThatFits(const QFont& font, const QString& text, int width) {
    QFont fitted = font;
    while (fitted.pixelSize() > 1 && QFontMetrics(fitted).horizontalAdvance(text) > width) {
        fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    return fitted;
}

}  // namespace

TotalWeightSheet::TotalWeightSheet(QWidget* owner)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner) {
    // Nothing of the sheet is on the screen yet; a screen reader reads it whole once it is.
    const toolkit::UnspokenChanges unseen(this);
    setObjectName(QStringLiteral("FORM2"));
    setWindowTitle(QStringLiteral("Form2"));
    toolkit::announceAsWindow(this);
    setAccessibleDescription(QStringLiteral("总重计算表：100 个重量格，求和得总重（公斤）"));
    setWindowIcon(toolkit::windowIcon("form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toolkit::sizeFromTwips(kSheetWidth, kSheetHeight));
    buildBottomRow();
    buildCells();

    QWidget* previous = Command1;
    for (toolkit::EntryField* cell : cells_) {
        setTabOrder(previous, cell);
        previous = cell;
    }
    setTabOrder(previous, Command2);
    setTabOrder(Command2, Command3);

    toolkit::FieldChain::Settings settings{
        .window = this,
        .notesParent = this,
        .notesFont = std::nullopt,
        .computeButton = Command1,
        .resultDisplay = Label101,
        .refusedCopyNoteAt = Label101,
        .standingNoteName = "sumHint",
        .copyCommandName = "copyTable",
        .fieldWord = QStringLiteral("格"),
        .fieldsCounted = QStringLiteral("格"),
    };
    fields_ = new toolkit::FieldChain(*this, std::move(settings));
    for (toolkit::EntryField* cell : cells_) {
        fields_->addField(cell);
    }
}

// Enter goes down the cell numbers: n, n - 1, … 1.
std::vector<toolkit::FieldChain::NamedField> TotalWeightSheet::fieldsFrom(
    toolkit::EntryField* from) const {
    std::vector<toolkit::FieldChain::NamedField> order;
    for (int number = numberOf(from); number >= 1; --number) {
        order.push_back({cell(number), QStringLiteral("第 %1 格").arg(number)});
    }
    return order;
}

void TotalWeightSheet::buildCells() {
    // The 200 cells and labels stand in one block of their own, laid over the window's top from
    // its corner, so their places are the window's. A screen reader looks through a window's
    // own children on every focus change (for dialogs it might have opened); among 200 of them
    // each Tab was heard a second late.
    block_ = new QWidget(this);
    block_->setObjectName(QStringLiteral("cellBlock"));
    toolkit::setGeometryTwips(block_, QRect(0, 0, kSheetWidth, kBottomRowTop));
    std::array<QLabel*, kCellCount> labels{};
    toolkit::Controls().build(block_, cellRows(cells_, labels));
    for (int number = 1; number <= kCellCount; ++number) {
        connect(cell(number), &toolkit::EntryField::enterPressed, this,
                [this, number] { cellEnterTyped(number); });
        narrowToFit(labels[number - 1]);
    }
    // A cell reaches a pixel into the next column's number label: the fields lie above the
    // labels, or each cell would lose its right border.
    for (toolkit::EntryField* cell : cells_) {
        cell->raise();
    }
}

void TotalWeightSheet::buildBottomRow() {
    using toolkit::ControlKind;
    // Qt names no colour for title-bar text; the highlighted-text colour is its counterpart
    // (the text on the highlight, as caption text is on the caption), white in the usual scheme.
    const toolkit::LabelStyle displayStyle{
        .alignment = Qt::AlignRight | Qt::AlignTop,
        .border = true,
        .background = QApplication::palette().color(QPalette::Active, QPalette::HighlightedText)};
    const toolkit::ControlRow rows[] = {
        {.kind = ControlKind::PushButton,
         .name = "Command2",
         .twips = {240, 5040, 855, 495},
         .text = "归 零",
         .font = buttonFont(10.5),
         .into = &Command2},
        {.kind = ControlKind::PushButton,
         .name = "Command1",
         .twips = {1200, 5040, 855, 495},
         .text = "求 和",
         .font = buttonFont(10.5),
         .into = &Command1},
        {.kind = ControlKind::Label,
         .name = "Label101",
         .twips = {2280, 5040, 1935, 495},
         .font = displayFont(),
         .labelStyle = displayStyle,
         .into = &Label101},
        {.kind = ControlKind::Label,
         .name = "Label102",
         .twips = {4320, 5160, 735, 375},
         .text = QString::fromUtf8(kUnit),
         .font = toolkit::windowFont(toolkit::kSongTi, 12, true)},
        {.kind = ControlKind::PushButton,
         .name = "Command3",
         .twips = {4920, 5040, 1095, 495},
         .text = "退 出",
         .font = buttonFont(12),
         .into = &Command3},
    };
    toolkit::Controls().build(this, rows);
    Label101->setIndent(kDisplayIndent);

    connect(Command1, &QPushButton::clicked, this, &TotalWeightSheet::Command1Clicked);
    connect(Command2, &QPushButton::clicked, this, &TotalWeightSheet::Command2Clicked);
    connect(Command3, &QPushButton::clicked, this, &TotalWeightSheet::Command3Clicked);
}

void TotalWeightSheet::emptyCells() {
    for (toolkit::EntryField* cell : cells_) {
        cell->setText(QString());
    }
}

void TotalWeightSheet::cellEnterTyped(int number) {
    if (number == 1) {
        Command1->setFocus(Qt::OtherFocusReason);
    } else {
        cell(number - 1)->setFocus(Qt::OtherFocusReason);
    }
}

void TotalWeightSheet::Command1Clicked() {
    calculatedCells_ = cellTexts();
    calculation_ = core::totalWeight(calculatedCells_, "总重", kUnit);
    const core::Calculation& calculation = *calculation_;
    const QString shown = QString::fromStdString(calculation.shownText);
    showTotal(shown);
    fields_->result()->recheck();
    // The sum stands in a label that no key reaches: said at once, and kept on the button for a
    // screen reader's "where am I".
    const QString said = calculation.result() ? shown + QLatin1Char(' ') +
                                                    QString::fromStdString(calculation.resultUnit)
                                              : shown;
    fields_->tellResult(said);
    if (record_ && !calculation.rows.empty()) {
        record_->enter(calculation, core::EntryKind::Sheet);
    }
    if (calculation.notes.empty()) {
        fields_->standingNote()->hide();
    } else {
        fields_->standingNote()->showAt(Label101, QString::fromStdString(calculation.noteText()));
    }
}

int TotalWeightSheet::numberOf(const toolkit::EntryField* cell) const {
    return static_cast<int>(std::find(cells_.begin(), cells_.end(), cell) - cells_.begin()) + 1;
}

std::vector<std::string> TotalWeightSheet::cellTexts() const {
    std::vector<std::string> texts;
    texts.reserve(cells_.size());
    for (const toolkit::EntryField* cell : cells_) {
        texts.push_back(cell->text().toStdString());
    }
    return texts;
}

const core::Calculation& TotalWeightSheet::calculationNow() const {
    std::vector<std::string> texts = cellTexts();
    if (!calculation_ || texts != calculatedCells_) {
        calculatedCells_ = std::move(texts);
        calculation_ = core::totalWeight(calculatedCells_, "总重", kUnit);
    }
    return *calculation_;
}

// The filled cells as read and the sum, while the sum shown is the one the cells give.
const core::Calculation* TotalWeightSheet::currentCalculation() const {
    const core::Calculation& calculation = calculationNow();
    if (Label101->text().isEmpty() ||
        Label101->text() != QString::fromStdString(calculation.shownText)) {
        return nullptr;
    }
    return &calculation;
}

void TotalWeightSheet::showTotal(const QString& text) {
    const int room = Label101->contentsRect().width() - kDisplayIndent;
    Label101->setFont(fontThatFits(displayFont(), text, room));
    Label101->setText(text);
}

void TotalWeightSheet::Command2Clicked() {
    emptyCells();
    fields_->tell(QStringLiteral("已清空所有格"));
}

void TotalWeightSheet::Command3Clicked() {
    close();
}

void TotalWeightSheet::enterInRecord() {
    if (!record_) {
        return;
    }
    const core::Calculation& calculation = calculationNow();
    if (calculation.rows.empty()) {
        return;
    }
    record_->enter(calculation, currentCalculation() ? core::EntryKind::Sheet
                                                     : core::EntryKind::UnsummedSheet);
}

void TotalWeightSheet::fillFrom(const core::RecordEntry& entry) {
    {
        const toolkit::UnspokenChanges unread(this);
        emptyCells();
        for (const core::CalculationRow& row : entry.calculation.rows) {
            const int number = QString::fromStdString(row.caption).toInt();
            if (number >= 1 && number <= kCellCount) {
                cell(number)->setText(QString::fromStdString(row.text));
            }
        }
    }
    if (entry.kind == core::EntryKind::Sheet) {
        Command1Clicked();
    }
}

void TotalWeightSheet::closeEvent(QCloseEvent* event) {
    // Nothing typed into the sheet is lost by leaving it.
    enterInRecord();
    // Hidden before the owner comes back, so the two never stand on the screen together; the
    // owner is visible again before Qt asks whether the last window has closed.
    hide();
    if (owner_) {
        owner_->show();
        owner_->activateWindow();
        // The menu that opened the sheet gives the activation back to the owner through the
        // window system, which delivers it after the owner has been hidden. Qt, finding the
        // owner's focus control hidden with it, then moves the owner's focus on to the next
        // control in the Tab order (计算结果 to 归 零, where Enter empties every field).
        if (ownerFocus_ && ownerFocus_->isVisible()) {
            ownerFocus_->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    event->accept();
}

TotalWeightSheet* TotalWeightSheet::open(QWidget* mainWindow,
                                         toolkit::CalculationRecord* record) {
    auto* sheet = new TotalWeightSheet(mainWindow);
    sheet->record_ = record;
    sheet->ownerFocus_ = mainWindow->focusWidget();
    toolkit::centreOver(sheet, mainWindow);
    mainWindow->hide();
    {
        // A reader is told that each of the 200 controls is now shown, one by one, before it
        // reads the window that shows them all: a second and more of silence.
        const toolkit::UnspokenChanges shownWithTheWindow(sheet->block_);
        sheet->show();
    }
    // The sheet stands in for the main window, so it takes the keys as the main window had them;
    // with no window manager to give it the input focus, Qt would take no window for the active
    // one, and a field reached by Tab would not select its number for the digits typed over it.
    sheet->activateWindow();
    sheet->Command1->setFocus(Qt::OtherFocusReason);
    {
        // Emptied before any event is handled, so before a screen reader could read the
        // creation texts; told of, the 100 changes would keep it from saying that the sheet
        // opened for seconds.
        const toolkit::UnspokenChanges unread(sheet);
        sheet->emptyCells();
    }
    return sheet;
}
