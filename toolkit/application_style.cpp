#include "toolkit/application_style.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include "toolkit/window_icon.h"

namespace toolkit {

namespace {

// An icon of images each declared at a size, picked as Qt's own icons pick among files added with
// a size: the smallest declared size that covers the request, else the largest; each image then
// scaled down only to fit, and greyed for a disabled control, by Qt.
class DeclaredSizesIcon : public QIconEngine {
public:
    void add(const QSize& declared, const QPixmap& pixmap) {
        entries_.append({declared, QIcon(pixmap)});
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pick(size).pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        pick(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pick(size).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Entry& entry : entries_) {
            sizes << entry.declared;
        }
        return sizes;
    }
    bool isNull() override { return entries_.isEmpty(); }
    QIconEngine* clone() const override { return new DeclaredSizesIcon(*this); }

private:
    struct Entry {
        QSize declared;
        QIcon image;
    };

    static qint64 area(const QSize& size) { return qint64(size.width()) * size.height(); }

    QIcon pick(const QSize& size) const {
        const Entry* smallestCovering = nullptr;
        const Entry* largest = nullptr;
        for (const Entry& entry : entries_) {
            const qint64 own = area(entry.declared);
            if (own >= area(size) &&
                (!smallestCovering || own < area(smallestCovering->declared))) {
                smallestCovering = &entry;
            }
            if (!largest || own > area(largest->declared)) {
                largest = &entry;
            }
        }
        const Entry* best = smallestCovering ? smallestCovering : largest;
        return best ? best->image : QIcon();
    }

    QList<Entry> entries_;
};

class NamedFormatStyle : public QProxyStyle {
public:
    explicit NamedFormatStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
            // The same arrows as Qt's common style draws, from the same files, declared at the
            // same sizes: their own, or, in Qt 6.8's style, which added the 128-pixel one, the
            // square of the size the file is named by.
            const bool rtl = widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
            const QString pattern =
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1%2.png")
                    .arg(rtl ? QStringLiteral("rtl-") : QString());
            const bool square = QFile::exists(pattern.arg(128));
            auto* icon = new DeclaredSizesIcon;
            for (const int size : {8, 16, 32, 128}) {
                if (QFile::exists(pattern.arg(size))) {
                    const QPixmap image = QPixmap::fromImage(readPng(pattern.arg(size)));
                    icon->add(square ? QSize(size, size) : image.size(), image);
                }
            }
            if (!icon->isNull()) {
                return QIcon(icon);
            }
            delete icon;
        }
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
};

}  // namespace

QStyle* createBaseStyle() {
    const QStyle* drawn = QApplication::style();
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(drawn)) {
        drawn = proxy->baseStyle();
    }
    // Qt 6.8 picks its windows11 style on Windows 11, with other shapes and the system's dark
    // colours; the windows keep the windowsvista look and light colours they had with Qt 6.4.
    QString name = drawn->name();
    if (name.compare(QLatin1String("windows11"), Qt::CaseInsensitive) == 0) {
        name = QStringLiteral("windowsvista");
    }
    return QStyleFactory::create(name);
}

void installApplicationStyle() {
    QApplication::setStyle(new NamedFormatStyle(createBaseStyle()));
}

}  // namespace toolkit
