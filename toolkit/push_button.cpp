#include "toolkit/push_button.h"

#include "toolkit/geometry.h"

namespace toolkit {

QPushButton* makePushButton(QWidget* parent, const char* name, const QString& text,
                            const QRect& twips) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(button, twips);
    // Outside a dialog an auto-default button only makes Enter press it while it has the focus;
    // it becomes no window's default button.
    button->setAutoDefault(true);
    return button;
}

}  // namespace toolkit
