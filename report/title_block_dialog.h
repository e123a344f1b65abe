#pragma once
// 计算书标题栏: the dialog that fills in the title block, a line edit a field.

#include <QDialog>
#include <array>
#include <optional>

#include "report/title_block.h"

class QLineEdit;

namespace report {

class TitleBlockDialog final : public QDialog {
    Q_OBJECT
public:
    TitleBlockDialog(const TitleBlock& shown, QWidget* parent);

    TitleBlock titleBlock() const;

    // Shows the dialog over `parent` with `shown` in it; the block as accepted, or nullopt.
    static std::optional<TitleBlock> ask(QWidget* parent, const TitleBlock& shown);

private:
    std::array<QLineEdit*, kTitleFieldCount> edits_{};
};

}  // namespace report
