#pragma once
// Drives the main window, the total-weight sheet and the About box with random user events, one
// at a time, and checks after every event what the windows promise.

#include <QPointer>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "bad_inputs.h"
#include "window_state.h"

class MainWindow;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class EventDriver {
public:
    EventDriver(std::uint64_t seed, MainWindow* form1);

    void runAction();  // one user action: one event or a few in a row

    int events() const { return events_; }
    int inputs() const { return inputs_; }
    const std::array<int, static_cast<int>(InputKind::Count)>& inputsByKind() const {
        return inputsByKind_;
    }
    int sheetOpenings() const { return sheetOpenings_; }
    int aboutOpenings() const { return aboutOpenings_; }
    int messagesClosed() const { return messagesClosed_; }
    int desktopEvents() const { return desktopEvents_; }
    qint64 slowestEventMs() const { return slowestEventMs_; }
    const QString& failure() const { return failure_; }
    QString trail() const { return trail_.join(QLatin1Char('\n')); }

private:
    // What an event may change, and where the focus must be after it.
    struct Effect {
        enum Kind {
            Nothing,
            Mode,
            Reset,
            Compute,
            Pair,
            TypeInto,  // `field` of Form1, or `cell` of the sheet
            OpenSheet,
            LeaveSheet,
            Sum,
            SheetReset,
            OpenAbout,
            CloseAbout,
        } kind = Nothing;
        int mode = 0;
        int field = 0;
        int cell = 0;
        QCheckBox* box = nullptr;
        QWidget* focusWindow = nullptr;  // with `focusTo`: where the focus must be afterwards
        QString focusTo = QString();
        bool selectAll = false;  // the control now holding the focus has its whole text selected
        // With TypeInto: several values pasted, which the fields after `field` (Enter order) or
        // the cells below `cell` may take too.
        bool spread = false;
    };

    // The main window.
    void mainWindowAction();
    void modeCommand();
    // By QAction::trigger(), as a click on the item does, or from the keyboard through the menu.
    void chooseCommand(const char* action, const Effect& effect);
    bool pairEvent();
    bool pressButton(QPushButton* button);
    bool enterInField();
    bool tabInWindow();
    bool typeIntoField();
    bool pasteIntoField(QLineEdit* field, const Effect& effect);
    bool clickOnLabel();
    void openSheet();
    void openAbout();

    // The sheet and the About box.
    void sheetAction();
    void aboutAction();
    void desktopAction();  // minimise and restore, or cover and uncover, a window
    void pressLauncher(const QString& what, const std::function<void()>& send);

    // Delivery and checks.
    void deliver(const QString& what, const Effect& effect, const std::function<void()>& send);
    void typeText(QLineEdit* field, const Effect& effect, const BadInput& input);
    void typeAhead(QLineEdit* field, const Effect& effect, const BadInput& input);
    void giveFocusByClick(QLineEdit* field, const Effect& effect);
    void activate(QWidget* window);
    void countInput(const BadInput& input);
    void findForm1Controls();
    Form1State readForm1() const;
    SheetState readSheet() const;
    void checkForm1(const Effect& effect, const Form1State& before, const Form1State& after);
    void checkSheet(const Effect& effect, const SheetState& before, const SheetState& after);
    void checkInvariants(const Effect& effect, const Form1State& after);
    // A result the fields no longer give, and only such a one, is shown old; the notes stand
    // clear of the controls and of each other.
    void checkResultsAndNotes(const Form1State& form1, const SheetState& sheet);
    void check(bool condition, const QString& what);

    QLineEdit* field(int number) const { return fields_[number]; }
    QWidget* sheet() const;
    QWidget* aboutBox() const;

    Randomness random_;
    MainWindow* form1_;
    // Null until Form1 has built them, at its first mode command.
    std::array<QLineEdit*, 10> fields_{};
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
    QPushButton* compute_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* label9_ = nullptr;
    std::vector<QWidget*>
        shownControls_;                  // the controls of form1_rules::shownTable(), in its order
    mutable QPointer<QWidget> cellsOf_;  // the sheet whose controls these are
    mutable std::array<QLineEdit*, 101> sheetCells_{};
    mutable QLabel* sheetSum_ = nullptr;

    int lastMode_ = 0;            // 0 until the first mode command
    bool text5FromUser_ = false;  // Text5 holds what the user typed, not a result
    bool pairEverTicked_ = false;
    QPointer<QWidget> aboutSeen_;

    int events_ = 0;
    int inputs_ = 0;
    std::array<int, static_cast<int>(InputKind::Count)> inputsByKind_{};
    int sheetOpenings_ = 0;
    int aboutOpenings_ = 0;
    int messagesClosed_ = 0;
    int desktopEvents_ = 0;
    qint64 slowestEventMs_ = 0;
    QString failure_;
    QStringList trail_;
};
