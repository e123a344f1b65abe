#pragma once
// Labels as the windows draw them: opaque, text wrapped within the box.

#include <QColor>
#include <QLabel>
#include <optional>

namespace toolkit {

struct LabelStyle {
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;               // a single sunken border
    std::optional<QColor> background;  // else the system's 3-D face colour
};

// A label named `name` (its objectName), placed in twips inside `parent`.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                  const LabelStyle& style = {});

}  // namespace toolkit
