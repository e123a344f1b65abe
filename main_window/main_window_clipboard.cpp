// Form1 and the clipboard: several pasted values spread over the mode's fields, and a whole
// calculation copied out as rows a spreadsheet takes as columns.

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <optional>
#include <variant>

#include "core/clipboard_text.h"
#include "core/compute.h"
#include "core/numeric_text.h"
#include "main_window/main_window.h"
#include "main_window/mode_layouts.h"
#include "toolkit/entry_field.h"
#include "toolkit/field_chain.h"
#include "toolkit/hint.h"
#include "toolkit/whole_number.h"

namespace {

const mode_layouts::Row& rowOf(const QWidget* field) {
    const auto& rows = mode_layouts::rows();
    return *std::find_if(rows.begin(), rows.end(), [&](const mode_layouts::Row& row) {
        return field->objectName() == QLatin1String(row.field);
    });
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// A menu caption without its access key: "圆桶重量&Y" → "圆桶重量".
QString withoutAccessKey(QString caption) {
    const qsizetype mark = caption.lastIndexOf(QLatin1Char('&'));
    if (mark >= 0 && mark == caption.size() - 2) {
        caption.truncate(mark);
    }
    return caption.remove(QLatin1Char('&'));
}

}  // namespace

void MainWindow::buildClipboardCommands() {
    auto* copyCalculation = new QAction(QStringLiteral("复制整个计算"), this);
    copyCalculation->setObjectName(QStringLiteral("copyCalculation"));
    copyCalculation->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    addAction(copyCalculation);
    connect(copyCalculation, &QAction::triggered, this, &MainWindow::copyCalculationTriggered);

    toolkit::giveOutWholeNumber(Text5);
    Text5->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Text5, &QWidget::customContextMenuRequested, this, &MainWindow::showResultMenu);
}

// The line edit's own menu, and the calculation below it.
void MainWindow::showResultMenu(const QPoint& at) {
    QMenu* menu = Text5->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("resultMenu"));
    menu->addSeparator();
    menu->addAction(findChild<QAction*>(QStringLiteral("copyCalculation")));
    menu->popup(Text5->mapToGlobal(at));
}

// From the field pasted into on, in the Enter order of the mode, one value a field; all or none.
void MainWindow::valuesPasted(toolkit::EntryField* into, const QStringList& values) {
    const std::vector<toolkit::EntryField*> fields = enterOrderFrom(into);
    if (std::ssize(fields) < values.size()) {
        pasteHint_->showAt(into,
                           QStringLiteral("剪贴板里有 %1 个数值，从此框起只有 %2 个框：未粘贴")
                               .arg(values.size())
                               .arg(fields.size()));
        return;
    }
    toolkit::fillInOrder(fields, values);
}

// One line for each shown input field whose text holds digits beyond those read, e.g.
// "圆柱体外径（D）读作 219".
QStringList MainWindow::fieldsReadShort() const {
    QStringList lines;
    if (Tag.isEmpty()) {
        return lines;
    }
    for (toolkit::EntryField* field : enterOrderFrom(Text1)) {
        const std::string text = utf8(field->text());
        const std::optional<double> value = core::readField(text);
        if (value && core::readsFewerDigitsThanShown(text)) {
            lines << control<QLabel>(rowOf(field).caption)->text().trimmed() +
                         QStringLiteral("读作 ") +
                         QString::fromStdString(core::numberToText(*value));
        }
    }
    return lines;
}

// The mode, each input as read with its unit, the ticked choice and the result, but only while
// the result shown is the one the inputs give: a copied calculation must not pair new inputs
// with an old result.
void MainWindow::copyCalculationTriggered() {
    if (Tag.isEmpty()) {
        return;
    }
    const core::Outcome outcome = core::compute(snapshot());
    const auto* result = std::get_if<core::Result>(&outcome);
    if (!result || Text5->text() != QString::fromStdString(result->text) ||
        Label9->text() != QString::fromStdString(result->unit)) {
        pasteHint_->showAt(Command1, QStringLiteral("请先按 计算结果，再复制整个计算"));
        return;
    }

    std::vector<core::TableRow> rows;
    const auto& layouts = mode_layouts::modeLayouts();
    const auto layout = std::find_if(layouts.begin(), layouts.end(), [&](const auto& candidate) {
        return QString::number(candidate.mode) == Tag;
    });
    rows.push_back(
        {utf8(withoutAccessKey(findChild<QAction*>(QLatin1String(layout->command))->text())), "",
         ""});
    for (toolkit::EntryField* field : enterOrderFrom(Text1)) {
        const mode_layouts::Row& row = rowOf(field);
        const auto* unit = control<QLabel>(row.unit);
        rows.push_back({utf8(control<QLabel>(row.caption)->text().trimmed()),
                        core::numberToText(core::readField(utf8(field->text())).value_or(0)),
                        unit->isVisibleTo(this) ? utf8(unit->text()) : ""});
    }
    for (const mode_layouts::Row& row : mode_layouts::rows()) {
        if (row.box && control<QCheckBox>(row.box)->isVisibleTo(this) &&
            control<QCheckBox>(row.box)->isChecked()) {
            rows.push_back({utf8(control<QLabel>(row.caption)->text().trimmed()), "", ""});
        }
    }
    rows.push_back({utf8(Command1->text()), result->text, result->unit});
    QGuiApplication::clipboard()->setText(QString::fromStdString(core::tableText(rows)));
}
