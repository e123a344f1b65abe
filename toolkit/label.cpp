#include "toolkit/label.h"

#include <QPainter>

#include "toolkit/geometry.h"

namespace toolkit {

namespace {

// The width a line needs: from its start to the right end of its ink (an italic last glyph
// reaches past its advance), blanks at its end left out.
int inkWidth(const QString& line, const QFontMetrics& metrics) {
    const QString shown = line.trimmed().isEmpty() ? QString() : line;
    int end = 0;
    for (qsizetype length = shown.size(); length > 0; --length) {
        if (!shown.at(length - 1).isSpace()) {
            const QString part = shown.left(length);
            end = std::max(metrics.horizontalAdvance(part), metrics.boundingRect(part).right() + 1);
            break;
        }
    }
    return end;
}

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
                left += (box.width() - width) / 2;
            } else if (alignment() & Qt::AlignRight) {
                left += box.width() - width;
            }
            painter.drawText(left, top + metrics.ascent(), line);
            top += metrics.lineSpacing();
        }
    }
};

}  // namespace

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
            qsizetype fits = 1;
            while (fits + 1 < line.size() && inkWidth(line.left(fits + 1), metrics) <= width) {
                ++fits;
            }
            lines << line.left(fits);
            line = line.mid(fits);
        }
    }
    if (!line.isEmpty() || lines.isEmpty()) {
        lines << line;
    }
    return lines;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                  const LabelStyle& style) {
    auto* label = style.breakOnlyAtBlanks ? new BlankBreakingLabel(text, parent)
                                          : new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(label, twips.x(), twips.y(), twips.width(), twips.height());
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
    return label;
}

}  // namespace toolkit
