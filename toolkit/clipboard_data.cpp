#include "toolkit/clipboard_data.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <string>

#include "core/clipboard_text.h"
#include "core/copied_table.h"
#include "core/pasted_table.h"

namespace toolkit {
namespace {

// The forms by their names on X11, as LibreOffice gives them, and as Qt names the registered
// formats of Windows. A paste takes a form by its name less the parameters, which other
// programs may write otherwise; text/html is what Qt makes of Windows' "HTML Format".
const QString kX11Sylk = QStringLiteral("application/x-openoffice-sylk");
const QString kX11Html = QStringLiteral("application/x-openoffice-html-simple");
const QString kWindowsSylk = QStringLiteral("application/x-qt-windows-mime;value=\"Sylk\"");
const QString kWindowsHtml = QStringLiteral("application/x-qt-windows-mime;value=\"HTML Format\"");
const QString kHtml = QStringLiteral("text/html");

// Calc on X11 reads the HTML form under LibreOffice's own name, and needs its CF_HTML header
// there; text/html would bring its import dialog on every paste, so it is not offered. On
// Windows Qt writes text/html as "HTML Format" with that header itself.
#ifdef Q_OS_WIN
constexpr bool kHtmlWithHeader = false;
const QString kHtmlFormat = kHtml;
const QString kSylkFormat = kWindowsSylk;
#else
constexpr bool kHtmlWithHeader = true;
const QString kHtmlFormat = kX11Html + QStringLiteral(";windows_formatname=\"HTML Format\"");
const QString kSylkFormat = kX11Sylk + QStringLiteral(";windows_formatname=\"Sylk\"");
#endif

std::string utf8(const QString& text) {
    return text.toStdString();
}

QByteArray bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The first of `names` that `pasted` offers, by its whole name or with parameters after ";".
QByteArray offered(const QMimeData& pasted, const QStringList& names) {
    const QStringList formats = pasted.formats();
    for (const QString& name : names) {
        for (const QString& format : formats) {
            if (format.compare(name, Qt::CaseInsensitive) == 0 ||
                format.startsWith(name + QLatin1Char(';'), Qt::CaseInsensitive)) {
                return pasted.data(format);
            }
        }
    }
    return {};
}

}  // namespace

void copySelection(const QLineEdit* field) {
    if (field->hasSelectedText() && field->echoMode() == QLineEdit::Normal) {
        QGuiApplication::clipboard()->setMimeData(copiedText(field->selectedText()));
    }
}

QMimeData* copiedTable(const std::vector<core::TableRow>& rows) {
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(core::tableText(rows)));
    data->setData(kSylkFormat, bytes(core::sylkTable(rows)));
    const std::string html = core::htmlTable(rows);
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

QAction* standardMenuAction(const QMenu* menu, const char* qtText) {
    // The text is followed by a tab and its shortcut.
    const QString text = QCoreApplication::translate("QLineEdit", qtText);
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == text) {
            return action;
        }
    }
    return nullptr;
}

void copySelectionAsText(QMenu* menu, QLineEdit* field) {
    if (QAction* copy = standardMenuAction(menu, "&Copy")) {
        QObject::disconnect(copy, &QAction::triggered, field, nullptr);
        QObject::connect(copy, &QAction::triggered, field, [field] { copySelection(field); });
    }
}

QStringList enteredValues(const QMimeData& pasted) {
    const std::string text = utf8(pasted.text());
    const QByteArray sylk = offered(pasted, {kX11Sylk, kWindowsSylk});
    const QByteArray html = offered(pasted, {kHtml, kX11Html, kWindowsHtml});
    QStringList entered;
    for (const std::string& value : core::enteredValues(core::PastedFormats{
             text, std::string_view(sylk.constData(), static_cast<std::size_t>(sylk.size())),
             std::string_view(html.constData(), static_cast<std::size_t>(html.size()))})) {
        entered << QString::fromStdString(value);
    }
    return entered;
}

QString withoutInvisibles(const QString& text) {
    return QString::fromStdString(core::withoutInvisibles(utf8(text)));
}

}  // namespace toolkit
