#pragma once
// Changes that a screen reader has no use for: the texts of a window being built before anyone
// can see it, or texts set and taken back before anyone could read them. A reader works through
// every change it is told of before it speaks again, so a hundred such changes keep it silent
// for seconds after a window opens.

class QString;
class QWidget;

namespace toolkit {

// A widget's accessible name or description, set and told only where it changes: Qt tells a
// screen reader of every setting, the same text again too.
void renameForReader(QWidget* widget, const QString& name);
void describeForReader(QWidget* widget, const QString& description);

// While it lives, the accessibility updates of `within` and of everything inside it reach no
// screen reader; the updates of everything else go on as before. What a reader asks afterwards
// it is answered as ever, so it reads the final state. Scoped to the code that makes the changes,
// not across an event loop: what the user does must be told. Guards end in the reverse order
// of their beginning.
class UnspokenChanges {
public:
    explicit UnspokenChanges(const QWidget* within);
    ~UnspokenChanges();

    UnspokenChanges(const UnspokenChanges&) = delete;
    UnspokenChanges& operator=(const UnspokenChanges&) = delete;
};

}  // namespace toolkit
