#pragma once
// The total-weight sheet FORM2: 100 weight cells and their sum.

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/record.h"
#include "toolkit/field_chain.h"

class QCloseEvent;
class QLabel;
class QPushButton;
namespace toolkit {
class CalculationRecord;
class EntryField;
}  // namespace toolkit

class TotalWeightSheet : public QWidget, private toolkit::FieldChain::Window {
    Q_OBJECT
public:
    static constexpr int kCellCount = 100;

    // Created holding "0000.00" in every cell and an empty sum display; `owner` is the window
    // the sheet is centred over and hands back to when it is left.
    explicit TotalWeightSheet(QWidget* owner);

    // Creates a fresh sheet, hides `mainWindow`, shows the sheet centred over it with the focus
    // on the Sum button and every cell empty. Leaving the sheet (Exit or its close box) discards
    // it and shows `mainWindow` again, with the focus where it was. Returns the new sheet, which
    // owns itself. Each sum, and leaving it with any cell filled, enters the sheet in `record`.
    static TotalWeightSheet* open(QWidget* mainWindow, toolkit::CalculationRecord* record = nullptr);

    // The cells of a sheet in the record, each row's caption its cell's number; summed as well
    // for a summed sheet, which enters nothing new.
    void fillFrom(const core::RecordEntry& entry);

    toolkit::EntryField* cell(int number) const { return cells_.at(number - 1); }  // 1 to 100

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void Command1Clicked();  // 求 和
    void Command2Clicked();  // 归 零
    void Command3Clicked();  // 退 出

private:
    void buildCells();
    void buildBottomRow();
    void emptyCells();
    void cellEnterTyped(int number);
    void showTotal(const QString& text);
    // Enters the sheet as it stands, if any cell is filled: summed if the sum shown is the cells'.
    void enterInRecord();
    int numberOf(const toolkit::EntryField* cell) const;
    std::vector<std::string> cellTexts() const;
    // The sum the cells give now; made anew only when they changed since the last.
    const core::Calculation& calculationNow() const;

    // What the field chain asks of the sheet.
    std::vector<toolkit::FieldChain::NamedField> fieldsFrom(
        toolkit::EntryField* from) const override;
    const core::Calculation* currentCalculation() const override;

    QPointer<QWidget> owner_;
    QPointer<toolkit::CalculationRecord> record_;
    // The owner's focus control when the sheet opened, given back with the owner.
    QPointer<QWidget> ownerFocus_;
    std::array<toolkit::EntryField*, kCellCount> cells_{};
    QWidget* block_ = nullptr;  // the cells and their number labels
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label101 = nullptr;
    // The cells in their Enter order, with the notes on the last sum and on the last paste.
    toolkit::FieldChain* fields_ = nullptr;
    // The last sum made, by 求 和 or by asking whether the sum shown still stands, and its cells.
    mutable std::optional<core::Calculation> calculation_;
    mutable std::vector<std::string> calculatedCells_;
};
