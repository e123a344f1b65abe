#pragma once
// A window's input fields in the order Enter walks them, and what such a window does with all of
// them: several pasted values spread from the field pasted into, all or none; the whole
// calculation copied out, but only with the result its fields give; the result told to a screen
// reader, and shown old once the fields no longer give it. The window says only how it differs.

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/calculation.h"

class QPushButton;
class QWidget;

namespace toolkit {

class EntryField;
class Hint;
class ShownResult;

class FieldChain : public QObject {
    Q_OBJECT
public:
    // A field in the Enter order, with what a note calls it: "圆柱体外径（D）", "第 12 格".
    struct NamedField {
        EntryField* field;
        QString name;
    };

    // What the chain asks of the window it serves.
    class Window {
    public:
        // The field and the input fields Enter visits after it, each with its name: all a paste
        // needs of the window, asked once.
        virtual std::vector<NamedField> fieldsFrom(EntryField* from) const = 0;
        // The calculation the fields give now, while the result shown is its; null otherwise.
        virtual const core::Calculation* currentCalculation() const = 0;

    protected:
        ~Window() = default;
    };

    struct Settings {
        QWidget* window;  // owns the copy command, announces
        QWidget* notesParent;
        std::optional<QFont> notesFont;  // none: the parent's
        // Gives the result: a stale copy waits for it, and a screen reader's "where am I" on it
        // tells the last result.
        QPushButton* computeButton;
        QWidget* resultDisplay;            // the QLineEdit or QLabel that shows the result
        const QWidget* refusedCopyNoteAt;  // the control a refused copy's note stands by
        const char* standingNoteName;      // objectName of the note on the last result
        const char* copyCommandName;       // objectName of Ctrl+Shift+C's action
        QString fieldWord;                 // "框": "从此框起"
        QString fieldsCounted;             // "个框": "只有 3 个框"
    };

    // `window` outlives the chain, which its settings' window owns.
    FieldChain(const Window& window, Settings settings);

    // Takes part in the chain: its pastes of several values spread, and editing it hides the
    // note on the last result and may make the result old.
    void addField(EntryField* field);

    // The note on what the last result stands on, shown until hidden, and on what became of the
    // last paste or copy, shown briefly.
    Hint* standingNote() const { return standingNote_; }
    Hint* briefNote() const { return briefNote_; }
    // The result shown, and whether it is still the fields' result.
    ShownResult* result() const { return result_; }

    // Says `said` at once through a screen reader and keeps it on the compute button.
    void tellResult(const QString& said);
    // Keeps `text` on the compute button for "where am I" only (empty: nothing to tell).
    void describeResult(const QString& text);
    // Says `text` at once through a screen reader: what a command did where the focus is not.
    void tell(const QString& text);
    // The same, once the window is active again: after the reader has said it and its focus.
    void tellOnceActive(const QString& text);

    // Ctrl+Shift+C: the calculation as rows a spreadsheet takes as columns, onto the clipboard.
    void copyCalculation();
    // "请先按 计算结果，再复制结果": what was not copied, and what to do first.
    void refuseCopy(const QString& what);

private:
    void spread(EntryField* into, const QStringList& values);

    const Window& window_;
    Settings settings_;
    Hint* standingNote_;
    Hint* briefNote_;
    ShownResult* result_;
    QString resultSaid_;  // the result the compute button describes, if it describes one
};

}  // namespace toolkit
