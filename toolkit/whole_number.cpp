/*
 * An event filter, installed on a line edit or a label, answers the left double-click and the copy
 * keys in the widget's place and lets its other events through.
 */
#include "toolkit/whole_number.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "toolkit/clipboard_data.h"

namespace toolkit {
namespace {

class WholeNumber : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter is installed on these two types alone, so where `field` is null `label` is
        // not.
        auto* field = qobject_cast<QLineEdit*>(watched);
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (field) {
                field->selectAll();
            } else {
                label->setSelection(0, static_cast<int>(label->text().size()));
            }
            // Passed on, the double-click would reach the widget's own word selection and replace
            // this one.
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            // With "1234.50" shown, a selected "34" copies "34"; no selection copies "1234.50".
            const QString text = field ? field->text() : label->text();
            const QString selected = field ? field->selectedText() : label->selectedText();
            if (!text.isEmpty()) {
                QGuiApplication::clipboard()->setMimeData(
                    copiedText(selected.isEmpty() ? text : selected));
            }
            // Taken even when the text is empty, which leaves the clipboard as it was.
            return true;
        }
        return false;
    }
};

}  // namespace

void giveOutWholeNumber(QLineEdit* field) {
    // The widget is the filter's parent and deletes it.
    field->installEventFilter(new WholeNumber(field));
}

void giveOutWholeNumber(QLabel* display) {
    // Without this flag a QLabel keeps no selection, and setSelection in the filter would do
    // nothing.
    display->setTextInteractionFlags(Qt::TextSelectableByMouse);
    display->installEventFilter(new WholeNumber(display));
}

}  // namespace toolkit
