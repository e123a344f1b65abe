/*
 * Makes opaque labels placed in twips, paints two special kinds of text and ties labels to fields
 * for screen readers. makeLabel and makeLabelOfField both build through newLabel and styleLabel
 * and set the text last. BlankBreakingLabel paints the lines that linesBrokenAtBlanks cuts, and
 * both measure with inkWidth, so breaking and aligning agree. LatinApart instead filters the paint
 * events of an existing label and draws its text in two fonts. A property on the label leads
 * accessibleFor and FieldLabelAccessible to the field whose emptiness decides the name.
 */
#include "toolkit/label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <vector>

#include "toolkit/fonts.h"
#include "toolkit/geometry.h"

namespace toolkit {

namespace {

// The width a line needs: from its start to the right end of its ink (an italic last glyph
// reaches past its advance), blanks at its end left out.
int inkWidth(const QString& line, const QFontMetrics& metrics) {
    const QString shown = line.trimmed().isEmpty() ? QString() : line;
    int end = 0;
    // The first character from the end that is not a blank closes the measured part. The
    // rectangle's right edge is the last pixel inside it, hence the 1: an advance of 40 with ink
    // up to pixel 42 gives 43.
    for (qsizetype length = shown.size(); length > 0; --length) {
        if (!shown.at(length - 1).isSpace()) {
            const QString part = shown.left(length);
            end = std::max(metrics.horizontalAdvance(part), metrics.boundingRect(part).right() + 1);
            break;
        }
    }
    return end;
}

// Replaces QLabel's painting altogether, frame included. Only the horizontal part of the alignment
// counts: the lines run down from the top of the contents box.
class BlankBreakingLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(foregroundRole()));
        const QRect box = contentsRect();
        const QFontMetrics metrics = fontMetrics();
        int top = box.top();
        for (const QString& line : linesBrokenAtBlanks(text(), metrics, box.width())) {
            const int width = inkWidth(line, metrics);
            int left = box.left();
            if (alignment() & Qt::AlignHCenter) {
                // Ink 30 pixels wide in a box of 100 starts 35 pixels in.
                left += (box.width() - width) / 2;
            } else if (alignment() & Qt::AlignRight) {
                left += box.width() - width;
            }
            painter.drawText(left, top + metrics.ascent(), line);
            top += metrics.lineSpacing();
        }
    }
};

struct Run {
    QString text;
    QFont font;
};

// The text cut into runs of Latin letters and digits, in `latin`, and runs of the rest.
std::vector<Run> runsOf(const QString& text, const QFont& own, const QFont& latin) {
    std::vector<Run> runs;
    // A run goes on while the font stays the same: "宽l2" gives "宽" in the label's own font and
    // "l2" in the Latin one. Full-width digits lie outside ASCII and keep the label's font.
    for (const QChar c : text) {
        const bool isLatin = c.unicode() < 128 && c.isLetterOrNumber();
        const QFont& font = isLatin ? latin : own;
        if (runs.empty() || runs.back().font != font) {
            runs.push_back({QString(), font});
        }
        runs.back().text += c;
    }
    return runs;
}

// The label owns this filter, which looks up the Latin face again at each paint and so follows a
// change of font. Returning true keeps the event from the label; false lets QLabel paint as usual.
class LatinApart : public QObject {
public:
    explicit LatinApart(QLabel* label) : QObject(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) {
            return false;
        }
        auto* label = static_cast<QLabel*>(watched);
        const std::optional<QFont> latin = distinctLatinFace(label->font());
        if (!latin || label->alignment() != (Qt::AlignLeft | Qt::AlignTop) ||
            label->text().contains(QLatin1Char('\n'))) {
            return false;
        }
        const std::vector<Run> runs = runsOf(label->text(), label->font(), *latin);
        int width = 0;
        for (const Run& run : runs) {
            width += QFontMetrics(run.font).horizontalAdvance(run.text);
        }
        const QRect box = label->contentsRect();
        // The runs are drawn on one line without wrapping, so a wider text goes back to QLabel,
        // which can wrap it.
        if (width > box.width()) {
            return false;
        }
        // The background is already filled; the label has no frame.
        QPainter painter(label);
        painter.setPen(label->palette().color(label->foregroundRole()));
        const int baseline = box.top() + label->fontMetrics().ascent();
        int left = box.left();
        for (const Run& run : runs) {
            painter.setFont(run.font);
            painter.drawText(left, baseline, run.text);
            left += QFontMetrics(run.font).horizontalAdvance(run.text);
        }
        return true;
    }
};

}  // namespace

void drawLatinApart(QLabel* label) {
    new LatinApart(label);
}

QStringList linesBrokenAtBlanks(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    qsizetype at = 0;
    while (at < text.size()) {
        // The next word with the blanks before it.
        qsizetype wordStart = at;
        while (wordStart < text.size() && text.at(wordStart).isSpace()) {
            ++wordStart;
        }
        qsizetype wordEnd = wordStart;
        while (wordEnd < text.size() && !text.at(wordEnd).isSpace()) {
            ++wordEnd;
        }
        const QString blanks = text.mid(at, wordStart - at);
        const QString word = text.mid(wordStart, wordEnd - wordStart);
        at = wordEnd;
        // Blanks at the end of the text join the line unmeasured, as inkWidth leaves them out.
        // With glyphs 10 pixels wide and a box of 45, "ab cd" would need 50, so "ab" is finished
        // and "cd" starts the next line.
        if (word.isEmpty() || inkWidth(line + blanks + word, metrics) <= width) {
            line += blanks + word;
            continue;
        }
        if (!line.isEmpty() || !blanks.isEmpty()) {
            lines << line;
        }
        line = word;
        // Only a word too wide for the box on its own is broken inside.
        while (line.size() > 1 && inkWidth(line, metrics) > width) {
            // At least one character is taken each time, so the loop ends even in a box narrower
            // than a glyph. With 10-pixel glyphs and a width of 35, "abcdefgh" becomes "abc",
            // "def" and "gh"; the last piece stays open for the words that follow.
            qsizetype fits = 1;
            while (fits + 1 < line.size() && inkWidth(line.left(fits + 1), metrics) <= width) {
                ++fits;
            }
            lines << line.left(fits);
            line = line.mid(fits);
        }
    }
    // An empty text still gives one empty line.
    if (!line.isEmpty() || lines.isEmpty()) {
        lines << line;
    }
    return lines;
}

namespace {

const char kLabelledField[] = "pvcalc_labelledField";

const QLineEdit* labelledField(const QLabel* label) {
    return qobject_cast<const QLineEdit*>(label->property(kLabelledField).value<QObject*>());
}

// A plain-text label as Qt presents one, with no name while its field is empty.
class FieldLabelAccessible : public QAccessibleWidget {
public:
    explicit FieldLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) {
            return QAccessibleWidget::text(kind);
        }
        const auto* label = static_cast<const QLabel*>(widget());
        const QLineEdit* field = labelledField(label);
        return field && field->text().isEmpty() ? QString() : label->text();
    }
};

QAccessibleInterface* accessibleFor(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    return label && labelledField(label) ? new FieldLabelAccessible(label) : nullptr;
}

// Made without its text: Qt makes a label's accessible interface at its first text, once.
QLabel* newLabel(QWidget* parent, const LabelStyle& style) {
    return style.breakOnlyAtBlanks ? new BlankBreakingLabel(parent) : new QLabel(parent);
}

void styleLabel(QLabel* label, const char* name, const QRect& twips, const LabelStyle& style) {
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
        // A plain line in the text's colour: a sunken panel's light lower and right edges vanish
        // on a white box.
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
}

}  // namespace

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                  const LabelStyle& style) {
    QLabel* label = newLabel(parent, style);
    styleLabel(label, name, twips, style);
    label->setText(text);
    return label;
}

QLabel* makeLabelOfField(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                         QLineEdit* field, const LabelStyle& style) {
    // Runs on the first call only, so the factory is installed once for the program, before the
    // first field label gets its text.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
    QLabel* label = newLabel(parent, style);
    // Has to come before setText(): accessibleFor finds the field through this property and passes
    // over a label without it.
    label->setProperty(kLabelledField, QVariant::fromValue<QObject*>(field));
    styleLabel(label, name, twips, style);
    label->setText(text);
    // Only a change between empty and filled alters the name: typing "1" and then "12" into an
    // empty field reports once. With the label as context, the connection ends when the label is
    // deleted.
    QObject::connect(field, &QLineEdit::textChanged, label,
                     [label, wasEmpty = field->text().isEmpty()](const QString& now) mutable {
                         if (now.isEmpty() == wasEmpty) {
                             return;
                         }
                         wasEmpty = now.isEmpty();
                         QAccessibleEvent renamed(label, QAccessible::NameChanged);
                         QAccessible::updateAccessibility(&renamed);
                     });
    return label;
}

}  // namespace toolkit
