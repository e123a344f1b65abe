#pragma once

#include <QString>

class QWidget;

namespace toolkit {

// A modal box with the text, the caption, no icon and a single OK button; returns on OK.
void showMessage(QWidget* parent, const QString& caption, const QString& text);

}  // namespace toolkit
