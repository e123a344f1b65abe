#pragma once
// The SYLK form of what the program put on the clipboard, by the name it has on this platform:
// LibreOffice's on X11 (…;windows_formatname="Sylk"), Qt's name of the registered format on
// Windows (…;value="Sylk").

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace copied_forms {

inline QByteArray sylkOnClipboard() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    for (const QString& format : data->formats()) {
        if (format.endsWith(QStringLiteral("\"Sylk\""))) {
            return data->data(format);
        }
    }
    return {};
}

}  // namespace copied_forms
