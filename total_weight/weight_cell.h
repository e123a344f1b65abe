#pragma once
// One weight cell of the sheet: a right-aligned line edit without a length limit that selects
// its whole text whenever it gains the focus and reports Enter without consuming it.

#include <QLineEdit>

class WeightCell : public QLineEdit {
    Q_OBJECT
public:
    explicit WeightCell(QWidget* parent = nullptr);

signals:
    // Character code 13, from Return or the keypad's Enter; the key still reaches the line edit.
    void enterTyped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
