#pragma once
// Push buttons as the windows use them: pressed by a click, or by Space or Enter while they hold
// the focus, also outside dialogs, where Qt's buttons ignore Enter.

#include <QPushButton>
#include <QRect>

namespace toolkit {

// A button named `name` (its objectName), placed in twips inside `parent`.
QPushButton* makePushButton(QWidget* parent, const char* name, const QString& text,
                            const QRect& twips);

}  // namespace toolkit
