#pragma once
// Check boxes as the windows use them: the box alone, no caption, placed in twips. The box is
// drawn at most 13 pixels square, as on Windows, for whose box the layouts were made: Fusion's
// 14 would lose its edge in a 13-pixel control.

#include <QCheckBox>
#include <QRect>

namespace toolkit {

// A check box named `name` (its objectName), placed in twips inside `parent`.
QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QRect& twips);

}  // namespace toolkit
