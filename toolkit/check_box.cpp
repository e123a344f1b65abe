#include "toolkit/check_box.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

#include "toolkit/application_style.h"
#include "toolkit/geometry.h"

namespace toolkit {

namespace {

// The layouts were made for the 13-pixel box of Windows.
constexpr int kWindowsIndicator = 13;

class IndicatorFitsStyle : public QProxyStyle {
public:
    explicit IndicatorFitsStyle(QStyle* base) : QProxyStyle(base) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (widget && (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight)) {
            // Square, as wide as the control at most, and alike in every box of a window.
            return qMin(qMin(size, kWindowsIndicator), widget->width());
        }
        return size;
    }
};

QStyle* indicatorFitsStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new IndicatorFitsStyle(createBaseStyle());
        style->setParent(qApp);  // one for all boxes, gone with the application
    }
    return style;
}

}  // namespace

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QRect& twips) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(box, twips);
    box->setStyle(indicatorFitsStyle());
    return box;
}

}  // namespace toolkit
