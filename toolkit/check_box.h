#pragma once
// Check boxes as the windows use them: the box alone, no caption, placed in twips. Where the
// style's box is wider than the control (Fusion's is 14 pixels, a Windows box 13), it is drawn
// smaller so that it shows whole.

#include <QCheckBox>
#include <QRect>

namespace toolkit {

// A check box named `name` (its objectName), placed in twips inside `parent`.
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QRect& twips);

}  // namespace toolkit
