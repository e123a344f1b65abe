#include "toolkit/label.h"

#include "toolkit/geometry.h"

namespace toolkit {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                  const LabelStyle& style) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(label, twips);
    label->setAlignment(style.alignment);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, style.background.value_or(palette.color(QPalette::Button)));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    if (style.border) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    return label;
}

}  // namespace toolkit
