#include "toolkit/application_style.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>

#include "toolkit/window_icon.h"

namespace toolkit {

namespace {

class NamedFormatStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
            // The same arrows as Qt's common style draws, from the same files.
            const bool rtl = widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
            QIcon icon;
            for (const int size : {8, 16, 32}) {
                const QString file =
                    QStringLiteral(
                        ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
                        .arg(rtl ? QStringLiteral("rtl-") : QString())
                        .arg(size);
                if (QFile::exists(file)) {
                    icon.addPixmap(QPixmap::fromImage(readPng(file)));
                }
            }
            if (!icon.isNull()) {
                return icon;
            }
        }
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
};

}  // namespace

void installApplicationStyle() {
    QApplication::setStyle(new NamedFormatStyle);
}

}  // namespace toolkit
