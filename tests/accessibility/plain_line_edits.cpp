// A window of bare line edits, one for each text on the command line, each named by a label:
// what Qt itself tells a screen reader, with no code of the program's between them. The Orca test
// hears it as it is, and with the toolkit's accessible line edit (--accessible-line-edit).
// --caret-at-start selects the text on arrival with the caret at its start instead of its end.

#include <QApplication>
#include <QFocusEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "toolkit/accessible_line_edit.h"

namespace {

class CaretAtStartLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (hasSelectedText()) {
            setSelection(static_cast<int>(text().size()), -static_cast<int>(text().size()));
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QStringList texts = QApplication::arguments().mid(1);
    if (texts.removeAll(QStringLiteral("--accessible-line-edit")) > 0) {
        toolkit::installAccessibleLineEdit();
    }
    const bool caretAtStart = texts.removeAll(QStringLiteral("--caret-at-start")) > 0;
    QWidget window;
    window.setWindowTitle(QStringLiteral("plain"));
    auto* form = new QFormLayout(&window);
    const QString names = QStringLiteral("甲乙丙丁戊己庚辛");
    for (int i = 0; i < texts.size() && i < names.size(); ++i) {
        QLineEdit* edit =
            caretAtStart ? new CaretAtStartLineEdit(texts[i]) : new QLineEdit(texts[i]);
        auto* label = new QLabel(names.at(i));
        label->setBuddy(edit);
        form->addRow(label, edit);
    }
    window.show();
    return application.exec();
}
