#pragma once
// Form1, the calculator's main window: the menu bar, the shared field rows that the eight mode
// commands lay out, the choice pair, Compute and Reset, and Enter navigation between the fields.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation.h"
#include "core/modes.h"
#include "core/record.h"
#include "main_window/main_window_controls.h"
#include "toolkit/field_chain.h"

class QCheckBox;
class RecordWindow;
class TotalWeightSheet;

namespace toolkit {
class CalculationRecord;
class DrawingSurface;
class EntryField;
}  // namespace toolkit

class MainWindow : public QMainWindow, private Form1Controls, private toolkit::FieldChain::Window {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The mode number as text, "1" to "8"; empty until the first mode command.
    const QString& tag() const { return Tag; }

    // The calculations of this run, which Compute and the total-weight sheets enter.
    toolkit::CalculationRecord* record() const { return record_; }
    // The record window, opened by 计算记录 (Ctrl+H); null until then and once it is closed.
    RecordWindow* recordWindow() const;
    // Brings a calculation of the record back: a mode's into this window, computed again; a
    // sheet's into a new total-weight sheet. An open sheet is left first, which enters it.
    void bringBack(const core::RecordEntry& entry);

private slots:
    void mwzClicked();
    void ZCClicked();
    void jsjlClicked();  // 计算记录
    void Command1Clicked();
    void Command2Clicked();
    void Check1Toggled(bool ticked);
    void Check2Toggled(bool ticked);
    void copyFormulaTriggered();  // 复制计算式 in the result field's menu

private:
    void buildMenus();
    // The controls past the banner, with the handlers and the state the window starts in.
    void buildRestOfWindow();
    void setTabOrderChain();
    void connectHandlers();
    void buildResultMenu();
    void showResultMenu(const QPoint& at);
    void setUpMode(const core::Mode& mode);
    TotalWeightSheet* openSheet();
    void bringBackMode(const core::RecordEntry& entry);
    void emptyFor(const core::Mode& mode);
    void showControlsOf(const core::Mode& mode);
    void showDiagramOf(const core::Mode& mode);
    void nameRowsOf(const core::Mode& mode);
    void setChoicePair(core::ChoicePair choice);
    void setResultUnit(const QString& unit);
    void moveFocusOnEnter(const toolkit::EntryField* from);
    // The mode's fields, top to bottom: the order Enter walks them in before Compute.
    std::vector<toolkit::EntryField*> modeFields() const;
    core::Snapshot snapshot() const;
    void labelCalculation();
    core::CalculationInput calculationInput(core::Snapshot inputs) const;
    // The calculation the fields give now; made anew only when they changed since the last.
    const core::Calculation& calculationNow() const;
    QString densityText() const;
    QString captionOf(const toolkit::EntryField* field) const;
    QString modeSaid() const;
    QString resultSaid(const QString& result, const QString& unit) const;

    // What the field chain asks of the window.
    std::vector<toolkit::FieldChain::NamedField> fieldsFrom(
        toolkit::EntryField* from) const override;
    const core::Calculation* currentCalculation() const override;
    std::vector<core::RecordEntry> shownEntries() const;

    // Null until the first mode command; Tag shows its number.
    const core::Mode* mode_ = nullptr;
    QString Tag;
    toolkit::DrawingSurface* surface_ = nullptr;
    // Null until the first mode command.
    toolkit::FieldChain* fields_ = nullptr;
    // What the mode's calculation shows its fields and its choice under.
    std::vector<core::ShownField> shownFields_;
    std::vector<std::pair<const QCheckBox*, std::string>> choices_;
    // The last calculation made, by Compute or by asking whether the result shown still stands.
    mutable std::optional<core::Calculation> calculation_;
    toolkit::CalculationRecord* record_ = nullptr;
    QPointer<RecordWindow> recordWindow_;
    QPointer<TotalWeightSheet> sheet_;
};
