#include "toolkit/copied_data.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <string>

#include "core/clipboard_text.h"
#include "core/copied_table.h"

namespace toolkit {
namespace {

// Calc on X11 reads the HTML format under LibreOffice's own name, and needs its CF_HTML header
// there; text/html would bring its import dialog on every paste, so it is not offered. On
// Windows Qt writes text/html as "HTML Format" with that header itself, and names any other
// registered format through its x-qt-windows-mime type.
#ifdef Q_OS_WIN
constexpr bool kHtmlWithHeader = false;
const QString kHtmlFormat = QStringLiteral("text/html");
const QString kSylkFormat = QStringLiteral("application/x-qt-windows-mime;value=\"Sylk\"");
#else
constexpr bool kHtmlWithHeader = true;
const QString kHtmlFormat =
    QStringLiteral("application/x-openoffice-html-simple;windows_formatname=\"HTML Format\"");
const QString kSylkFormat =
    QStringLiteral("application/x-openoffice-sylk;windows_formatname=\"Sylk\"");
#endif

std::vector<core::TableRow> tableRows(const std::vector<CopiedRow>& rows) {
    std::vector<core::TableRow> table;
    for (const CopiedRow& row : rows) {
        table.push_back(
            {row.caption.toStdString(), row.value.toStdString(), row.unit.toStdString()});
    }
    return table;
}

QByteArray bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

void copySelection(const QLineEdit* field) {
    if (field->hasSelectedText() && field->echoMode() == QLineEdit::Normal) {
        QGuiApplication::clipboard()->setMimeData(copiedText(field->selectedText()));
    }
}

class SelectionCopy : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
            field->hasSelectedText()) {
            copySelection(field);
            return true;
        }
        return false;
    }
};

}  // namespace

QMimeData* copiedTable(const std::vector<CopiedRow>& rows) {
    const std::vector<core::TableRow> table = tableRows(rows);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(core::tableText(table)));
    data->setData(kSylkFormat, bytes(core::sylkTable(table)));
    const std::string html = core::htmlTable(table);
    data->setData(kHtmlFormat, bytes(kHtmlWithHeader ? core::withHtmlClipboardHeader(html) : html));
    return data;
}

QMimeData* copiedText(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    const std::string number = text.toStdString();
    if (core::shownNumberFormat(number)) {
        data->setData(kSylkFormat, bytes(core::sylkTable({{number, {}, {}}})));
    }
    return data;
}

void copySelectionAsText(QLineEdit* field) {
    field->installEventFilter(new SelectionCopy(field));
}

void copySelectionAsText(QMenu* menu, QLineEdit* field) {
    // Qt names the menu's actions by their texts alone: "&Copy" and its shortcut, translated.
    const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == copy) {
            QObject::disconnect(action, &QAction::triggered, field, nullptr);
            QObject::connect(action, &QAction::triggered, field, [field] { copySelection(field); });
        }
    }
}

}  // namespace toolkit
