#include "toolkit/field_chain.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <memory>
#include <optional>
#include <string>

#include "core/clipboard_text.h"
#include "core/pasted_table.h"
#include "toolkit/announcer.h"
#include "toolkit/clipboard_data.h"
#include "toolkit/entry_field.h"
#include "toolkit/hint.h"
#include "toolkit/shown_result.h"
#include "toolkit/unspoken_changes.h"

namespace toolkit {
namespace {

Hint* makeNote(const FieldChain::Settings& settings, Hint::Stay stay, const char* name) {
    auto* note = new Hint(settings.notesParent, stay);
    note->setObjectName(QLatin1String(name));
    if (settings.notesFont) {
        note->setFont(*settings.notesFont);
    }
    return note;
}

// values[i] into fields[i] as one edit: Undo in any of the fields takes back every field it
// changed that nothing has changed since, and Redo puts them back.
void fillInOrder(const std::vector<FieldChain::NamedField>& fields, const QStringList& values) {
    std::vector<QPointer<EntryField>> changed;
    for (qsizetype i = 0; i < values.size(); ++i) {
        EntryField* field = fields[static_cast<std::size_t>(i)].field;
        if (field->text() != values[i]) {
            field->replaceText(values[i]);
            changed.emplace_back(field);
        }
    }
    const auto edit = std::make_shared<JointEdit>(changed);
    for (const QPointer<EntryField>& field : changed) {
        field->joinEdit(edit);
    }
}

}  // namespace

FieldChain::FieldChain(const Window& window, Settings settings)
    : QObject(settings.window),
      window_(window),
      settings_(std::move(settings)),
      standingNote_(makeNote(settings_, Hint::Stay::UntilHidden, settings_.standingNoteName)),
      briefNote_(makeNote(settings_, Hint::Stay::Briefly, "pasteHint")),
      result_(new ShownResult(
          settings_.resultDisplay, [this] { return window_.currentCalculation() != nullptr; },
          [this] { refuseCopy(QStringLiteral("结果")); })) {
    // "Where am I" on the compute button says an old result is old; a failure it tells is not.
    connect(result_, &ShownResult::shownOld, this, [this](bool old) {
        if (!resultSaid_.isEmpty()) {
            describeForReader(settings_.computeButton, old ? resultSaid_ + kOldMark : resultSaid_);
        }
    });
    auto* copy = new QAction(QStringLiteral("复制整个计算"), settings_.window);
    copy->setObjectName(QLatin1String(settings_.copyCommandName));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    settings_.window->addAction(copy);
    connect(copy, &QAction::triggered, this, &FieldChain::copyCalculation);
}

void FieldChain::addField(EntryField* field) {
    connect(field, &EntryField::valuesPasted, this,
            [this, field](const QStringList& values) { spread(field, values); });
    // The note on the last result stands as long as what it was computed from.
    connect(field, &QLineEdit::textChanged, standingNote_, &QWidget::hide);
    connect(field, &QLineEdit::textChanged, result_, &ShownResult::recheck);
}

// From the field pasted into on, in the Enter order, one value a field; all or none.
void FieldChain::spread(EntryField* into, const QStringList& values) {
    const std::vector<NamedField> fields = window_.fieldsFrom(into);
    if (std::ssize(fields) < values.size()) {
        briefNote_->showAt(into, QStringLiteral("剪贴板里有 %1 个数值，从此%2起只有 %3 %4：未粘贴")
                                     .arg(values.size())
                                     .arg(settings_.fieldWord)
                                     .arg(fields.size())
                                     .arg(settings_.fieldsCounted));
        return;
    }
    fillInOrder(fields, values);
    // The paste filled fields the user is not on: where the values went is heard, not seen.
    tell(QStringLiteral("已粘贴 %1 个数值：%2到%3")
             .arg(values.size())
             .arg(fields.front().name)
             .arg(fields[static_cast<std::size_t>(values.size() - 1)].name));
}

void FieldChain::tellResult(const QString& said) {
    tell(said);
    describeResult(said);
    resultSaid_ = said;
}

void FieldChain::describeResult(const QString& text) {
    resultSaid_.clear();
    describeForReader(settings_.computeButton, text);
}

// A copied calculation must not pair new inputs with an old result.
void FieldChain::copyCalculation() {
    const core::Calculation* calculation = window_.currentCalculation();
    if (!calculation) {
        refuseCopy(QStringLiteral("整个计算"));
        return;
    }
    QGuiApplication::clipboard()->setMimeData(copiedTable(calculation->table()));
    tell(QStringLiteral("已复制整个计算"));
}

void FieldChain::refuseCopy(const QString& what) {
    briefNote_->showAt(
        settings_.refusedCopyNoteAt,
        QStringLiteral("请先按 %1，再复制%2").arg(settings_.computeButton->text(), what));
}

void FieldChain::tell(const QString& text) {
    announce(settings_.window, text);
}

void FieldChain::tellOnceActive(const QString& text) {
    announceOnceActive(settings_.window, text);
}

}  // namespace toolkit
