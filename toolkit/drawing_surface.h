#pragma once
// A window's client area whose background keeps the lines printed on it. The lines are kept as
// text and drawn again on every paint, so they survive covering, hiding and a change of screen
// scale factor alike, and always come out crisp.

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace toolkit {

class DrawingSurface : public QWidget {
    Q_OBJECT
public:
    explicit DrawingSurface(QColor background, QWidget* parent = nullptr);

    // Prints one line at the print position in the surface's font and foreground colour,
    // then moves the print position down by one line of that font.
    void printLine(const QString& text);
    const QStringList& printedLines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList lines_;
};

}  // namespace toolkit
