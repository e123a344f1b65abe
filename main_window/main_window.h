#pragma once
// Form1, the calculator's main window: the menu bar, the shared field rows that the eight mode
// commands lay out, the choice pair, Compute and Reset, and Enter navigation between the fields.

#include <QMainWindow>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation.h"
#include "main_window/main_window_controls.h"

class QCheckBox;

namespace toolkit {
class DrawingSurface;
class EntryField;
class FieldChain;
}  // namespace toolkit

class MainWindow : public QMainWindow, private Form1Controls {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The mode number as text, "1" to "8"; empty until the first mode command.
    const QString& tag() const { return Tag; }

private slots:
    void mwyClicked();
    void mwlClicked();
    void mwzClicked();
    void myjClicked();
    void myrClicked();
    void RJJSClicked();
    void JTHMClicked();
    void PGHMClicked();
    void HRHMClicked();
    void ZCClicked();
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
    void setUpMode(const char* command);
    void setBox(const char* box, bool ticked);
    void setResultUnit(const QString& unit);
    void moveFocusOnEnter(const toolkit::EntryField* from);
    QWidget* nextInEnterOrder(const toolkit::EntryField* from) const;
    std::vector<toolkit::EntryField*> enterOrderFrom(toolkit::EntryField* from) const;
    core::Snapshot snapshot() const;
    void labelCalculation();
    core::CalculationInput calculationInput(core::Snapshot inputs) const;
    // The calculation the fields give now; made anew only when they changed since the last.
    const core::Calculation& calculationNow() const;
    bool showsResultOf(const core::Calculation& calculation) const;
    QString densityText() const;
    QString captionOf(const toolkit::EntryField* field) const;
    QString modeSaid() const;
    QString resultSaid(const QString& result, const QString& unit) const;
    std::optional<std::vector<core::TableRow>> currentCalculation() const;

    QString Tag;
    toolkit::DrawingSurface* surface_ = nullptr;
    // Null until the first mode command.
    toolkit::FieldChain* fields_ = nullptr;
    // What the mode's calculation shows its fields and its choice under.
    std::vector<core::ShownField> shownFields_;
    std::vector<std::pair<const QCheckBox*, std::string>> choices_;
    // The last calculation made, by Compute or by asking whether the result shown still stands.
    mutable std::optional<core::Calculation> calculation_;
};
