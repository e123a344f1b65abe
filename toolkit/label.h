#pragma once
// Labels as the windows draw them: opaque, text wrapped within the box.

#include <QColor>
#include <QLabel>
#include <optional>

class QLineEdit;

namespace toolkit {

struct LabelStyle {
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool border = false;               // a single line around the box
    std::optional<QColor> background;  // else the system's 3-D face colour
    // Lines break only at blanks, so that a run of Chinese characters stays on one line (Qt would
    // break between any two of them), and a slanted last glyph keeps its overhang inside the box.
    bool breakOnlyAtBlanks = false;
};

// A label named `name` (its objectName), placed in twips inside `parent`.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                  const LabelStyle& style = {});

// A label beside `field` whose text is also the field's accessible name, such as a cell's number.
// A screen reader presents an empty field by its name, so the label has none while the field is
// empty: a review of the screen reads each name once, and beside a value, whose value it is.
QLabel* makeLabelOfField(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                         QLineEdit* field, const LabelStyle& style = {});

// Draws the label's Latin letters and digits in toolkit::distinctLatinFace, where there is one,
// and everything else as before: its own font's size, baseline and line height stay. For the
// one-line, top-left aligned captions; a text that would not fit on one line is left to Qt.
void drawLatinApart(QLabel* label);

// The lines `text` takes in a box `width` pixels wide when it breaks only at blanks: the blanks
// at a break are dropped, a word wider than the box alone is broken where it must. Widths are
// those of the glyphs' ink, italic overhang included.
QStringList linesBrokenAtBlanks(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace toolkit
