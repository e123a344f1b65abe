/*
 * Builds the message box on the stack and blocks in exec(), so it is gone on return.
 */
#include "toolkit/message_box.h"

#include <QMessageBox>

namespace toolkit {

void showMessage(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("toolkitMessageBox"));
    box.exec();
}

}  // namespace toolkit
