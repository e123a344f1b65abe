/*
 * Builds a line edit for each row of kTitleFields and reads them back into a TitleBlock. ask()
 * runs the dialog modally and hands back the block on OK or nothing on Cancel; it does not store
 * the block for the run.
 */
#include "report/title_block_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "toolkit/window_icon.h"

namespace report {

TitleBlockDialog::TitleBlockDialog(const TitleBlock& shown, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("titleBlockDialog"));
    setWindowTitle(QStringLiteral("计算书标题栏"));
    setWindowIcon(toolkit::windowIcon("form1"));

    auto* form = new QFormLayout;
    for (const TitleFieldInfo& info : kTitleFields) {
        const QString caption = QString::fromUtf8(info.caption);
        auto* edit = new QLineEdit(shown[info.field], this);
        edit->setObjectName(QStringLiteral("titleField%1").arg(static_cast<int>(info.field)));
        edit->setAccessibleName(caption);
        // Caption 工程名称 with key G gives 工程名称(&G)：, so Alt+G moves the focus to the buddy edit.
        auto* label = new QLabel(
            QStringLiteral("%1(&%2)：").arg(caption).arg(QLatin1Char(info.accessKey)), this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        // Indexed by the field and not by the row, so titleBlock() can copy slot for slot whatever
        // the table's order.
        edits_[static_cast<std::size_t>(info.field)] = edit;
    }
    auto* said = new QLabel(QStringLiteral("印在计算书每页的页首，可以留空。"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("titleBlockButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(said);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

TitleBlock TitleBlockDialog::titleBlock() const {
    TitleBlock block;
    for (std::size_t i = 0; i < kTitleFieldCount; ++i) {
        // Relies on the constructor having filled every slot. Blanks alone are trimmed to an empty
        // value.
        block.values[i] = edits_[i]->text().trimmed();
    }
    return block;
}

std::optional<TitleBlock> TitleBlockDialog::ask(QWidget* parent, const TitleBlock& shown) {
    TitleBlockDialog dialog(shown, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.titleBlock();
}

}  // namespace report
